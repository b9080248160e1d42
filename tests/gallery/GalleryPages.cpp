/*
 * Builds the gallery's basic widget pages and joins the pages of the other makers to them in one
 * list. MakeGalleryPages is the way in, both for naming the pages and for taking their pictures,
 * and it creates no window; a page's build function does that later. Builders that need the
 * gallery's own skins register them in memory before they create a widget. The prepare steps run
 * on the shown window and find their targets by the window names that the builders set.
 */
#include "GalleryPages.h"

#include "ControlPages.h"

#include "foundation/TextTable.h"
#include "widgets/AnimatedTransparentPanel.h"
#include "widgets/BackgroundPanel.h"
#include "widgets/Button.h"
#include "widgets/CheckBox.h"
#include "widgets/Dialog.h"
#include "widgets/GuiHtmlWindow.h"
#include "widgets/GuiTextOutDlg.h"
#include "widgets/HexEdit.h"
#include "widgets/ImageFactory.h"
#include "widgets/LeftCurvedPanel.h"
#include "widgets/ScrolledBackgroundPanel.h"
#include "widgets/TextCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/fs_mem.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

namespace
{
const wxColour INK(40, 52, 58);
const wxSize PAGE_SIZE(640, 420);

// A page whose widgets sit in a frame of the program's background colour.
std::function<wxTopLevelWindow*()> InFrame(void (*build)(wxWindow* page))
{
    // Captures nothing but the function pointer, so the returned builder can be copied freely and
    // called long after InFrame has returned.
    return [build]() -> wxTopLevelWindow*
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Widget gallery", wxPoint(0, 0), wxDefaultSize);
        frame->SetClientSize(PAGE_SIZE);
        frame->SetBackgroundColour(wxColour(88, 120, 129));
        build(frame);
        return frame;
    };
}

// Gallery-only skins, so the nine-slice paths show even without the program's artwork.
void RegisterGallerySkin(const wxString& name, const wxImage& image)
{
    // One memory handler serves every skin, and wxFileSystem takes ownership of it, so it is
    // created with new and not deleted here.
    static bool handlerAdded = false;
    if (!handlerAdded)
    {
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
        handlerAdded = true;
    }
    // Both entries of a skin share this prefix. The resource text names its picture without the
    // folder, because the path is resolved relative to the .xrc entry: "gallery_panel" gives
    // XRC_resource/gallery.cpp$gallery_panel.xrc and, beside it, gallery.cpp$gallery_panel.png.
    const wxString prefix = "XRC_resource/gallery.cpp$";
    // The image is stored as PNG, which needs the image handlers that the application sets up at
    // its start. A name can be added once, so skin names must differ.
    wxMemoryFSHandler::AddFile(prefix + name + ".png", image, wxBITMAP_TYPE_PNG);
    wxMemoryFSHandler::AddFile(prefix + name + ".xrc",
                               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.3.0.1\">\n"
                               "<object class=\"wxBitmap\" name=\"" +
                                   name + "\">gallery.cpp$" + name + ".png</object>\n</resource>\n");
    // Comes after both entries are added and the handler is in place. From here on the bitmap is
    // known to the resource system under the plain skin name.
    wxXmlResource::Get()->Load("memory:" + prefix + name + ".xrc");
}

