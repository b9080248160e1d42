// Gallery pages of the text field, spin control, pictures, pop-up window, scroll bar and tabbed panel.
#include "GalleryPages.h"

#include "widgets/BackgroundPanel.h"
#include "widgets/Button.h"
#include "widgets/LeftCurvedPanel.h"
#include "widgets/Popup.h"
#include "widgets/PopupWindow.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrolledBackgroundPanel.h"
#include "widgets/SimpleStaticBitmap.h"
#include "widgets/SpinCtrl.h"
#include "widgets/StaticBitmap.h"
#include "widgets/StaticText.h"
#include "widgets/TabbedPanel.h"
#include "widgets/TextCtrlWithUndo.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

namespace
{
const wxColour INK(40, 52, 58);
const wxColour PAGE(236, 240, 242);
const wxSize PAGE_SIZE(640, 420);
// Shared by the plain text fields here; the field on a skin image has wider margins of its own.
const VK::Rect FIELD_MARGINS{6, 5, 6, 5};

// Hands the bare frame to the builder, which adds a card itself if it wants one. The tabbed panel
// stands directly on the frame, and the pop-up is made with the frame as its parent.
std::function<wxTopLevelWindow*()> InFrame(void (*build)(wxWindow* page))
{
    return [build]() -> wxTopLevelWindow*
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Widget gallery", wxPoint(0, 0), wxDefaultSize);
        frame->SetClientSize(PAGE_SIZE);
        frame->SetBackgroundColour(wxColour(88, 120, 129));
        build(frame);
        return frame;
    };
}

// The light card every page's widgets stand on.
CBackgroundPanel* Card(wxWindow* page)
{
    // 10 + 620 + 10 and 10 + 400 + 10 fill PAGE_SIZE exactly, so both sizes must change together.
    auto* card = new CBackgroundPanel(page, wxID_ANY, "gui_panel_background", VK::Rect{2, 2, 2, 2},
                                      wxPoint(10, 10), wxSize(620, 400));
    card->SetBackgroundColour(PAGE);
    return card;
}

CStaticText* Caption(wxWindow* parent, const wxString& text, const wxPoint& at)
{
    auto* caption = new CStaticText(parent, wxID_ANY, text, at);
    caption->SetForegroundColor(INK);
    return caption;
}

// A picture to show: a soft gradient with a few shapes, like a theme's wallpaper.
wxBitmap SamplePicture(const wxSize& size)
{
    // Red grows from left to right and green from top to bottom. In a 100 x 80 picture the pixel
    // (50, 40) gets red 60 + 6000 / 100 = 120 and green 110 + 3600 / 80 = 155. Multiplying before
    // dividing keeps the integer steps fine.
    wxImage image(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image.SetRGB(x, y, 60 + 120 * x / size.x, 110 + 90 * y / size.y, 170);
    // A device context draws on a bitmap, not on an image, so the gradient is converted before the
    // shapes are added.
    wxBitmap bitmap(image);
    wxMemoryDC dc(bitmap);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(250, 214, 120)));
    // The shapes scale with the picture: at 100 x 80 the circle has its centre at (75, 26) and a
    // radius of 13, and the ground covers y 60 to 79.
    dc.DrawCircle(size.x * 3 / 4, size.y / 3, size.y / 6);
    dc.SetBrush(wxBrush(wxColour(40, 90, 70)));
    dc.DrawRectangle(0, size.y * 3 / 4, size.x, size.y / 4);
    return bitmap;
}

void SendEnter(wxWindow* window)
{
    // Handled at once when ProcessEvent is called, so the hover look is set when this returns. The
    // real pointer does not move.
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    enter.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(enter);
}

template <typename T> T* Find(wxWindow* page, const wxString& name)
{
    // Searches the page and everything below it. No match, or a match of another type, gives null,
    // and the prepare steps then do nothing. A name changed in a builder alone thus shows up just
    // as a wrong picture, without an error.
    return dynamic_cast<T*>(wxWindow::FindWindowByName(name, page));
}

