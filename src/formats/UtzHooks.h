#pragma once

#include <wx/string.h>

#include <functional>

// What the ".utz" format needs from the application above it, filled in by the application at start-up.
// Each has a plain default so the format works (and can be tested) on its own.
namespace UtzHooks
{
// The name of the current document's file without folder and extension; empty when none is open.
using DocumentNameFunction = std::function<wxString()>;

// Replaces where the document name comes from (by default there is no document); an empty function
// restores the default.
void SetDocumentNameQuery(DocumentNameFunction function);
wxString GetDocumentName();
} // namespace UtzHooks