// A rounded card: fill, a one-pixel border and a soft top highlight.
wxImage Card(int width, int height, const wxColour& fill, const wxColour& border, int radius)
{
    wxImage image(width, height, true);
    // Creates the alpha channel; setting the alpha of single pixels below is not possible without
    // one.
    image.SetAlpha();
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const bool inside = ImageFactory::IsInsideRoundedRect(x, y, width, height, radius);
            // A pixel belongs to the border if it is inside and at least one of its four direct
            // neighbours is outside. At x = 0 the neighbour is -1, so the border depends on the
            // test counting such coordinates as outside.
            const bool edge =
                inside && (!ImageFactory::IsInsideRoundedRect(x - 1, y, width, height, radius) ||
                           !ImageFactory::IsInsideRoundedRect(x + 1, y, width, height, radius) ||
                           !ImageFactory::IsInsideRoundedRect(x, y - 1, width, height, radius) ||
                           !ImageFactory::IsInsideRoundedRect(x, y + 1, width, height, radius));
            // The upper half is drawn at a lightness of 112 and the lower half at 100, which
            // leaves the colour as it is. In a button 22 high the rows 0 to 10 are lighter.
            const int lift = y < height / 2 ? 12 : 0;
            const wxColour c = edge ? border : fill.ChangeLightness(100 + lift);
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
            // Fully opaque or fully clear, with no steps between, so the round corners are not
            // smoothed.
            image.SetAlpha(x, y, inside ? 255 : 0);
        }
    }
    return image;
}

void RegisterGallerySkins()
{
    // Builders call this without knowing whether another page came first, since the gallery can be
    // asked for a single page. The flag makes later calls return at once, which keeps a skin from
    // being added twice.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterGallerySkin("gallery_panel", Card(40, 40, wxColour(236, 240, 242), wxColour(150, 170, 176), 10));
    // The widgets are given the bare name "gallery_button"; the state is part of the registered
    // name, as _normal, _over or _disabled. Check boxes put _checked or _unchecked before that.
    RegisterGallerySkin("gallery_button_normal",
                        Card(24, 22, wxColour(96, 150, 70), wxColour(60, 100, 44), 6));
    RegisterGallerySkin("gallery_button_over",
                        Card(24, 22, wxColour(124, 184, 92), wxColour(60, 100, 44), 6));
    RegisterGallerySkin("gallery_button_disabled",
                        Card(24, 22, wxColour(190, 198, 190), wxColour(160, 168, 160), 6));
    RegisterGallerySkin("gallery_box_unchecked_normal", Card(13, 13, *wxWHITE, wxColour(90, 110, 120), 3));
    RegisterGallerySkin("gallery_box_unchecked_over",
                        Card(13, 13, wxColour(225, 238, 250), wxColour(60, 90, 120), 3));
    RegisterGallerySkin("gallery_box_unchecked_disabled",
                        Card(13, 13, wxColour(235, 235, 235), wxColour(190, 190, 190), 3));
    wxImage checked = Card(13, 13, *wxWHITE, wxColour(90, 110, 120), 3);
    // Draws the tick in two strokes that meet at (5, 8). The short one covers (3, 6), (4, 7) and
    // (5, 8), two of them twice because of the halved index; the long one climbs from (5, 8) to
    // (9, 4).
    for (int i = 0; i < 5; ++i)
    {
        checked.SetRGB(3 + i / 2, 6 + i / 2, 40, 120, 40);
        checked.SetRGB(5 + i, 8 - i, 40, 120, 40);
    }
    // The same picture stands for all three states, so a checked box looks alike at rest, under
    // the mouse and disabled.
    RegisterGallerySkin("gallery_box_checked_normal", checked);
    RegisterGallerySkin("gallery_box_checked_over", checked);
    RegisterGallerySkin("gallery_box_checked_disabled", checked);
}

CBackgroundPanel* MakeCard(wxWindow* page)
{
    // The skin must be known before the panel below asks for it by name.
    RegisterGallerySkins();
    // Margins of 12 enclose the corner radius of 10, so the corners keep their shape and just the
    // 16 pixels in the middle of the 40 x 40 picture are stretched.
    return new CBackgroundPanel(page, wxID_ANY, "gallery_panel", VK::Rect{12, 12, 12, 12}, wxPoint(10, 10),
                                wxSize(620, 400));
}

CButton* Caption(wxWindow* parent, const wxString& text, const wxPoint& at)
{
    // A button without a skin serves as the caption. Its text margins are set to zero so that the
    // text begins at the given point.
    auto* caption = new CButton(parent, wxID_ANY, text, wxString(), VK::NullRect, at, wxDefaultSize,
                                CButton::FLAG_NO_SKIN | CButton::FLAG_LEFT_ALIGNED);
    caption->SetTextMargins(VK::Rect{0, 0, 0, 0});
    caption->SetForegroundColour(INK);
    return caption;
}