void BuildTextFields(wxWindow* page)
{
    CBackgroundPanel* card = Card(page);
    Caption(card, "Text field with undo: plain box, a selection, an empty field", wxPoint(20, 20));
    new CTextCtrl(card, wxID_ANY, "Summer theme", wxPoint(20, 45), wxSize(260, 26), 0, FIELD_MARGINS,
                  wxString(), VK::NullRect);
    auto* selected = new CTextCtrl(card, wxID_ANY, "Select part of this text", wxPoint(300, 45),
                                   wxSize(260, 26), 0, FIELD_MARGINS, wxString(), VK::NullRect);
    // Marks "part": the selection runs from position 7 up to, but not including, 11.
    selected->SetSelection(7, 11);
    new CTextCtrl(card, wxID_ANY, "", wxPoint(20, 85), wxSize(260, 26), 0, FIELD_MARGINS, wxString(),
                  VK::NullRect);

    Caption(card, "Password style and a long text scrolled to its end", wxPoint(20, 135));
    new CTextCtrl(card, wxID_ANY, "secret", wxPoint(20, 160), wxSize(260, 26), wxTE_PASSWORD, FIELD_MARGINS,
                  wxString(), VK::NullRect);
    auto* longText =
        new CTextCtrl(card, wxID_ANY, "A theme name much longer than the field that shows it",
                      wxPoint(300, 160), wxSize(260, 26), 0, FIELD_MARGINS, wxString(), VK::NullRect);
    longText->Redraw(false);

    Caption(card, "On a skin image (\"gui_panel_background\")", wxPoint(20, 210));
    new CTextCtrl(card, wxID_ANY, "Skinned field", wxPoint(20, 235), wxSize(260, 30), 0, VK::Rect{8, 7, 8, 7},
                  "gui_panel_background", VK::Rect{2, 2, 2, 2});
}

void BuildSpinControls(wxWindow* page)
{
    CBackgroundPanel* card = Card(page);
    Caption(card, "Spin controls: the stretch margins of a skin image", wxPoint(20, 20));
    // Labels and values are matched by index and the loop runs to 4, so both arrays need four
    // entries. The controls stand at x 20, 160, 300 and 440.
    const char* labels[] = {"Left", "Top", "Right", "Bottom"};
    const int values[] = {4, 12, 4, 0};
    for (int i = 0; i < 4; ++i)
        new CSpinCtrl(card, wxID_ANY, labels[i], values[i], wxPoint(20 + 140 * i, 50));
    auto* disabled = new CSpinCtrl(card, wxID_ANY, "Disabled", 7, wxPoint(20, 100));
    disabled->Disable();
}

void BuildPictures(wxWindow* page)
{
    CBackgroundPanel* card = Card(page);
    Caption(card, "Static bitmaps: plain, framed, framed and clickable (hovered)", wxPoint(20, 20));
    new CStaticBitmap(card, wxID_ANY, SamplePicture(wxSize(100, 80)), wxPoint(20, 50), wxDefaultSize, 0);
    new CStaticBitmap(card, wxID_ANY, SamplePicture(wxSize(100, 80)), wxPoint(150, 50), wxDefaultSize,
                      CStaticBitmap::STYLE_FRAMED);
    auto* hovered =
        new CStaticBitmap(card, wxID_ANY, SamplePicture(wxSize(140, 100)), wxPoint(300, 50), wxDefaultSize,
                          CStaticBitmap::STYLE_FRAMED | CStaticBitmap::STYLE_CLICKABLE);
    // The name by which HoverPicture finds this bitmap after the frame is shown.
    hovered->SetName("hovered");

    Caption(card, "Simple static bitmaps: an icon at its own size, a skin stretched to 120 x 40",
            wxPoint(20, 200));
    new CSimpleStaticBitmap(card, "gui_icon_folder_l", VK::Rect{0, 0, 0, 0}, wxPoint(20, 230), wxSize(51, 51),
                            CSimpleStaticBitmap::STYLE_UNSCALED | CSimpleStaticBitmap::STYLE_MASKED);
    new CSimpleStaticBitmap(card, "gui_button_tab_normal", VK::Rect{3, 3, 3, 3}, wxPoint(90, 235),
                            wxSize(120, 40), CSimpleStaticBitmap::STYLE_MASKED);
    new CSimpleStaticBitmap(card, "no_such_skin", VK::Rect{0, 0, 0, 0}, wxPoint(230, 235), wxSize(60, 40), 0);
}

