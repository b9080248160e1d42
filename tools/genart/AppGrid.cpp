#include "AppGrid.h"

#include <algorithm>
#include <map>

#include "SampleText.h"

namespace
{
const std::vector<GridApp>& KeltoApps()
{
    static const std::vector<GridApp> apps = {
        {"Phone", "phone"},  {"Contacts|Names", "hat"}, {"Mail", "document"}, {"Agenda", "clock"}, {"Camera", "picture"},
        {"Music", "note"},   {"Web", "computer"},       {"Files", "folder"},  {"Tools", "wrench"}};
    return apps;
}

// The S60 menu: its first eight applications have icon clips of their own (in the cells their rows put them).
std::vector<GridApp> S60Apps(bool sobrint)
{
    std::vector<GridApp> apps = {{"Messaging|Messages", "document"}, {"Contacts", "hat"}, {"Log", "phone"},
                                 {"Calendar", "clock"},              {"Gallery", "play"}, {"Camera", "picture"},
                                 {"Web", "computer"},                {"Settings", "wrench"}, {"Music", "note"},
                                 {"Maps", "magnifier"},              {"Clock", "hourglass"}, {"Files", "folder"}};
    if (sobrint)
        apps.front() = {"Store", "basket"};
    return apps;
}

const int S60_PITCH = 80;
const int S60_LINE = 12;

// The tones' settings list: a setting's name, its value a line lower and indented, the next setting below,
// as far under the highlighted setting's bar as that bar stands under the tabs.
const int TONES_LINE = 16;
const int TONES_PITCH = 72;
const int TONES_VALUE_BELOW = 24;
const int TONES_VALUE_INDENT = 11;

struct ToneList
{
    std::vector<std::string> names, values;
};

const ToneList& ToneSettings()
{
    static const ToneList tones = {
        {"Ringing tone|Ring tone", "Ringing volume|Volume", "Message alert|Alert", "Vibrating alert|Vibrate"},
        {"Default tone|Tone", "Loud", "Beep", "On"}};
    return tones;
}

const int COLUMNS = 3;

TextLine Line(const std::string& text, int top, Align align = Align::Left, int left = 0, int width = 0)
{
    return {text, top, left, width, align};
}

// Lines of the entries one under the other from the clip's top, each entry once.
TextBlock Lines(const ClipRow& row, const std::vector<std::string>& entries, int lineHeight, int pitch)
{
    TextBlock block;
    block.lineHeight = std::min(row.height, lineHeight);
    block.bold = false;
    block.matchLines = true;
    for (size_t i = 0; i < entries.size() && row.y + static_cast<int>(i) * pitch + block.lineHeight <=
                                                   row.y + row.height;
         ++i)
        block.lines.push_back(Line(entries[i], row.y + static_cast<int>(i) * pitch));
    return block;
}

TextBlock Single(const ClipRow& row, const std::string& text, int lineHeight, Align align)
{
    TextBlock block;
    block.lineHeight = std::min(row.height, lineHeight);
    block.matchLines = false;
    block.lines.push_back(Line(text, row.y + (row.height - block.lineHeight) / 2, align));
    return block;
}

std::string Title(const std::string& screen)
{
    static const std::map<std::string, std::string> titles = {{"appickerscreen", "Applications|Apps"},
                                                              {"menuscreen", "Contacts"},
                                                              {"dialogbox", "Inbox"},
                                                              {"messaging", "Anna"}};
    const auto it = titles.find(screen);
    return it == titles.end() ? "Menu" : it->second;
}
} // namespace

