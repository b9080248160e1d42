/*
 * Draws sample content on the decor of phone screens: envelopes and messages in a list, an event's
 * bell and keys, application icons, menu entries, soft-key labels and a pop-up's text. The work
 * comes in two passes that pick the screen by the element's words and the sheet's family:
 * DrawScreenShapes paints on a canvas, DrawScreenWords sets glyph pixels in an image. Each pass
 * works out its positions afresh from the mask rows of the same screen, so both need the same row
 * and masks to line up. Positions are screen coordinates, and SetScreenWords subtracts the row's
 * origin to reach the picture's pixels.
 */
#include "ScreenDecor.h"

#include <algorithm>
#include <cmath>

#include <wx/brush.h>

#include "AppGrid.h"
#include "Glyphs.h"
#include "S60Decor.h"
#include "SampleText.h"
#include "TextPlan.h"
#include "TextRaster.h"

using namespace Palette;

namespace
{
// The family's mask rows on the row's screen whose words satisfy `match`.
template <typename Match>
std::vector<const ClipRow*> ScreenMasks(const ClipSheet* masks, const ClipRow& row, Match match)
{
    // The pointers lead into masks->rows, so they hold only while the sheet lives and its rows
    // stay in place. They keep the sheet's order, which decides what front() gives the callers.
    std::vector<const ClipRow*> found;
    // Without a sheet nothing is found, and TwoRowLayout then falls back on the row's own
    // rectangle.
    if (!masks)
        return found;
    // A screen is told by its size alone, so masks of other screens of that size also reach
    // `match`, which has to sort them out by their words.
    for (const ClipRow& mask : masks->rows)
        if (mask.screenWidth == row.screenWidth && mask.screenHeight == row.screenHeight &&
            match(ElementWords(mask.Element(masks->PrefixOf(mask)))))
            found.push_back(&mask);
    return found;
}

struct Span
{
    int top = 0;
    int bottom = 0;
};

// --- The two-line entries of a list below a two-row title.

struct Entry
{
    const char* name;
    const char* message;
};

// TwoRowWords goes round this table by modulo: a ninth entry on a tall screen shows Anna again.
const Entry g_entries[] = {{"Anna", "Lunch at one?"},   {"Tom", "On my way"},   {"Mia", "Photos from Sunday"},
                           {"Ben", "Call me back"},     {"Eva", "Thanks!"},     {"Hugo", "See you at eight"},
                           {"Ida", "Running late"},     {"Jon", "Happy birthday!"}};

struct ListLayout
{
    int left = 0;
    // One past the last column an entry may use.
    int right = 0;
    int line = 0; // the rows of one line of words
    // From one entry's first row to the next one's.
    int pitch = 0;
    std::vector<int> tops; // each entry's first row
    int highlighted = -1;  // the entry on the screen's highlight, light on it
};

// Starts from the row's whole rectangle, cuts it down by the title, scroll bar and soft-key masks,
// then fills it with whole entries. Both TwoRowShapes and TwoRowWords call it, which keeps each
// envelope beside its words.
ListLayout TwoRowLayout(const ClipRow& row, const ClipSheet* masks)
{
    ListLayout layout;
    layout.line = DefaultLineHeight(row.screenWidth);
    // Two lines of words and some air: a line of 10 rows gives 20 + 5 = 25, a line of 6 gives 12 +
    // 4 = 16.
    layout.pitch = 2 * layout.line + std::max(4, layout.line / 2);
    int top = row.y, bottom = row.y + row.height;
    layout.left = row.x;
    layout.right = row.x + row.width;
    // below the title and its band, above the soft keys, left of the scroll bar
    for (const ClipRow* mask : ScreenMasks(masks, row,
                                           [](const auto& w) { return w.front() == "rowtitle"; }))
    {
        const auto words = ElementWords(mask->Element(masks->PrefixOf(*mask)));
        // Each mask counts only on its expected side of the screen: a title ending in the upper
        // half, a scroll bar in the right half of the row, soft keys in the lower half. One placed
        // elsewhere would squeeze the list to nothing.
        if (HasWord(words, "title") && mask->y + mask->height < row.screenHeight / 2)
            top = std::max(top, mask->y + mask->height + 2);
        else if (HasWord(words, "scrollbar") && mask->x > row.x + row.width / 2)
            layout.right = std::min(layout.right, mask->x - 2);
        else if (HasWord(words, "softkey") && mask->y > row.screenHeight / 2)
            bottom = std::min(bottom, mask->y - 1);
    }
    // a highlighted entry: one entry stands in its band
    const auto highlights = ScreenMasks(masks, row,
                                        [](const auto& w)
                                        { return w.front() == "rowtitle" && w.back() == "highlight"; });
    int first = top;
    // Only the first highlight is used, and only if two lines and two spare rows fit in it (22
    // rows for lines of 10). A lower band leaves the default pitch.
    if (!highlights.empty() && highlights.front()->height >= 2 * layout.line + 2)
    {
        const ClipRow& band = *highlights.front();
        layout.pitch = band.height;
        // Steps up from the band in whole entries, so that one entry lands exactly on it. With top
        // 40 and a band at 100, 28 high, 60 / 28 gives 2 steps and the first entry stands at 44,
        // then 72, then 100. A band above `top` becomes the first entry itself.
        first = band.y - std::max(0, (band.y - top) / layout.pitch) * layout.pitch;
        layout.left = std::max(layout.left, band.x);
        layout.right = std::max(layout.right, band.x + band.width);
    }
    // An entry that would be cut off at the bottom is left out; a low area may hold none. The
    // pitch must be above zero for the loop to end.
    for (int y = first; y + layout.pitch <= bottom; y += layout.pitch)
    {
        // The size before the push is the index this entry is about to get.
        if (!highlights.empty() && y == highlights.front()->y)
            layout.highlighted = static_cast<int>(layout.tops.size());
        layout.tops.push_back(y);
    }
    return layout;
}

// A closed envelope, the mark of a message.
void Envelope(wxGraphicsContext& gc, double x, double y, double w, double h)
{
    wxGraphicsPath path = gc.CreatePath();
    // The half-pixel offsets put the one-pixel pen on pixel centres, which keeps the outline
    // sharp.
    path.AddRectangle(x + 0.5, y + 0.5, w - 1, h - 1);
    // The flap: two strokes from the upper corners that meet 60% of the way down.
    path.MoveToPoint(x + 0.5, y + 0.5);
    path.AddLineToPoint(x + w / 2, y + h * 0.6);
    path.AddLineToPoint(x + w - 0.5, y + 0.5);
    gc.SetBrush(gc.CreateBrush(wxBrush(WithAlpha(*wxWHITE, 235))));
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(Named("ink"), 1.0)));
    gc.DrawPath(path);
}

