/*
 * Builds the gallery pages of the message box, the button family, labels, progress, lists and the
 * tool bar. The gallery calls a page's build function, shows the window it returns and then runs
 * the page's prepare step, if it has one. The builders send no events themselves: they give a
 * window the name "hover" or "click", and Interact later turns those names into events. Pages
 * wrapped in InFrame stand on a card in a fixed-size frame, while the message box and the progress
 * page are top-level windows of their own.
 */
#include "ControlPages.h"

#include "widgets/BackgroundPanel.h"
#include "widgets/ControlButton.h"
#include "widgets/DialogButton.h"
#include "widgets/IconButton.h"
#include "widgets/ListCtrl.h"
#include "widgets/MenuButton.h"
#include "widgets/MenuItem.h"
#include "widgets/MessageDialog.h"
#include "widgets/ProgressFrame.h"
#include "widgets/PushButton.h"
#include "widgets/SelectButton.h"
#include "widgets/StaticText.h"
#include "widgets/ToolBar.h"
#include "widgets/ToolMenu.h"
#include "widgets/VornButton.h"
#include "widgets/ZoomingButton.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>

namespace
{
const wxColour INK(40, 52, 58);
// Client area of a page's frame. InFrame takes 20 off both sides for the card, so it is 620 x 400
// with a margin of 10 all round.
const wxSize PAGE_SIZE(640, 420);

// A soft vertical gradient with a thin border: the card the widgets of a page stand on.
wxBitmap CardBitmap(const wxSize& size)
{
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    dc.GradientFillLinear(wxRect(size), wxColour(246, 248, 249), wxColour(226, 232, 235), wxSOUTH);
    // DrawRectangle fills as well as outlines, so without the transparent brush the border would
    // cover the gradient.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxColour(160, 176, 182)));
    dc.DrawRectangle(wxRect(size));
    return bitmap;
}

// Returns a builder, not a window. Nothing is created until the gallery calls it, which lets the
// list of pages be made with no display.
std::function<wxTopLevelWindow*()> InFrame(void (*build)(wxWindow* card))
{
    return [build]() -> wxTopLevelWindow*
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Widget gallery", wxPoint(0, 0), wxDefaultSize);
        // Sets the client area after construction because a size given to the constructor would
        // include the title bar and borders.
        frame->SetClientSize(PAGE_SIZE);
        frame->SetBackgroundColour(wxColour(88, 120, 129));
        const wxSize size(PAGE_SIZE.x - 20, PAGE_SIZE.y - 20);
        auto* card =
            new CBackgroundPanel(frame, wxID_ANY, CardBitmap(size), VK::NullRect, wxPoint(10, 10), size);
        card->SetBackgroundColour(wxColour(236, 240, 242));
        build(card);
        return frame;
    };
}

CStaticText* Caption(wxWindow* parent, const wxString& text, const wxPoint& at)
{
    auto* caption = new CStaticText(parent, wxID_ANY, text, at);
    caption->SetForegroundColor(INK);
    return caption;
}

// Sends the mouse into every window named "hover" and clicks every one named "click" (opening lists).
void Interact(wxWindow* page)
{
    // A copy of the child list, so taking entries off it leaves the page's own list alone. Entries
    // leave at the front and children join at the back, so the walk goes level by level. The page
    // window itself is not tested, just what lies beneath it.
    wxWindowList stack(page->GetChildren());
    while (!stack.empty())
    {
        wxWindow* window = stack.front();
        stack.pop_front();
        // The children are queued before this window gets its event, so windows that its handler
        // creates beneath it are not visited.
        for (wxWindow* child : window->GetChildren())
            stack.push_back(child);
        if (window->GetName() == "hover")
        {
            wxMouseEvent enter(wxEVT_ENTER_WINDOW);
            // ProcessEvent runs the handlers at once, without the event queue, so the new look is
            // in place before the next window is handled. An event made by hand has no source
            // until it is set here.
            enter.SetEventObject(window);
            window->GetEventHandler()->ProcessEvent(enter);
        }
        if (window->GetName() == "click")
        {
            // The event carries the window's own id. Being a command event, it climbs to the
            // parent windows if the window does not handle it, as a real click would.
            wxCommandEvent click(wxEVT_BUTTON, window->GetId());
            click.SetEventObject(window);
            window->GetEventHandler()->ProcessEvent(click);
        }
    }
}

