#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

// The record of theme openings that the command-line option "log" asks for: each record is appended to
// the log file in UTF-8, the file created when missing and closed after every record. A record that
// cannot be written is reported to the toolkit's log and never stops the open.
namespace OpenLog
{
// "<T>Start open theme <file>\n<T>Selected phone model: <model>\n".
wxString StartRecord(const wxDateTime& time, const wxString& file, const wxString& model);
// "<T>End open theme <file>\n<T>---\n".
wxString EndRecord(const wxDateTime& time, const wxString& file);
// Appends text to the log file; false when it could not be written.
bool Append(const wxString& logFile, const wxString& text);
} // namespace OpenLog