std::vector<AppCell> AppGridCells(const ClipRow& names, int pitch, int lineHeight,
                                  const std::vector<GridApp>& apps)
{
    std::vector<AppCell> cells;
    const int width = names.width / COLUMNS;
    const int side = std::min({width - 14, pitch - lineHeight - 10, 40});
    for (int top = names.y; top + lineHeight <= names.y + names.height; top += pitch)
        for (int c = 0; c < COLUMNS; ++c)
        {
            const GridApp& app = apps[cells.size() % apps.size()];
            AppCell cell;
            cell.left = names.x + c * width;
            cell.width = width;
            cell.nameTop = top;
            cell.iconSide = side;
            cell.iconTop = top - side - 4;
            cell.name = app.name;
            cell.glyph = app.glyph;
            cells.push_back(cell);
        }
    return cells;
}

TextBlock AppGridNames(const std::vector<AppCell>& cells, int lineHeight, const std::vector<int>& held)
{
    TextBlock block;
    block.lineHeight = lineHeight;
    block.matchLines = true;
    block.bold = false;
    for (size_t i = 0; i < cells.size(); ++i)
        if (std::find(held.begin(), held.end(), static_cast<int>(i)) == held.end())
            block.lines.push_back(Line(cells[i].name, cells[i].nameTop, Align::Centre, cells[i].left, cells[i].width));
    return block;
}

bool IsKelto208(const ClipSheet& sheet)
{
    return sheet.Family() == "kelto_marrok" || sheet.Family() == "kelto_sellan";
}

TextBlock Kelto208Text(const ClipRow& row, const std::string& prefix)
{
    const auto words = ElementWords(row.Element(prefix));
    const std::string& screen = words.front();
    const std::string element = row.Element(prefix);
    const bool light = HasWord(words, "lightcolor"), dark = HasWord(words, "darkcolor");
    // the conversation's title clip is lower than the other titles': its letters fill it
    if (HasWord(words, "midcolor"))
    {
        TextBlock block = Single(row, Title(screen), row.height, Align::Left);
        block.widest = screen == "messaging";
        return block;
    }
    if (screen == "appickerscreen" && light)
        return AppGridNames(AppGridCells(row, KELTO208_PITCH, 11, KeltoApps()), 11, {0});
    if (screen == "appickerscreen" && dark)
        return Single(row, KeltoApps().front().name, 11, Align::Centre);
    // the contacts from right under the title, the chosen one on the marker's line
    if (screen == "menuscreen" && light)
        return Lines(row, {"Anna", "Ben", "Carla", "Dan", "Eva", "Finn", "Gina", "Hugo", "Ida", "Jon"}, 12, 22);
    // the marker of the chosen contact, left of its name and on its line: a solid pointer as high as the
    // name's capitals
    if (screen == "menuscreen" && dark)
    {
        TextBlock block = Single(row, "\xE2\x96\xB6", 12, Align::Left);
        block.lines.front().top = row.y;
        return block;
    }
    if (screen == "dialogbox" && HasWord(words, "buttontext"))
    {
        TextBlock block = Single(row, "Yes", row.height, Align::Centre);
        block.lines.front().left = row.x;
        block.lines.front().width = row.width / 2;
        block.lines.push_back(Line("No", block.lines.front().top, Align::Centre, row.x + row.width / 2,
                                   row.width - row.width / 2));
        return block;
    }
    if (screen == "dialogbox" && light)
        return Single(row, "Delete?", row.height, Align::Left);
    if (screen == "dialogbox" && dark)
        return Lines(row, {"Delete the message", "from Anna?", "It cannot be undone."}, 12, 17);
    // the chosen conversation at the size and in the face of the others
    if (screen == "messaging" && light)
        return Single(row, "Lunch at one?|Lunch?", 12, Align::Left);
    // the conversation with the title's contact: her messages, newest first, in the bold face, whose S keeps
    // its round corners at these rows (the regular face's read "5unday")
    if (screen == "messaging" && dark)
    {
        TextBlock block = Lines(row,
                                {"On my way", "Photos from Sunday", "Call me back", "Thanks!", "See you at eight",
                                 "Running late", "Where are you?", "Good morning"},
                                12, 17);
        block.bold = true;
        return block;
    }
    return {};
}

