#pragma once

// Every preview screen of a phone model, drawn step by step as the renderer draws it: what each preview
// item is, where it drew, what of it the finished screen still shows and, for a sample text, how its glyphs
// read against what lay under them when they were drawn. The checks of the phone screens stand on it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "PhoneThemes.h"
#include "SampleText.h"
#include "ShapeGrid.h"
#include "theme/Theme.h"

// A pixel's colour.
struct Rgb
{
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;

    bool operator==(const Rgb& other) const
    {
        return red == other.red && green == other.green && blue == other.blue;
    }
    bool operator!=(const Rgb& other) const { return !(*this == other); }
};
// "#rrggbb".
std::string HexOf(const Rgb& colour);
// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double Luminance(const Rgb& colour);
// The contrast ratio of two colours: 1 (the same luminance) to 21 (black and white).
double ContrastRatio(const Rgb& a, const Rgb& b);

// The smallest rectangle around the set pixels of the shape; empty when none is set.
wxRect BoxOf(const ShapeGrid& shape);

// What an item is on its screen, from its clip's element words and its kind.
enum class ItemRole
{
    Text,         // the glyphs of a sample text
    Shadow,       // the shadow or outline of a text or a window
    Highlight,    // the bar or mark of the selected entry
    TitleBar,     // the band behind a title
    SoftKeyBar,   // the band or keys behind the soft-key labels
    PopupWindow,  // a pop-up window's frame, area or shadow over the screen behind it
    CalendarGrid, // the month view's grid, cells and marks
    Decor,        // the phone's own ornament laid from the image sheet (dots, arrows, glass)
    Icon,         // an icon: colourised, an ornament named as one, a desktop icon
    Background,   // the area behind a screen, list or panel
    Picture,      // a picture of the theme laid into its area: wallpaper, image, skin patch
    Other,        // scroll bars, sliders, separators, frames, status bars, lights
};
const char* RoleName(ItemRole role);

// What a sample text is, as the contrast checks tell texts apart.
enum class TextKind
{
    Title,          // a screen's or window's title
    LargeTitle,     // a title, clock or time drawn LARGE_TEXT_ROWS rows high or more
    ListRow,        // an entry of a list, menu or panel
    HighlightedRow, // the selected entry, on its highlight
    Disabled,       // an entry dimmed on purpose: disabled, dimmed, another month's day
    SoftKey,        // a soft-key or button label
    Popup,          // a text of a pop-up window over another screen
    Notes,          // the text of a notes box
    CalendarDay,    // a day number of the month view
    Input,          // the text being typed
    Other,          // clocks, operator names, dates and the like
};
const char* TextKindName(TextKind kind);
// Glyph rows from which a title, clock or time counts as large text.
const int LARGE_TEXT_ROWS = 18;
// The contrast a text of the kind should have against its backdrop: 3:1 for large titles, 2:1 for disabled
// entries, 4.5:1 for every other text.
double WantedContrast(TextKind kind);

// The role of an item of that element type (CTheme::CPreview::ElementType) with these element words
// (ElementWords of SampleText.h); textForm says whether its mask clip holds glyphs.
ItemRole RoleOf(int type, const std::vector<std::string>& words, bool textForm);
// The kind of the sample text of a row of a mask sheet: its element as named in the table, and for a title or
// clock the height of its lines.
TextKind TextKindOf(const ClipSheet& sheet, const ClipRow& row);

// A sample text as drawn: a mask clip whose form is text, drawn by a step that paints its glyphs (not a
// shadow drawn through them).
struct TextTrace
{
    TextKind kind = TextKind::Other;
    ShapeGrid glyphs; // the clip's glyph pixels on the screen
    int glyphCount = 0;
    // Of the text's line that stands out least (its lines: runs of glyph rows), the glyphs right after their
    // step, the glyph pixel of median luminance;
    Rgb ink;
    // under them just before their step, a shadow or outline there read as what it covered, the pixel of median
    // luminance;
    Rgb backdrop;
    double contrast = 1.0; // and between the two
    int glyphsMarked = 0;  // glyph pixels its step changed: none when drawn in its backdrop's colour
    int glyphsShown = 0;   // of those, the pixels no later step changed: none when covered
    // The outline or shadow around the glyphs on the finished screen, where shadows and outlines (the text's
    // own outline among them) make up most of the pixels touching them; and its contrast with the ink.
    std::optional<Rgb> halo;
    double haloContrast = 1.0;
};

