#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ClipData.h"
#include "SampleText.h"
#include "ShapeGrid.h"

// What a mask clip's element words make of its rectangle.
enum class MaskForm
{
    Text,          // the glyphs of sample words
    Outline,       // a one-pixel ring around its partner's shape
    Shadow,        // its partner's shape moved down and to the right
    Frame,         // a one-pixel border of the rectangle
    Area,          // the whole rectangle
    RoundedArea,   // the rectangle with rounded corners: highlights, keys, sliders, marks
    Tab,           // the rectangle with its top corners rounded
    TabRow,        // several tabs side by side: the tabs that are not selected
    Bubbles,       // filled and hollow circles
    Marks,         // a small mark at the end of each list line it spans: the meeting marks of a message list
    DayMarks,      // a short bar under each day of the month view it spans: the month's meeting marks
    Staples,       // the filled steps of a volume scale, rising to the right
    StaplesShadow, // the shadow of the outlines of all steps of a volume scale
    BevelHigh,     // the light edges of a mark: its top row and left column
    BevelLow,      // the dark edges of a mark: its bottom row and right column
    Separators,    // one-pixel lines across the rectangle: its top and bottom rows
};

// `titleHasText`: the element "..._title" has a sibling "..._title_text" (then it is the title band, else
// the title's own glyphs).
MaskForm ClassifyMask(const std::vector<std::string>& words, bool titleHasText);

// Draws the shapes of a mask sheet's clips. Outlines and shadows are made from the shape of their partners:
// the clips that a link of the sheet (links.tsv) ties them to, else the clip of the same prefix that they
// surround or follow ("popup_title_text_shadow" follows "popup_title_text", "standby_time_outline"
// surrounds "standby_time" or "standby_time_text", "popup_popup_shadow" follows the window
// "popup_popup_frame"). A linked shadow is its partners moved one pixel right and down, less the partners.
// On a sheet with tight boxes every text reaches all four edges of its clip (TightText.h).
class MaskSheetArt
{
public:
    // `images`: the family's image sheet, whose desktop icons the desktop's bubbles keep clear of; null for
    // none.
    explicit MaskSheetArt(const ClipSheet& sheet, const ClipSheet* images = nullptr);

    // The shape of one of the sheet's rows, in screen coordinates. Throws std::runtime_error naming the
    // row when an outline or shadow has no partner.
    const ShapeGrid& Shape(const ClipRow& row);
    MaskForm Form(const ClipRow& row) const;

private:
    ShapeGrid Draw(const ClipRow& row);
    // The Kelto 208x320 phones' shapes in the areas of their standby and screensaver: the flip-closed
    // standby keeps the strip of its soft-key label out of its background (the screen stays dark there, a bar
    // under the label as on the phone's other screens), and the screensaver's colour shows the time, its
    // digits cut out.
    void CutKeltoStandbyShapes(ShapeGrid& grid, const ClipRow& row) const;
    void CutMonthViewWords(ShapeGrid& grid, const ClipRow& row) const;
    // A tab screen's title band whose top row is its tabs' top row leaves out the pixels the tabs' rounded
    // corners leave out: what lies above the band shows there, not the band's colour.
    void CutTabCorners(ShapeGrid& grid, const ClipRow& row);
    ShapeGrid DrawOutline(const ClipRow& row);
    // The steps whose shadow a staples shadow holds, where the sheet draws them so; else null.
    const ClipRow* ScaleOfTheSheet(const ClipRow& row) const;
    ShapeGrid DrawShadow(const ClipRow& row);
    // The slider whose rows a progress bar's fill keeps to, where the sheet draws it so; else null.
    const ClipRow* SliderOfTheFill(const ClipRow& row) const;
    // The rows of a list's scroll track inside the frame of its list, where the track's clip runs on below
    // the frame's foot; 0 for a track that ends within its frame, or that has none.
    int TrackRowsInsideItsFrame(const ClipRow& row) const;
    // A month view's title band that keeps to the rows of the screen's other title band: 0 where it fills its
    // clip.
    int MonthTitleBandRows(const ClipRow& row) const;
    // On the 4.0 phones and the 4.1 240x320 one the filled steps of a volume scale stand on the steps its
    // larger shadow outlines: that shadow's clip, else null.
    const ClipRow* StepsShadow(const ClipRow& row) const;
    // The light (top and left) or dark (bottom and right) edges of the marks of a month view's
    // meeting mark, the clip the bevel's name continues; false when it is no such bevel.
    bool DrawDayMarkBevel(const ClipRow& row, ShapeGrid& grid);
    const ClipRow* Find(const std::string& prefix, const std::string& element) const;
    // The partners a link ties the row to, else the one partner its name gives.
    std::vector<const ClipRow*> Partners(const ClipRow& row) const;
    const ClipLink* LinkOf(const ClipRow& row) const;
    bool HasOutlinePartner(const ClipRow& row) const;
    // The lines of the list of the row's screen that share its columns.
    std::vector<SampleLine> ListLines(const ClipRow& row) const;
    // The lines of the texts of the row's screen, where bubbles keep away from.
    std::vector<SampleLine> TextsOfScreen(const ClipRow& row) const;

    const ClipSheet& m_sheet;
    const ClipSheet* m_images;
    std::map<const ClipRow*, ShapeGrid> m_shapes;
    std::set<const ClipRow*> m_drawing; // rows whose partners are being drawn
};