void Hover(wxWindow* window)
{
    // Sets the id as well as the source, so a handler that looks at either sees the event as
    // coming from this window.
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    enter.SetEventObject(window);
    enter.SetId(window->GetId());
    window->GetEventHandler()->ProcessEvent(enter);
}

template <typename T> T* Find(wxWindow* page, const wxString& name)
{
    // Null if no window below the page has the name or if it is of another type, so callers test
    // the result.
    return dynamic_cast<T*>(wxWindow::FindWindowByName(name, page));
}

void BuildButtons(wxWindow* page)
{
    RegisterGallerySkins();
    CBackgroundPanel* card = MakeCard(page);
    const long states = CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE;
    const VK::Rect margins{6, 6, 6, 6};
    Caption(card, "Skinned buttons: normal, hover, disabled, left-aligned", wxPoint(20, 20));
    // Takes the card and the margins by reference, which is enough because it is used just inside
    // this function. It returns the button so that a state can be chained to the call, such as a
    // name or Disable().
    auto make =
        [&](const wxString& label, const wxString& skin, const wxPoint& at, const wxSize& size, long flags)
    {
        auto* button = new CButton(card, wxID_ANY, label, skin, margins, at, size, flags);
        button->SetForegroundColour(*wxWHITE);
        return button;
    };
    make("Normal", "gallery_button", wxPoint(20, 45), wxDefaultSize, states);
    make("Hover", "gallery_button", wxPoint(120, 45), wxDefaultSize, states)->SetName("hover");
    make("Disabled", "gallery_button", wxPoint(210, 45), wxDefaultSize, states)->Disable();
    make("Left aligned", "gallery_button", wxPoint(320, 45), wxSize(200, 40),
         states | CButton::FLAG_LEFT_ALIGNED);

    Caption(card, "Program skins (plain look while the artwork is missing)", wxPoint(20, 115));
    auto* ok = new CButton(card, wxID_OK, "OK", "gui_dialog_button", margins, wxPoint(20, 140),
                           wxSize(90, -1), states);
    ok->SetForegroundColour(*wxBLACK);
    auto* cancel = new CButton(card, wxID_CANCEL, "Cancel", "gui_dialog_button", margins, wxPoint(120, 140),
                               wxSize(90, -1), states);
    cancel->SetForegroundColour(*wxBLACK);
    // Several windows on this page share the name "hover". HoverNamed visits them all, so the name
    // need not be unique, unlike one that is looked up with Find.
    cancel->SetName("hover");
    auto* off = new CButton(card, wxID_ANY, "Disabled", "gui_dialog_button", margins, wxPoint(220, 140),
                            wxSize(90, -1), states);
    off->SetForegroundColour(*wxBLACK);
    off->Disable();

    Caption(card, "Flags: label only with underline, hover frame, ellipsis, growing width", wxPoint(20, 205));
    auto* link =
        new CButton(card, wxID_ANY, "Underlined on hover", wxString(), VK::NullRect, wxPoint(20, 230),
                    wxDefaultSize, CButton::FLAG_NO_SKIN | CButton::FLAG_HOVER_UNDERLINE);
    link->SetForegroundColour(wxColour(30, 90, 160));
    link->SetName("hover");
    auto* framed = new CButton(card, wxID_ANY, "Hover frame", wxString(), VK::NullRect, wxPoint(220, 230),
                               wxDefaultSize, CButton::FLAG_HOVER_FRAME);
    framed->SetForegroundColour(INK);
    framed->SetName("hover");
    // Two ways for a label to exceed its fixed width: this one keeps 160 pixels and shortens the
    // text, the next starts at 60 and widens.
    make("A label much too long for its button", "gallery_button", wxPoint(20, 280), wxSize(160, -1),
         states | CButton::FLAG_ELLIPSIS);
    make("Grows to its label", "gallery_button", wxPoint(220, 280), wxSize(60, -1),
         states | CButton::FLAG_GROW_FIXED_WIDTH);
}