void HoverPicture(wxWindow* page)
{
    if (auto* hovered = Find<CStaticBitmap>(page, "hovered"))
        SendEnter(hovered);
}

void BuildPopup(wxWindow* page)
{
    CBackgroundPanel* card = Card(page);
    Caption(card, "A pop-up window over its parent: a bitmap at its top-left corner, 5 pixels to spare",
            wxPoint(20, 20));
    new CStaticBitmap(card, wxID_ANY, SamplePicture(wxSize(160, 110)), wxPoint(20, 60), wxDefaultSize,
                      CStaticBitmap::STYLE_FRAMED);
    auto* popup = new CPopup(page);
    wxBitmap picture = SamplePicture(wxSize(220, 150));
    {
        // The block ends the device context before the bitmap is passed on, so the picture is no
        // longer selected into it and the border is finished.
        wxMemoryDC dc(picture);
        dc.SetPen(wxPen(wxColour(100, 100, 100), 3));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(0, 0, 220, 150);
    }
    popup->GetWindow()->SetBitmap(picture);
    popup->GetWindow()->SetName("popup");
}

// A pop-up is a window of its own on the screen: it is placed and opened once its parent shows.
void OpenPopup(wxWindow* page)
{
    if (auto* popup = Find<CPopupWindow>(page, "popup"))
    {
        // Top-level windows are placed in screen coordinates. With the parent's client area
        // starting at (0, 30) on the screen, (170, 90) becomes (170, 120). The parent must have
        // its final place first, which is why this is not done in the builder.
        popup->Move(popup->GetParent()->ClientToScreen(wxPoint(170, 90)));
        popup->Show();
    }
}

// A scrolled page of rows, the way the editors fill their pages.
CScrolledBackgroundPanel* RowsPage(wxWindow* parent, const wxPoint& at, const wxSize& size, int rows)
{
    auto* page = new CScrolledBackgroundPanel(parent, wxID_ANY, CScrolledBackgroundPanel::PLAIN_BACKGROUND,
                                              VK::NullRect, at, size);
    // Rows are 40 pixels apart. With 22 rows the last field starts at 10 + 21 * 40 = 850 and ends
    // at 876, inside the page height of 900 that its callers use.
    for (int row = 0; row < rows; ++row)
    {
        auto* label = new CStaticText(page, wxID_ANY, wxString::Format("Property %d", row + 1),
                                      wxPoint(20, 14 + row * 40));
        label->SetForegroundColor(INK);
        new CTextCtrl(page, wxID_ANY, wxString::Format("Value %d", row + 1), wxPoint(160, 10 + row * 40),
                      wxSize(200, 26), 0, FIELD_MARGINS, wxString(), VK::NullRect);
    }
    return page;
}

void BuildScrollBar(wxWindow* page)
{
    CBackgroundPanel* card = Card(page);
    Caption(card, "Scroll bar beside a page three times its height, scrolled and hovered", wxPoint(20, 20));
    // The window through which the rows are seen: it is 300 high and clips its 900 high child.
    auto* area = new wxPanel(card, wxID_ANY, wxPoint(20, 50), wxSize(400, 300));
    CScrolledBackgroundPanel* rows = RowsPage(area, wxPoint(0, 0), wxSize(400, 900), 22);
    auto* bar = new CScrollBar(card, wxID_ANY, wxPoint(420, 50), wxSize(20, 300));
    // 300 and 900 repeat the heights of the area and of the rows page and must change with them.
    bar->SetScrollBar(0, 300, 900, 100, 2, 20);
    bar->m_pTargetPanel = rows;
    bar->SetName("bar");
}

