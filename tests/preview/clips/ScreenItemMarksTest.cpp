// Every item a preview screen draws leaves a mark on the finished screen, in a user's theme colours and in the
// model's own: a step later steps cover, and a step drawn in the very colour under it, show nothing. A scroll
// bar's thumb stands apart from its track.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ClipSupport.h"
#include "HandMadeScreen.h"
#include "ScreenAnalysis.h"
#include "ScreenItems.h"
#include "preview/PreviewFactory.h"

namespace
{
// The screen drawn with every step but one.
wxImage DrawnWithout(PreviewFactory& factory, const CTheme::CPreviewScreen& record, const ScreenTrace& screen,
                     int skip)
{
    wxImage image(screen.picture.GetSize());
    wxImage before = image.Copy();
    factory.CreatePreview(record, image,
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

// The frame round a bar (a progress bar's outline): it is named an outline, as a text's is, but it is no text's.
bool IsBarsOutline(const ItemTrace& item)
{
    return !item.words.empty() && item.words.back() == "outline" && HasWord(item.words, "bar");
}

// A ground a screen is laid on (a screen's, list's or window's area, a desktop's own area, a scroll bar's track, a
// title band, the soft-key and status bars) and a text's or window's shadow or outline: a theme may give two
// grounds, or a ground and a shadow, one colour, and the screen then shows one ground.
bool IsGroundOrShadow(const ItemTrace& item)
{
    return item.role == ItemRole::Background || item.role == ItemRole::TitleBar ||
           item.role == ItemRole::SoftKeyBar || (item.role == ItemRole::Shadow && !IsBarsOutline(item)) ||
           HasWord(item.words, "statusbar") || HasWord(item.words, "background") || item.element == "desktop_desktop";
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
        {"mini10_standby_time_text", "Standby", {0, 1, 2, 3, 4, 5}},
        // the small 4.5 and 4.6 activity menus: the home screen's picture area (rectangle 0,14 128x128) lies
        // wholly under the common dim of the same published rectangle, and Popup_dim is a plain, opaque colour
        {"sq45_activity_menu_image", "Activity Menu", {62, 79, 80, 90, 91, 99, 116}},
        // the small 3.0 pop-up over the standby: the window's shadow in its published black (colour B of
        // Popup_frame/Popup_shadow) beside the window, on the standby laid in the published black Highlight; the
        // rest of it lies under the window's published area
        {"sqcif30_popup_s_frame_shadow", "Min More List", {20, 21, 22}}};
    return held;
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
        if (IsListed(HeldByGivenValues(), screen, item))
            continue;
        if (item.marked == 0)
            CheckStepInItsBackdropsColour(screen, item, unmarked[item.index], faults);
        else if (item.shown == 0 &&
                 SamePixels(DrawnWithout(factory, *theme.GetPreviewScreen(screen.screen), screen, item.index),
                            screen.picture) &&
                 WhyCovered(screen, item).empty())
            faults.push_back(Where(screen, item) + " leaves no mark: " + CoveredMost(screen, item) +
                             " covers the most of the " + std::to_string(item.marked) + " pixels it drew");
    }
}

// A scroll bar's thumb: "navigation_scrollbar_slider", "popup_scrollbar_thumb_middle", the 3.x lists'
// "tab_slider" on their "tab_slider_background", the Kelto models' "scrollthumb_decor"; a skin patch that shows
// its built-in picture of a scroll bar's thumbs where the theme has none ("tarvel_verticalscrollbar_thumbs"),
// whatever its clip.
bool IsScrollThumb(const ItemTrace& item)
{
    if (!item.builtIn.empty() && item.builtIn.find("scroll") != std::string::npos)
        return item.builtIn.find("thumb") != std::string::npos;
    const bool scroll = item.element.find("scroll") != std::string::npos;
    return !HasWord(item.words, "background") && !HasWord(item.words, "track") &&
           ((scroll && (HasWord(item.words, "slider") || HasWord(item.words, "thumb") ||
                        HasWord(item.words, "thumbs") || HasWord(item.words, "handle") ||
                        HasWord(item.words, "scrollthumb"))) ||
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

// A step of a window laid over a list, which may hide the list's scroll bar: a pop-up, or a sub-list opened
// over its parent entry.
bool IsWindowOverList(const ItemTrace& later, const ItemTrace& thumb)
{
    const bool subList = HasWord(later.words, "expand") || HasWord(later.words, "sublist");
    return (IsWindowOver(later) && !IsWindowOver(thumb)) || (subList && !HasWord(thumb.words, "expand"));
}

// The later step that paints over the most of a thumb, other than a window laid over its list (a thumb drawn
// before its own track lies under it) and a second coat of the thumb's own clip; "" when none does.
std::string PaintedOver(const ScreenTrace& screen, const ItemTrace& thumb)
{
    std::string most;
    int best = 0;
    for (const ItemTrace& later : screen.items)
    {
        if (later.index <= thumb.index || later.clip == thumb.clip || IsWindowOverList(later, thumb))
            continue;
        int shared = 0;
        const ShapeGrid& mark = thumb.mark;
        for (int y = mark.Top(); y < mark.Top() + mark.Height(); ++y)
            for (int x = mark.Left(); x < mark.Left() + mark.Width(); ++x)
                shared += mark.At(x, y) && later.mark.At(x, y) ? 1 : 0;
        if (shared > best)
        {
            best = shared;
            most = "item " + std::to_string(later.index) + " " + later.clip + " paints over " +
                   std::to_string(shared) + " of its " + std::to_string(thumb.marked) + " pixels";
        }
    }
    return most;
}

// A scroll bar's thumb stands out from the track it is drawn on: no later step but a window paints over it, and
// where it shows, the screen without it stands apart from it.
void CheckThumbs(PreviewFactory& factory, const CTheme::CPreviewScreen& record, const ScreenTrace& screen,
                 std::vector<std::string>& faults)
{
    for (const ItemTrace& item : screen.items)
    {
        if (!IsScrollThumb(item) || item.marked == 0)
            continue;
        if (const std::string over = PaintedOver(screen, item); !over.empty())
        {
            faults.push_back(Where(screen, item) + ": thumb under a later step, " + over);
            continue;
        }
        if (item.shown == 0)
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
        const Rgb track = MedianColour(DrawnWithout(factory, record, screen, item.index), shown);
        if (!StandApart(thumb, track))
            faults.push_back(Where(screen, item) + ": thumb " + HexOf(thumb) + " on its track " + HexOf(track) +
                             " stands " + std::to_string(ContrastRatio(thumb, track)).substr(0, 4) + ":1 apart");
    }
}

// A scroll bar's track: "morelist_scrollbar_background", "desktop_scrollbar_track_middle", a skin patch that
// shows its built-in picture of a scroll bar's shafts ("tarvel_verticalscrollbar_shafts").
bool IsScrollTrack(const ItemTrace& item)
{
    const auto has = [](const std::string& name, const char* part) { return name.find(part) != std::string::npos; };
    if (!item.builtIn.empty() && has(item.builtIn, "scroll"))
        return has(item.builtIn, "shaft") || has(item.builtIn, "background") || has(item.builtIn, "track");
    return has(item.element, "scroll") && !IsScrollThumb(item) &&
           (HasWord(item.words, "track") || HasWord(item.words, "background") || HasWord(item.words, "shaft") ||
            HasWord(item.words, "shafts"));
}

// A scroll bar that shows its track shows its thumb on it too: a list that scrolls says where it stands.
void CheckTracksHoldThumbs(const ScreenTrace& screen, std::vector<std::string>& faults)
{
    const auto shows = [](const ItemTrace& item) { return item.shown > 0; };
    for (const ItemTrace& track : screen.items)
        if (IsScrollTrack(track) && shows(track) &&
            std::none_of(screen.items.begin(), screen.items.end(),
                         [&](const ItemTrace& item) { return IsScrollThumb(item) && shows(item); }))
        {
            faults.push_back(Where(screen, track) + ": a scroll bar's track without a thumb");
            return;
        }
}

struct MarkFindings
{
    std::vector<std::string> marks, thumbs, thumbless;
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
                              CheckThumbs(factory, *theme.GetPreviewScreen(p), screen, found.thumbs);
                              CheckTracksHoldThumbs(screen, found.thumbless);
                          }
                      });
    return found;
}
} // namespace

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

