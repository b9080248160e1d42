/*
 * Builds and paints a bar with two tabs, a sign-in button, an expand button and a name label. The
 * constructor creates the tabs and the sign-in button first, because ComputeLayout needs their
 * measured widths, and then places the rest from its result. At most one button is active, held in
 * _activeButton; SetActiveButton swaps the skins, points the two separator pointers at one of
 * three loaded bitmaps and asks for a repaint. OnPaint later draws the separators from those
 * pointers through DrawTabBar.
 */
#include "online/ui/VornTabPanel.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "widgets/BufferedPaint.h"
#include "widgets/Button.h"
#include "widgets/GuiToolbox.h"
#include "widgets/ImageFactory.h"
#include "widgets/StaticText.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

namespace
{
const wxColour TAB_TEXT_COLOUR(0, 89, 96);
const wxColour TAB_MOUSE_OVER_TEXT_COLOUR(255, 255, 255);
// Used both when a tab is created and when ShowActive swaps its skin, so the plain and the active
// skin must suit the same margins.
constexpr VK::Rect TAB_MARGINS{0, 1, 0, 1};
constexpr VK::Rect LOGIN_MARGINS{1, 1, 1, 1};
constexpr VK::Rect EXPAND_MARGINS{0, 0, 0, 0};
// The button flags the bar's tabs and sign-in button are made with.
constexpr long TAB_BUTTON_FLAGS = 0x80;
} // namespace

const wxSize CVornTabPanel::EXPAND_BUTTON_SIZE(24, 12);
const wxString CVornTabPanel::TAB_FONT_NAME = wxS("Arial");

wxBEGIN_EVENT_TABLE(CVornTabPanel, CBackgroundPanel)
    EVT_PAINT(CVornTabPanel::OnPaint)
    EVT_ERASE_BACKGROUND(CVornTabPanel::OnEraseBackground)
wxEND_EVENT_TABLE()

CVornTabPanel::Layout CVornTabPanel::ComputeLayout(int barWidth, int libraryTabWidth, int communityTabWidth,
                                                   int loginButtonWidth)
{
    // Each x follows from the one before. For a bar 600 wide, tabs of 100 and 120 and a login
    // button of 80, the first separator is at 100, the community tab at 121, the second separator
    // at 241, the tabs end at 262 and the login button starts at 520.
    Layout layout;
    layout.firstSeparatorX = libraryTabWidth;
    layout.communityTabX = libraryTabWidth + TAB_BUTTON_SEPARATOR_WIDTH;
    layout.secondSeparatorX = layout.communityTabX + communityTabWidth;
    layout.tabsEnd = layout.secondSeparatorX + TAB_BUTTON_SEPARATOR_WIDTH;
    layout.loginButtonX = barWidth - loginButtonWidth;
    const int width = EXPAND_BUTTON_SIZE.x;
    const int centred = (barWidth - width) / 2;
    // The middle of the whole bar is taken if the button then overlaps neither neighbour. In the
    // example (600 - 24) / 2 is 288, and both 262 <= 288 and 312 <= 520 hold.
    if (layout.tabsEnd <= centred && centred + width <= layout.loginButtonX)
        layout.expandButtonX = centred;
    else
        layout.expandButtonX = layout.tabsEnd + (layout.loginButtonX - layout.tabsEnd + width) / 2;
    // The label gets the room up to the login button, less a gap on both sides: 288 + 24 + 10 puts
    // it at 322, and 520 - 322 - 10 leaves a width of 188.
    layout.nameLabelX = layout.expandButtonX + width + LOGGED_IN_TEXT_BETWEEN;
    layout.nameLabelWidth = layout.loginButtonX - layout.nameLabelX - LOGGED_IN_TEXT_BETWEEN;
    return layout;
}

