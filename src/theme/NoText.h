#pragma once

#include <wx/string.h>

// The empty text that lookups answer by reference when there is nothing to give.
inline const wxString NO_TEXT;
