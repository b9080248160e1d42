// Every preview screen of every model, traced (ScreenAnalysis.h) in a user's theme colours, against faults a
// person sees at once: two texts whose glyphs run into each other, a desktop-icons screen without icons, a
// desktop whose icons run into its soft-key bar and a soft-key bar without labels. One pass over all screens
// serves them all; ScreenItemMarksTest.cpp sees to every item leaving a mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ClipSupport.h"
#include "HandMadeScreen.h"
#include "ScreenAnalysis.h"
#include "ScreenItems.h"
#include "preview/PreviewFactory.h"
#include "preview/Resources.h"
#include "theme/PhoneModels.h"
#include "theme/PreviewElements.h"

using E = CTheme::CPreview;

namespace
{
// Roles of the areas that hide what lies under them: a window, a panel, a bar.
bool HidesWhatIsUnder(const ItemTrace& item)
{
    return item.role == ItemRole::PopupWindow || item.role == ItemRole::Background || IsWindowOver(item) ||
           item.role == ItemRole::Highlight || item.role == ItemRole::TitleBar ||
           item.role == ItemRole::SoftKeyBar;
}

// Glyph pixels of the earlier text `a` that the later text `b` draws glyphs on while they still show: no
// window or panel drawn between the two covered them.
int GlyphsRunTogether(const ScreenTrace& screen, const ItemTrace& a, const ItemTrace& b)
{
    const ShapeGrid& first = a.text->glyphs;
    int shared = 0;
    for (int y = first.Top(); y < first.Top() + first.Height(); ++y)
        for (int x = first.Left(); x < first.Left() + first.Width(); ++x)
            if (first.At(x, y) && b.text->glyphs.At(x, y) &&
                std::none_of(screen.items.begin() + a.index + 1, screen.items.begin() + b.index,
                             [&](const ItemTrace& between)
                             {
                                 return HidesWhatIsUnder(between) &&
                                        (between.mark.At(x, y) || (IsWindowOver(between) && between.rect.Contains(x, y)));
                             }))
                ++shared;
    return shared;
}

// A label and its variant that say the same words share glyphs, or stand beside each other ("CallCall"), when
// both show: the screen shows one of the two (a bar's middle label, its own variant, says other words).
bool BothShow(const ItemTrace& a, const ItemTrace& b)
{
    if (a.clip == b.clip || !StandsFor(a.clip, b.clip) || a.text->glyphsShown == 0 || b.text->glyphsShown == 0)
        return false;
    const std::vector<SampleLine> first = SampleLinesOf(a), second = SampleLinesOf(b);
    return std::any_of(first.begin(), first.end(),
                       [&](const SampleLine& one)
                       {
                           return std::any_of(second.begin(), second.end(),
                                              [&](const SampleLine& other) { return one.text == other.text; });
                       });
}

void CheckGlyphs(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& a : screen.items)
        for (const ItemTrace& b : screen.items)
            if (a.index < b.index && a.text && b.text)
            {
                if (BothShow(a, b))
                    faults.push_back(Where(screen, a) + " and its variant " + b.clip + " both show");
                else if (StandsFor(a.clip, b.clip))
                    continue;
                else if (const int shared = GlyphsRunTogether(screen, a, b); shared > 0)
                    faults.push_back(Where(screen, a) + " and " + b.clip + " share " + std::to_string(shared) +
                                     " glyph pixels");
            }
}

// The rectangles of the icons the model's desktop shows.
std::vector<wxRect> DesktopIcons(const std::vector<ScreenTrace>& screens)
{
    std::vector<wxRect> icons;
    for (const ScreenTrace& screen : screens)
        if (icons.empty() && screen.screenName != "Desktop Icons")
            for (const ItemTrace& item : screen.items)
                if (item.role == ItemRole::Icon && HasWord(item.words, "desktop") && item.shown > 0)
                    icons.push_back(item.rect);
    return icons;
}

// A desktop-icons screen shows the icons of its model's desktop: at two thirds of their places at least it
// shows more than the flat colour of the desktop.
void CheckDesktopIcons(const std::vector<ScreenTrace>& screens, std::vector<std::string>& faults)
{
    const std::vector<wxRect> icons = DesktopIcons(screens);
    for (const ScreenTrace& screen : screens)
    {
        if (screen.screenName != "Desktop Icons" || icons.empty())
            continue;
        int shown = 0;
        for (const wxRect& icon : icons)
        {
            std::set<std::tuple<int, int, int>> colours;
            for (int y = icon.y; y < icon.GetBottom(); ++y)
                for (int x = icon.x; x < icon.GetRight(); ++x)
                    colours.emplace(screen.picture.GetRed(x, y), screen.picture.GetGreen(x, y),
                                    screen.picture.GetBlue(x, y));
            shown += colours.size() > 4 ? 1 : 0;
        }
        if (shown * 3 < static_cast<int>(icons.size()) * 2)
            faults.push_back(std::to_string(screen.model) + " " + screen.modelName + ": the desktop-icons screen shows " +
                             std::to_string(shown) + " of the desktop's " + std::to_string(icons.size()) + " icons");
    }
}