void BuildCheckBoxes(wxWindow* page)
{
    RegisterGallerySkins();
    CBackgroundPanel* card = MakeCard(page);
    Caption(card, "Check boxes", wxPoint(20, 20));
    // With the two boxes below, this shows three looks of the gallery skin: checked, unchecked,
    // and unchecked but disabled.
    auto* on = new CCheckBox(card, wxID_ANY, "Always start up in this mode", wxPoint(20, 50), wxDefaultSize,
                             "gallery_box", VK::Rect{1, 1, 1, 1});
    on->SetValue(true);
    on->SetForegroundColour(INK);
    auto* off = new CCheckBox(card, wxID_ANY, "Don't show this again.", wxPoint(20, 80), wxDefaultSize,
                              "gallery_box", VK::Rect{1, 1, 1, 1});
    off->SetForegroundColour(INK);
    auto* disabled = new CCheckBox(card, wxID_ANY, "Disabled", wxPoint(20, 110), wxDefaultSize, "gallery_box",
                                   VK::Rect{1, 1, 1, 1});
    disabled->SetForegroundColour(INK);
    disabled->Disable();
    auto* program = new CCheckBox(card, wxID_ANY, "Program skin \"gui_checkbox\"", wxPoint(20, 150),
                                  wxDefaultSize, "gui_checkbox", VK::Rect{1, 1, 1, 1});
    program->SetForegroundColour(INK);
}

// Gives the page a way to set the frame, which the base class keeps from outside callers. The
// constructors are taken over unchanged.
class Animation : public CAnimatedTransparentPanel
{
public:
    using CAnimatedTransparentPanel::CAnimatedTransparentPanel;
    // Stores the bitmap but asks for no repaint, so it has to be called before the page is shown.
    void ShowFrame(const wxBitmap& frame) { m_frame = frame; }
};

void BuildPanels(wxWindow* page)
{
    RegisterGallerySkins();
    auto* side = new LeftCurvedPanel(page, wxID_ANY, wxPoint(0, 10), wxSize(12, 400));
    side->SetBackgroundColour(wxColour(60, 88, 96));
    side->SetTopLeftCurve(true);

    CBackgroundPanel* card = MakeCard(page);
    // Makes room for the curved panel at x 0 to 12. The card moves 10 pixels to the right and
    // loses 10 of its width, so its right edge stays at 630.
    card->Move(20, 10);
    card->SetSize(610, 400);
    Caption(card, "A transparent panel with decors over a nine-slice background", wxPoint(20, 20));
    auto* decorated = new CTransparentPanel(card, wxID_ANY, wxPoint(20, 45), wxSize(260, 80));
    // The decors are placed in the panel's own coordinates. This one spans x 10 to 130, which
    // leaves 15 pixels before the blurred one at 145, and the button created below stands on it.
    decorated->AddDecor(wxBitmap(Card(120, 50, wxColour(250, 214, 120), wxColour(190, 150, 60), 8)), 10, 15);
    decorated->AddDecor(ImageFactory::BlurAndColorize(wxBitmap(Card(100, 50, *wxWHITE, *wxWHITE, 8))), 145,
                        15);
    new CButton(decorated, wxID_ANY, "On the decor", "gallery_button", VK::Rect{6, 6, 6, 6}, wxPoint(20, 25),
                wxDefaultSize, CButton::FLAG_OVER_IMAGE);

    Caption(card, "A scrolled panel on \"gui_panel_background\", scrolled down", wxPoint(300, 20));
    auto* scrolled = new CScrolledBackgroundPanel(card, wxID_ANY, CScrolledBackgroundPanel::PLAIN_BACKGROUND,
                                                  VK::NullRect, wxPoint(300, 45), wxSize(280, 150));
    // A rate of 0 turns sideways scrolling off and one vertical step is 10 pixels. The content is
    // 400 high against 150 in view, so there is something to scroll.
    scrolled->SetScrollRate(0, 10);
    scrolled->SetVirtualSize(wxSize(260, 400));
    // The last row starts at 10 + 9 * 38 = 352, inside the virtual height of 400.
    for (int row = 0; row < 10; ++row)
    {
        auto* item = new CButton(scrolled, wxID_ANY, wxString::Format("Row %d", row + 1), "gallery_button",
                                 VK::Rect{6, 6, 6, 6}, wxPoint(10, 10 + row * 38), wxSize(200, -1),
                                 CButton::FLAG_OVER_IMAGE | CButton::FLAG_LEFT_ALIGNED);
        item->SetForegroundColour(*wxWHITE);
    }
    scrolled->SetName("scrolled");

    Caption(card, "An animated panel showing a frame; the button stands on it", wxPoint(20, 220));
    auto* animation = new Animation(card, wxID_ANY, wxPoint(20, 245), wxSize(260, 120));
    // Drawn at the panel's own size of 260 x 120, so the frame covers it without scaling.
    wxImage frame = Card(260, 120, wxColour(120, 170, 220), wxColour(70, 110, 160), 14);
    animation->ShowFrame(wxBitmap(frame));
    new CButton(animation, wxID_ANY, "Over the frame", "", VK::NullRect, wxPoint(60, 45));
}

