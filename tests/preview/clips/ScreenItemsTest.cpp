// Every preview screen of every model, traced (ScreenAnalysis.h) in a user's theme colours, against faults a
// person sees at once: two texts whose glyphs run into each other, an item that leaves no mark on the finished
// screen, a desktop-icons screen without icons, a desktop whose icons run into its soft-key bar and a soft-key
// bar without labels. One pass over all screens serves them all.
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
#include "preview/PreviewFactory.h"
#include "preview/Resources.h"
#include "theme/PhoneModels.h"
#include "theme/PreviewElements.h"

using E = CTheme::CPreview;

namespace
{
// A text and its variant on the pressed key ("softkey_select_left_text_c"), or a middle key's label and its
// variant: one stands for the other where the screen's picture is missing, in the same place.
bool StandsFor(const std::string& a, const std::string& b)
{
    const auto variant = [](const std::string& one, const std::string& other)
    {
        const size_t at = one.find("_msk_");
        return at != std::string::npos && other == one.substr(0, at) + "_msk_ita_" + one.substr(at + 5);
    };
    return a == b || a + "_c" == b || b + "_c" == a || variant(a, b) || variant(b, a);
}

// A window, panel or keyboard laid over the screen behind it.
bool IsWindowOver(const ItemTrace& item)
{
    if (item.role == ItemRole::PopupWindow)
        return true;
    const bool area = item.role == ItemRole::Background || item.role == ItemRole::Shadow ||
                      item.role == ItemRole::Other || item.role == ItemRole::Icon || item.role == ItemRole::Decor;
    return area && (HasWord(item.words, "popup") || HasWord(item.words, "notes") || HasWord(item.words, "menu") ||
                    HasWord(item.words, "keyboard") || HasWord(item.words, "spellpopup"));
}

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

// The screen drawn with every step but one.
wxImage DrawnWithout(CTheme& theme, PreviewFactory& factory, int screen, int skip)
{
    wxImage image(theme.GetPreviewSize(screen));
    wxImage before = image.Copy();
    factory.CreatePreview(*theme.GetPreviewScreen(screen), image,
                          [&](size_t step, const wxImage&)
                          {
                              if (static_cast<int>(step) + 1 == skip)
                                  before = image.Copy();
                              else if (static_cast<int>(step) == skip)
                                  std::memcpy(image.GetData(), before.GetData(),
                                              static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3);
                          });
    return image;
}

bool SamePixels(const wxImage& a, const wxImage& b)
{
    return std::memcmp(a.GetData(), b.GetData(), static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

// Items that later items hide on purpose, by the element of their clip (the words after the prefix): why.
const std::map<std::string, std::string>& MeantToBeCovered()
{
    static const std::map<std::string, std::string> covered = {
        // the smallest menu's list background under the data list picture the screen lays over it
        {"menu_background", "under the data list's picture"},
        // the smallest menu's data list colour, whose mask lies where the menu title is drawn over it
        {"menu_datalist", "under the menu title"},
        // the tab screen's title colour, which the tables name by the list background's clip
        {"navigation_background", "the tab title's colour under the list of the same clip"},
        // the Quirren list view's folder panel, key pair and list arrows and the menu's icon grid: at the places
        // the tables give they could only stand as empty boxes over the list
        {"lv_listarrows_decor", "under the application background"},
        {"lv_categoryfolder_decor", "under the application background"},
        {"lv_buttons_decor", "under the application background"},
        {"mn_icons", "under the application background"},
        // the dialog's icon layer, whose icons lie where the status bar's picture is
        {"dl_icons", "under the status bar's picture"},
        // the 4.1 240x320 activity screens' list area in the colour of the list background, under its picture
        {"activity_image", "the list area's colour laid again under its picture"},
        {"activity_small_image", "the list area's colour laid again under its picture"},
        // a list short enough for its scroll bar's thumb to cover the whole track
        {"desktop_scrollbar_track_middle", "under a thumb as long as the track"}};
    return covered;
}

// Why a step that drew something shows nothing on the finished screen, when that is meant: an earlier step
// laid the same area, a later step draws its clip again or its variant, a window lies over it, its own text
// covers the shadow; empty when nothing explains it.
std::string WhyCovered(const ScreenTrace& screen, const ItemTrace& item)
{
    if (std::any_of(screen.items.begin(), screen.items.begin() + item.index,
                    [&](const ItemTrace& earlier) { return earlier.clip == item.clip; }))
        return "a second coat of an area";
    std::string reason;
    for (const ItemTrace& later : screen.items)
    {
        if (later.index <= item.index)
            continue;
        // its variant, drawn in its stead where the key's picture hides it
        if (item.text && later.text && StandsFor(item.clip, later.clip) && later.text->glyphsShown > 0)
            return "drawn again";
        bool touches = false;
        const ShapeGrid& mark = item.mark;
        for (int y = mark.Top(); y < mark.Top() + mark.Height() && !touches; ++y)
            for (int x = mark.Left(); x < mark.Left() + mark.Width() && !touches; ++x)
                touches = mark.At(x, y) && later.mark.At(x, y);
        if (!touches)
            continue;
        if (StandsFor(item.clip, later.clip))
            return "drawn again";
        if (IsWindowOver(later) && !IsWindowOver(item))
            reason = "behind a window";
        else if (item.role == ItemRole::Shadow && later.role == ItemRole::Text && reason.empty())
            reason = "under its text";
        else if (item.role == ItemRole::Shadow && later.role == ItemRole::SoftKeyBar && reason.empty())
            reason = "under the key that hides its label";
    }
    if (reason.empty() && item.row && item.sheet)
        if (const auto it = MeantToBeCovered().find(item.element); it != MeantToBeCovered().end())
            reason = it->second;
    return reason;
}

// The later item that covers the most of what the item drew.
std::string CoveredMost(const ScreenTrace& screen, const ItemTrace& item)
{
    std::string most = "nothing";
    int best = 0;
    for (const ItemTrace& later : screen.items)
        if (later.index > item.index)
        {
            int shared = 0;
            const ShapeGrid& mark = item.mark;
            for (int y = mark.Top(); y < mark.Top() + mark.Height(); ++y)
                for (int x = mark.Left(); x < mark.Left() + mark.Width(); ++x)
                    shared += mark.At(x, y) && later.mark.At(x, y) ? 1 : 0;
            if (shared > best)
            {
                best = shared;
                most = "item " + std::to_string(later.index) + " " + later.clip;
            }
        }
    return most;
}

void Negate(wxImage& image)
{
    unsigned char* data = image.GetData();
    for (size_t i = 0, bytes = static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3; i < bytes; ++i)
        data[i] = static_cast<unsigned char>(255 - data[i]);
}

// The pixels in which two pictures of one size differ.
ShapeGrid Differing(const wxImage& a, const wxImage& b)
{
    ShapeGrid differing(0, 0, a.GetWidth(), a.GetHeight());
    const unsigned char *one = a.GetData(), *other = b.GetData();
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x, one += 3, other += 3)
            if (one[0] != other[0] || one[1] != other[1] || one[2] != other[2])
                differing.Set(x, y);
    return differing;
}

// What each step that changed no pixel would draw where the colour under it were another: the pixels it changes
// when the screen as it stood is turned to its negative just before it (no byte is its own negative), in one
// run, since such a step leaves the screen as it stood for the next. None for a step that draws nothing at all,
// as a picture of the theme draws nothing until the theme has one.
std::vector<ShapeGrid> MarksOverAnotherBackdrop(PreviewFactory& factory, const CTheme::CPreviewScreen& record,
                                                const ScreenTrace& screen)
{
    std::vector<ShapeGrid> marks(screen.items.size());
    const auto unmarked = [&](size_t step) { return step < screen.items.size() && screen.items[step].marked == 0; };
    wxImage image(screen.picture.GetSize());
    wxImage stood = image.Copy(), negative;
    const size_t bytes = static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3;
    const auto turn = [&]
    {
        Negate(image);
        negative = image.Copy();
    };
    if (unmarked(0))
        turn();
    factory.CreatePreview(record, image,
                          [&](size_t step, const wxImage&)
                          {
                              if (unmarked(step))
                              {
                                  marks[step] = Differing(image, negative);
                                  std::memcpy(image.GetData(), stood.GetData(), bytes); // the renderer draws into these
                              }
                              else
                                  std::memcpy(stood.GetData(), image.GetData(), bytes);
                              if (unmarked(step + 1))
                                  turn();
                          });
    return marks;
}

// How many of the pixels of the mark no step after the item changed.
int ShownOf(const ScreenTrace& screen, const ItemTrace& item, const ShapeGrid& mark)
{
    int shown = 0;
    for (int y = mark.Top(); y < mark.Top() + mark.Height(); ++y)
        for (int x = mark.Left(); x < mark.Left() + mark.Width(); ++x)
            shown += mark.At(x, y) && std::none_of(screen.items.begin() + item.index + 1, screen.items.end(),
                                                   [&](const ItemTrace& later) { return later.mark.At(x, y); })
                         ? 1
                         : 0;
    return shown;
}

// A ground a screen is laid on (a screen's, list's or window's area, a scroll bar's track, a title band, the
// soft-key and status bars) and a text's shadow or outline: a theme may give two grounds, or a ground and a
// shadow, one colour, and the screen then shows one ground.
bool IsGroundOrShadow(const ItemTrace& item)
{
    return item.role == ItemRole::Background || item.role == ItemRole::TitleBar ||
           item.role == ItemRole::SoftKeyBar || item.role == ItemRole::Shadow || HasWord(item.words, "statusbar") ||
           HasWord(item.words, "background");
}

// Items of some models' screens that leave no mark, by clip and screen.
struct Unmarked
{
    const char* clip;
    const char* screen;
    std::set<int> models;
};

bool IsListed(const std::vector<Unmarked>& list, const ScreenTrace& screen, const ItemTrace& item)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const Unmarked& entry)
                       {
                           return item.clip == entry.clip && screen.screenName == entry.screen &&
                                  entry.models.count(screen.model);
                       });
}