// Builds the dialog twice. The first one is never shown: it gets the default size, is asked what
// size it took and is destroyed at the end of its block. The second gets that size explicitly,
// stands at the screen's corner and is the one returned. Message, style and the last text must be
// the same in both, or the measured size will not suit the second.
wxTopLevelWindow* BuildMessageBox()
{
    const wxString message = "The image \"wallpaper_idle.png\" is 240 x 400 pixels, but this phone shows "
                             "wallpapers at 240 x 320.\n\nReplace it anyway? Choose \"Yes to all\" to "
                             "answer the same for every remaining image.";
    const int style =
        CMessageDialog::STYLE_YES_NO | CMessageDialog::STYLE_TO_ALL | CMessageDialog::STYLE_CANCEL;
    wxSize measured;
    {
        CMessageDialog measuring(nullptr, wxID_ANY, "Vellumo", message, style, wxDefaultPosition,
                                 wxDefaultSize, true, "Why this size?");
        measured = measuring.GetSize();
    }
    auto* dialog = new CMessageDialog(nullptr, wxID_ANY, "Vellumo", message, style, wxPoint(0, 0), measured,
                                      false, "Why this size?");
    if (wxWindow* yes = dialog->FindWindow(CMessageDialog::ID_YES))
        yes->SetName("hover");
    return dialog;
}

void BuildButtons(wxWindow* card)
{
    Caption(card, "Dialog buttons: normal, under the mouse, disabled", wxPoint(20, 16));
    new CDialogButton(card, wxID_OK, "OK", wxPoint(20, 40), wxSize(90, -1));
    new CDialogButton(card, wxID_ANY, "Apply", wxPoint(120, 40), wxSize(90, -1));
    // Finds the OK button by its id, so wxID_OK must stay unique on this card.
    card->FindWindow(wxID_OK)->SetName("hover");
    (new CDialogButton(card, wxID_ANY, "Cancel", wxPoint(220, 40), wxSize(90, -1)))->Disable();

    Caption(card, "Control and online-service buttons (white labels on their skins)", wxPoint(20, 90));
    new CControlButton(card, wxID_ANY, "Browse...", wxPoint(20, 114), wxDefaultSize, "gui_control_button",
                       VK::Rect{6, 6, 6, 6});
    new CVornButton(card, wxID_ANY, "Sign in", wxPoint(140, 110));

    Caption(card, "Icon button: the label wraps beside its icon", wxPoint(20, 170));
    new CIconButton(card, wxID_ANY, "Export all images of the theme to a folder", "gui_icon_tools_s",
                    wxPoint(20, 194), wxSize(150, 48));

    Caption(card, "Push buttons (fire on press, repeat while held)", wxPoint(316, 170));
    // Ids 5120 and 5121 at x 316 and 344: a step of 28 leaves 4 pixels between buttons 24 wide.
    for (int i = 0; i < 2; ++i)
        new CPushButton(card, 5120 + i, i == 0 ? "<" : ">", "gui_scroll_bar_up", wxPoint(316 + i * 28, 196),
                        wxSize(24, 24), CButton::FLAG_OVER_IMAGE);

    Caption(card, "Zooming buttons: at rest, held at full size, disabled", wxPoint(20, 270));
    new CZoomingButton(card, wxID_ANY, "gui_icon_tools_s", "gui_icon_tools_l", "gui_icon_tools_s_disabled",
                       wxPoint(20, 296));
    (new CZoomingButton(card, wxID_ANY, "gui_icon_tools_s", "gui_icon_tools_l", "gui_icon_tools_s_disabled",
                        wxPoint(80, 296)))
        ->ZoomIn(true);
    (new CZoomingButton(card, wxID_ANY, "gui_icon_tools_s", "gui_icon_tools_l", "gui_icon_tools_s_disabled",
                        wxPoint(140, 296)))
        ->Disable();
}