void ScrollDown(wxWindow* page)
{
    // Counts in scroll steps: 6 steps of 10 pixels move the rows up by 60. Runs once the page is
    // shown, so the picture shows a panel that is already scrolled.
    if (auto* scrolled = Find<CScrolledBackgroundPanel>(page, "scrolled"))
        scrolled->Scroll(0, 6);
}

void BuildFields(wxWindow* page)
{
    CBackgroundPanel* card = MakeCard(page);
    Caption(card, "Hex colour field (six digits, Return or leaving reports the colour)", wxPoint(20, 20));
    auto* hex = new CHexEdit(card, wxID_ANY, "", wxPoint(20, 45), wxSize(90, -1));
    // The last component is below 0x10, so the field has to keep a leading zero to show six
    // digits: 5BAF03.
    hex->SetColor(wxColour(0x5B, 0xAF, 0x03));
    Caption(card, "Text control (Return sends a text-enter event)", wxPoint(20, 100));
    new TextCtrl(card, wxID_ANY, "Theme name", wxPoint(20, 125), wxSize(240, -1));
}

wxTopLevelWindow* BuildDialog()
{
    auto* dialog = new CDialog(nullptr, wxID_ANY, "Dialog title", wxPoint(0, 0), wxDefaultSize,
                               CDialog::STYLE_CLOSE_BUTTON);
    wxWindow* panel = dialog->GetPanel();
    auto* content = new wxBoxSizer(wxVERTICAL);
    content->Add(Caption(panel, "The content panel with its sizer; the title bar drags the dialog.",
                         wxDefaultPosition),
                 0, wxBOTTOM, 20);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Takes up the free width and so pushes the buttons to the right. That works because the row
    // is added with wxEXPAND; without it the row would be no wider than its buttons.
    buttons->AddStretchSpacer();
    for (const char* label : {"OK", "Cancel"})
    {
        auto* button =
            new CButton(panel, wxID_ANY, label, "gui_dialog_button", VK::Rect{6, 6, 6, 6}, wxDefaultPosition,
                        wxSize(90, -1), CButton::FLAG_DISABLED_IMAGE | CButton::FLAG_OVER_IMAGE);
        button->SetForegroundColour(*wxBLACK);
        buttons->Add(button, 0, wxLEFT, 10);
    }
    content->Add(buttons, 0, wxEXPAND);
    // The panel comes with a sizer of its own, and the content joins it rather than replacing it.
    // Fit has to follow, because it measures what the sizers hold at that moment.
    dialog->GetPanel()->GetSizer()->Add(content, 0, wxALL, 20);
    dialog->Fit();
    return dialog;
}

