// A contact sheet of simulated phone screens, one row per family, composed from the registered clips over
// their sheets the way previews draw them: mask clips filled with a colour each, decor laid over them.
// It is written as clip_screens.png into the suite's build folder, for looking at the sheets in use.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include <wx/colour.h>

#include "ClipSupport.h"
#include "preview/Resources.h"

namespace
{
const int SCALE = 2;
const int GAP = 6;

std::vector<std::string> Words(const std::string& element)
{
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t at; (at = element.find('_', start)) != std::string::npos; start = at + 1)
        words.push_back(element.substr(start, at - start));
    words.push_back(element.substr(start));
    return words;
}

bool Has(const std::vector<std::string>& words, const std::string& word)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& w) { return w.rfind(word, 0) == 0; });
}

// The colour (and opacity) a preview would give a mask clip, by what its element names.
wxColour ColourOf(const std::vector<std::string>& w)
{
    if (Has(w, "shadow"))
        return wxColour(0, 0, 0, 90);
    if (Has(w, "outline"))
        return wxColour(20, 50, 60);
    if ((Has(w, "text") && !Has(w, "background")) || w.back() == "time" || w.back() == "operator" ||
        w.back() == "service" || w.back() == "operatorname")
        return Has(w, "title") || Has(w, "softkeys") || Has(w, "highlight") || Has(w, "lsk") ||
                       Has(w, "rsk") || Has(w, "standby") || Has(w, "external")
                   ? wxColour(255, 255, 255)
                   : wxColour(30, 44, 50);
    if (Has(w, "frame"))
        return wxColour(40, 70, 80);
    if (Has(w, "highlight") || Has(w, "active") || Has(w, "fill") || Has(w, "select"))
        return wxColour(91, 175, 3);
    if (Has(w, "slider") || Has(w, "scrollbar"))
        return wxColour(120, 150, 158);
    if (Has(w, "bubbles"))
        return wxColour(255, 255, 255, 110);
    if (Has(w, "softkeys") || Has(w, "sk") || Has(w, "statusbar"))
        return wxColour(52, 79, 88);
    if (Has(w, "title") || Has(w, "other") || Has(w, "prompt"))
        return wxColour(88, 120, 129);
    if ((Has(w, "popup") || Has(w, "notes")) && Has(w, "background"))
        return wxColour(246, 249, 250);
    if (w.front() == "standby" || w.front() == "desktop" || w.front() == "external")
        return wxColour(96, 140, 168);
    return wxColour(225, 233, 235);
}

// Fills the clip's shape, bigger clips first so bands and texts come over the areas behind them.
void FillMask(wxImage& screen, const CResourceMask& clip, const wxColour& colour)
{
    for (int y = clip.GetTop(); y < clip.GetTop() + clip.GetHeight(); ++y)
        for (int x = clip.GetLeft(); x < clip.GetLeft() + clip.GetWidth(); ++x)
            if (x < screen.GetWidth() && y < screen.GetHeight() && clip.Unmasked(x, y))
            {
                const int a = colour.Alpha();
                screen.SetRGB(x, y, screen.GetRed(x, y) + (colour.Red() - screen.GetRed(x, y)) * a / 255,
                              screen.GetGreen(x, y) + (colour.Green() - screen.GetGreen(x, y)) * a / 255,
                              screen.GetBlue(x, y) + (colour.Blue() - screen.GetBlue(x, y)) * a / 255);
            }
}

void LayDecor(wxImage& screen, const CResourceImage& clip)
{
    for (int y = clip.GetTop(); y < clip.GetTop() + clip.GetHeight(); ++y)
        for (int x = clip.GetLeft(); x < clip.GetLeft() + clip.GetWidth(); ++x)
        {
            const int a = clip.GetAlpha(x, y);
            const unsigned char* p = clip.GetPixel(x, y);
            if (a > 0 && x < screen.GetWidth() && y < screen.GetHeight())
                screen.SetRGB(x, y, screen.GetRed(x, y) + (p[0] - screen.GetRed(x, y)) * a / 255,
                              screen.GetGreen(x, y) + (p[1] - screen.GetGreen(x, y)) * a / 255,
                              screen.GetBlue(x, y) + (p[2] - screen.GetBlue(x, y)) * a / 255);
        }
}

struct Screen
{
    std::string word;
    int width = 0, height = 0;
    wxImage image;
};

