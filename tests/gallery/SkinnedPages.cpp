// Gallery pages of the skinned list widgets: panels, scrolled window, image and label, buttons, colour
// buttons, the simple, editor and sliding lists, the combo button and the spin edit. Each stands on a skinned
// panel, the background provider of the widgets on it.
#include "GalleryPages.h"

#include "widgets/skinned/GuiButton.h"
#include "widgets/skinned/GuiColorButton.h"
#include "widgets/skinned/GuiComboButton.h"
#include "widgets/skinned/GuiEditorList.h"
#include "widgets/skinned/GuiImage.h"
#include "widgets/skinned/GuiLabel.h"
#include "widgets/skinned/GuiSimpleListWindow.h"
#include "widgets/skinned/GuiSkinnedPanel.h"
#include "widgets/skinned/GuiSkinnedScrolledWindow.h"
#include "widgets/skinned/GuiSlidingListWindow.h"
#include "widgets/skinned/GuiSpinEdit.h"

#include <wx/frame.h>

namespace
{
const wxColour INK(40, 52, 58);
const wxSize PAGE_SIZE(640, 420);
const wxSize CARD_SIZE(600, 380);
// The lists index this table directly, up to entry 19, so it must keep at least twenty names.
// Order matters too: captions and selections rely on it, such as "Teal" being entry 11.
const char* const COLOURS[] = {"Black", "Graphite", "Silver", "White", "Ruby", "Coral", "Amber", "Lemon",
                               "Olive", "Moss", "Jade", "Teal", "Sky", "Cobalt", "Indigo", "Violet",
                               "Plum", "Rose", "Sand", "Umber"};

// A page whose widgets stand on a skinned card in a frame of the program's background colour.
std::function<wxTopLevelWindow*()> OnCard(void (*build)(GuiSkinnedPanel* card))
{
    // The lambda copies the function pointer, so the returned builder stays valid after OnCard has
    // returned. Each call makes a new frame, and wxWidgets destroys the page, card and widgets
    // along with it.
    return [build]() -> wxTopLevelWindow*
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Skinned widgets", wxPoint(0, 0), wxDefaultSize);
        frame->SetClientSize(PAGE_SIZE);
        // The frame's only child fills it: the card lies on a page of the frame's colour.
        auto* page = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), PAGE_SIZE);
        page->SetBackgroundColour(wxColour(88, 120, 129));
        // The card is the outermost skinned panel and gets no background provider of its own; the
        // widgets that build puts on it name the card as theirs.
        auto* card = new GuiSkinnedPanel(page, nullptr, "gui_hints_panel", wxPoint(20, 10), CARD_SIZE, false);
        build(card);
        return frame;
    };
}

// Parent and provider are separate parameters because a plain wxWindow pointer does not tell that
// the window can supply a background. Callers pass the same window twice when it does both.
GuiLabel* Caption(wxWindow* parent, GuiBackgroundProvider* provider, const wxString& text, const wxPoint& at)
{
    auto* label = new GuiLabel(parent, wxID_ANY, provider, text, at, wxDefaultSize);
    label->SetForegroundColour(INK);
    return label;
}

// Shorthand for the usual case, where the card is both the label's parent and its background
// provider.
GuiLabel* Caption(GuiSkinnedPanel* card, const wxString& text, const wxPoint& at)
{
    return Caption(card, card, text, at);
}

void BuildPanels(GuiSkinnedPanel* card)
{
    Caption(card, "A skinned panel: \"gui_hints_panel\" stretched by nine slices to 600 x 380",
            wxPoint(20, 16));
    Caption(card, "\"gui_caption_panel\" at 420 x 42, transparent: the card shows through its clear corner",
            wxPoint(20, 50));
    new GuiSkinnedPanel(card, card, "gui_caption_panel", wxPoint(20, 72), wxSize(420, 42), true);
    Caption(card, "\"gui_buttonpanel_background\" at 420 x 45", wxPoint(20, 130));
    new GuiSkinnedPanel(card, card, "gui_buttonpanel_background", wxPoint(20, 152), wxSize(420, 45), false);

    Caption(card, "A transparent panel without a skin: the label and image on it stand on the card",
            wxPoint(20, 215));
    auto* clear = new GuiSkinnedPanel(card, card, wxString(), wxPoint(20, 240), wxSize(420, 110), true);
    // Positions are relative to the clear panel, not to the card: (40, 20) here lands at (60, 260)
    // on the card.
    Caption(clear, clear, "Standby screen\nIdle texts and icons", wxPoint(40, 20));
    auto* image = new GuiImage(clear, "gui_editor_list_indicator", wxPoint(20, 25), wxSize(11, 6));
    // GuiImage takes no provider in its constructor, so it is set afterwards. It is the clear
    // panel, the image's own parent, rather than the card further down.
    image->SetBackgroundProvider(clear);
}

