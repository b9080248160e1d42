#pragma once

#include <wx/dynarray.h>
#include <wx/string.h>

// Ids of user-visible texts; Index() answers -1 (wxNOT_FOUND) for an absent id.
using ArrayTextId = wxArrayInt;

// The text with this id in the program's language. Ids without a text, 0 and ids above 1253 give "".
// The table is immutable and may be read from any thread.
const wxString& GetTextString(unsigned long id);

// The texts of a zero-terminated array of ids, concatenated; a null pointer gives "".
wxString GetCompositeString(const unsigned long* ids);
