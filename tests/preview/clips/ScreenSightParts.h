#pragma once

// What the checks of ScreenSight.h share: the colours and items the finished screen shows, a window's frame,
// a selection's highlight and the ground an item lay on when it was drawn.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ScreenSight.h"

namespace SightParts
{
Rgb PixelOf(const wxImage& picture, int x, int y);
// Whether a person tells the two colours apart at a glance: a tenth apart in luminance, or an eighth of the
// range in red, green or blue.
bool Apart(const Rgb& a, const Rgb& b);

// Counts colours and answers the commonest.
class ColourVotes
{
public:
    void Add(const Rgb& colour) { ++m_counts[{colour.red, colour.green, colour.blue}]; }
    std::optional<Rgb> Commonest() const;
    int Count() const;

private:
    std::map<std::tuple<int, int, int>, int> m_counts;
};

// A text, shadow, icon or decor: what is seen through to the ground under it.
bool IsGlyphLike(const ItemTrace& item);
// Whether the finished screen shows a pixel of one of the steps that draw the clip there.
bool ShowsClip(const ScreenTrace& screen, const std::string& clip, int x, int y);
// The box of the pixels the finished screen shows of the steps that draw the item's clip.
wxRect ShownBox(const ScreenTrace& screen, const ItemTrace& item);
// The commonest colour the finished screen shows of the clip's steps inside the box.
std::optional<Rgb> CommonestOfClip(const ScreenTrace& screen, const std::string& clip, const wxRect& box);
// Whether the item is the first of the screen that draws its clip and shows something of it.
bool FirstShownOfClip(const ScreenTrace& screen, const ItemTrace& item);
// Whether the mask of the item's clip covers the pixel; a clip of the image sheet covers its rectangle.
bool Covers(const ItemTrace& item, int x, int y);
// The frame of a window: the outline or face of a pop-up, a sub-list, a menu's window.
bool IsFrame(const ItemTrace& item);
// A highlight: a list's bar, a selected day, a focused field; not a chosen tab, whose neighbours are tabs,
// nor a pressed key.
bool IsSelectionHighlight(const ItemTrace& item);
// The topmost item that had drawn the pixel before the step of that index: the ground the step lay on; a
// text, shadow, icon or decor is seen through.
const ItemTrace* GroundBefore(const ScreenTrace& screen, int index, int x, int y);
std::string RatioText(double contrast);
// Adds the fault the check found on the item.
void AddFault(std::vector<SightFault>& faults, Sight check, const ScreenTrace& screen, const ItemTrace& item,
              const std::string& message, std::optional<std::pair<Rgb, Rgb>> colours = std::nullopt);
} // namespace SightParts
