#pragma once

// Where the sample words of a text clip go, before they are fitted and drawn (SampleText.cpp). Each kind of
// text plans its lines in a file of its own: lists (ListLayout.cpp), soft-key labels (SoftKeyLayout.cpp),
// the month view's day numbers (CalendarLayout.cpp), and titles, clocks and names (TextPlan.cpp).
#include <string>
#include <vector>

#include "ClipData.h"

enum class Align
{
    Left,
    Centre,
    Right,
};

// One line of text: its words ("|"-separated alternatives, the first that fits is drawn) and the cell it
// stands in. A cell of width 0 is the whole width of the clip.
struct TextLine
{
    std::string text;
    int top = 0;
    int left = 0;
    int width = 0;
    Align align = Align::Left;
};

struct TextBlock
{
    std::vector<TextLine> lines;
    int lineHeight = 0;
    bool bold = true;
    bool matchLines = true; // every line at the same size
    // The lines keep the block's size: a word too wide for its cell gives way to another of its alternatives
    // rather than shrink (a bar's labels at the phone's one size).
    bool keepSize = false;
    // The text must fill its clip (a sheet of tight boxes, or a word in a clip of very few rows): a line of
    // its own fills the clip, and the widest of several lines reaches across it.
    bool widest = false;
    // A word a column or two too wide for its clip at the block's size closes its letters up, their ink still
    // a column apart, rather than shrink: a marked word at the size of the message line it stands on.
    bool closeUp = false;
    int pixelDigitRows = 0; // numbers in the phone's own small digits (PixelDigits) of these rows; 0: the face's
};

TextBlock PlanText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix);

// On a sheet of tight boxes, the rows of the lines of the list the text belongs to; 0 for a text of no list
// or on another sheet.
int ListLineRows(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix);

// The rows of one line of text on a screen this wide, when nothing around says otherwise.
int DefaultLineHeight(int screenWidth);

// The words that name the screen or window a text belongs to: the screen word, and the window word after
// it for the variants of a pop-up ("popup_t", "popup_morelist", the window "popup_popup") and for the
// activity menu's small variant ("activity_small").
std::string ScreenOf(const std::vector<std::string>& words);

// The families of the 3.0 and 3.1 phones ("zir_v30_128x160", "zir_v31_176x220", ...).
bool IsZir3Family(const ClipSheet& sheet);

// The 3.0 and 3.1 phones' pop-ups, whose texts are given at uneven rows: their lines keep one pitch from the
// first text to the last where one fits every text, each one-line text's line on it.
bool KeepsOnePitchThroughEveryText(const ClipSheet& sheet, const std::string& screen);

// The families of the 4.0 and 4.1 phones ("zir_v40_176x220", "zir_v41_128x160", ...).
bool IsZir4Family(const ClipSheet& sheet);

// The media list's clip of that part on the 240x320 4.5 sheet and the 4.9 sheets ("v46l_media_line_color",
// "v46l_media_line_color2", "wqvga_media_line_color"): its line and sparks keep clear of the list's words.
bool IsMediaListClip(const std::string& name, const std::string& part);

// The media list's mask clip of that part on the 240x320 4.5 sheet and the 4.9 sheets ("line_color":
// "v46l_media_line_color", "v46l_media_line_color2", "wqvga_media_line_color"), or null on another sheet.
const ClipRow* MediaListRow(const ClipSheet& masks, const std::string& part);

// The band of the media list's highlighted entry (240x320 4.5 and the 4.9 sheets), columns [left, right) and
// rows [top, bottom): from the rule's left end to half a line past the list's widest entry, its bottom on the
// rule that underlines it. Empty (right 0) on another sheet.
struct MediaBand
{
    int left = 0, top = 0, right = 0, bottom = 0;
};
MediaBand MediaHighlightBand(const ClipSheet& masks);

// Whether the screen's highlighted entry shows a detail under its name (a contact's number, news).
bool ShowsDetail(const std::string& screen);

// The 4.5 sheets of the 128x160 and 176x220 screens and of the small 240x320 one: their lists stop each line
// at the window of a sub-list opened over it, a highlighted entry's two lines follow each other, and their
// standby stands on a dark ground.
bool IsSmall45Sheet(const ClipSheet& sheet);

// On the 4.0 and 4.1 phones an entry of the options list in a clip of its own stands on the list's pitch.
bool OneLineOnThePitch(const ClipSheet& sheet, const std::string& screen);

// On the 4.0 and 4.1 phones a sub-list's entries stand at the pitch of its highlight bar: a text of the
// sub-list with room for fewer than two such entries shows one.
bool OneSubListEntry(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix);

// The month view's screen word, in either of the tables' spellings ("calendar", "calender").
bool IsCalendar(const std::string& screen);

// The texts a list is made of: every text of a screen but its titles, soft-key labels, clock and names.
bool IsListText(const std::vector<std::string>& words);
// A text of the month view's day numbers.
bool IsDayText(const std::vector<std::string>& words);
// A text clip of a pixel or two holds no glyph: it is drawn whole and takes no line of its list.
bool HoldsGlyphs(const ClipRow& row);
bool IsSoftKeyText(const std::vector<std::string>& words);
// The selected entry of a list and what marks it: "highlight", or "select" in the message list.
bool IsSelection(const std::vector<std::string>& words);

// The other text clips of the same screen and prefix: they settle line height and spacing.
struct Neighbours
{
    int lineHeight = 0;
    int pitch = 0;
    int top = 0;    // the first line of the screen's texts
    int bottom = 0; // below the last
};
Neighbours FindNeighbours(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                          const std::string& group);

// The row of that prefix and element, or null.
const ClipRow* FindRow(const ClipSheet& sheet, const std::string& prefix, const std::string& element);

// The alternatives of a text, in order.
std::vector<std::string> Alternatives(const std::string& text);

TextBlock ListText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                   const std::string& screen);
TextBlock SoftKeyText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                      const std::vector<std::string>& words);
// The word a marked text of a screen's list stands for: in a message, the first word of the line it marks.
std::string MarkedWord(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix,
                       const std::string& screen);
TextBlock DayNumbers(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix);
// The month view's weekday names over the grid's columns, and the weeks' numbers beside the grid where the clip
// reaches there.
TextBlock WeekdayNames(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix);