// Shared by the shapes and the words, since the words start where the icon ends. A line of 10 rows
// gives 13 pixels.
int IconWidth(const ListLayout& layout)
{
    return static_cast<int>(std::lround(layout.line * 1.3));
}

void TwoRowShapes(Canvas& canvas, const ClipRow& row, const ClipSheet* masks)
{
    const ListLayout layout = TwoRowLayout(row, masks);
    const double w = IconWidth(layout), h = std::round(w * 0.7);
    for (size_t i = 0; i < layout.tops.size(); ++i)
    {
        const int top = layout.tops[i];
        // The envelope is centred in the entry's height, three pixels in from the left;
        // TwoRowWords counts on the same three pixels.
        Envelope(canvas.Gc(), layout.left + 3, top + (layout.pitch - h) / 2, w, h);
        // A rule parts two entries, so the last one has none below it. The half pixel centres it
        // on the entry's last row of pixels.
        if (i + 1 < layout.tops.size())
            canvas.Line(layout.left + 2, top + layout.pitch - 0.5, layout.right - 2, top + layout.pitch - 0.5,
                        WithAlpha(Named("slate"), 90));
    }
}

void TwoRowWords(wxImage& picture, const ClipRow& row, const ClipSheet* masks)
{
    const ListLayout layout = TwoRowLayout(row, masks);
    // Past the envelope and a small gap: with lines of 10 rows the words start 3 + 13 + 3 = 19
    // pixels from the left.
    const int x = layout.left + 3 + IconWidth(layout) + std::max(3, layout.line / 3);
    // Half of what the two lines leave free, rounded down: a pitch of 25 with lines of 10 gives 2
    // rows above the name.
    const int gap = (layout.pitch - 2 * layout.line) / 2;
    // the 4.0 and 4.1 phones' smallest lines set the message in the bold face, whose S keeps its round
    // corners (the regular face's read "5unday")
    const bool boldMessage = masks && IsZir4Family(*masks) && layout.line <= 10;
    for (size_t i = 0; i < layout.tops.size(); ++i)
    {
        const Entry& entry = g_entries[i % std::size(g_entries)];
        const int top = layout.tops[i] + gap;
        const bool on = static_cast<int>(i) == layout.highlighted;
        SetScreenWords(picture, row, entry.name, x, top, layout.line, true, on ? *wxWHITE : Named("ink"),
                 layout.right - 2);
        // The message follows one line below the name, drawn one row lower in height, so the name
        // stays the larger of the two.
        SetScreenWords(picture, row, entry.message, x, top + layout.line, layout.line - 1, boldMessage,
                 on ? wxColour(230, 235, 240) : Named("slate"), layout.right - 2);
    }
}

