/*
 * Sets up a CButton as a link and returns it; the parent window deletes it, as wxWidgets does with
 * child windows.
 */
#include "widgets/LinkButton.h"

namespace
{
constexpr int LINK_HEIGHT = 17;
constexpr int LINK_RIGHT_MARGIN = 20;
const wxColour LINK_COLOUR(0, 0, 200);
} // namespace

CButton* CreateLinkButton(wxWindow* parent, int id, const wxString& text)
{
    auto* link = new CButton(parent, id, text, wxString(), VK::NullRect, wxDefaultPosition, wxSize(-1, LINK_HEIGHT),
                             CButton::FLAG_LEFT_ALIGNED | CButton::FLAG_HOVER_UNDERLINE);
    link->SetTextMargins(VK::Rect{-1, -1, LINK_RIGHT_MARGIN, -1});
    link->SetForegroundColour(LINK_COLOUR);
    // Same colour as at rest, so only the underline marks hovering.
    link->SetMouseOverTextColor(LINK_COLOUR);
    return link;
}
