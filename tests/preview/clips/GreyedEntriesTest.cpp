// A greyed entry reads whatever colour a designer gives the theme's other texts: its dimmed colour follows
// the list's own text, not a colour of another part of the screens that may well be light.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClipSupport.h"
#include "ScreenAnalysis.h"
#include "theme/Theme.h"

namespace
{
struct LightColour
{
    int model;
    const char* tag;
    wxColour colour;
};

// The greyed entries of the model's screens, traced with the colour of the tag set light, that do not reach
// the contrast a greyed entry wants against what lies under it.
std::vector<std::string> UnreadGreyedEntries(const LightColour& light)
{
    const auto theme = PhoneTheme(light.model, Colouring::Own);
    int set = 0;
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
        if (const int kind = static_cast<int>(theme->GetPropertyType(i));
            (kind == 3 || kind == 6 || kind == 8 || kind == 28) && theme->GetColorTag(i) == light.tag)
        {
            theme->SetColor(i, light.colour);
            ++set;
        }
    EXPECT_GT(set, 0) << light.model << " has no colour " << light.tag;
    std::vector<std::string> faults;
    int greyed = 0;
    for (const ScreenTrace& screen : TraceScreens(*theme, light.model))
        for (const ItemTrace& item : screen.items)
            if (item.text && item.text->kind == TextKind::Disabled && item.text->glyphsShown > 0)
            {
                ++greyed;
                if (item.text->contrast < WantedContrast(TextKind::Disabled))
                    faults.push_back(Where(screen, item) + " at " + std::to_string(item.text->contrast) +
                                     ":1 with a light " + light.tag);
            }
    EXPECT_GT(greyed, 0) << light.model;
    return faults;
}
} // namespace

// The 240x432 4.9 phone dimmed its greyed entries from "Organic_foreground": a designer who picked it light
// (for the screens it colours) lost every greyed entry on the light lists.
TEST(ScreenContrast, GreyedEntriesReadWithALightForeground)
{
    UseScreenServices();
    FailEach(UnreadGreyedEntries({119, "Organic_foreground", wxColour(240, 246, 242)}));
}