// One preview item as its step drew it.
struct ItemTrace
{
    int index = 0;                    // among the screen's items, in draw order
    int type = 0;                     // its element type (CTheme::CPreview::ElementType)
    int property = -1;                // the index of its source property in the theme; -1 for none
    std::string imageTag;             // a picture's: its property's image tag
    std::string builtIn;              // a skin patch's: the name of the picture it shows while the theme has none
    std::string clip;                 // its clip's name
    const ClipSheet* sheet = nullptr; // the program's table that has the clip, and its row; null when none
    const ClipRow* row = nullptr;
    std::string element;            // the clip's name without the sheet's prefix word
    std::vector<std::string> words; // the element's words
    ItemRole role = ItemRole::Other;
    wxRect rect;    // the clip's rectangle on the screen; empty when no sheet has the clip
    // A skin text drawn from one line of its clip: the line (from 1), and rect and the glyphs keep to its rows;
    // 0 for the whole clip.
    int line = 0;
    ShapeGrid mark; // the pixels its step changed
    int marked = 0; // how many
    int shown = 0;  // of those, the pixels no later step changed: what the finished screen shows of it
    std::optional<TextTrace> text; // set for a sample text
};

// One preview screen of one model, traced.
struct ScreenTrace
{
    int model = 0; // the model's index in the phone database
    std::string modelName;
    std::string style;      // the shipped style set the theme wears; empty for none
    int screen = 0;         // the preview screen's index in the theme; -1 for a screen of the caller's own
    std::string screenName; // as the editor names it
    wxImage picture;        // the finished screen
    std::vector<ItemTrace> items;
    // For each pixel of the finished screen, row by row, the index of the item whose step last changed it; -1
    // where none did.
    std::vector<int> shownBy;

    // The item the finished screen shows at the pixel; null where no step changed it or outside the screen.
    const ItemTrace* ShownAt(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= picture.GetWidth() || y >= picture.GetHeight())
            return nullptr;
        const int index = shownBy[static_cast<size_t>(y) * picture.GetWidth() + x];
        return index < 0 ? nullptr : &items[static_cast<size_t>(index)];
    }
};

// The words a sample text's clip holds and where (screen coordinates), of an item drawn from one line of its clip
// that line alone; none for an item that is not a text.
// Laid out on first asking, as the sheets' drawing lays them out: a few milliseconds a clip.
std::vector<SampleLine> SampleLinesOf(const ItemTrace& item);

// Draws one preview screen of the theme (a theme of that model, its sheets current) and traces every item.
ScreenTrace TraceScreen(CTheme& theme, int model, int screen);
// The same for a screen of the caller's own, drawn by the theme's renderer from the model's clips; its index
// is -1 and its name empty.
ScreenTrace TraceScreen(CTheme& theme, int model, const CTheme::CPreviewScreen& screen);
// Every preview screen of the theme.
std::vector<ScreenTrace> TraceScreens(CTheme& theme, int model);
// Calls f for every preview screen of every model of the phone database in the colouring, each model's
// theme made once; models that share sheets come one after another, not in the order of their indices. The
// scheme colouring leaves out the models without a basic editor, which never wear it. Answers the number of
// models.
int ForEachScreenTrace(Colouring colouring, const std::function<void(const ScreenTrace&)>& f);

// Calls f(bare, styled) for every preview screen of one model of each family whose Style page ships style sets
// (OneModelOfEachFamily, ShippedStyles), once for each of those sets: the screen traced without a style and
// wearing the set, both in the colouring. The two traces draw the same items in the same order. Answers the
// number of models.
int ForEachStyledScreenTrace(Colouring colouring,
                             const std::function<void(const ScreenTrace& bare, const ScreenTrace& styled)>& f);

// The item most of the text's glyphs lay on when they were drawn, a text or a shadow aside; null for the
// screen's own ground.
const ItemTrace* BackdropOf(const ScreenTrace& screen, const ItemTrace& text);

// Whether the item's clip rectangle is the published one rather than ours to lay.
bool RectangleGiven(const ItemTrace& item);

// The model's line for messages: "19 Name, screen 3 Menu, item 12 menu_title_text"; a screen that wears a style
// names it after the model ("19 Name in pallin_tech, screen 3 ...").
std::string Where(const ScreenTrace& screen, const ItemTrace& item);