// A bar of soft keys across the screen's foot, drawn from the mask sheet, that shows on the finished screen.
bool IsSoftKeyBarAtFoot(const ScreenTrace& screen, const ItemTrace& item)
{
    const bool bar = item.role == ItemRole::SoftKeyBar ||
                     (item.role == ItemRole::Background && HasWord(item.words, "softkeys"));
    return bar && !item.text && item.shown > 0 && item.rect.width * 10 >= screen.picture.GetWidth() * 6 &&
           item.rect.GetBottom() + 3 >= screen.picture.GetHeight();
}

// A soft-key bar at the screen's foot carries at least one label a user reads: not a bare band, nor one
// with only the phone's ornament on it.
void CheckSoftKeyLabels(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const auto bar = std::find_if(screen.items.begin(), screen.items.end(),
                                  [&](const ItemTrace& item) { return IsSoftKeyBarAtFoot(screen, item); });
    if (bar == screen.items.end())
        return;
    const bool labelled = std::any_of(screen.items.begin(), screen.items.end(),
                                      [](const ItemTrace& item)
                                      {
                                          return item.text && item.role == ItemRole::Text &&
                                                 item.text->kind == TextKind::SoftKey && item.text->glyphsShown > 0;
                                      });
    if (!labelled)
        faults.push_back(Where(screen, *bar) + " is a soft-key bar with no label on it");
}

// On the 4.5 phones every screen but the standby (whose bar is its own background) ends in a soft-key bar:
// a screen whose picture runs to the foot leaves there a black band with nothing on it.
void CheckSoftKeyBarAtFoot(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    if (Narrow(Phones::models[screen.model].maskSheet).rfind("zir_v45_", 0) != 0 || screen.screenName == "Standby")
        return;
    const bool bar = std::any_of(screen.items.begin(), screen.items.end(),
                                 [&](const ItemTrace& item) { return IsSoftKeyBarAtFoot(screen, item); });
    if (!bar)
        faults.push_back(std::to_string(screen.model) + " " + screen.modelName + ", screen " +
                         screen.screenName + " has no soft-key bar at its foot");
}

// The lowest row of the pixels a step changed, or -1 where it changed none.
int LowestMarkedRow(const ShapeGrid& mark)
{
    for (int y = mark.Top() + mark.Height() - 1; y >= mark.Top(); --y)
        for (int x = mark.Left(); x < mark.Left() + mark.Width(); ++x)
            if (mark.At(x, y))
                return y;
    return -1;
}

// A desktop's icons stand clear of the soft-key bar at the screen's foot: its decor draws nothing in the three
// rows above the bar's top nor under it, where the last row of icons would touch the bar or be cut by it.
void CheckDesktopClearOfSoftKeys(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const auto bar = std::find_if(screen.items.begin(), screen.items.end(),
                                  [&](const ItemTrace& item) { return IsSoftKeyBarAtFoot(screen, item); });
    if (bar == screen.items.end())
        return;
    for (const ItemTrace& item : screen.items)
        if (item.type == E::ELEMENT_DECOR && item.element == "desktop_decor" &&
            LowestMarkedRow(item.mark) >= bar->rect.y - 3)
            faults.push_back(Where(screen, item) + " reaches row " + std::to_string(LowestMarkedRow(item.mark)) +
                             ", against the soft-key bar at row " + std::to_string(bar->rect.y));
}

// A tab of a tab row: the selected one or the row of the others, filled in its own colour.
bool IsTabFill(const ItemTrace& item)
{
    static const char* const tabWords[] = {"select", "selected", "active", "unselect", "unselected", "other"};
    return item.type == E::ELEMENT_COLOR && HasWord(item.words, "tab") &&
           std::any_of(std::begin(tabWords), std::end(tabWords),
                       [&](const char* word) { return HasWord(item.words, word); });
}

// Whether an earlier step filled from the same colour already painted the tab (its shape under a frame).
bool PaintedBefore(const ScreenTrace& screen, const ItemTrace& tab)
{
    return std::any_of(screen.items.begin(), screen.items.begin() + tab.index,
                       [&](const ItemTrace& earlier)
                       { return earlier.property == tab.property && earlier.rect.Intersects(tab.rect); });
}

// The tabs of a row stand apart from the band under them: a tab filled in the very colour already there
// changes no pixel and vanishes into its band.
void CheckTabsStandApart(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& item : screen.items)
        if (IsTabFill(item) && !item.rect.IsEmpty() && item.marked == 0 && !PaintedBefore(screen, item))
            faults.push_back(Where(screen, item) + " is filled in the colour of the band under it");
}

struct ItemFindings
{
    std::vector<std::string> glyphs, icons, softKeys, bars, desktops, tabs;
};