void BuildScrolledWindow(GuiSkinnedPanel* card)
{
    Caption(card, "A skinned scrolled window, scrolled down by 60 pixels; it has no scroll bars",
            wxPoint(20, 16));
    auto* window = new GuiSkinnedScrolledWindow(card, card, "gui_editor_list_background", wxPoint(20, 45),
                                                wxSize(260, 200), false);
    // With scroll units of one pixel, the virtual size is 260 x 420 pixels and Scroll below counts
    // in pixels. The last caption stands at 10 + 25 * 15 = 385, inside that height.
    window->SetScrollbars(1, 1, 260, 420);
    for (int i = 0; i < 16; ++i)
        Caption(window, window, COLOURS[i], wxPoint(16, 10 + 25 * i));
    // Scrolling comes after the captions are made, so that they move with the content; their
    // positions above are those of the unscrolled window. At 60 pixels the third caption, placed
    // at 10 + 25 * 2 = 60, reaches the top edge.
    window->Scroll(0, 60);
}

void BuildImageAndLabel(GuiSkinnedPanel* card)
{
    Caption(card, "Images over the card: the list indicator at 11 x 6 and the caption panel at 200 x 42",
            wxPoint(20, 16));
    auto* indicator = new GuiImage(card, "gui_editor_list_indicator", wxPoint(30, 60), wxSize(11, 6));
    indicator->SetBackgroundProvider(card);
    auto* panel = new GuiImage(card, "gui_caption_panel", wxPoint(70, 45), wxSize(200, 42));
    panel->SetBackgroundProvider(card);
    Caption(card, "Labels draw the card beneath their text:", wxPoint(20, 100));
    Caption(card, "A label of one line", wxPoint(40, 130));
    Caption(card, "A label of\nthree lines,\nalways from its top-left corner", wxPoint(40, 160));
    auto* bold = Caption(card, "A bold label in another colour", wxPoint(40, 230));
    // Bold() returns a changed copy of the font, so the label has to be given it back with
    // SetFont.
    bold->SetFont(bold->GetFont().Bold());
    // Replaces the ink colour that Caption has already set.
    bold->SetForegroundColour(wxColour(35, 110, 30));
}

// Returns the button so that callers can go on to disable, resize or realign it; the parent card
// owns it.
GuiButton* ControlButton(GuiSkinnedPanel* card, const wxString& label, const wxPoint& at)
{
    auto* button = new GuiButton(card, wxID_ANY, "gui_control_button", card, label, "A control button", at,
                                 wxSize(150, 27), GuiButton::IMAGE_NORMAL | GuiButton::IMAGE_DISABLED);
    // White goes to every state first, then the disabled state gets its dark colour; in the other
    // order the loop would overwrite it.
    for (int state = 0; state < GuiButton::STATE_COUNT; ++state)
        button->SetFontColor(state, *wxWHITE);
    button->SetFontColor(GuiButton::STATE_DISABLED, wxColour(45, 48, 50));
    button->SetHorizontalLabelAlignment(wxALIGN_CENTER);
    return button;
}

GuiButton* DialogButton(GuiSkinnedPanel* card, const wxString& label, const wxPoint& at)
{
    auto* button = new GuiButton(card, wxID_ANY, "gui_dialog_button", card, label, wxString(), at,
                                 wxSize(120, 23), GuiButton::IMAGE_NORMAL);
    button->SetForegroundColour(INK);
    // The 120 x 23 given above is only a starting size; Fit then sizes the button to its label, so
    // it has to follow the label.
    button->Fit();
    return button;
}