std::vector<AppCell> Kelto208Grid(const ClipSheet& masks, const ClipRow& screenRow)
{
    for (const ClipRow& row : masks.rows)
        if (row.screenWidth == screenRow.screenWidth && row.screenHeight == screenRow.screenHeight &&
            row.Element(masks.PrefixOf(row)) == "appickerscreen_lightcolor_text")
            return AppGridCells(row, KELTO208_PITCH, 11, KeltoApps());
    return {};
}

bool IsS60(const ClipSheet& sheet)
{
    return sheet.Family() == "S60_5th_360x640";
}

std::vector<wxRect> S60ContactPictures(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const ClipRow* picture = FindRow(sheet, prefix, "contacts_unselected_list_icon_color");
    if (!IsS60(sheet) || row.Element(prefix) != "contacts_unselected_list_text_color" || !picture)
        return {};
    const TextBlock names = S60Text(sheet, row, prefix);
    std::vector<wxRect> pictures;
    for (const TextLine& line : names.lines)
    {
        const int middle = line.top + names.lineHeight / 2;
        if (middle >= picture->y && middle < picture->y + picture->height)
            continue;
        pictures.emplace_back(row.x, middle - S60_PICTURE.GetHeight() / 2, S60_PICTURE.GetWidth(),
                              S60_PICTURE.GetHeight());
    }
    return pictures;
}

std::optional<wxRect> S60SubPopupWindow(const ClipSheet& masks)
{
    const ClipRow* window = masks.Find("pellor_popup_subpopup_background_image");
    const ClipRow* highlight = masks.Find("pellor_popup_subpopup_list_highlight_image");
    const ClipRow* last = masks.Find("pellor_popup_subpopup_list_text_color");
    if (!window || !highlight || !last)
        return std::nullopt;
    const int bottom = std::min(window->y + window->height, last->y + last->height + highlight->y - window->y);
    return wxRect(window->x, window->y, window->width, bottom - window->y);
}

std::vector<AppCell> S60Grid(const ClipSheet& masks, bool sobrint)
{
    const ClipRow* names = masks.Find(sobrint ? "sobrint_desktop_app_text_unselect_color"
                                               : "pellor_desktop_app_text_unselect_color");
    return names ? AppGridCells(*names, S60_PITCH, S60_LINE, S60Apps(sobrint)) : std::vector<AppCell>{};
}

