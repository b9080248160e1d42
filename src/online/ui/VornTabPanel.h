#pragma once

#include "widgets/BackgroundPanel.h"

#include <wx/bitmap.h>
#include <wx/font.h>

class CButton;
class CStaticText;

// The tab bar along the top of the online service's side panel: the tabs "My Library" and "Community",
// the sign-in tab button at the right end, the expand button and the signed-in user's name, with
// separators drawn in the look of the active button. Its buttons' clicks rise to the side panel, which
// answers them; the side panel knows it as CVornPanel::TabPanel.
class CVornTabPanel : public CBackgroundPanel
{
public:
    // Window ids of the bar's buttons.
    enum
    {
        ID_LIBRARY_TAB = 199,
        ID_COMMUNITY_TAB = 200,
        ID_LOGIN_BUTTON = 201,
        ID_EXPAND_BUTTON = 205,
    };
    static const wxSize EXPAND_BUTTON_SIZE;
    static constexpr int EXPAND_BUTTON_TOP_OFFSET = 12;
    static constexpr int TAB_BUTTON_SEPARATOR_WIDTH = 21;
    static constexpr int NBR_BUTTON_SEPARATORS = 2;
    static constexpr int LOGGED_IN_TEXT_BETWEEN = 10;
    static constexpr int TAB_FONT_SIZE = 13;
    static const wxString TAB_FONT_NAME;

    // Where the bar's windows stand for a bar of that width and buttons of those widths.
    struct Layout
    {
        int firstSeparatorX;
        int communityTabX;
        int secondSeparatorX;
        int tabsEnd;
        int loginButtonX;
        int expandButtonX;
        int nameLabelX;
        int nameLabelWidth;
    };
    static Layout ComputeLayout(int barWidth, int libraryTabWidth, int communityTabWidth, int loginButtonWidth);

    CVornTabPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

    // Marks the library tab (199), the community tab (200) or the sign-in tab button (201) as active;
    // any other id leaves no button active.
    void SetActiveButton(int id);
    // 201, 199 or 200 for the active button, -1 when none is.
    int GetActiveButton() const;
    // Enables or disables the library or the community tab; other ids change nothing.
    void EnableButton(int id, bool enable);
    // "Signed in as " and the name, or nothing for an empty name.
    void SetLoginName(const wxString& name);
    void SetLoginButtonLabel(const wxString& label);
    // The expand button's expanded or collapsed look; collapsing also gives up an active sign-in button.
    void Expand(bool expanded);

    CButton* GetLibraryTab() const { return _libraryTab; }
    CButton* GetCommunityTab() const { return _communityTab; }
    CButton* GetLoginButton() const { return _loginButton; }
    CButton* GetExpandButton() const { return _expandButton; }
    CStaticText* GetNameLabel() const { return _nameLabel; }
    // The separator images now drawn after the library tab and after the community tab.
    const wxBitmap& GetFirstSeparator() const { return *_firstSeparatorImage; }
    const wxBitmap& GetSecondSeparator() const { return *_secondSeparatorImage; }
    // The skin background, then the two separators.
    void DrawTabBar(wxDC& dc);

protected:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}

private:
    CButton* MakeTab(int id, const wxString& label, int x, const wxFont& font);
    CButton* ButtonById(int id) const;
    // Gives the button the active or the plain skin of its kind, with a label readable under the mouse.
    void ShowActive(CButton* button, bool active);

    CButton* _libraryTab;
    CButton* _communityTab;
    CButton* _loginButton;
    CButton* _expandButton;
    CStaticText* _nameLabel;
    CButton* _activeButton = nullptr;
    wxBitmap _inactiveSeparator;
    wxBitmap _activeLeftSeparator;
    wxBitmap _activeRightSeparator;
    int _firstSeparatorX = 0;
    int _secondSeparatorX = 0;
    const wxBitmap* _firstSeparatorImage = &_inactiveSeparator;
    const wxBitmap* _secondSeparatorImage = &_inactiveSeparator;

    wxDECLARE_EVENT_TABLE();
};
