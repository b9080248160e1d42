#pragma once

// The English text table, one UTF-8 literal per id (null where an id has no text).
// Generated at build time from texts.tsv.
constexpr unsigned long TEXT_COUNT = 1254;
extern const char* const g_textsUtf8[TEXT_COUNT];
