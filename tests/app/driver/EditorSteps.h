#pragma once

#include <wx/string.h>

class CColorPropertyPanel;
class wxWindow;

// Steps a person takes in the advanced editor, found under the frame; each answers its transcript line.
namespace EditorSteps
{
// "N" shows the page of editor screen N, "preview" the "Preview" page.
wxString ShowPage(wxWindow* frame, const wxString& argument);
// "S N RRGGBB": the N-th colour panel of screen S (from 0, in the page's order) gets the colour, as when
// it is picked in the panel's colour picker and the picker is closed with OK.
wxString ChooseColour(wxWindow* frame, const wxString& argument);
// "S N": the pointer enters the N-th colour panel of screen S, which asks for its hover preview.
wxString HoverColour(wxWindow* frame, const wxString& argument);
// "S N": the colour the N-th colour panel of screen S shows.
wxString ShownColour(wxWindow* frame, const wxString& argument);
// "S N": the N-th colour panel of screen S; null when there is none.
CColorPropertyPanel* ColourPanel(wxWindow* frame, const wxString& argument);
// "S N": the swatch a person clicks to open the picker of the N-th colour panel of screen S; null when there
// is no such panel.
wxWindow* FindSwatch(wxWindow* frame, const wxString& argument);
// The advanced editor's "Preview" page; null when there is no advanced editor.
wxWindow* FindPreviewPage(wxWindow* frame);
} // namespace EditorSteps