void BuildHtml(wxWindow* page)
{
    // Stands directly on the frame, in the place and size that a card has on the other pages.
    auto* html = new GuiHtmlWindow(page, wxID_ANY, wxPoint(10, 10), wxSize(620, 400));
    html->SetPage("<html><body bgcolor=\"#f4f6f7\"><h3>HTML view</h3>"
                  "<p>Web and mail links open in the desktop's browser: "
                  "<a href=\"https://developer.morvane.example/\">developer pages</a>, "
                  "<a href=\"mailto:themes@morvane.example\">mail</a>.</p>"
                  "<p>Other links do nothing: <a href=\"file:///etc/hosts\">a local file</a>.</p>"
                  "<ul><li>Colours</li><li>Skin images</li><li>Wallpapers</li></ul></body></html>");
}

wxTopLevelWindow* BuildReport()
{
    TextTable table(3, 3);
    table.SetHeader(0, "File name");
    table.SetHeader(1, "File size");
    table.SetHeader(2, "Without dithering");
    table.SetColumnAlignment(1, TextTable::ALIGN_RIGHT);
    table.SetColumnAlignment(2, TextTable::ALIGN_RIGHT);
    const char* names[] = {"wallpaper.png", "icon_menu.png", "background_idle.png"};
    const int sizes[] = {48123, 2210, 130500};
    for (unsigned int row = 0; row < 3; ++row)
    {
        // The column comes first and the row second. Names and sizes are matched by row, so both
        // arrays need as many entries as the loop has turns.
        table.SetValue(0, row, names[row]);
        table.SetValue(1, row, TextTable::GetFileSizeValue(sizes[row]));
        // Multiplies before it divides, so the result is cut just once: 2210 * 3 / 4 = 6630 / 4 =
        // 1657.
        table.SetValue(2, row, TextTable::GetFileSizeValue(sizes[row] * 3 / 4));
    }
    // The dialog receives the finished text, not the table, so the table may end with this
    // function.
    auto* dialog = new GuiTextOutDlg(nullptr, table.GetTableString(), "Vellumo", 0);
    dialog->Move(0, 0);
    return dialog;
}

// Runs on every repaint and makes its pictures anew each time; nothing is kept between calls. It
// clears the area first, because the canvas does not have its background erased for it.
void DrawImageHelpers(wxDC& dc)
{
    dc.SetBackground(wxBrush(wxColour(236, 240, 242)));
    dc.Clear();
    dc.SetTextForeground(INK);
    const wxImage card = Card(24, 24, wxColour(96, 150, 70), wxColour(60, 100, 44), 6);
    dc.DrawText("Nine-slice of one 24 x 24 picture (margins 8) at three sizes", 20, 10);
    int x = 20;
    // The pictures start at x 20, 64 and 204, each 20 pixels after the one before. The first has
    // the size of the source, so it serves as the reference for the two stretched ones.
    for (const wxSize& size : {wxSize(24, 24), wxSize(120, 40), wxSize(200, 70)})
    {
        dc.DrawBitmap(wxBitmap(ImageFactory::CreateNineSlice(card, size, VK::Rect{8, 8, 8, 8})), x, 35, true);
        x += size.x + 20;
    }
    dc.DrawText("Overlay blending of a grey ramp", 20, 125);
    // One column for each grey level from 0 to 255. The image is not cleared when it is made,
    // since the loop writes every pixel.
    wxImage ramp(256, 24, false);
    for (int i = 0; i < 256; ++i)
        ramp.SetRGB(wxRect(i, 0, 1, 24), i, i, i);
    int y = 150;
    for (const wxColour& colour : {wxColour(255, 255, 255), wxColour(220, 60, 60), wxColour(60, 120, 220)})
    {
        // The blending changes its image in place. Copy() duplicates the pixels, while a plain
        // assignment would share them, and each colour would then be laid over the result of the
        // last.
        wxImage blended = ramp.Copy();
        ImageFactory::ApplyOverlayBlending(blended, colour);
        dc.DrawBitmap(wxBitmap(blended), 20, y);
        y += 30;
    }
    dc.DrawText("Blur and colourise; chamfer outline", 320, 125);
    // Squares of 20 pixels, six across and four down. The sum of the two cell numbers is even at
    // (0, 0), which gives red 60 and so cyan; at (20, 0) it is odd and gives white.
    wxImage checker(120, 80, false);
    for (int cy = 0; cy < 80; ++cy)
        for (int cx = 0; cx < 120; ++cx)
            checker.SetRGB(cx, cy, ((cx / 20 + cy / 20) % 2) ? 255 : 60, 255, 255);
    dc.DrawBitmap(ImageFactory::BlurAndColorize(wxBitmap(checker)), 320, 150, true);
    dc.DrawBitmap(ImageFactory::CreateChamferBitmap(wxRect(0, 0, 120, 80), 12), 460, 150);
}