void BuildLabels(wxWindow* card)
{
    Caption(card, "Alignment bits (boxes of 260 x 40)", wxPoint(20, 16));
    // One row per box, 50 pixels apart: the three boxes start at y 40, 90 and 140 and the last
    // ends at 180. A fourth would reach 230 and run into the caption at 210.
    const struct
    {
        long style;
        const char* text;
    } aligned[] = {
        {0, "Top left (no bits)"},
        {CStaticText::STYLE_CENTRE_HORIZONTAL | CStaticText::STYLE_CENTRE_VERTICAL, "Centred both ways"},
        {CStaticText::STYLE_ALIGN_RIGHT | CStaticText::STYLE_ALIGN_BOTTOM, "Bottom right"},
    };
    int y = 40;
    for (const auto& each : aligned)
    {
        // Reaches one pixel past the label on every side (262 x 42 against 260 x 40), which shows
        // as a thin outline and makes the alignment visible.
        auto* frame = new wxPanel(card, wxID_ANY, wxPoint(19, y - 1), wxSize(262, 42));
        frame->SetBackgroundColour(wxColour(160, 176, 182));
        auto* label = new CStaticText(card, wxID_ANY, each.text, wxPoint(20, y), wxSize(260, 40), each.style);
        label->SetForegroundColor(INK);
        y += 50;
    }

    Caption(card, "Shortened with \"...\" at a blank (width 180)", wxPoint(320, 16));
    auto* shortened = new CStaticText(card, wxID_ANY, "Background image of the idle screen and menus",
                                      wxPoint(320, 40), wxSize(180, -1), CStaticText::STYLE_ELLIPSIS);
    shortened->SetForegroundColor(INK);

    Caption(card, "Wrapped to 280 pixels, three lines at most", wxPoint(320, 80));
    // Wrap() is given no width, so the size set here has to provide it. The height follows the
    // card's font: at a character height of 17 it is 3 * 17 + 6 = 57 pixels.
    auto* wrapped = new CStaticText(card, wxID_ANY,
                                    "Colours, skin images, wallpapers, animations, icons and sounds make a "
                                    "theme; the previews show it on the phone's own screens as you edit, "
                                    "and saving writes it in the phone's format.",
                                    wxPoint(320, 104), wxSize(280, 3 * card->GetCharHeight() + 6));
    wrapped->SetForegroundColor(INK);
    wrapped->Wrap();

    Caption(card, "Enabled and disabled (dimmed half way to the background)", wxPoint(20, 210));
    // Both labels take the same black, so the disabled state is the one difference in their
    // colour.
    auto* enabled = new CStaticText(card, wxID_ANY, "Keep family properties", wxPoint(20, 236));
    enabled->SetForegroundColor(*wxBLACK);
    auto* disabled = new CStaticText(card, wxID_ANY, "List missing elements", wxPoint(220, 236));
    disabled->SetForegroundColor(*wxBLACK);
    disabled->Disable();
}

wxTopLevelWindow* BuildProgress()
{
    auto* frame = new CProgressFrame(nullptr, "Reducing the colours of 24 images...", 24);
    frame->Move(0, 0);
    // 15 of 24 shows the progress part way. The state is set before the frame is shown, so this
    // page needs no prepare step.
    frame->UpdateProgress(15, wxString());
    return frame;
}

