// What a preview item is and what kind of text a sample text is, told from its clip's element words.
#include <algorithm>
#include <initializer_list>

#include "AppGrid.h"
#include "ScreenAnalysis.h"
#include "TextPlan.h"
#include "theme/PreviewElements.h"

using E = CTheme::CPreview;

namespace
{
// One word that passes HasWord is enough; an empty list gives false.
bool AnyWord(const std::vector<std::string>& words, std::initializer_list<const char*> any)
{
    return std::any_of(any.begin(), any.end(), [&](const char* word) { return HasWord(words, word); });
}

// The same through HasStem, for element words that carry more than the bare stem.
bool AnyStem(const std::vector<std::string>& words, std::initializer_list<const char*> any)
{
    return std::any_of(any.begin(), any.end(), [&](const char* stem) { return HasStem(words, stem); });
}

// A plain, case-sensitive search of the unsplit text, so a part is also found inside a longer
// word: "dimmed" in "undimmed".
bool Contains(const std::string& text, std::initializer_list<const char*> any)
{
    return std::any_of(any.begin(), any.end(),
                       [&](const char* part) { return text.find(part) != std::string::npos; });
}

// A window over the screen behind it: the pop-up screens' windows, a pop-up over another screen
// ("input1_popup"), the sub-list an entry opens ("expandmorelist_expand"), a start menu and an info note.
bool InWindow(const std::vector<std::string>& words)
{
    // The words must not be empty, since both front() and begin() + 1 need a first one. "popup"
    // counts in any place, the other words only after the first: an element that begins with
    // "start" is no window on that account.
    return words.front() == "popup" || std::any_of(words.begin() + 1, words.end(),
                                                   [](const std::string& w)
                                                   {
                                                       return w == "popup" || w == "spellpopup" ||
                                                              w == "subpopup" || w == "expand" ||
                                                              w == "start" || w == "infoprint";
                                                   });
}

bool IsSelected(const std::vector<std::string>& words)
{
    return IsSelection(words) ||
           AnyWord(words, {"highlighted", "selected", "activated", "gridhighlight", "rowhighlight",
                           "listboxhighlight", "datehighlight", "todayhighlight", "musichighlight",
                           "progresshighlight", "highlightpressed", "seltab", "listhighlighted"});
}

// Answers 0 when there are no lines, so a clip without any never counts as large.
int TallestLine(const std::vector<SampleLine>& lines)
{
    int rows = 0;
    for (const SampleLine& line : lines)
        rows = std::max(rows, line.rows);
    return rows;
}
} // namespace

const char* RoleName(ItemRole role)
{
    switch (role)
    {
    case ItemRole::Text:
        return "text";
    case ItemRole::Shadow:
        return "shadow";
    case ItemRole::Highlight:
        return "highlight";
    case ItemRole::TitleBar:
        return "title bar";
    case ItemRole::SoftKeyBar:
        return "soft-key bar";
    case ItemRole::PopupWindow:
        return "pop-up window";
    case ItemRole::CalendarGrid:
        return "calendar grid";
    case ItemRole::Decor:
        return "decor";
    case ItemRole::Icon:
        return "icon";
    case ItemRole::Background:
        return "background";
    case ItemRole::Picture:
        return "picture";
    case ItemRole::Other:
        // Leaves the switch for the shared return below, which also answers for a value outside
        // the enumeration.
        break;
    }
    return "other";
}

const char* TextKindName(TextKind kind)
{
    switch (kind)
    {
    case TextKind::Title:
        return "title";
    case TextKind::LargeTitle:
        return "large title";
    case TextKind::ListRow:
        return "list row";
    case TextKind::HighlightedRow:
        return "highlighted row";
    case TextKind::Disabled:
        return "disabled";
    case TextKind::SoftKey:
        return "soft key";
    case TextKind::Popup:
        return "pop-up";
    case TextKind::Notes:
        return "notes";
    case TextKind::CalendarDay:
        return "calendar day";
    case TextKind::Input:
        return "input";
    case TextKind::Other:
        break;
    }
    return "other";
}

double WantedContrast(TextKind kind)
{
    if (kind == TextKind::LargeTitle)
        return 3.0;
    // A title 17 rows high is a plain Title and wants 4.5; at 18 rows it is a LargeTitle and 3.0
    // will do.
    return kind == TextKind::Disabled ? 2.0 : 4.5;
}