// --- The card of a calendar event: its bell above the event's words, its two keys below them.

struct EventLayout
{
    wxRect text;   // the event's words (a text clip of the screen)
    wxRect bell;   // the reminder's mark
    wxRect keys;   // the two keys side by side, or one above the other
    bool stacked = false;
    // Set once a text clip of the event is found; until then the rectangles are empty and must not
    // be drawn.
    bool found = false;
};

// Places everything around the event's words: the bell between the status rows and the words, the
// keys below them or, where the height runs out, to their right.
EventLayout EventCard(const ClipRow& row, const ClipSheet* masks)
{
    EventLayout card;
    for (const ClipRow* text : ScreenMasks(masks, row,
                                           [](const auto& w)
                                           { return w.front() == "events" && IsTextElement(w); }))
    {
        // the words' lines, not the whole clip
        int bottom = text->y;
        for (const SampleLine& line : SampleLines(*masks, *text, masks->PrefixOf(*text)))
            bottom = std::max(bottom, line.top + line.height);
        // If several text clips match, the last one in the sheet sets the card.
        card.text = wxRect(text->x, text->y, text->width, bottom - text->y);
        card.found = true;
    }
    if (!card.found)
        return card;
    // A twelfth of the screen, held between 12 and 26 rows, is kept free at the top, or more if
    // the row itself starts lower.
    const int status = std::max(row.y, std::clamp(row.screenHeight / 12, 12, 26));
    const int cx = card.text.x + card.text.width / 2;
    // The bell's square is limited by the room above the words and a quarter of the screen each
    // way. On 240x320 with words at 110 and the row at 0: min(110 - 26 - 8, 60, 80) = 60. Words
    // near the top can make it negative; EventShapes then leaves the bell out.
    const int side = std::min({card.text.y - status - 8, row.screenWidth / 4, row.screenHeight / 4});
    card.bell = wxRect(cx - side / 2, status + (card.text.y - status - side) / 2, side, side);
    const int keysTop = card.text.y + card.text.height + 8;
    const int keyHeight = std::max(16, row.screenHeight / 12);
    if (keysTop + keyHeight + 4 <= row.y + row.height)
    {
        const int width = std::min(row.x + row.width - card.text.x, std::max(card.text.width, row.screenWidth / 2));
        // Centred on the words but kept inside the row. The clamp needs a width no greater than
        // the row's, which holds while the words do not start left of the row.
        card.keys = wxRect(std::clamp(cx - width / 2, row.x, row.x + row.width - width), keysTop, width, keyHeight);
        return card;
    }
    // a turned screen: the keys stand one above the other right of the words
    const int left = card.text.x + card.text.width + 12;
    const int width = std::min(row.x + row.width - left - 8, row.screenWidth / 4);
    // The lower key ends level with the last line of words; the 6 is the gap between the keys,
    // which EventShapes takes out again.
    card.keys = wxRect(left, card.text.y + card.text.height - 2 * keyHeight - 6, width, 2 * keyHeight + 6);
    card.stacked = true;
    return card;
}

