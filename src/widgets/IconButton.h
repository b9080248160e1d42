#pragma once

#include "widgets/Button.h"

#include <wx/arrstr.h>

// A dialog button with an icon at its left and a label wrapped, once, into lines beside it.
class CIconButton : public CButton
{
public:
    // icon is the resource name of the icon image; the label is wrapped to the width given in size
    // less the icon and 18 pixels of space.
    CIconButton(wxWindow* parent, int id, const wxString& label, const wxString& icon,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // The icon, then the lines as a block centred vertically (cut off at the edges when taller).
    void DrawButtonExtra(wxDC& dc) override;

    // The whole label, as the lines show it: the button's name.
    wxString GetLabel() const override { return m_text; }
    const wxArrayString& GetLines() const { return m_lines; }
    const wxBitmap& GetIcon() const { return m_icon; }

private:
    wxBitmap m_icon;
    wxString m_text;
    wxArrayString m_lines;
};
