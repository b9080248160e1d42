#pragma once

#include "widgets/ListCtrl.h"

#include <wx/bitmap.h>

// The pop-up menu of commands on one resource of the online service: the skinned pop-up list in the
// service's look, a ">" at the end of every command. A chosen command's id goes, as a selection event, to
// the handler the factory was given; the menu does not act on it.
class CVornContextMenu : public CListCtrl
{
public:
    // The menus' command ids.
    enum
    {
        ID_PUBLISH = 198,
        ID_OPEN = 227,
        ID_REMOVE = 231,
        ID_UNPUBLISH = 232,
        ID_EDIT_DETAILS = 233,
        ID_LICENSE_TERMS = 237,
        ID_PREVIEW = 5012,
    };
    static constexpr int ROW_HEIGHT = 19;
    static constexpr int SEPARATOR_HEIGHT = 16;
    static const wxString SKIN_NAME;
    static const VK::Rect SKIN_MARGINS;

    CVornContextMenu(wxWindow* parent, const CListItem* items, const wxPoint& pos, const wxSize& size);

    // A picture of what lies under the menu, composed under the skin when valid; the opener may give one.
    wxBitmap _backdrop;

protected:
    void OnPaint(wxPaintEvent& event);

private:
    wxBitmap _skin;
    // The backdrop and size the background was last composed for.
    wxBitmap _composedFrom;
    wxSize _composedSize;

    wxDECLARE_EVENT_TABLE();
};

// Builds the three menus of the online service as children of the application's top window, at the
// default position, for the opener to place and show. A menu reports a chosen command to handler; without
// one, the choice rises through the menu's parents.
class CVornContextMenuFactory
{
public:
    static constexpr int MENU_WIDTH = 130;

    // An image or a sound in the user's own library.
    static CVornContextMenu* CreateLibraryAssetMenu(wxEvtHandler* handler);
    // A theme in the user's own library.
    static CVornContextMenu* CreateLibraryBrisomMenu(wxEvtHandler* handler);
    // A resource of the community.
    static CVornContextMenu* CreateCommunityMenu(wxEvtHandler* handler);
};