void EventShapes(Canvas& canvas, const ClipRow& row, const ClipSheet* masks)
{
    const EventLayout card = EventCard(row, masks);
    if (!card.found)
        return;
    if (card.bell.height >= 12)
    {
        const wxRect& b = card.bell;
        canvas.RoundRect(b.x, b.y, b.width, b.height, b.width * 0.22, Lighter(Named("amber"), 0.25),
                         Darker(Named("amber"), 0.1), Darker(Named("amber"), 0.3));
        const double inner = b.width * 0.64;
        DrawGlyph(canvas.Gc(), "clock", b.x + (b.width - inner) / 2, b.y + (b.height - inner) / 2, inner, *wxWHITE,
                  false);
    }
    if (card.keys.height >= 10)
    {
        const wxRect& k = card.keys;
        // Side by side, the 6-pixel gap comes off the width: 120 gives two keys of 57, the second
        // 63 to the right of the first.
        const double w = card.stacked ? k.width : (k.width - 6) / 2.0;
        const double h = card.stacked ? (k.height - 6) / 2.0 : k.height;
        const char* glyphs[] = {"hourglass", "close"};
        for (int i = 0; i < 2; ++i)
        {
            const double x = card.stacked ? k.x : k.x + i * (w + 6), y = card.stacked ? k.y + i * (h + 6) : k.y;
            canvas.RoundRect(x, y, w, h, h * 0.3, WithAlpha(Named("mist"), 230), WithAlpha(Named("teallight"), 230),
                             Named("teal"));
            // At least three pixels stay free above and below the glyph, which grows no larger
            // than 16.
            const double g = std::min(h - 6.0, 16.0);
            DrawGlyph(canvas.Gc(), glyphs[i], x + (w - g) / 2, y + (h - g) / 2, g, Named("tealdark"), false);
        }
    }
}
// --- The older Kelto 208x320 screens: the application picker's icons, the open menu's entries, the dialog's
// keys and the soft-key labels on the bar along the bottom.

void AppIcon(Canvas& canvas, const AppCell& cell, int index)
{
    static const char* const tones[] = {"teal", "green", "amber", "violet", "red", "slate"};
    const double side = cell.iconSide, x = cell.left + (cell.width - side) / 2.0, y = cell.iconTop;
    // The tones repeat after six icons, so the index may run past the table but must not be
    // negative.
    const wxColour tone = Named(tones[index % 6]);
    canvas.RoundRect(x, y, side, side, side * 0.22, Lighter(tone, 0.25), Darker(tone, 0.1), Darker(tone, 0.3));
    const double inner = side * 0.64;
    DrawGlyph(canvas.Gc(), cell.glyph, x + (side - inner) / 2, y + (side - inner) / 2, inner, *wxWHITE, false);
}

// Finds a mask by its exact element name, the first in the sheet's order, or null if there is none
// or no sheet. The KV10 pop-up uses it too.
const ClipRow* KeltoMask(const ClipSheet* masks, const ClipRow& row, const std::string& element)
{
    for (const ClipRow* mask :
         ScreenMasks(masks, row, [](const auto&) { return true; }))
        if (mask->Element(masks->PrefixOf(*mask)) == element)
            return mask;
    return nullptr;
}

// The open menu's entries, the first on the menu's highlight.
const char* const g_menu[] = {"Open", "Call", "Delete"};

// `masks` must not be null, as the picker's grid dereferences it; IsKelto208Screen has made sure
// of that. The "messaging" screen gets no shapes, only its soft-key labels from Kelto208Words.
void Kelto208Shapes(Canvas& canvas, const ClipRow& row, const std::string& screen, const ClipSheet* masks)
{
    if (screen == "appickerscreen")
    {
        const auto cells = Kelto208Grid(*masks, row);
        for (size_t i = 0; i < cells.size(); ++i)
            AppIcon(canvas, cells[i], static_cast<int>(i));
    }
    // the open menu stands out from the list behind it by its frame
    if (screen == "menuscreen")
        if (const ClipRow* menu = KeltoMask(masks, row, "menuscreen_darkcolor_menu_background"))
            canvas.RoundRect(menu->x - 1, menu->y - 1, menu->width + 2, menu->height + 2, 2, wxTransparentColour,
                             wxTransparentColour, Named("slate"), 2);
    if (screen == "dialogbox")
        if (const ClipRow* keys = KeltoMask(masks, row, "dialogbox_lightcolor_buttontext"))
            for (int i = 0; i < 2; ++i)
            {
                // Each key takes half of the label clip less 8 pixels: a clip 200 wide gives keys
                // at 4 to 96 and 104 to 196.
                const double w = keys->width / 2.0 - 8, x = keys->x + i * keys->width / 2.0 + 4;
                canvas.RoundRect(x, keys->y - 4, w, keys->height + 8, 5, wxTransparentColour, wxTransparentColour,
                                 Named("slate"), 1.5);
            }
}