void BuildButtons(GuiSkinnedPanel* card)
{
    Caption(card, "Control buttons (\"gui_control_button\", normal and disabled images)", wxPoint(20, 16));
    ControlButton(card, "Import image", wxPoint(20, 45));
    ControlButton(card, "Export image", wxPoint(190, 45))->Disable();
    Caption(card, "Dialog buttons (\"gui_dialog_button\"), fitted to their labels", wxPoint(20, 100));
    DialogButton(card, "OK", wxPoint(20, 130));
    DialogButton(card, "Cancel", wxPoint(130, 130));
    DialogButton(card, "Apply to all screens", wxPoint(240, 130));

    Caption(card, "Label alignments across a 180 x 27 button", wxPoint(20, 185));
    const struct
    {
        int alignment;
        const char* label;
    } alignments[] = {{wxALIGN_LEFT, "left"}, {wxALIGN_CENTER, "centred"}, {wxALIGN_RIGHT, "right"}};
    int x = 20;
    for (const auto& alignment : alignments)
    {
        GuiButton* button = ControlButton(card, alignment.label, wxPoint(x, 215));
        // ControlButton makes buttons 150 pixels wide, so each is widened to 180 here. The label
        // rectangle starts at 8 and is 164 wide, which leaves 8 pixels free on either side, and
        // left and right alignment show against those margins.
        button->SetSize(180, 27);
        button->SetLabelRect(8, 0, 164, 27);
        // Overrides the centring that ControlButton has set.
        button->SetHorizontalLabelAlignment(alignment.alignment);
        // A button's 180 pixels plus a gap of 15: the buttons start at 20, 215 and 410, and the
        // last ends at 590, within the card's 600.
        x += 195;
    }
}

void BuildColorButtons(GuiSkinnedPanel* card)
{
    Caption(card, "Colour buttons: the swatch is the button's background colour", wxPoint(20, 16));
    const wxColour swatches[] = {{200, 40, 40}, {240, 140, 30}, {250, 210, 60}, {60, 150, 60},
                                 {40, 120, 180}, {110, 70, 160}, {30, 30, 30}, {255, 255, 255}};
    int x = 20;
    for (const wxColour& colour : swatches)
    {
        auto* button = new GuiColorButton(card, wxID_ANY, card, wxPoint(x, 50));
        button->SetBackgroundColour(colour);
        // The eight swatches start at 20, 54 and so on up to 20 + 34 * 7 = 258.
        x += 34;
    }
    Caption(card, "Disabled: the skin alone", wxPoint(20, 100));
    auto* disabled = new GuiColorButton(card, wxID_ANY, card, wxPoint(20, 130));
    // The same red as the first swatch above, so the two differ only in being enabled or disabled.
    disabled->SetBackgroundColour(wxColour(200, 40, 40));
    disabled->Disable();
}

void BuildSimpleList(GuiSkinnedPanel* card)
{
    Caption(card, "A simple list of five items; the pointer rests on the third", wxPoint(20, 16));
    auto* list = new GuiSimpleListWindow(card, wxPoint(20, 45), wxDefaultSize);
    list->SetSize(180, 0);
    // Shows the names from entry 10 on: Jade, Teal, Sky, Cobalt and Indigo.
    for (int i = 0; i < 5; ++i)
        list->AddItem(i, COLOURS[i + 10]);
    // The rows are coloured after the items are added, since the loop reaches only rows that exist
    // by then.
    for (GuiButton* row : list->GetRows())
        row->SetForegroundColour(GuiSimpleListWindow::ITEM_TEXT_COLOR);
    // Marks the row for HoverNamed, which MakeSkinnedPages attaches to this page. Rows count from
    // 0, so this is the third, Sky.
    list->GetRows()[2]->SetName("hover");
}

void BuildEditorList(GuiSkinnedPanel* card)
{
    Caption(card, "The editor list; the pointer rests on \"Basic Generator\"", wxPoint(20, 16));
    auto* list = new GuiEditorList(card, wxPoint(20, 45), wxDefaultSize);
    // No items are added here: the editor list already has its rows once it is constructed, and
    // the second is named below.
    for (GuiButton* row : list->GetRows())
        row->SetForegroundColour(GuiEditorList::ITEM_TEXT_COLOR);
    list->GetRows()[1]->SetName("hover");
}

void BuildSlidingList(GuiSkinnedPanel* card)
{
    Caption(card, "A sliding list of twenty items, slid to the fifth; the pointer rests on a row",
            wxPoint(20, 16));
    auto* list = new GuiSlidingListWindow(card, wxID_ANY, wxPoint(20, 45), wxSize(160, 155), wxWANTS_CHARS,
                                          "list");
    for (int i = 0; i < 20; ++i)
        list->AddItem(i, COLOURS[i]);
    for (GuiButton* row : list->GetRows())
        row->SetForegroundColour(GuiSlidingListWindow::ITEM_TEXT_COLOR);
    // Items count from 0, so 4 brings the list to the fifth, Ruby. The slide needs the items in
    // place, hence its position after the loop that adds them.
    list->DoSlide(4);
    list->GetRows()[3]->SetName("hover");

    Caption(card, "Five items: a row each; the thumb fills the track", wxPoint(220, 45));
    auto* few = new GuiSlidingListWindow(card, wxID_ANY, wxPoint(220, 70), wxSize(160, 155), wxWANTS_CHARS,
                                         "list");
    // Entries 4 to 8: Ruby, Coral, Amber, Lemon and Olive.
    for (int i = 0; i < 5; ++i)
        few->AddItem(i, COLOURS[i + 4]);
    for (GuiButton* row : few->GetRows())
        row->SetForegroundColour(GuiSlidingListWindow::ITEM_TEXT_COLOR);
}