const ItemFindings& FindItemFaults()
{
    static const ItemFindings findings = []
    {
        ItemFindings found;
        ForEachModelTheme(Colouring::Coloured,
                          [&](CTheme& theme, PreviewFactory&, int model)
                          {
                              std::vector<ScreenTrace> screens;
                              for (int p = 0; p < theme.GetMaxPreviewScreen(); ++p)
                              {
                                  screens.push_back(TraceScreen(theme, model, p));
                                  CheckGlyphs(screens.back(), found.glyphs);
                                  CheckSoftKeyLabels(screens.back(), found.softKeys);
                                  CheckSoftKeyBarAtFoot(screens.back(), found.bars);
                                  CheckDesktopClearOfSoftKeys(screens.back(), found.desktops);
                                  CheckTabsStandApart(screens.back(), found.tabs);
                              }
                              CheckDesktopIcons(screens, found.icons);
                          });
        return found;
    }();
    return findings;
}

} // namespace

// Two texts drawn over each other share glyph pixels; a window laid between them hides the first.
TEST_F(HandMadeScreen, TextsDrawnOverEachOtherShareGlyphs)
{
    Paint("mini10_menu_background", WHITE);
    Paint("mini10_menu_text", BLACK);
    Paint("mini10_popup_popup_text", TEAL);
    const ScreenTrace screen = Trace();
    EXPECT_GT(GlyphsRunTogether(screen, screen.items[1], screen.items[2]), 0);
}

TEST_F(HandMadeScreen, AWindowBetweenTwoTextsHidesTheFirst)
{
    Paint("mini10_menu_background", WHITE);
    Paint("mini10_menu_text", BLACK);
    Paint("mini10_popup_popup_background", GREY);
    Paint("mini10_popup_popup_text", TEAL);
    const ScreenTrace screen = Trace();
    EXPECT_EQ(GlyphsRunTogether(screen, screen.items[1], screen.items[3]), 0);
}

// No two texts of a screen run into each other: where one text's glyphs still show, no other text draws its
// own; of a text and its variant for the pressed key the screen shows one.
TEST(ScreenItems, NoTwoTextsShareGlyphs)
{
    FailEach(FindItemFaults().glyphs);
}

TEST(ScreenItems, DesktopIconsScreensShowIcons)
{
    FailEach(FindItemFaults().icons);
}

TEST(ScreenItems, EverySoftKeyBarCarriesALabel)
{
    FailEach(FindItemFaults().softKeys);
}

TEST(ScreenItems, EveryScreenOfThe45PhonesButTheStandbyEndsInASoftKeyBar)
{
    FailEach(FindItemFaults().bars);
}

TEST(ScreenItems, DesktopIconsStandClearOfTheSoftKeyBar)
{
    FailEach(FindItemFaults().desktops);
}

// In a coloured theme the selected tab and the row of the others stand apart from their band.
TEST(ScreenItems, TabsStandApartFromTheirBand)
{
    FailEach(FindItemFaults().tabs);
}

// The contacts' search field stands inside the highlight's frame as a field of its own, the first letters of
// a name typed into it: not a bar of the highlight's colour with nothing in it. It shows whole: its inside
// reaches its right frame (a scrollbar drawn after it once covered its right end).
TEST(ScreenItems, TheSearchFieldShowsTypedLettersInAFieldOfItsOwn)
{
    UseScreenServices();
    int fields = 0;
    for (int model = 0; model < CPhoneModels().GetMaxModel(); ++model)
    {
        if (Narrow(Phones::models[model].maskSheet) != "S60_5th_360x640_masks")
            continue;
        const auto theme = PhoneTheme(model, Colouring::Coloured);
        for (const ScreenTrace& screen : TraceScreens(*theme, model))
            for (const ItemTrace& item : screen.items)
            {
                if (screen.screenName != "Contacts" || item.element != "contacts_input_highlight_background_image" ||
                    item.type != E::ELEMENT_COLOR)
                    continue;
                ++fields;
                const wxImage& picture = screen.picture;
                const wxRect& field = item.rect;
                const auto colour = [&](int x, int y)
                { return Rgb{picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)}; };
                const Rgb frame = colour(field.x + 1, field.y + field.height / 2);
                std::set<std::tuple<int, int, int>> inside;
                int framed = 0;
                for (int y = field.y + 6; y < field.GetBottom() - 5; ++y)
                    for (int x = field.x + 32; x < field.x + 150; ++x)
                    {
                        const Rgb c = colour(x, y);
                        inside.emplace(c.red, c.green, c.blue);
                        framed += c == frame ? 1 : 0;
                    }
                EXPECT_EQ(framed, 0) << Where(screen, item);
                EXPECT_GT(inside.size(), 3u) << Where(screen, item);
                const int middle = field.y + field.height / 2, clear = field.x + 150;
                int covered = 0;
                for (int x = clear; x < field.GetRight() - 3; ++x)
                    covered += colour(x, middle) == colour(clear, middle) ? 0 : 1;
                EXPECT_EQ(covered, 0) << Where(screen, item) << ": columns of the field's right end covered";
            }
    }
    EXPECT_GT(fields, 0);
}