void Kelto208Words(wxImage& picture, const ClipRow& row, const std::string& screen, const ClipSheet* masks)
{
    // The highlight bar gives the first entry's place and the step to the next. Entries stop at
    // the menu's lower edge: with a bar at 200, 24 high, and a menu ending at 260, the third would
    // end at 272 and is left out.
    if (screen == "menuscreen")
        if (const ClipRow* bar = KeltoMask(masks, row, "menuscreen_darkcolor_background"))
            if (const ClipRow* menu = KeltoMask(masks, row, "menuscreen_darkcolor_menu_background"))
                for (int i = 0; i < 3 && bar->y + (i + 1) * bar->height <= menu->y + menu->height; ++i)
                    SetScreenWords(picture, row, g_menu[i], bar->x + 6, bar->y + i * bar->height + 4, bar->height - 8,
                             false, i == 0 ? *wxWHITE : Named("ink"), bar->x + bar->width - 4);
    // the soft keys' labels on the bar along the bottom
    if (const ClipRow* bar = KeltoMask(masks, row, "lower"))
    {
        const int rows = bar->height - 7, top = bar->y + 4;
        SetScreenWords(picture, row, "Options", bar->x + 6, top, rows, true, *wxWHITE, bar->x + bar->width / 2);
        // Rasterised once beforehand just for its width, so that the label can end 6 pixels before
        // the bar does. Height and weight must match those of the call below.
        const ShapeGrid back = RasterLine("Back", rows, true);
        SetScreenWords(picture, row, "Back", bar->x + bar->width - 6 - back.Width(), top, rows, true, *wxWHITE,
                 bar->x + bar->width);
    }
}

// --- The KV10 pop-up: what the pop-up says above its progress bar, on the pop-up's background.

bool IsKv10Popup(const ClipSheet* masks, const std::vector<std::string>& words)
{
    return masks && masks->Family() == "kv_v10_128x160" && words.front() == "popup";
}

// A pale plate under the pop-up's words, its corners cut: a theme may give the pop-up a dark colour, on
// which the dark words would not read.
void WordsPlate(wxImage& picture, const ClipRow& row, int left, int top, int right, int bottom)
{
    // `right` and `bottom` are exclusive, and the plate replaces the colours under it, so it has
    // to be laid before the words.
    const wxColour plate(246, 246, 240);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
        {
            const bool corner = (x == left || x == right - 1) && (y == top || y == bottom - 1);
            const int px = x - row.x, py = y - row.y;
            if (corner || px < 0 || py < 0 || px >= picture.GetWidth() || py >= picture.GetHeight())
                continue;
            picture.SetRGB(px, py, plate.Red(), plate.Green(), plate.Blue());
            picture.SetAlpha(px, py, 240);
        }
}

void Kv10PopupWords(wxImage& picture, const ClipRow& row, const ClipSheet* masks)
{
    // Without the pop-up's background mask there is nothing to place the words by, and the picture
    // stays as it is.
    const ClipRow* window = KeltoMask(masks, row, "popup_bg");
    if (!window)
        return;
    const int left = window->x + 6, right = window->x + window->width - 6;
    // The plate's 38 rows hold both lines, at 8 to 20 and 26 to 38, with 4 rows to spare above and
    // below, enough for the glyphs' one-pixel halo.
    WordsPlate(picture, row, left - 3, window->y + 4, right + 3, window->y + 42);
    SetScreenWords(picture, row, "Copying files", left, window->y + 8, 12, true, Named("ink"), right);
    SetScreenWords(picture, row, "Please wait", left, window->y + 26, 12, false, Named("ink"), right);
}

bool IsKelto208Screen(const ClipSheet* masks, const std::string& screen)
{
    return masks && IsKelto208(*masks) &&
           (screen == "appickerscreen" || screen == "menuscreen" || screen == "dialogbox" ||
            screen == "messaging");
}
} // namespace