// Items the phone's published tables draw in the very colour under them.
const std::vector<Unmarked>& HeldByGivenValues()
{
    static const std::vector<Unmarked> held = {
        // the first family's standby: the operator name and the time in its published white (colour A of
        // Standby_operatorname and Standby_time) on its published white Background, by its published items;
        // their black outlines draw them
        {"mini10_standby_operator_text", "Standby", {0, 1, 2, 3, 4, 5}},
        {"mini10_standby_time_text", "Standby", {0, 1, 2, 3, 4, 5}}};
    return held;
}

// Items of our own tables and colours drawn in the very colour under them that are still to be mended: each
// entry goes once its item shows.
const std::vector<Unmarked>& StillToMend()
{
    // the meet mark's bevels: tints of the highlight over a mark drawn in the highlight's colour
    static const std::set<int> meetMarks = {33, 34, 35, 36, 37, 38, 39, 40, 41, 43, 44, 45, 46, 58, 63};
    static const std::vector<Unmarked> pending = {
        {"qc40_calender_meetmark_bevel_high", "Calendar", meetMarks},
        {"qc40_calender_meetmark_bevel_low", "Calendar", meetMarks},
        {"sq40_calender_meetmark_bevel_high", "Calendar", meetMarks},
        {"sq40_calender_meetmark_bevel_low", "Calendar", meetMarks},
        {"qc41_calender_meetmark_bevel_high", "Calendar", meetMarks},
        {"qc41_calender_meetmark_bevel_low", "Calendar", meetMarks},
        {"qv41_calender_meetmark_bevel_high", "Calendar", meetMarks},
        {"qv41_calender_meetmark_bevel_low", "Calendar", meetMarks},
        {"sq41_calendar_meetmark_bevel_high", "Calendar", meetMarks},
        {"sq41_calendar_meetmark_bevel_low", "Calendar", meetMarks},
        // the standby's and the tab band's bubbles: tints of the highlight over the highlight
        {"qcif31_standby_bubbles_low", "Standby", {28, 30}},
        {"qcif31_standby_bubbles_mid", "Standby", {28, 30}},
        {"qcif31_tab_bubbles_mid", "Tab Title", {28, 30}},
        {"qcif31_tab_bubbles_high", "Tab Title", {28, 30}},
        // the unselected tabs in the colour of their band
        {"qc41_activity_tab_unselect", "Activity Menu", {39, 40, 58}},
        {"qc41_activity_small_tab_unselect", "Activity Small", {39, 40, 58}},
        // list areas laid in the colour of the screen under them
        {"sq40_homescreen_image", "Activity Menu", {37, 38}},
        {"sq41_activity_image", "Activity Menu", {43, 44, 45, 46, 63}},
        {"sq41_activity_small_image", "Activity Small", {43, 44, 45, 46, 63}},
        {"sq45_activity_menu_image", "Activity Menu", {62, 79, 80, 90, 91, 99, 116}},
        {"qcif45_desktop_desktop", "Desktop", {81, 82}},
        {"qcif45_activity_tab_background", "Activity Menu", {55, 56, 66, 67, 68, 78}},
        {"qcif45_activity_small_tab_background", "Activity Small", {55, 56, 66, 67, 68, 78}},
        // frames and lines in the colour of the window or list they stand on
        {"pellor_calendar_frame_image", "Calendar", {125, 126}},
        {"pellor_calendar_heading_frame_image", "Calendar", {125, 126}},
        {"pellor_calendar_side_frame_image", "Calendar", {125, 126}},
        {"pellor_calendar_view_line", "Calendar", {125, 126}},
        {"Copy_arvast_start_menu_line_separator", "Start", {108}},
        {"tq40_popup_frame", "Popup", {85, 87, 88}},
        {"tq40_popup_frame", "Misc", {85, 87, 88}},
        {"wqvga_media_line_color", "Media", {119}},
        {"sqcif30_popup_s_frame_shadow", "Min More List", {20, 21, 22}}};
    return pending;
}

