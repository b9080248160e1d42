#pragma once

#include <wx/gdicmn.h>

// Where the sliding list's scroll bar parts lie and where a press or a drag on the track slides the list, in
// client coordinates. count is the number of items, visible the number of rows, top the first visible item.
namespace SlidingListGeometry
{
// The height of each arrow; the track runs between them.
constexpr int ARROW_HEIGHT = 17;
constexpr int TRACK_WIDTH = 17;
constexpr int MIN_THUMB_HEIGHT = 10;

// The strip between the arrows.
wxRect TrackRect(const wxSize& client);
// One pixel inside the track; it fills the track when there is nothing to scroll.
wxRect ThumbRect(const wxSize& client, int count, int visible, int top);
// The top a press in the track at y gives: a page up above the thumb, a page down below it, stopping at the
// ends; -1 for a press beside the thumb at its height.
int PageTop(int y, const wxRect& thumb, int count, int visible, int top);
// The top a thumb dragged to pointer y (the thumb's top drag offset above it) gives; top itself when the
// thumb has no room to travel.
int DragTop(int y, int dragOffset, const wxSize& client, int thumbHeight, int count, int visible, int top);
} // namespace SlidingListGeometry