// A list's scroll bar drawn by hand on the 4.1 128x160 sheets.
class HandMadeListScreen : public HandMadeScreen
{
protected:
    int Model() const override { return 43; }

    std::vector<std::string> ThumbFaults()
    {
        PreviewFactory factory(&Theme(), nullptr);
        std::vector<std::string> faults;
        CheckThumbs(factory, Screen(), Trace(), faults);
        return faults;
    }
};

// A track drawn after its thumb hides it, whatever their colours.
TEST_F(HandMadeListScreen, AThumbDrawnBeforeItsTrackLiesUnderIt)
{
    Paint("sq41_common_background", WHITE);
    Paint("sq41_morelist_scrollbar_slider", BLACK);
    Paint("sq41_morelist_scrollbar_background", GREY);
    const std::vector<std::string> faults = ThumbFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("thumb under a later step, item 2 sq41_morelist_scrollbar_background"),
              std::string::npos)
        << faults[0];
}

// A thumb drawn over its track stands out, also where a sub-list opened over the list hides part of it.
TEST_F(HandMadeListScreen, AThumbOverItsTrackMayLieUnderASubList)
{
    Paint("sq41_common_background", WHITE);
    Paint("sq41_expandmorelist_scrollbar_background", GREY);
    Paint("sq41_expandmorelist_scrollbar_slider", BLACK);
    Paint("sq41_expandmorelist_expand_background", TEAL);
    EXPECT_TRUE(ThumbFaults().empty());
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

// Every scroll bar that shows its track shows a thumb on it.
TEST(ScreenItems, EveryScrollBarShowsItsThumb)
{
    FailEach(FindMarkFaults(Colouring::Own).thumbless);
}