void BuildComboButton(GuiSkinnedPanel* card)
{
    Caption(card, "A combo button with its list dropped down; \"Teal\" was chosen before", wxPoint(20, 16));
    auto* combo = new GuiComboButton(card, wxID_ANY, "gui_dialog_button", card, "Colour", wxPoint(20, 45),
                                     wxSize(160, 23), GuiButton::IMAGE_NORMAL);
    combo->SetForegroundColour(INK);
    // The rectangle ends at 8 + 140 = 148, so 12 of the button's 160 pixels stay free of the label
    // on the right.
    combo->SetLabelRect(8, 0, 140, 23);
    // The cast is unchecked: it holds only while the combo button creates a GuiSlidingListWindow
    // as its list.
    auto* list = static_cast<GuiSlidingListWindow*>(combo->GetListWindow());
    for (int i = 0; i < 20; ++i)
        list->AddItem(i, COLOURS[i]);
    for (GuiButton* row : list->GetRows())
        row->SetForegroundColour(GuiSlidingListWindow::ITEM_TEXT_COLOR);
    // Selects Teal, entry 11, as the caption says. The items have to be in the list before one of
    // them can be chosen.
    combo->SetSelection(11);
    // DropTheList looks the button up by this name; the closed button below has none, so it is
    // left alone.
    combo->SetName("combo");

    Caption(card, "Another combo button, closed", wxPoint(260, 45));
    auto* closed = new GuiComboButton(card, wxID_ANY, "gui_dialog_button", card, "Phone model",
                                      wxPoint(260, 70), wxSize(160, 23), GuiButton::IMAGE_NORMAL);
    closed->SetForegroundColour(INK);
    closed->SetLabelRect(8, 0, 140, 23);
}

// Clicks the combo button named "combo", as the user does to drop its list down.
void DropTheList(wxWindow* page)
{
    // The page must hold a window of this name, as BuildComboButton's does; attach this step to no
    // page without one.
    wxWindow* combo = page->FindWindow("combo");
    wxCommandEvent click(wxEVT_BUTTON, combo->GetId());
    // An event made by hand has no source, so the button is set as its object for handlers that
    // ask who sent it. ProcessEvent runs the handlers before it returns.
    click.SetEventObject(combo);
    combo->GetEventHandler()->ProcessEvent(click);
}

void BuildSpinEdit(GuiSkinnedPanel* card)
{
    Caption(card, "Spin edits on the card: the value stays in its range", wxPoint(20, 16));
    Caption(card, "Font size (0 to 10)", wxPoint(20, 50));
    auto* size = new GuiSpinEdit(card, wxID_ANY, card, wxPoint(180, 45), wxSize(80, 30));
    // No range is set for this one, so the caption's 0 to 10 is the range the widget starts with.
    size->SetValue(7);
    Caption(card, "Frames (1 to 31)", wxPoint(20, 95));
    auto* frames = new GuiSpinEdit(card, wxID_ANY, card, wxPoint(180, 90), wxSize(60, 30));
    // The range is set before the value, because 24 lies outside the 0 to 10 that the first
    // caption gives.
    frames->SetRange(1, 31);
    frames->SetValue(24);
}
} // namespace

std::vector<GalleryPage> MakeSkinnedPages()
{
    // Each builder is wrapped by OnCard, so it only fills a card. The third member acts on the
    // built page: HoverNamed for the pages that name a row "hover", DropTheList for the combo
    // button, null where the page is complete as built.
    return {
        {"skinned_panel", OnCard(BuildPanels), nullptr},
        {"skinned_scrolled_window", OnCard(BuildScrolledWindow), nullptr},
        {"skinned_image_label", OnCard(BuildImageAndLabel), nullptr},
        {"skinned_button", OnCard(BuildButtons), nullptr},
        {"skinned_color_button", OnCard(BuildColorButtons), nullptr},
        {"skinned_simple_list", OnCard(BuildSimpleList), HoverNamed},
        {"skinned_editor_list", OnCard(BuildEditorList), HoverNamed},
        {"skinned_sliding_list", OnCard(BuildSlidingList), HoverNamed},
        {"skinned_combo_button", OnCard(BuildComboButton), DropTheList},
        {"skinned_spin_edit", OnCard(BuildSpinEdit), nullptr},
    };
}