// A step drawn in exactly the colour under it changes no pixel: it leaves no mark, as a step that later steps
// cover does, unless it lays the same clip a second time or is covered on purpose. What it would draw over
// another colour tells where it lies.
void CheckStepInItsBackdropsColour(const ScreenTrace& screen, const ItemTrace& item, const ShapeGrid& wouldDraw,
                                   std::vector<std::string>& faults)
{
    if (!wouldDraw.Any() || IsGroundOrShadow(item))
        return;
    ItemTrace drawn = item;
    drawn.mark = wouldDraw;
    const int shown = ShownOf(screen, item, drawn.mark);
    const std::string why = WhyCovered(screen, drawn);
    if (why == "a second coat of an area" || (shown == 0 && !why.empty()))
        return;
    faults.push_back(Where(screen, item) + " leaves no mark: drawn in the colour under it, " +
                     (shown > 0 ? "where it would show " + std::to_string(shown) + " pixels"
                                : CoveredMost(screen, drawn) + " covering the rest"));
}

// Every step must show on the finished screen, or be covered on purpose.
void CheckMarks(CTheme& theme, PreviewFactory& factory, const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const std::vector<ShapeGrid> unmarked =
        MarksOverAnotherBackdrop(factory, *theme.GetPreviewScreen(screen.screen), screen);
    for (const ItemTrace& item : screen.items)
    {
        if (IsListed(HeldByGivenValues(), screen, item) || IsListed(StillToMend(), screen, item))
            continue;
        if (item.marked == 0)
            CheckStepInItsBackdropsColour(screen, item, unmarked[item.index], faults);
        else if (item.shown == 0 &&
                 SamePixels(DrawnWithout(theme, factory, screen.screen, item.index), screen.picture) &&
                 WhyCovered(screen, item).empty())
            faults.push_back(Where(screen, item) + " leaves no mark: " + CoveredMost(screen, item) +
                             " covers the most of the " + std::to_string(item.marked) + " pixels it drew");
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

// Calls f(theme, factory, model) for every model of the phone database with a new theme in the colouring;
// models that share sheets come one after another, so that each sheet is decoded once.
template <typename F> void ForEachModelTheme(Colouring colouring, F f)
{
    UseScreenServices();
    std::vector<int> models(CPhoneModels().GetMaxModel());
    for (size_t m = 0; m < models.size(); ++m)
        models[m] = static_cast<int>(m);
    const auto sheets = [](int m)
    { return Narrow(Phones::models[m].maskSheet) + Narrow(Phones::models[m].imageSheet); };
    std::stable_sort(models.begin(), models.end(), [&](int a, int b) { return sheets(a) < sheets(b); });
    for (const int model : models)
    {
        const auto theme = PhoneTheme(model, colouring);
        PreviewFactory factory(theme.get(), nullptr);
        f(*theme, factory, model);
    }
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

// A scroll bar's thumb: "navigation_scrollbar_slider", "popup_scrollbar_thumb_middle", the 3.x lists'
// "tab_slider" on their "tab_slider_background".
bool IsScrollThumb(const ItemTrace& item)
{
    const bool scroll = item.element.find("scroll") != std::string::npos;
    return !HasWord(item.words, "background") && !HasWord(item.words, "track") &&
           ((scroll && (HasWord(item.words, "slider") || HasWord(item.words, "thumb") ||
                        HasWord(item.words, "thumbs") || HasWord(item.words, "handle"))) ||
            (HasWord(item.words, "slider") && item.words.back() == "slider" && !HasWord(item.words, "progress")));
}

// The colour of median luminance of these pixels of the picture.
Rgb MedianColour(const wxImage& picture, const std::vector<wxPoint>& pixels)
{
    std::vector<Rgb> colours;
    for (const wxPoint& p : pixels)
        colours.push_back(Rgb{picture.GetRed(p.x, p.y), picture.GetGreen(p.x, p.y), picture.GetBlue(p.x, p.y)});
    const auto middle = colours.begin() + static_cast<std::ptrdiff_t>(colours.size() / 2);
    std::nth_element(colours.begin(), middle, colours.end(),
                     [](const Rgb& a, const Rgb& b) { return Luminance(a) < Luminance(b); });
    return *middle;
}

// How far a scroll bar's thumb stands from its track to be seen at a glance: in lightness, or in hue as an
// orange thumb on a teal track does.
const double THUMB_CONTRAST = 1.5;
const int THUMB_DISTANCE = 96;

bool StandApart(const Rgb& a, const Rgb& b)
{
    const int red = a.red - b.red, green = a.green - b.green, blue = a.blue - b.blue;
    return ContrastRatio(a, b) >= THUMB_CONTRAST ||
           red * red + green * green + blue * blue >= THUMB_DISTANCE * THUMB_DISTANCE;
}

// A scroll bar's thumb stands out from the track it is drawn on: where it shows, the screen without it stands
// apart from it.
void CheckThumbs(CTheme& theme, PreviewFactory& factory, const ScreenTrace& screen, std::vector<std::string>& faults)
{
    for (const ItemTrace& item : screen.items)
    {
        if (!IsScrollThumb(item) || item.shown == 0)
            continue;
        std::vector<wxPoint> shown;
        const ShapeGrid& mark = item.mark;
        for (int y = mark.Top(); y < mark.Top() + mark.Height(); ++y)
            for (int x = mark.Left(); x < mark.Left() + mark.Width(); ++x)
                if (mark.At(x, y) && std::none_of(screen.items.begin() + item.index + 1, screen.items.end(),
                                                  [&](const ItemTrace& later) { return later.mark.At(x, y); }))
                    shown.emplace_back(x, y);
        if (shown.empty())
            continue;
        const Rgb thumb = MedianColour(screen.picture, shown);
        const Rgb track = MedianColour(DrawnWithout(theme, factory, screen.screen, item.index), shown);
        if (!StandApart(thumb, track))
            faults.push_back(Where(screen, item) + ": thumb " + HexOf(thumb) + " on its track " + HexOf(track) +
                             " stands " + std::to_string(ContrastRatio(thumb, track)).substr(0, 4) + ":1 apart");
    }
}

struct MarkFindings
{
    std::vector<std::string> marks, thumbs;
};

const MarkFindings& FindMarkFaults(Colouring colouring)
{
    static std::map<Colouring, MarkFindings> findings;
    if (const auto found = findings.find(colouring); found != findings.end())
        return found->second;
    MarkFindings& found = findings[colouring];
    ForEachModelTheme(colouring,
                      [&](CTheme& theme, PreviewFactory& factory, int model)
                      {
                          for (int p = 0; p < theme.GetMaxPreviewScreen(); ++p)
                          {
                              const ScreenTrace screen = TraceScreen(theme, model, p);
                              CheckMarks(theme, factory, screen, found.marks);
                              CheckThumbs(theme, factory, screen, found.thumbs);
                          }
                      });
    return found;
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

// A step drawn in the colour under it changes no pixel; over another colour it draws its clip, whatever the
// steps before and after it drew. A step in a colour of its own is not drawn again.
TEST_F(HandMadeScreen, AStepInTheColourUnderItDrawsItsClipOverAnotherColour)
{
    Paint("mini10_menu_background", WHITE);
    Paint("mini10_menu_text", WHITE);
    Paint("mini10_popup_popup_background", TEAL);
    Paint("mini10_popup_popup_text", TEAL);
    const ScreenTrace screen = Trace();
    PreviewFactory factory(&Theme(), nullptr);
    const std::vector<ShapeGrid> marks = MarksOverAnotherBackdrop(factory, Screen(), screen);
    const auto count = [](const ShapeGrid& mark)
    {
        int pixels = 0;
        for (int y = mark.Top(); y < mark.Top() + mark.Height(); ++y)
            for (int x = mark.Left(); x < mark.Left() + mark.Width(); ++x)
                pixels += mark.At(x, y) ? 1 : 0;
        return pixels;
    };
    EXPECT_EQ(count(marks[1]), Pixels("mini10_menu_text"));
    EXPECT_FALSE(marks[2].Any());
    EXPECT_EQ(count(marks[3]), Pixels("mini10_popup_popup_text"));
    std::vector<std::string> faults;
    CheckStepInItsBackdropsColour(screen, screen.items[1], marks[1], faults);
    EXPECT_EQ(faults.size(), 1u);
}

// No two texts of a screen run into each other: where one text's glyphs still show, no other text draws its
// own; of a text and its variant for the pressed key the screen shows one.
TEST(ScreenItems, NoTwoTextsShareGlyphs)
{
    FailEach(FindItemFaults().glyphs);
}

// Every item a screen draws shows on the finished screen, unless it is covered on purpose: an item drawn in
// the very colour under it shows nothing, in a user's colours as in the model's own.
TEST(ScreenItems, EveryItemLeavesAMark)
{
    FailEach(FindMarkFaults(Colouring::Coloured).marks);
}

TEST(ScreenItems, EveryItemLeavesAMarkInTheModelsOwnColours)
{
    FailEach(FindMarkFaults(Colouring::Own).marks);
}

// A scroll bar's thumb stands out from its track, in a user's colours as in the model's own.
TEST(ScreenItems, ScrollBarThumbsStandOutFromTheirTracks)
{
    FailEach(FindMarkFaults(Colouring::Coloured).thumbs);
}

TEST(ScreenItems, ScrollBarThumbsStandOutFromTheirTracksInTheModelsOwnColours)
{
    FailEach(FindMarkFaults(Colouring::Own).thumbs);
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
