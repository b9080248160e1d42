/*
 * Builds the service's pop-up menus from fixed row tables and paints them over a picture of what
 * lies beneath. Each factory method passes a table and a list of command ids to CreateMenu, which
 * makes the list items, creates the menu, adds the arrows and sets the receiver of the choice.
 * When the menu is painted, OnPaint joins backdrop and skin into one background and then leaves
 * the rows to the base class. The backdrop is set after creation, so composing waits for a paint.
 */
#include "online/ui/VornContextMenu.h"

#include "widgets/ImageFactory.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <initializer_list>
#include <vector>

namespace
{
// The list's style: bit 0x80 draws the rows as plain text rows, without a button image.
constexpr long MENU_STYLE = 0xC0;
constexpr VK::Rect MENU_ROW_INSETS{9, 9, 9, 27};
const wxColour MENU_TEXT_COLOUR(102, 102, 102);
const wxColour MENU_MOUSE_OVER_COLOUR(0, 129, 135);

// One row of a menu table. The text is UTF-8 and is converted when the menu is built; a separator
// has its special id and no text.
struct MenuRow
{
    int id;
    const char* text;
};

// The tables give the order on screen. An initializer_list only refers to its array, and at
// namespace scope that array lives as long as the program; a list filled inside a function and
// kept longer would dangle.
const std::initializer_list<MenuRow> LIBRARY_ASSET_ROWS = {
    {CVornContextMenu::ID_EDIT_DETAILS, "Edit details"},
    {CVornContextMenu::ID_REMOVE, "Remove"},
    {CListItem::SEPARATOR_ID, ""},
    {CVornContextMenu::ID_PREVIEW, "Preview"},
};
const std::initializer_list<MenuRow> LIBRARY_THEME_ROWS = {
    {CVornContextMenu::ID_EDIT_DETAILS, "Edit details"},
    {CVornContextMenu::ID_PUBLISH, "Publish"},
    {CVornContextMenu::ID_REMOVE, "Remove"},
    {CListItem::SEPARATOR_ID, ""},
    {CVornContextMenu::ID_OPEN, "Open"},
    {CVornContextMenu::ID_PREVIEW, "Preview"},
};
const std::initializer_list<MenuRow> COMMUNITY_ROWS = {
    {CVornContextMenu::ID_EDIT_DETAILS, "Edit details"},
    {CVornContextMenu::ID_UNPUBLISH, "Unpublish"},
    {CListItem::SEPARATOR_ID, ""},
    {CVornContextMenu::ID_OPEN, "Open"},
    {CVornContextMenu::ID_PREVIEW, "Preview"},
    {CVornContextMenu::ID_LICENSE_TERMS, "License terms"},
};

// A menu of the rows, ">" at the end of each command row (in the order given), reporting to handler.
CVornContextMenu* CreateMenu(const std::initializer_list<MenuRow>& rows, std::initializer_list<int> arrowOrder,
                             wxEvtHandler* handler)
{
    std::vector<CListItem> items;
    // The last field is true for commands and false for separators.
    for (const MenuRow& row : rows)
        items.push_back({row.id, wxString::FromUTF8(row.text), false, row.id != CListItem::SEPARATOR_ID});
    // The constructor gets a bare pointer without a count, so this row has to close the array.
    items.push_back({CListItem::END_ID, wxString(), false, false});
    auto* menu = new CVornContextMenu(wxTheApp->GetTopWindow(), items.data(), wxDefaultPosition,
                                      wxSize(CVornContextMenuFactory::MENU_WIDTH, wxDefaultCoord));
    // A command missing from arrowOrder would show no ">", so a row added to a table needs its id
    // in the matching factory call too.
    for (int id : arrowOrder)
        menu->SetSecondaryItemText(id, wxS(">"));
    // Set before the menu is returned, so the opener cannot show it without its receiver. A null
    // handler is stored as it is.
    menu->m_pEventTarget = handler;
    return menu;
}
} // namespace

const wxString CVornContextMenu::SKIN_NAME = wxS("vorn_context_menu");
const VK::Rect CVornContextMenu::SKIN_MARGINS{43, 10, 9, 27};