TextBlock S60Text(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    const std::string element = row.Element(prefix);
    if (element == "desktop_app_text_unselect_color")
        return AppGridNames(S60Grid(sheet, prefix == "sobrint"), S60_LINE, {S60_CHOSEN});
    if (element == "desktop_app_text_select_color")
        return Single(row, S60Apps(false)[S60_CHOSEN].name, S60_LINE, Align::Centre);
    if (element == "settings_volume_list_text_color")
        return Lines(row,
                     {"Ringing volume|Volume", "Message alert", "Keypad tones|Key tones", "Reminder tone",
                      "Vibrating alert", "Ringing tone", "Message tone", "Email alert", "Call waiting"},
                     14, 36);
    // the tones' settings list: each setting's name from the top of the names' clip, and its value on the line
    // under it; the highlighted setting, the first, in the values' clip, which the highlight's text colour
    // draws, the others in the names' clip
    if (element == "navigation_settings_list_item_text_color" ||
        element == "navigation_settings_list_item_value_text_color")
        if (const ClipRow* names = FindRow(sheet, prefix, "navigation_settings_list_item_text_color"))
        {
            const bool highlighted = element == "navigation_settings_list_item_value_text_color";
            TextBlock block = Lines(row, {}, TONES_LINE, TONES_PITCH);
            const ToneList& tones = ToneSettings();
            for (size_t i = highlighted ? 0 : 1; i < (highlighted ? 1 : tones.names.size()); ++i)
            {
                const int top = names->y + static_cast<int>(i) * TONES_PITCH;
                const int valueLeft = names->x + TONES_VALUE_INDENT;
                if (top + TONES_VALUE_BELOW + block.lineHeight > row.y + row.height)
                    break;
                block.lines.push_back(Line(tones.names[i], top, Align::Left, names->x, row.x + row.width - names->x));
                block.lines.push_back(Line(tones.values[i], top + TONES_VALUE_BELOW, Align::Left, valueLeft,
                                           row.x + row.width - valueLeft));
            }
            return block;
        }
    // the message being written: its first lines, then the line being typed, both a little below their clips'
    // tops so that the first line stands clear of the recipient's button above it
    if (element == "qwerty_mini_main_area_text_color" || element == "qwerty_input_text_color")
    {
        const int belowButton = 4;
        TextBlock block = element == "qwerty_input_text_color"
                              ? Lines(row, {"by the old"}, 14, 24)
                              : Lines(row, {"Hello Anna,", "see you at", "eight tonight"}, 14, 24);
        for (TextLine& line : block.lines)
            line.top += belowButton;
        return block;
    }
    if (element == "qwerty_mini_keyboard_input_context_text_color")
        return Single(row, "harbour|cafe", row.height, Align::Left);
    // the pop-up's entries under the highlighted one, a highlight bar apart; the last opens the sub-pop-up
    // that its arrow marks, a list of folders
    if (element == "popup_list_text_color")
        if (const ClipRow *chosen = FindRow(sheet, prefix, "popup_highlighted_list_text_color"),
            *bar = FindRow(sheet, prefix, "popup_list_highlight_image");
            chosen && bar)
        {
            TextBlock block = Lines(row, {}, chosen->height, bar->height);
            int top = chosen->y + bar->height;
            for (const char* entry : {"Forward", "Delete", "Details", "Move"})
                if (top >= row.y && top + block.lineHeight <= row.y + row.height)
                {
                    block.lines.push_back(Line(entry, top));
                    top += bar->height;
                }
            return block;
        }
    // the contacts' names end above the search field under the list, and stand where the chosen name
    // does, right of their pictures
    if (element == "contacts_unselected_list_text_color")
        if (const ClipRow *field = FindRow(sheet, prefix, "contacts_input_highlight_background_image"),
            *chosen = FindRow(sheet, prefix, "contacts_selected_list_text_color");
            field && chosen)
        {
            TextBlock block = ListText(sheet, row, prefix, "contacts");
            block.lines.erase(std::remove_if(block.lines.begin(), block.lines.end(),
                                             [&](const TextLine& line)
                                             { return line.top + block.lineHeight > field->y; }),
                              block.lines.end());
            for (TextLine& line : block.lines)
            {
                line.left = std::max(row.x, chosen->x);
                line.width = row.x + row.width - line.left;
            }
            return block;
        }
    if (element == "popup_subpopup_highlighted_list_text_color" || element == "popup_subpopup_list_text_color")
    {
        const bool chosen = element == "popup_subpopup_highlighted_list_text_color";
        TextBlock block = Single(row, chosen ? "Inbox" : "Archive|Drafts", S60_LINE + 4, Align::Left);
        block.bold = false;
        return block;
    }
    if (element == "qwerty_mini_recipient_text_color")
        return Single(row, "Anna", row.height, Align::Left);
    // the count of characters at the size of the recipient's name beside it
    if (element == "qwerty_mini_navi_pane_text_color")
    {
        const ClipRow* recipient = FindRow(sheet, prefix, "qwerty_mini_recipient_text_color");
        return Single(row, "1/160|160", recipient ? recipient->height : row.height, Align::Right);
    }
    static const std::map<std::string, std::string> titles = {
        {"settings_volume_title_text_color", "Volume|Ringing volume"},
        {"qwerty_mini_title_text_color", "New message|Message"},
        {"contacts_title_text_color", "Contacts"},
        {"navigation_title_text_color", "Tones|Profiles"}};
    if (const auto title = titles.find(element); title != titles.end())
        return Single(row, title->second, row.height, Align::Left);
    return {};
}