void BuildLists(wxWindow* card)
{
    Caption(card, "Select buttons; the right one's list is open (30 choices, 12 shown)", wxPoint(20, 16));
    wxArrayString phones;
    for (const char* name : {"K750i", "W800i", "W810i", "Z520i", "K610i"})
        phones.Add(name);
    new CSelectButton(card, wxID_ANY, phones, wxPoint(20, 40), wxSize(160, 26), 0, "gui_select_button",
                      VK::Rect{4, 4, 22, 4});
    wxArrayString many;
    for (int i = 1; i <= 30; ++i)
        many.Add(wxString::Format("Preview screen %d", i));
    auto* open = new CSelectButton(card, wxID_ANY, many, wxPoint(220, 40), wxSize(200, 26), 0,
                                   "gui_select_button", VK::Rect{4, 4, 22, 4});
    // Interact opens the list once the frame is on the screen. The list object exists before that,
    // so its starting index can be set here.
    open->SetName("click");
    open->GetList()->SetStartingIndex(4);

    Caption(card, "Selection look, separators", wxPoint(20, 110));
    // The array is handed over without a count; the END_ID entry closes it and must stay last.
    const CListItem items[] = {{1, "Standby", false, true},
                               {2, "Main menu", false, true},
                               {CListItem::SEPARATOR_ID, "", false, true},
                               {3, "Calls (not in this model)", false, false},
                               {4, "Messages", false, true},
                               {CListItem::END_ID, "", false, false}};
    auto* list = new CListCtrl(
        card, wxID_ANY, items, wxPoint(20, 134), wxSize(180, -1), CListCtrl::FLAG_SELECTION, 20,
        L"gui_list_bg", VK::Rect{1, 1, 1, 1}, VK::Rect{1, 1, 1, 1}, L"gui_list_button", VK::Rect{0, 0, 0, 0},
        CButton::FLAG_OVER_IMAGE, wxNullFont, CListCtrl::BUTTON_TEXT_COLOR, wxColour(0, 129, 135), 6);
    // These calls take item ids, not row positions: 4 is "Messages" and 2 is "Main menu". The
    // result is used unchecked, so the id must be in the table above.
    list->GetButtonFromId(4)->SetName("hover");
    list->SetSecondaryItemText(2, "12 items");
}

void BuildToolBar(wxWindow* card)
{
    Caption(card, "Tool bar: icons, separators, a stretching gap; the tools menu is open", wxPoint(20, 16));
    auto* bar =
        new CToolBar(card, wxID_ANY, wxPoint(10, 44), wxSize(600, 56), L"gui_button_panel", VK::NullRect);
    // The controls are children of the bar and also have to be handed to it with AddControl or its
    // kin, in order from left to right. They are given no position of their own, so DoLayout comes
    // last, when the bar knows them all.
    bar->SetBackgroundColour(wxColour(200, 212, 216));
    for (int i = 0; i < 3; ++i)
        bar->AddControl(new CZoomingButton(bar, wxID_ANY, "gui_icon_tools_s", "gui_icon_tools_l",
                                           "gui_icon_tools_s_disabled"));
    bar->AddSeparator();
    wxArrayString phones;
    phones.Add("K750i");
    phones.Add("W800i");
    bar->AddControl(new CSelectButton(bar, wxID_ANY, phones, wxDefaultPosition, wxSize(140, 26), 0,
                                      "gui_select_button", VK::Rect{4, 4, 22, 4}));
    bar->AddDynamicSpace();
    auto* signing = new CToolMenu(bar, wxID_ANY, SYMBIAN_SIGNING_ITEMS, "gui_icon_tools_s",
                                  "gui_icon_tools_l", "gui_icon_tools_s_disabled");
    bar->AddControl(signing);
    auto* tools = new CToolMenu(bar, wxID_ANY, TOOLS_AND_SETTINGS_MENU_ITEMS, "gui_icon_tools_s",
                                "gui_icon_tools_l", "gui_icon_tools_s_disabled");
    // Of the two menus just this one is opened by Interact. Items 104 and 105 are ids that must
    // exist in its item table.
    tools->SetName("click");
    tools->EnableItem(105, false);
    tools->GetList()->GetButtonFromId(104)->SetName("hover");
    bar->AddControl(tools);
    bar->DoLayout();
}

} // namespace

std::vector<GalleryPage> MakeControlPages()
{
    // Each entry holds a name, a build function and a prepare step, or nullptr where the built
    // window is already complete. The name serves as the screenshot's file name and as the page
    // argument of the command line, so it must be unique across the whole gallery.
    return {
        {"message_box", BuildMessageBox, Interact}, {"button_family", InFrame(BuildButtons), Interact},
        {"labels", InFrame(BuildLabels), nullptr},  {"progress", BuildProgress, nullptr},
        {"lists", InFrame(BuildLists), Interact},   {"tool_bar", InFrame(BuildToolBar), Interact},
    };
}