// The words that name a screen; elements beginning with any other word (soft keys, status and title bars,
// lists of the oldest family, "common") are parts that every screen of the main display shows.
bool IsScreenWord(const std::string& word)
{
    static const std::set<std::string> screens = {"standby",   "desktop",   "menu",    "navigation", "popup",
                                                  "notes",     "calendar",  "single",  "double",     "tab",
                                                  "messaging", "phonebook", "external"};
    return screens.count(word) > 0;
}

// One screen of the family per screen word: its own clips and the shared parts, of the main prefix (the
// outer display's of any prefix).
std::vector<Screen> ComposeFamily(const ClipSheet& images, const ClipSheet& masks)
{
    CResources::LoadMaskResource(masks.name);
    CResources::LoadImageResource(images.name);
    const std::string main = masks.prefixes.front();
    std::vector<Screen> screens;
    for (const ClipRow& row : masks.rows)
    {
        const std::string word = Words(row.Element(masks.PrefixOf(row))).front();
        if (IsScreenWord(word) &&
            std::none_of(screens.begin(), screens.end(), [&](const Screen& s) { return s.word == word; }))
            screens.push_back(
                {word, row.screenWidth, row.screenHeight, wxImage(row.screenWidth, row.screenHeight)});
    }
    for (Screen& screen : screens)
    {
        screen.image.SetRGB(wxRect(0, 0, screen.width, screen.height), 255, 255, 255);
        const bool outer = screen.word == "external";
        const auto onScreen = [&](const ClipRow& row, const ClipSheet& sheet)
        {
            const std::string first = Words(row.Element(sheet.PrefixOf(row))).front();
            return row.screenWidth == screen.width && row.screenHeight == screen.height &&
                   (outer || sheet.PrefixOf(row) == main) &&
                   (first == screen.word || (!outer && !IsScreenWord(first)));
        };
        for (const ClipRow& row : images.rows)
            if (row.name.find("background_image") != std::string::npos)
                LayDecor(screen.image, *CResources::GetImage(row.name));
        std::vector<const ClipRow*> rows;
        for (const ClipRow& row : masks.rows)
            if (onScreen(row, masks))
                rows.push_back(&row);
        std::stable_sort(rows.begin(), rows.end(),
                         [](const ClipRow* a, const ClipRow* b)
                         { return a->width * a->height > b->width * b->height; });
        for (const ClipRow* row : rows)
            FillMask(screen.image, *CResources::GetMask(row->name),
                     ColourOf(Words(row->Element(masks.PrefixOf(*row)))));
        for (const ClipRow& row : images.rows)
            if (onScreen(row, images) && row.name.find("background_image") == std::string::npos)
                LayDecor(screen.image, *CResources::GetImage(row.name));
    }
    return screens;
}
} // namespace

TEST(ClipScreens, ContactSheetOfComposedScreens)
{
    RegisterSheetsAndClips();
    std::vector<std::vector<Screen>> families;
    int width = 0, height = GAP;
    const auto& sheets = ProgramSheets();
    for (const ClipSheet& images : sheets)
    {
        const ClipSheet* masks = FindSheet(sheets, images.Family() + "_masks");
        if (images.kind != ClipKind::Image || !masks)
            continue; // a family without a mask table has no screens to compose
        families.push_back(ComposeFamily(images, *masks));
        int rowWidth = GAP, rowHeight = 0;
        for (const Screen& s : families.back())
        {
            rowWidth += s.width * SCALE + GAP;
            rowHeight = std::max(rowHeight, s.height * SCALE);
            // A composed screen shows more than its background: bands, texts and decor.
            std::set<unsigned long> colours;
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x)
                    colours.insert((s.image.GetRed(x, y) << 16) | (s.image.GetGreen(x, y) << 8) |
                                   s.image.GetBlue(x, y));
            EXPECT_GE(colours.size(), 3u) << images.Family() << " " << s.word;
        }
        width = std::max(width, rowWidth);
        height += rowHeight + GAP;
    }
    wxImage sheet(width, height);
    sheet.SetRGB(wxRect(0, 0, width, height), 200, 200, 200);
    int top = GAP;
    for (const auto& screens : families)
    {
        int left = GAP, rowHeight = 0;
        for (const Screen& s : screens)
        {
            sheet.Paste(s.image.Scale(s.width * SCALE, s.height * SCALE, wxIMAGE_QUALITY_NEAREST), left, top);
            left += s.width * SCALE + GAP;
            rowHeight = std::max(rowHeight, s.height * SCALE);
        }
        top += rowHeight + GAP;
    }
    EXPECT_TRUE(sheet.SaveFile(VELLUMO_CLIP_SCREENS, wxBITMAP_TYPE_PNG));
}
