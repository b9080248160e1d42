// Every caption and label the program draws on its own artwork, or on the fills its panels paint, reads at a
// contrast of at least 4.5:1: the colour of the text against each pixel it may stand on, sampled from the
// generated pictures as the program embeds them.
#include "resources/ResourceTestSupport.h"

#include "color/scheme/ui/ColorSchemePanel2.h"
#include "color/ui/ColorPanel.h"
#include "editors/StyleSelector.h"
#include "editors/preview/PreviewPanel.h"
#include "editors/properties/ImagePropertyPanel.h"
#include "widgets/Dialog.h"
#include "widgets/ListCtrl.h"
#include "widgets/SelectButton.h"
#include "widgets/TabButtonPanel.h"
#include "widgets/TextColours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr double LEAST_CONTRAST = 4.5;
// What the properties, backgrounds and style pages paint under their panels.
const wxColour FRAME_FILL(245, 245, 245);
// The tool bar under the phone selector.
const wxColour TOOL_BAR(88, 120, 129);

double Channel(unsigned char value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The relative luminance of a colour (WCAG 2).
double Luminance(const wxColour& colour)
{
    return 0.2126 * Channel(colour.Red()) + 0.7152 * Channel(colour.Green()) + 0.0722 * Channel(colour.Blue());
}

double Contrast(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text colour and what it stands on: a region of a skin picture (composed over `under` where the
// picture lets it through), or the plain colour `under` when there is no skin.
struct TextOnBackground
{
    std::string what;
    wxColour text;
    std::string skin;
    wxRect region;
    wxColour under;
};

// The pixel of the region that the text stands out least from, and the contrast there.
std::pair<wxColour, double> WorstPixel(const TextOnBackground& pair)
{
    if (pair.skin.empty())
        return {pair.under, Contrast(pair.text, pair.under)};
    const wxImage image = MemoryImage(ManifestEntry(pair.skin));
    EXPECT_TRUE(image.IsOk()) << pair.skin;
    std::pair<wxColour, double> worst{wxColour(), 1e9};
    const wxRect region = pair.region.Intersect(wxRect(image.GetSize()));
    for (int y = region.GetTop(); y <= region.GetBottom(); ++y)
    {
        for (int x = region.GetLeft(); x <= region.GetRight(); ++x)
        {
            const double alpha = image.HasAlpha() ? image.GetAlpha(x, y) / 255.0 : 1.0;
            const auto mix = [alpha](unsigned char top, unsigned char below)
            { return static_cast<unsigned char>(std::lround(top * alpha + below * (1 - alpha))); };
            const wxColour pixel(mix(image.GetRed(x, y), pair.under.Red()),
                                 mix(image.GetGreen(x, y), pair.under.Green()),
                                 mix(image.GetBlue(x, y), pair.under.Blue()));
            const double contrast = Contrast(pair.text, pixel);
            if (contrast < worst.second)
                worst = {pixel, contrast};
        }
    }
    return worst;
}

class TextContrast : public Registered
{
};
} // namespace

TEST(TextContrastRule, FollowsTheDefinitionsOwnExamples)
{
    EXPECT_DOUBLE_EQ(Contrast(*wxBLACK, *wxWHITE), 21.0);
    EXPECT_DOUBLE_EQ(Contrast(*wxWHITE, *wxWHITE), 1.0);
    EXPECT_NEAR(Contrast(wxColour(118, 118, 118), *wxWHITE), 4.54, 0.01);
    EXPECT_NEAR(Contrast(wxColour(153, 153, 153), FRAME_FILL), 2.61, 0.01) << "the old labels";
}

TEST_F(TextContrast, EveryCaptionAndLabelReadsOnWhatItIsDrawnOn)
{
    // Regions are where the text lies in the picture as the program stretches it: the rows of the text
    // and the columns that are stretched under it.
    const TextOnBackground pairs[] = {
        {"dialog title", CDialog::TITLE_TEXT_COLOUR, "gui_dialog_background", wxRect(12, 8, 16, 28), *wxWHITE},
        {"tab label", *wxWHITE, "gui_button_tab_normal", wxRect(3, 6, 14, 24), *wxWHITE},
        {"tab label under the pointer", *wxWHITE, "gui_button_tab_over", wxRect(3, 6, 14, 24), *wxWHITE},
        {"visible tab's label", CTabButtonPanel::VISIBLE_TAB_TEXT, "gui_button_tab_disabled",
         wxRect(3, 6, 14, 24), *wxWHITE},
        {"phone selector", CSelectButton::TEXT_COLOUR, "gui_toolbar_phone_selection_background_normal",
         wxRect(4, 6, 8, 20), TOOL_BAR},
        {"phone selector under the pointer", CSelectButton::TEXT_COLOUR,
         "gui_toolbar_phone_selection_background_over", wxRect(4, 6, 8, 20), TOOL_BAR},
        {"drop-down choice", CSelectButton::TEXT_COLOUR, "gui_select_normal", wxRect(4, 6, 8, 20), FRAME_FILL},
        {"drop-down choice under the pointer", CSelectButton::TEXT_COLOUR, "gui_select_over", wxRect(4, 6, 8, 20),
         FRAME_FILL},
        {"dialog button", *wxBLACK, "gui_dialog_button_normal", wxRect(6, 5, 14, 13), *wxWHITE},
        {"dialog button under the pointer", *wxBLACK, "gui_dialog_button_over", wxRect(6, 5, 14, 13), *wxWHITE},
        {"list row", CListCtrl::BUTTON_TEXT_COLOR, "gui_list_bg", wxRect(1, 1, 6, 6), *wxWHITE},
        {"list row under the pointer", CListCtrl::MOUSE_OVER_TEXT_COLOR, "gui_list_button_over",
         wxRect(0, 3, 8, 14), *wxWHITE},
        {"splash version", *wxBLACK, "gui_splash_screen_color", wxRect(30, 40, 300, 20), *wxWHITE},
        {"splash progress", *wxBLACK, "gui_splash_screen_color", wxRect(30, 207, 300, 16), *wxWHITE},
        {"caption on a page", TextColours::LABEL, "gui_panel_background", wxRect(1, 0, 6, 60), *wxWHITE},
        {"secondary text on a page", TextColours::SECONDARY, "gui_panel_background", wxRect(1, 0, 6, 60),
         *wxWHITE},
        {"chosen entry on a page", TextColours::SELECTED, "gui_panel_background", wxRect(1, 0, 6, 60), *wxWHITE},
    };
    for (const TextOnBackground& pair : pairs)
    {
        const auto [pixel, contrast] = WorstPixel(pair);
        EXPECT_GE(contrast, LEAST_CONTRAST) << pair.what << " on " << pair.skin << ": "
                                            << pair.text.GetAsString(wxC2S_HTML_SYNTAX) << " on "
                                            << pixel.GetAsString(wxC2S_HTML_SYNTAX);
    }
}

TEST(TextContrastOnFills, LabelsOfThePanelsReadOnTheFramesTheyStandIn)
{
    const TextOnBackground pairs[] = {
        {"image caption", CImagePropertyPanel::LABEL_TEXT_COLOR, "", {}, FRAME_FILL},
        {"image size", CImagePropertyPanel::SIZE_TEXT_COLOR, "", {}, FRAME_FILL},
        {"colour caption", CColorPanel::LABEL_TEXT_COLOR, "", {}, FRAME_FILL},
        {"preview name", CPreviewPanel::LABEL_FONT_COLOR, "", {}, FRAME_FILL},
        {"style choice", CStylePanel::RadioButton::TEXT_FONT_COLOR, "", {}, FRAME_FILL},
        {"chosen style", CStylePanel::RadioButton::SELECTED_TEXT_FONT_COLOR, "", {}, FRAME_FILL},
        {"scheme selector's choice", CColorSchemePanel2::SELECTOR_LABEL_TEXT_COLOR, "", {}, FRAME_FILL},
    };
    for (const TextOnBackground& pair : pairs)
        EXPECT_GE(WorstPixel(pair).second, LEAST_CONTRAST) << pair.what;
}
