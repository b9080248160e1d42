// Gallery pages of the colour windows: the two picker dialogs, the swatch panel, the colour bar and
// the rule panel.
#include "GalleryPages.h"

#include "color/SavedColorsData.h"
#include "color/ui/ColorBar.h"
#include "color/ui/ColorPanel.h"
#include "color/ui/ColorPicker.h"
#include "color/ui/ColorPicker2.h"
#include "color/ui/ColorRulePanel.h"
#include "widgets/BackgroundPanel.h"
#include "widgets/StaticText.h"

#include <wx/frame.h>
#include <wx/image.h>

namespace
{
const wxColour INK(40, 52, 58);
const wxSize PAGE_SIZE(640, 420);

// A soft vertical gradient between two colours.
wxBitmap Gradient(const wxSize& size, const wxColour& top, const wxColour& bottom)
{
    // Left uncleared, as the loop below writes each row.
    wxImage image(size.x, size.y, false);
    for (int y = 0; y < size.y; ++y)
    {
        // Runs from 0 in the top row to 1 in the bottom row. A picture one row high would divide
        // by zero, so it takes the top colour.
        const double t = size.y > 1 ? static_cast<double>(y) / (size.y - 1) : 0.0;
        // The result lies between the two channel values, so it fits a byte; the cast drops the
        // fraction. From 246 to 222 over 400 rows, row 133 has t = 1/3 and gives 238.
        const auto mix = [t](int a, int b) { return static_cast<unsigned char>(a + (b - a) * t); };
        image.SetRGB(wxRect(0, y, size.x, 1), mix(top.Red(), bottom.Red()), mix(top.Green(), bottom.Green()),
                     mix(top.Blue(), bottom.Blue()));
    }
    return wxBitmap(image);
}

// A frame holding a light card whose background the transparent colour windows show through.
CBackgroundPanel* MakeCardFrame(wxTopLevelWindow** frameOut)
{
    // Builders need both windows: the frame, handed out through the pointer, is what they return,
    // and the card is the parent of their controls.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Colour gallery", wxPoint(0, 0), wxDefaultSize);
    frame->SetClientSize(PAGE_SIZE);
    frame->SetBackgroundColour(wxColour(88, 120, 129));
    *frameOut = frame;
    return new CBackgroundPanel(
        frame, wxID_ANY,
        Gradient(PAGE_SIZE - wxSize(20, 20), wxColour(246, 248, 249), wxColour(222, 229, 232)), VK::NullRect,
        wxPoint(10, 10), PAGE_SIZE - wxSize(20, 20));
}

void Caption(wxWindow* parent, const wxString& text, const wxPoint& at)
{
    // The parent owns the new control and deletes it with itself, so the pointer is not kept.
    auto* caption = new CStaticText(parent, wxID_ANY, text, at);
    caption->SetForegroundColor(INK);
}

// A palette with a few colours, as a user would have saved them.
SavedColorsData* SomeSavedColors()
{
    // This is the program's own palette, not a copy: slots 0 to 11 are overwritten for whatever
    // reads it later in the same process.
    SavedColorsData* palette = &SavedColorsData::Program();
    // Twelve steps of 30 degrees go once round the hues without a repeat, and the brightness
    // cycles through 90, 70 and 50: slot 4 gets hue 120 and brightness 70.
    for (unsigned int slot = 0; slot < 12; ++slot)
        palette->SetColor(slot, ColorUtil::Hsb(slot * 30, 70, 90 - (slot % 3) * 20));
    return palette;
}

wxTopLevelWindow* BuildPicker()
{
    auto* picker =
        new ColorPicker(nullptr, wxID_ANY, SomeSavedColors(), wxColour(46, 139, 170), "Color Picker");
    picker->Move(0, 0);
    return picker;
}

wxTopLevelWindow* BuildSchemePicker()
{
    auto* picker = new ColorPicker2(nullptr, wxID_ANY, wxColour(220, 120, 40), "Color Picker");
    picker->Move(0, 0);
    return picker;
}

wxTopLevelWindow* BuildSwatchPanels()
{
    wxTopLevelWindow* frame = nullptr;
    CBackgroundPanel* card = MakeCardFrame(&frame);
    Caption(card, "One colour, title above, conflict mark shown", wxPoint(20, 15));
    auto* single = new CColorPanel(card, wxID_ANY, "Background colour", 1, wxPoint(20, 40), wxDefaultSize,
                                   CColorPanel::TITLE_ABOVE | CColorPanel::CONFLICT_MARKS |
                                       CColorPanel::LIVE_COLOR_EVENTS);
    single->SetColor(0, wxColour(46, 139, 170));
    single->SetConflictState(0, true);

    Caption(card, "Three colours, title beside", wxPoint(20, 130));
    auto* three = new CColorPanel(card, wxID_ANY, "Text", 3, wxPoint(20, 155), wxSize(560, 29),
                                  CColorPanel::LIVE_COLOR_EVENTS | CColorPanel::BLACK_HOVER_FRAME);
    three->SetColor(0, wxColour(250, 250, 250));
    three->SetColor(1, wxColour(20, 20, 20));
    three->SetColor(2, wxColour(220, 60, 40));

    Caption(card, "Untitled, as the skin-text panels use it", wxPoint(20, 220));
    auto* untitled = new CColorPanel(card, wxID_ANY, wxString(), 1, wxPoint(20, 245), wxDefaultSize, 12);
    untitled->SetColor(0, wxColour(255, 204, 0));
    return frame;
}

wxTopLevelWindow* BuildColorBars()
{
    wxTopLevelWindow* frame = nullptr;
    CBackgroundPanel* card = MakeCardFrame(&frame);
    // The count of 4 is repeated in the bar's constructor and in SetColors below; all three must
    // change together.
    const wxColour colours[] = {{200, 40, 40}, {14, 140, 14}, {16, 16, 160}, {140, 63, 63}};
    struct Row
    {
        const char* caption;
        long style;
        const char* label;
    };
    const Row rows[] = {
        {"Display bar, label right, whole-bar button (hover outline shown)",
         CColorBar::LABEL_RIGHT | CColorBar::WHOLE_BAR_BUTTON, "Triad"},
        {"Display bar, label in the text area", 0, "Triad"},
        {"Colour buttons with a browse button", CColorBar::COLOR_BUTTONS | CColorBar::BROWSE_BUTTON,
         "Scheme"},
        {"Colour buttons with black hover frames, label right",
         CColorBar::COLOR_BUTTONS | CColorBar::BLACK_HOVER_FRAME | CColorBar::LABEL_RIGHT, "Scheme"},
    };
    // Captions start at 15, 85, 155 and 225. Each bar begins 22 below its caption and is 23 high,
    // so 25 remain before the next row, and the last bar ends at 270, within the card's height of
    // 400.
    int y = 15;
    for (const Row& row : rows)
    {
        Caption(card, row.caption, wxPoint(20, y));
        auto* bar =
            new CColorBar(card, wxID_ANY, wxPoint(20, y + 22), wxSize(420, 23), 4, row.label, row.style);
        bar->SetColors(colours, 4);
        if (row.style & CColorBar::WHOLE_BAR_BUTTON)
        {
            // Stands in for a mouse entering the bar. ProcessEvent handles the event before it
            // returns, so the bar has met it by the time the frame is handed back.
            wxMouseEvent enter(wxEVT_ENTER_WINDOW);
            enter.SetEventObject(bar);
            bar->GetEventHandler()->ProcessEvent(enter);
        }
        y += 70;
    }
    return frame;
}

wxTopLevelWindow* BuildRulePanel()
{
    // MakeCardFrame is not used, since the rule panel takes a background bitmap itself, drawn here
    // at the full page size.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Colour gallery", wxPoint(0, 0), wxDefaultSize);
    frame->SetClientSize(PAGE_SIZE);
    frame->SetBackgroundColour(wxColour(88, 120, 129));
    // The frame's only child fills it; the panel centres its content.
    auto* panel = new CColorRulePanel(frame, Gradient(PAGE_SIZE, wxColour(64, 86, 96), wxColour(34, 48, 56)),
                                      wxPoint(0, 0), PAGE_SIZE);
    panel->SetColor(wxColour(200, 40, 40));
    return frame;
}
} // namespace

// The list holds builder functions, so no window exists until a page's builder is called, and each
// call makes a new one.
std::vector<GalleryPage> MakeColorGalleryPages()
{
    return {
        {"color_picker", BuildPicker, nullptr},       {"scheme_picker", BuildSchemePicker, nullptr},
        {"swatch_panel", BuildSwatchPanels, nullptr}, {"color_bar", BuildColorBars, nullptr},
        {"rule_panel", BuildRulePanel, nullptr},
    };
}