void BuildImages(wxWindow* page)
{
    auto* canvas = new wxPanel(page, wxID_ANY, wxPoint(10, 10), wxSize(620, 400));
    // wxAutoBufferedPaintDC requires this style on the window it paints, so it is set before the
    // handler is bound.
    canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The handler is bound to the canvas itself and so ends with it, which keeps the captured
    // pointer valid whenever it runs.
    canvas->Bind(wxEVT_PAINT,
                 [canvas](wxPaintEvent&)
                 {
                     wxAutoBufferedPaintDC dc(canvas);
                     DrawImageHelpers(dc);
                 });
}
} // namespace

// Stands outside the unnamed namespace, so other source files can use it too if they declare it.
// Sends the mouse into every window below the page that is named "hover".
void HoverNamed(wxWindow* page)
{
    // A copy, so that taking entries off leaves the page's own child list alone. Windows are
    // visited level by level.
    wxWindowList stack(page->GetChildren());
    while (!stack.empty())
    {
        wxWindow* window = stack.front();
        stack.pop_front();
        if (window->GetName() == "hover")
            Hover(window);
        // The children are read after the enter event, so windows that the handler has just
        // created are visited as well.
        for (wxWindow* child : window->GetChildren())
            stack.push_back(child);
    }
}

std::vector<GalleryPage> MakeGalleryPages()
{
    // The order here, followed by the makers below, is the order in which pages are listed and
    // shot. A page's name becomes its file name, so a second page of the same name would overwrite
    // the first one's picture.
    std::vector<GalleryPage> pages = {
        {"buttons", InFrame(BuildButtons), HoverNamed},
        {"checkboxes", InFrame(BuildCheckBoxes), nullptr},
        {"panels", InFrame(BuildPanels), ScrollDown},
        {"fields", InFrame(BuildFields), nullptr},
        {"dialog", BuildDialog, nullptr},
        {"html", InFrame(BuildHtml), nullptr},
        {"report", BuildReport, nullptr},
        {"images", InFrame(BuildImages), nullptr},
    };
    const std::vector<GalleryPage> controls = MakeControlPages();
    pages.insert(pages.end(), controls.begin(), controls.end());
    // The returned vector lives until the loop ends, so its entries can be moved out instead of
    // copied.
    for (GalleryPage& page : MakeFieldAndContainerPages())
        pages.push_back(std::move(page));
    for (GalleryPage& page : MakeColorGalleryPages())
        pages.push_back(std::move(page));
    for (GalleryPage& page : MakeSkinnedPages())
        pages.push_back(std::move(page));
    for (GalleryPage& page : MakeS60Pages())
        pages.push_back(std::move(page));
    for (GalleryPage& page : MakePhonePages())
        pages.push_back(std::move(page));
    for (GalleryPage& page : MakeOnlinePages())
        pages.push_back(std::move(page));
    // Listing the pages calls this with no display, so whatever a maker does before it returns
    // must work without one. Creating windows belongs in the build functions.
    return pages;
}