// Draws one line of words with its top left at (x, y), ending by `right`, in screen coordinates.
// `text` is a copy because it is shortened here. The picture needs an alpha channel, which is both
// read and written.
void SetScreenWords(wxImage& picture, const ClipRow& row, std::string text, int x, int y, int rows, bool bold,
              const wxColour& colour, int right)
{
    // Picks the halo's colour: black around light words, white around dark ones.
    const bool light = colour.GetLuminance() > 0.5;
    ShapeGrid glyphs = RasterLine(text, rows, bold);
    // Drops whole words from the end until the line fits: "Photos from Sunday" becomes "Photos
    // from", then "Photos".
    while (glyphs.Width() > right - x && text.find(' ') != std::string::npos)
    {
        text = text.substr(0, text.rfind(' '));
        glyphs = RasterLine(text, rows, bold);
    }
    // A single word that is still too wide is not drawn at all, rather than cut through a letter.
    if (glyphs.Width() > right - x)
        return;
    const auto put = [&](int sx, int sy, const wxColour& c, int alpha)
    {
        const int px = sx - row.x, py = sy - row.y;
        // Pixels outside the picture are skipped, so a line may run over its edge.
        if (px < 0 || py < 0 || px >= picture.GetWidth() || py >= picture.GetHeight())
            return;
        picture.SetRGB(px, py, c.Red(), c.Green(), c.Blue());
        // Opacity is only ever raised: a halo of 150 on the pop-up's plate of 240 leaves 240,
        // though it takes over the colour.
        picture.SetAlpha(px, py, static_cast<unsigned char>(std::max<int>(alpha, picture.GetAlpha(px, py))));
    };
    // a light halo around the glyphs, as around the screens' icons
    for (int gy = -1; gy <= glyphs.Height(); ++gy)
        for (int gx = -1; gx <= glyphs.Width(); ++gx)
        {
            // An empty cell touching a glyph cell, diagonals included, belongs to the halo. The
            // loops start one cell outside the grid and look one further, so At must answer
            // "empty" there.
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near = near || glyphs.At(gx + dx, gy + dy);
            if (near && !glyphs.At(gx, gy))
                put(x + gx, y + gy, light ? *wxBLACK : *wxWHITE, 150);
        }
    for (int gy = 0; gy < glyphs.Height(); ++gy)
        for (int gx = 0; gx < glyphs.Width(); ++gx)
            if (glyphs.At(gx, gy))
                put(x + gx, y + gy, colour, 255);
}

// Returns whether the row was dealt with here, which is not the same as whether something was
// painted. `words` must not be empty, as its first and last words are read unchecked.
bool DrawScreenShapes(Canvas& canvas, const ClipRow& row, const std::vector<std::string>& words,
                      const ClipSheet* masks)
{
    if (masks && IsS60(*masks))
        return S60Shapes(canvas, row, row.Element(masks->PrefixOf(row)), *masks);
    // Past S60, only decor rows go on: "decor" as the last word, or "landscape" last with "decor"
    // somewhere among three or more words.
    if (words.back() != "decor" && !(words.size() > 2 && words.back() == "landscape" && HasWord(words, "decor")))
        return false;
    // The family checks come before the plain screen names. The KV10 pop-up counts as handled
    // without a shape, since its plate and words are set in DrawScreenWords.
    if (IsKelto208Screen(masks, words.front()))
        Kelto208Shapes(canvas, row, words.front(), masks);
    else if (IsKv10Popup(masks, words))
        return true;
    else if (words.front() == "rowtitle")
        TwoRowShapes(canvas, row, masks);
    else if (words.front() == "events")
        EventShapes(canvas, row, masks);
    else
        return false;
    return true;
}

// The counterpart of DrawScreenShapes for words, which need exact pixels and so go straight into
// the image. Event cards have no branch here: only their bell and keys are drawn in this code.
void DrawScreenWords(wxImage& picture, const ClipRow& row, const std::vector<std::string>& words,
                     const ClipSheet* masks)
{
    if (masks && IsS60(*masks))
        S60Words(picture, row, row.Element(masks->PrefixOf(row)));
    if (IsKelto208Screen(masks, words.front()))
        Kelto208Words(picture, row, words.front(), masks);
    else if (IsKv10Popup(masks, words))
        Kv10PopupWords(picture, row, masks);
    else if (words.front() == "rowtitle" && words.back() == "decor")
        TwoRowWords(picture, row, masks);
}