CVornTabPanel::CVornTabPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size)
    : CBackgroundPanel(parent, id, wxS("vorn_tab_bar"), VK::Rect{1, 1, 1, 1}, pos, size, wxTAB_TRAVERSAL)
{
    const wxSize bar = GetSize();
    const wxFont font = GuiToolbox::MakeFont(TAB_FONT_SIZE, TAB_FONT_NAME, wxFONTWEIGHT_BOLD);

    _libraryTab = MakeTab(ID_LIBRARY_TAB, GetTextString(TextId::MY_LIBRARY), 1, font);
    // MakeTab leaves the width to the button, so it is read back here before the community tab can
    // be placed.
    const int libraryWidth = _libraryTab->GetSize().x;
    _communityTab = MakeTab(ID_COMMUNITY_TAB, GetTextString(TextId::COMMUNITY),
                            libraryWidth + TAB_BUTTON_SEPARATOR_WIDTH, font);
    const int communityWidth = _communityTab->GetSize().x;
    const int tabsEnd = libraryWidth + TAB_BUTTON_SEPARATOR_WIDTH + communityWidth + TAB_BUTTON_SEPARATOR_WIDTH;

    // The button keeps the width of the wider of its two labels.
    const wxString logIn = GetTextString(TextId::LOG_IN);
    const wxString logOut = GetTextString(TextId::LOG_OUT);
    const wxString wider = GetTextExtent(logIn).x > GetTextExtent(logOut).x ? logIn : logOut;
    // This place is provisional: the final x depends on the button's own width, so it is moved
    // once the layout is known.
    _loginButton = new CButton(this, ID_LOGIN_BUTTON, wider, wxS("vorn_tab_login_button"), LOGIN_MARGINS,
                               wxPoint(tabsEnd, 0), wxSize(wxDefaultCoord, bar.y), TAB_BUTTON_FLAGS);
    _loginButton->SetFont(font);
    _loginButton->SetTextMargins(VK::Rect{10, -1, 10, -1});
    // Taken while the wider label, the font and the text margins are all set; with the label of
    // the next line in place first, a narrower width could be recorded.
    _loginButton->SetDefaultSize(_loginButton->GetSize());
    _loginButton->SetLabel(logIn);
    _loginButton->SetForegroundColour(TAB_TEXT_COLOUR);
    _loginButton->SetMouseOverTextColor(TAB_MOUSE_OVER_TEXT_COLOUR);

    const Layout layout = ComputeLayout(bar.x, libraryWidth, communityWidth, _loginButton->GetSize().x);
    _loginButton->Move(layout.loginButtonX, 0);
    // The separators are painted, not windows of their own, so their positions must be kept for
    // DrawTabBar.
    _firstSeparatorX = layout.firstSeparatorX;
    _secondSeparatorX = layout.secondSeparatorX;

    _expandButton = new CButton(this, ID_EXPAND_BUTTON, wxString(), wxS("vorn_collapse_button"), EXPAND_MARGINS,
                                wxPoint(layout.expandButtonX, EXPAND_BUTTON_TOP_OFFSET), EXPAND_BUTTON_SIZE,
                                CButton::FLAG_OVER_IMAGE);

    // Both separator pointers already hold the address of this member, so loading into it is
    // enough for the first paint.
    _inactiveSeparator = ImageFactory::LoadSkin(wxS("vorn_tab_button_separator_inactive"));
    _activeLeftSeparator = ImageFactory::LoadSkin(wxS("vorn_tab_button_separator_active_left"));
    _activeRightSeparator = ImageFactory::LoadSkin(wxS("vorn_tab_button_separator_active_right"));

    _nameLabel = new CStaticText(this, wxID_ANY, wxString(), wxPoint(layout.nameLabelX, 0),
                                 wxSize(layout.nameLabelWidth, bar.y),
                                 CStaticText::STYLE_ALIGN_RIGHT | CStaticText::STYLE_CENTRE_VERTICAL);
    _nameLabel->SetFont(font);
    _nameLabel->SetForegroundColor(TAB_TEXT_COLOUR);

    _libraryTab->Disable();
    _communityTab->Disable();
}

CButton* CVornTabPanel::MakeTab(int id, const wxString& label, int x, const wxFont& font)
{
    // The panel is the button's wx parent and destroys it, so callers must not delete the returned
    // pointer.
    auto* tab = new CButton(this, id, label, wxS("vorn_tab_button"), TAB_MARGINS, wxPoint(x, 0),
                            wxSize(wxDefaultCoord, GetSize().y), TAB_BUTTON_FLAGS);
    tab->SetFont(font);
    tab->SetForegroundColour(TAB_TEXT_COLOUR);
    tab->SetMouseOverTextColor(TAB_MOUSE_OVER_TEXT_COLOUR);
    return tab;
}

