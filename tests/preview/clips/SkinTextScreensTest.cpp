// The skin texts of the phone models as their preview screens draw them: each text in the colour the theme
// gives it and with the outline or shadow its style asks for, and on the Standby the operator name that the
// editor's "OpName" skin text sets.
#include <gtest/gtest.h>

#include <string>

#include "PhoneThemes.h"
#include "ScreenAnalysis.h"
#include "theme/PhoneModels.h"
#include "theme/PreviewElements.h"
#include "theme/ThemeServices.h"

namespace
{
// Colours that tell every skin text's text, outline and shadow apart by its property index (below 256).
Rgb TextColour(int property)
{
    return Rgb{200, static_cast<unsigned char>(property), 17};
}
Rgb OutlineColour(int property)
{
    return Rgb{17, static_cast<unsigned char>(property), 200};
}
Rgb ShadowColour(int property)
{
    return Rgb{static_cast<unsigned char>(property), 200, 99};
}
wxColour Toolkit(const Rgb& colour)
{
    return wxColour(colour.red, colour.green, colour.blue);
}

// The styles a skin text takes: 0 plain, 1 shadow, 2 outline, 3 shadow and outline.
bool HasShadow(int style)
{
    return style == 1 || style == 3;
}
bool HasOutline(int style)
{
    return style >= 2;
}

// How many pixels of the picture inside the rectangle have the colour.
int CountIn(const wxImage& picture, const wxRect& rect, const Rgb& colour)
{
    const wxRect area = rect.Intersect(wxRect(picture.GetSize()));
    int count = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            count += picture.GetRed(x, y) == colour.red && picture.GetGreen(x, y) == colour.green &&
                     picture.GetBlue(x, y) == colour.blue;
    return count;
}

// The index of the theme's skin text of that skin and tag; -1 when it has none.
int SkinText(const CTheme& theme, const wxString& skin, const wxString& tag)
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
        if (theme.GetPropertyType(i) == CTheme::TYPE_SKIN_TEXT && theme.GetSkinID(i) == skin &&
            theme.GetSkinTag(i) == tag)
            return i;
    return -1;
}

bool HasSkinTexts(const CTheme& theme)
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
        if (theme.GetPropertyType(i) == CTheme::TYPE_SKIN_TEXT)
            return true;
    return false;
}

class SkinTextScreens : public ::testing::Test
{
protected:
    void SetUp() override { UseScreenServices(); }
    void TearDown() override { SetThemeServices(nullptr); }
};
} // namespace

// Every skin text gets colours of its own and one of the four styles (by its index); every item that draws
// one paints its glyphs in its text colour, and its outline and shadow exactly when the style has them.
TEST_F(SkinTextScreens, EverySkinTextIsDrawnInTheColourAndStyleTheThemeGivesIt)
{
    int drawn = 0;
    for (int model = 0; model < CPhoneModels().GetMaxModel(); ++model)
    {
        const auto theme = PhoneTheme(model, Colouring::Own);
        if (!HasSkinTexts(*theme))
            continue;
        for (int i = 0; i < theme->GetMaxProperty(); ++i)
            if (theme->GetPropertyType(i) == CTheme::TYPE_SKIN_TEXT)
            {
                theme->SetTextColor(i, Toolkit(TextColour(i)));
                theme->SetOutlineColor(i, Toolkit(OutlineColour(i)));
                theme->SetShadowColor(i, Toolkit(ShadowColour(i)));
                theme->SetTextStyle(i, i % 4);
            }
        for (const ScreenTrace& screen : TraceScreens(*theme, model))
            for (const ItemTrace& item : screen.items)
            {
                if (item.type != CTheme::CPreview::ELEMENT_SKIN_TEXT || item.property < 0 ||
                    theme->GetPropertyType(item.property) != CTheme::TYPE_SKIN_TEXT)
                    continue;
                const std::string where = Where(screen, item);
                ASSERT_TRUE(item.text) << where;
                ASSERT_GT(item.text->glyphsMarked, 0) << where;
                ++drawn;
                const int style = item.property % 4;
                EXPECT_EQ(HexOf(item.text->ink), HexOf(TextColour(item.property))) << where;
                // The outline mask is a pixel larger than the text's on every side; the shadow lies a pixel
                // right and down.
                const wxRect around(item.rect.GetLeft() - 1, item.rect.GetTop() - 1, item.rect.GetWidth() + 3,
                                    item.rect.GetHeight() + 3);
                EXPECT_EQ(CountIn(screen.picture, around, OutlineColour(item.property)) > 0,
                          HasOutline(style))
                    << where << ", style " << style;
                EXPECT_EQ(CountIn(screen.picture, around, ShadowColour(item.property)) > 0, HasShadow(style))
                    << where << ", style " << style;
                if (style == 0)
                {
                    EXPECT_EQ(item.marked, item.text->glyphsMarked)
                        << where << ": a plain text paints its glyphs only";
                }
            }
    }
    EXPECT_GT(drawn, 0);
}

