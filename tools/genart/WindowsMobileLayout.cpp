#include "WindowsMobileLayout.h"

#include <algorithm>
#include <iterator>

#include "SampleText.h"

namespace
{
struct Entry
{
    const char* words;
    const char* glyph;
};

const ClipRow* Named(const ClipSheet& masks, const std::string& prefix, const std::string& element)
{
    return masks.Find(prefix + "_" + element);
}

bool StartsWith(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

// Rows at `pitch` through the band (top, bottom), one of them at `anchor`; the entries in order.
std::vector<ListRow> Rows(int anchor, int pitch, int top, int bottom, const std::vector<Entry>& entries)
{
    std::vector<ListRow> rows;
    int first = anchor;
    while (first - pitch >= top)
        first -= pitch;
    for (int y = first; y + MOBILE_LINE <= bottom && rows.size() < entries.size(); y += pitch)
        rows.push_back({y, entries[rows.size()].words, entries[rows.size()].glyph, y == anchor});
    return rows;
}

// The Arvast today screen: the date above the first separator, the day's news between the two, clear of
// both, the highlighted meeting on the highlight.
std::vector<ListRow> ArvastToday(const ClipSheet& masks, const std::string& prefix)
{
    const ClipRow* highlight = Named(masks, prefix, "arvast_today_screen_highlight_text");
    const ClipRow* text = Named(masks, prefix, "arvast_today_screen_text");
    const ClipRow* separators = Named(masks, prefix, "arvast_today_screen_line_separator");
    if (!highlight || !text || !separators)
        return {};
    const int clear = 4;
    std::vector<ListRow> rows = {
        {(text->y + separators->y - MOBILE_LINE) / 2, "Monday, 12 March|12 March", "clock", false}};
    for (const ListRow& row :
         Rows(highlight->y, 20, separators->y + clear, separators->y + separators->height - clear,
              {{"2 new messages|2 messages", "document"},
               {"Meeting 10:00, Room 4|Meeting 10:00", "note"},
               {"No tasks|Tasks", "check"},
               {"Device unlocked|Unlocked", "lock"}}))
        rows.push_back(row);
    return rows;
}

// The start menu over the today screen, its chosen entry on the highlight.
std::vector<ListRow> ArvastMenu(const ClipSheet& masks, const std::string& prefix)
{
    const ClipRow* highlight = Named(masks, prefix, "arvast_start_menu_highlight_text");
    const ClipRow* text = Named(masks, prefix, "arvast_start_menu_text");
    if (!highlight || !text)
        return {};
    return Rows(highlight->y, 23, text->y, text->y + text->height,
                {{"Today", "computer"},
                 {"Messaging", "document"},
                 {"Contacts", "hat"},
                 {"Calendar", "clock"},
                 {"Internet", "computer"},
                 {"Pictures", "picture"},
                 {"Settings", "wrench"}});
}

// The Brenn today screen's clock band: the rows of its clock decor, an image clip (the mask sheet holds
// no row of it).
const int BRENN_CLOCK_TOP = 155;
const int BRENN_CLOCK_HEIGHT = 80;

// The Brenn today screen's words stand this far inside the panel that their clip's top left corner meets.
const int BRENN_TODAY_MARGIN = 8;

// The Brenn today screen: its entries above and below the clock's band.
std::vector<ListRow> BrennToday(const ClipSheet& masks, const std::string& prefix)
{
    const ClipRow* text = Named(masks, prefix, "today_screen_text");
    if (!text)
        return {};
    const int pitch = 24, band = BRENN_CLOCK_TOP, after = BRENN_CLOCK_TOP + BRENN_CLOCK_HEIGHT + 5;
    std::vector<ListRow> rows =
        Rows(text->y + BRENN_TODAY_MARGIN, pitch, text->y, band,
             {{"Calendar", ""}, {"Messages", ""}, {"Email", ""}, {"Tasks", ""}, {"Notes", ""}});
    for (ListRow& row :
         Rows(after, pitch, after, text->y + text->height,
              {{"Music", ""}, {"Pictures", ""}, {"Games", ""}, {"Settings", ""}, {"Help", ""}}))
        rows.push_back({row.top, row.words, row.glyph, false});
    for (ListRow& row : rows)
        row.held = false;
    return rows;
}

// The contact list: a name beside each contact's picture, the chosen contact on its band.
std::vector<ListRow> BrennContacts(const ClipSheet& masks, const std::string& prefix)
{
    const ClipRow* chosen = Named(masks, prefix, "contacts_screen_contact_selected");
    const ClipRow* names = Named(masks, prefix, "contacts_screen_text");
    if (!chosen || !names)
        return {};
    const int anchor = chosen->y + (chosen->height - MOBILE_LINE) / 2;
    return Rows(anchor, chosen->height, names->y, names->y + names->height,
                {{"Anna", "hat"}, {"Ben", "hat"}, {"Carla", "hat"}, {"Dan", "hat"}, {"Eva", "hat"}});
}

// The menu opened over the contact list: its entries at the list's size, a band's height and two rows
// apart, the chosen one on its band.
TextBlock BrennMenu(const ClipSheet& masks, const ClipRow& row, const std::string& prefix)
{
    const ClipRow* chosen = Named(masks, prefix, "contact_screen_menu_text_selected");
    if (!chosen)
        return {};
    static const char* const entries[] = {"Open", "Reply", "Forward", "Delete", "Details", "Send",
                                          "Mark", "Move",  "Copy",    "Save",   "Add",     "Cut"};
    const int pitch = chosen->height + 2, first = chosen->y + (chosen->height - MOBILE_LINE) / 2;
    TextBlock block;
    block.lineHeight = MOBILE_LINE;
    block.bold = false;
    block.matchLines = true;
    for (int i = 0; i < static_cast<int>(std::size(entries)); ++i)
    {
        const int top = first + i * pitch;
        if ((row.name == chosen->name) == (i == 0) && top >= row.y && top + MOBILE_LINE <= row.y + row.height)
            block.lines.push_back({entries[i], top, row.x, row.width, Align::Left});
    }
    return block;
}

TextBlock Block(const std::vector<ListRow>& rows, bool held, int left, int width)
{
    TextBlock block;
    block.lineHeight = MOBILE_LINE;
    block.bold = false;
    block.matchLines = true;
    for (const ListRow& row : rows)
        if (row.held == held)
            block.lines.push_back({row.words, row.top, left, width, Align::Left});
    return block;
}
} // namespace

bool IsWindowsMobile(const ClipSheet& sheet)
{
    return sheet.Family() == "ARVAST" || sheet.Family() == "BRENN";
}

std::vector<ListRow> MobileRows(const ClipSheet& masks, const ClipRow& row)
{
    const std::string prefix = masks.PrefixOf(row);
    const std::string element = row.Element(prefix);
    if (StartsWith(element, "arvast_today_screen"))
        return ArvastToday(masks, prefix);
    if (StartsWith(element, "arvast_start_menu"))
        return ArvastMenu(masks, prefix);
    if (StartsWith(element, "today_screen"))
        return BrennToday(masks, prefix);
    if (StartsWith(element, "contacts_screen") || element == "contact_option")
        return BrennContacts(masks, prefix);
    return {};
}

TextBlock MobileText(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const std::string element = row.Element(prefix);
    // the start key's word in the few rows of the top bar: its letters as high as the bar lets them
    if (element == "arvast_today_screen_start_text")
    {
        TextBlock block;
        block.lineHeight = row.height;
        block.bold = true;
        block.matchLines = false;
        block.widest = true;
        block.lines.push_back({"Start", row.y, 0, 0, Align::Left});
        return block;
    }
    if (element == "contact_screen_menu_text" || element == "contact_screen_menu_text_selected")
        return BrennMenu(sheet, row, prefix);
    const auto rows = MobileRows(sheet, row);
    if (rows.empty())
        return {};
    // the words stand right of the icon column of their list
    const int icons = StartsWith(element, "arvast") ? 26 : 40;
    const bool chosen = element == "arvast_today_screen_highlight_text" ||
                        element == "arvast_start_menu_highlight_text" ||
                        element == "contacts_screen_contact_selected_text";
    const bool list = element == "arvast_today_screen_text" || element == "arvast_start_menu_text" ||
                      element == "today_screen_text" || element == "contacts_screen_text";
    if (!chosen && !list)
        return {};
    const int left = std::max(row.x, element == "today_screen_text" ? row.x + BRENN_TODAY_MARGIN : icons);
    const int right = element == "contacts_screen_contact_selected_text" ? 190 : row.x + row.width;
    TextBlock block = Block(rows, chosen, left, right - left);
    block.lineHeight = std::min(block.lineHeight, row.height);
    return block;
}
