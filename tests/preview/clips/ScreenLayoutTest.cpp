// Every preview screen of every model, traced in the phone's own colours, against faults of layout a person
// sees at once: a desktop whose icons stand at different sizes, a 4.9 phone's screen without soft keys. One
// pass over all screens serves them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClipSupport.h"
#include "ScreenAnalysis.h"
#include "theme/PhoneDb.h"

namespace
{
// The rows from the first to the last that a step changed a pixel of; {0, -1} where it changed none.
std::pair<int, int> MarkedRows(const ShapeGrid& mark)
{
    int top = 0, bottom = -1;
    for (int y = mark.Top(); y < mark.Top() + mark.Height(); ++y)
        for (int x = mark.Left(); x < mark.Left() + mark.Width(); ++x)
            if (mark.At(x, y))
            {
                if (bottom < top)
                    top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

// A desktop's icons stand at one size: each as many rows high as most of them, within a sixth of that (a
// row or two on the smallest), but for the one raised above the others as the selected icon.
void CheckDesktopIconSizes(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    std::vector<std::pair<const ItemTrace*, int>> icons;
    for (const ItemTrace& item : screen.items)
        if (item.element.rfind("desktop_icon_", 0) == 0 && item.shown > 0)
        {
            const auto [top, bottom] = MarkedRows(item.mark);
            icons.emplace_back(&item, bottom - top + 1);
        }
    if (icons.size() < 4)
        return;
    std::vector<int> heights;
    for (const auto& icon : icons)
        heights.push_back(icon.second);
    std::sort(heights.begin(), heights.end());
    const int usual = heights[heights.size() / 2], raised = heights.back();
    const int offSize = std::max(2, usual / 6);
    for (const auto& [item, height] : icons)
        if (std::abs(height - usual) > offSize && !(height == raised && heights.end()[-2] < raised))
            faults.push_back(Where(screen, *item) + " is " + std::to_string(height) + " rows high, the desktop's other icons " +
                             std::to_string(usual));
}

// The 4.9 phones name their soft keys along the foot of every upright screen, a reminder's and a conversation's
// too. The turned reminder is left alone: its given clips (a background, its words and a card that stops 19
// rows above the foot) have no room for them.
void CheckSoftKeysAtFoot(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const int FOOT_ROWS = 32;
    const int width = screen.picture.GetWidth(), height = screen.picture.GetHeight();
    if (Narrow(Phones::models[screen.model].maskSheet).rfind("zir_v49_", 0) != 0 || width > height)
        return;
    const bool labelled = std::any_of(screen.items.begin(), screen.items.end(),
                                      [&](const ItemTrace& item)
                                      {
                                          return item.text && item.text->kind == TextKind::SoftKey &&
                                                 item.text->glyphsShown > 0 && item.rect.y >= height - FOOT_ROWS;
                                      });
    if (!labelled)
        faults.push_back(std::to_string(screen.model) + " " + screen.modelName + ", screen " + screen.screenName +
                         " names no soft key along its foot");
}

struct LayoutFindings
{
    std::vector<std::string> icons, softKeys;
};

const LayoutFindings& FindLayoutFaults()
{
    static const LayoutFindings findings = []
    {
        LayoutFindings found;
        UseScreenServices();
        ForEachScreenTrace(Colouring::Own, [&](const ScreenTrace& screen)
                           {
                               CheckDesktopIconSizes(screen, found.icons);
                               CheckSoftKeysAtFoot(screen, found.softKeys);
                           });
        return found;
    }();
    return findings;
}
} // namespace

// A desktop's icons stand at one size, as a grid of them does on the phone; only the selected icon, raised
// above the others, may be larger.
TEST(ScreenLayout, ADesktopsIconsStandAtOneSize)
{
    FailEach(FindLayoutFaults().icons);
}

// Every upright screen of the 4.9 phones names its soft keys along its foot.
TEST(ScreenLayout, EveryUprightScreenOfThe49PhonesNamesItsSoftKeys)
{
    FailEach(FindLayoutFaults().softKeys);
}