// The first test that matches decides, so the order of the tests is part of the result: moving one
// changes the role of items that fit several.
ItemRole RoleOf(int type, const std::vector<std::string>& words, bool textForm)
{
    // a shadow step draws its colour through the text's glyphs, moved
    if (textForm)
        return type == E::ELEMENT_BLEND_SHADOW || type == E::ELEMENT_SYMBIAN_OUTLINE ? ItemRole::Shadow
                                                                                     : ItemRole::Text;
    // The tests below read back() and front(), which need at least one word.
    if (words.empty())
        return ItemRole::Other;
    const bool icon = AnyStem(words, {"icon", "icons", "gfx"});
    // Stands before the icon tests, so that an icon's shadow is a Shadow. "outline" counts as the
    // last word only, the shadow stem in any place.
    if (words.back() == "outline" || HasStem(words, "shadow"))
        return ItemRole::Shadow;
    // An ornament ends here as Icon or Decor, even if its words would also fit a highlight or a
    // bar below.
    if (type == E::ELEMENT_DECOR)
        return icon ? ItemRole::Icon : ItemRole::Decor;
    if (type == E::ELEMENT_COLORIZED_ICON || icon)
        return ItemRole::Icon;
    // Ahead of the bars: the mark of a selected soft key or title is a Highlight.
    if (IsSelected(words))
        return ItemRole::Highlight;
    if (IsSoftKeyText(words) || AnyWord(words, {"softkey", "sk", "softkeyframes", "buttonbar"}))
        return ItemRole::SoftKeyBar;
    if (AnyWord(words, {"title", "titlebar", "toolbar"}))
        return ItemRole::TitleBar;
    // Worked out once for the three decisions that follow, where it holds back the window and
    // calendar roles.
    const bool background =
        AnyStem(words, {"background", "bg", "wallpaper", "screensaver", "upper", "lower"});
    // A background of just two words, such as "popup" and "bg", is left to be a Background. With a
    // third word, or with "popup" after another first word, it belongs to the window.
    if (InWindow(words) && (!background || words.front() != "popup" || words.size() > 2))
        return ItemRole::PopupWindow;
    if (IsCalendar(words.front()) && !background)
        return ItemRole::CalendarGrid;
    if (background)
        return ItemRole::Background;
    // A range test: it relies on the order of the element types, and a type inserted between these
    // two would become a Picture as well.
    if (type >= E::ELEMENT_IMAGE && type <= E::ELEMENT_PATCH)
        return ItemRole::Picture;
    // For ornaments known by their words alone; those of the decor type have returned above.
    if (HasStem(words, "decor"))
        return ItemRole::Decor;
    return ItemRole::Other;
}

// As in RoleOf, the first match decides, from the most telling state of a text down to its place
// on the screen.
TextKind TextKindOf(const ClipSheet& sheet, const ClipRow& row)
{
    const std::string element = row.Element(sheet.PrefixOf(row));
    const std::vector<std::string> words = ElementWords(element);
    // A lambda, so that the lines are laid out only when a title or clock asks for their height.
    const auto large = [&]
    { return TallestLine(SampleLines(sheet, row, sheet.PrefixOf(row))) >= LARGE_TEXT_ROWS; };
    // the table's own spelling: the Kelto 3.0 words turn a dimmed button into its label
    if (Contains(element, {"disabled", "dimmed", "dimtab", "inactive", "notcurrentmonth"}))
        return TextKind::Disabled;
    // Comes after the disabled test, so a dimmed soft-key label asks for the lower contrast.
    if (IsSoftKeyText(words))
        return TextKind::SoftKey;
    // the Kelto 208x320 screens name themselves in the mid colour on the band under the status bar
    const bool keltoTitle = IsKelto208(sheet) && words.size() == 3 && words[1] == "midcolor" && words[2] == "text";
    // Ahead of the selection and window tests: the title of a pop-up window is a title, not a
    // Popup text.
    if (AnyWord(words, {"title", "titlebar"}) || keltoTitle)
        return large() ? TextKind::LargeTitle : TextKind::Title;
    // The words are tested first to spare the layout. A small clock goes on through the tests
    // below and ends as Other if none fits.
    if (AnyWord(words, {"time", "clock"}) && large())
        return TextKind::LargeTitle;
    // Ahead of the window test, so the selected entry of a pop-up list is a HighlightedRow.
    if (IsSelected(words))
        return TextKind::HighlightedRow;
    // Takes the remaining texts of a window, its list entries, notes and input included, before
    // the tests for those kinds.
    if (InWindow(words))
        return TextKind::Popup;
    if (HasWord(words, "notes"))
        return TextKind::Notes;
    if (IsDayText(words))
        return TextKind::CalendarDay;
    if (HasStem(words, "input"))
        return TextKind::Input;
    if (IsListText(words))
        return TextKind::ListRow;
    return TextKind::Other;
}