void ScrollAndHover(wxWindow* page)
{
    if (auto* bar = Find<CScrollBar>(page, "bar"))
    {
        // Scrolls before the pointer event, because the event's y is worked out from where the
        // thumb stands afterwards. With a thumb position of 40 the pointer goes to y 70; x 10 is
        // the middle of the 20 pixel wide bar.
        bar->Scroll(20);
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetPosition(wxPoint(10, 20 + static_cast<int>(bar->GetThumbPosition()) + 10));
        bar->GetEventHandler()->ProcessEvent(motion);
    }
}

void BuildTabbedPanel(wxWindow* page)
{
    // Fills the strip left of the tabs, x 10 to 22. It starts 41 pixels below their top and ends
    // at the same y: 51 + 359 = 10 + 400. The 359 comes back below as the height of the content.
    auto* side = new LeftCurvedPanel(page, wxID_ANY, wxPoint(10, 51), wxSize(12, 359));
    side->SetBackgroundColour(wxColour(60, 88, 96));
    auto* tabs =
        new CTabbedPanel(page, wxID_ANY, wxNullBitmap, VK::NullRect, wxPoint(22, 10), wxSize(608, 400), 0);
    tabs->SetBackgroundColour(PAGE);
    tabs->SetLeftSidePanel(side);
    // 1216 x 1000 has room for two contents of 608 side by side, the highest of which is 900.
    tabs->m_slideBitmap = wxBitmap(2 * 608, 1000);
    // More tabs than the row holds: the arrows appear.
    const char* labels[] = {"Idle screen", "Menus",  "Colours", "Wallpapers",
                            "Icons",       "Sounds", "Fonts",   "Calls"};
    for (int i = 0; i < 8; ++i)
    {
        // The second tab gets 22 rows and a height of 900, more than the 359 in view. The others
        // need 6 * 40 + 20 = 260 and are raised to 359. ShowSecondTab opens the long one.
        const int rows = i == 1 ? 22 : 6;
        CScrolledBackgroundPanel* content = RowsPage(tabs->GetContentPanel(), wxPoint(0, 0),
                                                     wxSize(608, std::max(359, rows * 40 + 20)), rows);
        tabs->AddTab(labels[i], content, i);
    }
    // A greyed tab, as a read-only theme shows its look tabs.
    tabs->EnableTab(tabs->GetTabs()[2]->m_pPage, false);
    tabs->InitCacheBitmap(wxSize(608, 359));
    tabs->SetName("tabs");
}

void ShowSecondTab(wxWindow* page)
{
    if (auto* tabs = Find<CTabbedPanel>(page, "tabs"))
    {
        wxCommandEvent click(wxEVT_BUTTON, CTabButtonPanel::TAB_BUTTON_ID);
        // The id is the same whichever tab is meant; the event object is what names the second
        // one.
        click.SetEventObject(tabs->GetTabs()[1]->m_pTabButton);
        tabs->GetEventHandler()->ProcessEvent(click);
        wxCommandEvent shift(wxEVT_BUTTON, CTabbedPanel::RIGHT_ARROW_ID);
        tabs->GetEventHandler()->ProcessEvent(shift);
    }
}
} // namespace

std::vector<GalleryPage> MakeFieldAndContainerPages()
{
    // Pages without a prepare step are complete as built. The others need the frame on the screen
    // before their events, scrolling or pop-up, so that work sits in the third entry.
    return {
        {"text_fields", InFrame(BuildTextFields), nullptr},
        {"spin_controls", InFrame(BuildSpinControls), nullptr},
        {"pictures", InFrame(BuildPictures), HoverPicture},
        {"popup", InFrame(BuildPopup), OpenPopup},
        {"scroll_bar", InFrame(BuildScrollBar), ScrollAndHover},
        {"tabbed_panel", InFrame(BuildTabbedPanel), ShowSecondTab},
    };
}