wxBEGIN_EVENT_TABLE(CVornContextMenu, CListCtrl)
    EVT_PAINT(CVornContextMenu::OnPaint)
wxEND_EVENT_TABLE()

CVornContextMenu::CVornContextMenu(wxWindow* parent, const CListItem* items, const wxPoint& pos,
                                   const wxSize& size)
    : CListCtrl(parent, wxID_ANY, items, pos, size, MENU_STYLE, ROW_HEIGHT, SKIN_NAME.wc_str(), SKIN_MARGINS,
                MENU_ROW_INSETS, nullptr, VK::NullRect, 0, wxNullFont, MENU_TEXT_COLOUR, MENU_MOUSE_OVER_COLOUR,
                SEPARATOR_HEIGHT)
{
}

void CVornContextMenu::OnPaint(wxPaintEvent& event)
{
    // Setting the background repaints the menu: it is composed again only when the backdrop or the size
    // changed, or the menu would repaint itself for as long as it is shown.
    const wxSize size = GetSize();
    // IsSameAs compares the shared bitmap data, not the pixels: a new bitmap with equal content is
    // composed again, while one assigned from the same bitmap is not. On the first paint
    // _composedFrom is still invalid, so a valid backdrop always differs. Without a backdrop
    // nothing is composed.
    if (_backdrop.IsOk() && (!_backdrop.IsSameAs(_composedFrom) || size != _composedSize))
    {
        // The skin is stretched to the exact size of the menu, so a change of size needs a new
        // one.
        _skin = ImageFactory::CreateNineSlice(SKIN_NAME, size, SKIN_MARGINS);
        wxBitmap composed(size);
        {
            // The inner block ends the memory DC before the bitmap is used further; a bitmap
            // should not be handed on while a DC still has it selected.
            wxMemoryDC dc(composed);
            // The backdrop goes first, so that it shows through where the skin is transparent. If
            // the skin cannot be made, the backdrop alone becomes the background.
            dc.DrawBitmap(_backdrop, 0, 0, true);
            if (_skin.IsOk())
                dc.DrawBitmap(_skin, 0, 0, true);
        }
        // Both are remembered before SetBackground. The repaint it causes then finds the same
        // backdrop and size, skips this block and ends the cycle.
        _composedFrom = _backdrop;
        _composedSize = size;
        SetBackground(composed);
    }
    // Lets the paint event go on to the handlers of CListCtrl; without it this handler would be
    // the last one.
    event.Skip();
}

CVornContextMenu* CVornContextMenuFactory::CreateLibraryAssetMenu(wxEvtHandler* handler)
{
    // The arrows are set in another order than the rows, Preview first, which moves no row: the
    // table alone decides the places.
    return CreateMenu(LIBRARY_ASSET_ROWS,
                      {CVornContextMenu::ID_PREVIEW, CVornContextMenu::ID_REMOVE, CVornContextMenu::ID_EDIT_DETAILS},
                      handler);
}

CVornContextMenu* CVornContextMenuFactory::CreateLibraryBrisomMenu(wxEvtHandler* handler)
{
    // Five ids for six rows: the separator is left out.
    return CreateMenu(LIBRARY_THEME_ROWS,
                      {CVornContextMenu::ID_PREVIEW, CVornContextMenu::ID_PUBLISH, CVornContextMenu::ID_REMOVE,
                       CVornContextMenu::ID_EDIT_DETAILS, CVornContextMenu::ID_OPEN},
                      handler);
}

CVornContextMenu* CVornContextMenuFactory::CreateCommunityMenu(wxEvtHandler* handler)
{
    // Here the ids follow the order of the rows, again without the separator.
    return CreateMenu(COMMUNITY_ROWS,
                      {CVornContextMenu::ID_EDIT_DETAILS, CVornContextMenu::ID_UNPUBLISH, CVornContextMenu::ID_OPEN,
                       CVornContextMenu::ID_PREVIEW, CVornContextMenu::ID_LICENSE_TERMS},
                      handler);
}