CButton* CVornTabPanel::ButtonById(int id) const
{
    switch (id)
    {
    case ID_LIBRARY_TAB:
        return _libraryTab;
    case ID_COMMUNITY_TAB:
        return _communityTab;
    case ID_LOGIN_BUTTON:
        return _loginButton;
    default:
        // Other ids, the expand button's among them, give null, which SetActiveButton uses to
        // leave nothing active.
        return nullptr;
    }
}

void CVornTabPanel::SetActiveButton(int id)
{
    if (_activeButton && _activeButton->GetId() == id)
        return;
    if (_activeButton)
        ShowActive(_activeButton, false);
    // The sign-in button does not touch the separators, so only leaving a tab resets them. The
    // reset must come before the new choice: going from community to library sets just the first
    // image, and the second would otherwise keep its active look.
    if (_activeButton && _activeButton != _loginButton)
    {
        _firstSeparatorImage = &_inactiveSeparator;
        _secondSeparatorImage = &_inactiveSeparator;
    }
    _activeButton = ButtonById(id);
    if (_activeButton)
        ShowActive(_activeButton, true);
    if (_activeButton == _libraryTab)
    {
        _firstSeparatorImage = &_activeLeftSeparator;
    }
    else if (_activeButton == _communityTab)
    {
        // The community tab lies between both separators, so both change; the library tab touches
        // only the first.
        _firstSeparatorImage = &_activeRightSeparator;
        _secondSeparatorImage = &_activeLeftSeparator;
    }
    Refresh();
}

void CVornTabPanel::ShowActive(CButton* button, bool active)
{
    const bool login = button == _loginButton;
    const wxString skin = login ? wxS("vorn_tab_login_button") : wxS("vorn_tab_button");
    button->SetBitmap(active ? skin + wxS("_active") : skin, login ? LOGIN_MARGINS : TAB_MARGINS, 0);
    // On the light skin of the active button a white label would vanish under the mouse.
    button->SetMouseOverTextColor(active ? TAB_TEXT_COLOUR : TAB_MOUSE_OVER_TEXT_COLOUR);
}

int CVornTabPanel::GetActiveButton() const
{
    // A null _activeButton equals none of the three, as the constructor sets them all.
    for (CButton* button : {_loginButton, _libraryTab, _communityTab})
    {
        if (_activeButton == button)
            return button->GetId();
    }
    return -1;
}

void CVornTabPanel::EnableButton(int id, bool enable)
{
    if (id == ID_LIBRARY_TAB || id == ID_COMMUNITY_TAB)
        ButtonById(id)->Enable(enable);
}

void CVornTabPanel::SetLoginName(const wxString& name)
{
    _nameLabel->SetLabel(name.empty() ? wxString() : GetTextString(TextId::SIGNED_IN_AS) + name);
}

void CVornTabPanel::SetLoginButtonLabel(const wxString& label)
{
    _loginButton->SetLabel(label);
}

void CVornTabPanel::Expand(bool expanded)
{
    _expandButton->SetBitmap(expanded ? wxS("vorn_expand_button") : wxS("vorn_collapse_button"), EXPAND_MARGINS,
                             CButton::FLAG_OVER_IMAGE);
    // An active tab stays active through a collapse; -1 matches no button id and so clears the
    // sign-in button.
    if (!expanded && _activeButton == _loginButton)
        SetActiveButton(-1);
}

void CVornTabPanel::DrawTabBar(wxDC& dc)
{
    DrawBackground(dc);
    // The separators go over the background, and an image that did not load is passed over, as
    // wxDC cannot draw an invalid bitmap.
    if (_firstSeparatorImage->IsOk())
        dc.DrawBitmap(*_firstSeparatorImage, _firstSeparatorX, 0, false);
    if (_secondSeparatorImage->IsOk())
        dc.DrawBitmap(*_secondSeparatorImage, _secondSeparatorX, 0, false);
}

void CVornTabPanel::OnPaint(wxPaintEvent&)
{
    // A paint handler must create a wxPaintDC, or the area stays invalid and paint events keep
    // coming. The bar is composed in memory and erasing does nothing, which avoids flicker.
    wxPaintDC dc(this);
    PaintBuffered(*this, dc, [this](wxMemoryDC& memory) { DrawTabBar(memory); });
}