// The operator name is the home screen's "OpName" skin text: on every model that edits one, the Standby (the
// first preview screen) draws the operator name in its colour.
TEST_F(SkinTextScreens, TheStandbyDrawsTheOperatorNameInTheColourItsSkinTextGives)
{
    const Rgb yellow{255, 255, 0};
    int models = 0;
    for (int model = 0; model < CPhoneModels().GetMaxModel(); ++model)
    {
        const auto theme = PhoneTheme(model, Colouring::Own);
        const int opName = SkinText(*theme, "Homescreen", "OpName");
        if (opName < 0)
            continue;
        ++models;
        theme->SetTextColor(opName, Toolkit(yellow));
        const ScreenTrace standby = TraceScreen(*theme, model, 0);
        bool operatorName = false;
        for (const ItemTrace& item : standby.items)
        {
            if (item.property != opName)
                continue;
            ASSERT_TRUE(item.text) << Where(standby, item);
            EXPECT_EQ(HexOf(item.text->ink), HexOf(yellow)) << Where(standby, item);
            for (const SampleLine& line : SampleLinesOf(item))
                operatorName = operatorName || line.text == "Operator";
        }
        EXPECT_TRUE(operatorName) << model << " " << standby.modelName << ": no item draws the operator name "
                                  << "from the skin text OpName";
    }
    EXPECT_GT(models, 0);
}

// The Standby's date and time are the home screen's "Date" and "Time" skin texts, not the operator name's: on
// every model that edits the three, each stands in its own colour, apart from the others.
TEST_F(SkinTextScreens, TheStandbyDrawsTheDateAndTimeInTheColoursOfTheirOwnSkinTexts)
{
    const char* const tags[] = {"OpName", "Date", "Time"};
    const Rgb colours[] = {{255, 255, 0}, {0, 255, 255}, {255, 0, 255}};
    int models = 0;
    for (int model = 0; model < CPhoneModels().GetMaxModel(); ++model)
    {
        const auto theme = PhoneTheme(model, Colouring::Own);
        int texts[3];
        for (int t = 0; t < 3; ++t)
            texts[t] = SkinText(*theme, "Homescreen", tags[t]);
        if (texts[0] < 0 || texts[1] < 0 || texts[2] < 0)
            continue;
        ++models;
        for (int t = 0; t < 3; ++t)
        {
            theme->SetTextColor(texts[t], Toolkit(colours[t]));
            theme->SetTextStyle(texts[t], 0);
        }
        const ScreenTrace standby = TraceScreen(*theme, model, 0);
        const wxImage& picture = standby.picture;
        // where each colour shows: the box around its pixels
        wxRect boxes[3];
        for (int t = 0; t < 3; ++t)
            for (int y = 0; y < picture.GetHeight(); ++y)
                for (int x = 0; x < picture.GetWidth(); ++x)
                    if (CountIn(picture, wxRect(x, y, 1, 1), colours[t]) > 0)
                        boxes[t].Union(wxRect(x, y, 1, 1));
        const std::string where = std::to_string(model) + " " + standby.modelName;
        for (int t = 0; t < 3; ++t)
            EXPECT_FALSE(boxes[t].IsEmpty()) << where << ": nothing drawn in the colour of " << tags[t];
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b)
                EXPECT_FALSE(boxes[a].Intersects(boxes[b]))
                    << where << ": the texts in the colours of " << tags[a] << " and " << tags[b] << " overlap";
    }
    EXPECT_GT(models, 0);
}
