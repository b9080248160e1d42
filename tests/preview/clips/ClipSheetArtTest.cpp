// The sprite sheets drawn from the clip tables, read the way previews read them: through the registered
// clips over the current sheets.
#include <gtest/gtest.h>

#include "ClipSupport.h"
#include "MaskArt.h"
#include "SampleText.h"
#include "TextPlan.h"
#include "preview/Resources.h"

namespace
{
class ClipSheets : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterSheetsAndClips(); }
};

std::string FamilyOf(const std::string& clip)
{
    for (const ClipSheet& sheet : ProgramSheets())
        for (const ClipRow& row : sheet.rows)
            if (row.name == clip)
                return sheet.Family();
    return "";
}

// Makes the family of the clip current and returns the mask clip.
const CResourceMask& Mask(const std::string& name)
{
    CResources::LoadMaskResource(FamilyOf(name) + "_masks");
    const CResourceMask* clip = CResources::GetMask(wxString::FromAscii(name.c_str()));
    if (!clip)
        throw std::runtime_error("no mask clip " + name);
    return *clip;
}

int SetPixels(const CResourceMask& clip)
{
    int set = 0;
    for (int y = clip.GetTop(); y < clip.GetTop() + clip.GetHeight(); ++y)
        for (int x = clip.GetLeft(); x < clip.GetLeft() + clip.GetWidth(); ++x)
            set += clip.Unmasked(x, y);
    return set;
}

// Which clip's rectangle holds the sheet pixel, or null.
const ClipRow* RowAt(const ClipSheet& sheet, int x, int y)
{
    for (const ClipRow& row : sheet.rows)
        if (x >= row.sheetX && y >= row.sheetY && x < row.sheetX + row.width && y < row.sheetY + row.height)
            return &row;
    return nullptr;
}
} // namespace

TEST_F(ClipSheets, EverySheetIsAnRgbaPictureOfItsSize)
{
    for (const ClipSheet& sheet : ProgramSheets())
    {
        const wxImage image = SheetImage(sheet.name);
        ASSERT_TRUE(image.IsOk()) << sheet.name;
        EXPECT_EQ(image.GetSize(), wxSize(sheet.width, sheet.height)) << sheet.name;
        EXPECT_TRUE(image.HasAlpha()) << sheet.name;
    }
}

// Mask sheets: opaque white shapes on opaque black inside the rectangles, transparent black between them,
// and no other grey: the shapes are drawn without anti-aliasing. One clip of the 4.1 128x160 family draws
// its shape in a light grey, which counts as covered all the same.
TEST_F(ClipSheets, MaskSheetsHoldAliasedShapesInEveryRectangle)
{
    const std::map<std::string, int> covered = {{"sq41_activity_small_disabled_text", 252}};
    for (const ClipSheet& sheet : ProgramSheets())
    {
        if (sheet.kind != ClipKind::Mask)
            continue;
        const wxImage image = SheetImage(sheet.name);
        std::map<const ClipRow*, int> white;
        int stray = 0, grey = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
            {
                const int red = image.GetRed(x, y), alpha = image.GetAlpha(x, y);
                const ClipRow* row = RowAt(sheet, x, y);
                if (!row)
                    stray += alpha != 0 || red != 0;
                else
                {
                    const auto own = covered.find(row->name);
                    const int ink = own == covered.end() ? 255 : own->second;
                    grey += alpha != 255 || (red != 0 && red != ink) || image.GetGreen(x, y) != red;
                    white[row] += red == ink;
                }
            }
        EXPECT_EQ(stray, 0) << sheet.name;
        EXPECT_EQ(grey, 0) << sheet.name;
        for (const ClipRow& row : sheet.rows)
            EXPECT_GT(white[&row], 0) << row.name << " has an empty shape";
    }
}

TEST_F(ClipSheets, ImageSheetsHoldArtOnlyInsideTheirClips)
{
    for (const ClipSheet& sheet : ProgramSheets())
    {
        if (sheet.kind != ClipKind::Image)
            continue;
        const wxImage image = SheetImage(sheet.name);
        const bool binary = sheet.name == "zir_v30_176x220L_images";
        std::map<const ClipRow*, int> covered;
        int stray = 0, soft = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
            {
                const int alpha = image.GetAlpha(x, y);
                const ClipRow* row = RowAt(sheet, x, y);
                stray += !row && alpha != 0;
                soft += alpha != 0 && alpha != 255;
                if (row)
                    covered[row] += alpha != 0;
            }
        EXPECT_EQ(stray, 0) << sheet.name;
        if (binary)
        {
            EXPECT_EQ(soft, 0) << sheet.name << ": every pixel fully opaque or fully transparent";
        }
        for (const ClipRow& row : sheet.rows)
            EXPECT_GT(covered[&row], 0) << row.name << " shows nothing";
    }
}

TEST_F(ClipSheets, TheKv10BaseImageIsOpaqueWhite)
{
    CResources::LoadImageResource("kv_v10_128x160_images");
    const CResourceImage* base = CResources::GetImage("sqcifkv10_background_image");
    ASSERT_NE(base, nullptr);
    for (int y = 0; y < 160; y += 7)
        for (int x = 0; x < 128; x += 5)
        {
            ASSERT_EQ(base->GetAlpha(x, y), 255) << x << ", " << y;
            const unsigned char* pixel = base->GetPixel(x, y);
            ASSERT_EQ(pixel[0] + pixel[1] + pixel[2], 3 * 255) << x << ", " << y;
        }
}

// The status bar that lies at the foot of the screen shows signal and battery in light ink at its two ends;
// one at the top leaves them to the screen's icon layer.
TEST_F(ClipSheets, AStatusBarAtTheFootOfTheScreenCarriesItsIndicators)
{
    const auto lightPixels = [](const char* sheet, const char* name, int fromX, int toX)
    {
        CResources::LoadImageResource(sheet);
        const CResourceImage* bar = CResources::GetImage(name);
        if (!bar)
            throw std::runtime_error(std::string("no image clip ") + name);
        int light = 0;
        for (int y = bar->GetTop(); y < bar->GetTop() + bar->GetHeight(); ++y)
            for (int x = bar->GetLeft() + fromX; x < bar->GetLeft() + toX; ++x)
            {
                const unsigned char* pixel = bar->GetPixel(x, y);
                light += bar->GetAlpha(x, y) > 200 && pixel[0] + pixel[1] + pixel[2] > 600;
            }
        return light;
    };
    EXPECT_GT(lightPixels("kelto_v30_240x320_images_quirren", "quirren_hs_statusbar_decor", 0, 24), 20);
    EXPECT_GT(lightPixels("kelto_v30_240x320_images_quirren", "quirren_hs_statusbar_decor", 210, 240), 20);
    EXPECT_EQ(lightPixels("kelto_v30_240x320_images_feldan", "feldan_statusbar_decor", 0, 24), 0);
}

// A Kelto 3.0 month view's header names the weekdays over the grid's seven columns, and a band left of the
// grid numbers its weeks: light glyphs over every column's part of the header and beside every week, on each
// of the three layouts of the family's image sheets.
TEST_F(ClipSheets, AKeltoMonthViewNamesItsWeekdaysAndNumbersItsWeeks)
{
    struct View
    {
        const char* sheet;
        const char* header;
        const char* weeks;
    };
    const View views[] = {
        {"kelto_v30_240x320_images_quirren", "quirren_ca_headers_decor", "quirren_ca_headers_decor"},
        {"kelto_v30_240x320_images_feldan", "feldan_headers_decor", "feldan_calendarback_decor"},
        {"kelto_v30_240x320_images_doviel", "doviel_headers_decor", "doviel_currmonth_decor"},
    };
    for (const View& view : views)
    {
        SCOPED_TRACE(view.sheet);
        const ClipSheet* sheet = FindSheet(ProgramSheets(), view.sheet);
        ASSERT_TRUE(sheet);
        const MonthGrid* month = sheet->MonthOf(sheet->PrefixOf(*sheet->Find(view.header)));
        ASSERT_TRUE(month);
        CResources::LoadImageResource(view.sheet);
        const auto light = [&](const char* name, double left, double top, double width, double height)
        {
            const CResourceImage* clip = CResources::GetImage(name);
            if (!clip)
                throw std::runtime_error(std::string("no image clip ") + name);
            int pixels = 0;
            for (int y = static_cast<int>(top); y < top + height; ++y)
                for (int x = static_cast<int>(left); x < left + width; ++x)
                {
                    const unsigned char* pixel = clip->GetPixel(x, y);
                    pixels += clip->GetAlpha(x, y) > 200 && pixel[0] + pixel[1] + pixel[2] > 700;
                }
            return pixels;
        };
        const ClipRow& header = *sheet->Find(view.header);
        for (int c = 0; c < 7; ++c)
            EXPECT_GT(light(view.header, month->CellLeft(c), header.y, month->column, month->top - header.y),
                      10)
                << "over column " << c;
        for (int r = 0; r < month->Rows(); ++r)
            EXPECT_GT(light(view.weeks, 0, month->CellTop(r), month->left, month->row), 10)
                << "beside week " << r;
    }
}

// Where a skin picture draws a month view's band through a mask, the mask leaves out the weekdays' names over
// each column and the weeks' numbers beside each week, so they read in the colour underneath; the rest of
// the band stays whole.
TEST_F(ClipSheets, AMonthViewsBandMaskLeavesOutItsWords)
{
    struct Band
    {
        const char* sheet;
        const char* clip;
        bool weekdays; // else the weeks' numbers left of the grid
    };
    const char* const kelto = "kelto_v30_240x320_masks_feldan";
    for (const Band& band : {Band{kelto, "feldan_ca_header_bg", true}, Band{kelto, "feldan_ca_currentmonth_bg", false}})
    {
        SCOPED_TRACE(band.clip);
        const ClipSheet* sheet = FindSheet(ProgramSheets(), band.sheet);
        ASSERT_TRUE(sheet);
        CResources::LoadMaskResource(band.sheet);
        const CResourceMask* mask = CResources::GetMask(band.clip);
        ASSERT_TRUE(mask);
        const CResourceMask& clip = *mask;
        const MonthGrid* month = sheet->MonthOf(sheet->PrefixOf(*sheet->Find(band.clip)));
        ASSERT_TRUE(month);
        // the pixels the mask leaves out of a box, and those it holds
        const auto count = [&](double left, double top, double width, double height)
        {
            std::pair<int, int> outAndIn;
            for (int y = static_cast<int>(top); y < top + height; ++y)
                for (int x = static_cast<int>(left); x < left + width; ++x)
                    (clip.Unmasked(x, y) ? outAndIn.second : outAndIn.first) += 1;
            return outAndIn;
        };
        const int columns = band.weekdays ? 7 : 1, rows = band.weekdays ? 1 : month->Rows();
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r)
            {
                const double left = band.weekdays ? month->CellLeft(c) : clip.GetLeft();
                const double width = band.weekdays ? month->column : month->left - clip.GetLeft();
                const double top = band.weekdays ? clip.GetTop() : month->CellTop(r);
                const double height = band.weekdays ? month->top - clip.GetTop() : month->row;
                const auto [out, in] = count(left, top, width, height);
                EXPECT_GT(out, 10) << "column " << c << ", week " << r;
                EXPECT_GT(in, 2 * out) << "column " << c << ", week " << r;
            }
    }
}

// The S60 month view numbers its weeks in the text that names the weekdays: glyphs in the side pane beside every
// week, drawn in that text's colour over a pane that is whole (no week shows through it in the grid's colour).
TEST_F(ClipSheets, TheS60MonthViewsWeekdayTextNumbersItsWeeksOverAWholeSidePane)
{
    const ClipSheet* sheet = FindSheet(ProgramSheets(), "S60_5th_360x640_masks");
    ASSERT_TRUE(sheet);
    const MonthGrid* month = sheet->MonthOf("pellor");
    ASSERT_TRUE(month);
    const CResourceMask& text = Mask("pellor_calendar_day_week_text_color");
    const CResourceMask& pane = Mask("pellor_calendar_side_frame_image");
    EXPECT_EQ(SetPixels(pane), pane.GetWidth() * pane.GetHeight());
    const int paneRight = pane.GetLeft() + pane.GetWidth();
    for (int r = 0; r < month->Rows(); ++r)
    {
        int glyphs = 0;
        for (int y = static_cast<int>(month->CellTop(r)); y < month->CellTop(r) + month->row; ++y)
            for (int x = pane.GetLeft(); x < paneRight; ++x)
                glyphs += text.Unmasked(x, y);
        EXPECT_GT(glyphs, 15) << "beside week " << r;
    }
}

TEST_F(ClipSheets, AreasAreWholeAndFramesAreRings)
{
    for (const char* area :
         {"qvga30_desktop_desktop", "kv10s_standby_bg", "square20_navigation_scrollbar_background",
          "mini10_popup_prompt", "qcif31_external_background"})
    {
        const CResourceMask& clip = Mask(area);
        EXPECT_EQ(SetPixels(clip), clip.GetWidth() * clip.GetHeight()) << area;
    }
    for (const char* frame : {"qcif30_popup_frame", "mini10_notes_frame", "kv10s_progress_frame",
                              "sqcif20_navigation_scrollbar_frame"})
    {
        const CResourceMask& clip = Mask(frame);
        const int left = clip.GetLeft(), top = clip.GetTop();
        const int right = left + clip.GetWidth() - 1, bottom = top + clip.GetHeight() - 1;
        EXPECT_EQ(SetPixels(clip), 2 * (clip.GetWidth() + clip.GetHeight()) - 4) << frame;
        for (const auto& [x, y] : {std::pair{left, top},
                                   {right, top},
                                   {left, bottom},
                                   {right, bottom},
                                   {(left + right) / 2, top},
                                   {left, (top + bottom) / 2}})
            EXPECT_TRUE(clip.Unmasked(x, y)) << frame << " at " << x << ", " << y;
    }
}

// A line separator is the one-pixel lines along its top and bottom rows, nothing between them.
TEST_F(ClipSheets, SeparatorsAreLinesAlongTheirEdges)
{
    for (const char* name :
         {"Copy_arvast_today_screen_line_separator", "Copy_arvast_start_menu_line_separator"})
    {
        const CResourceMask& clip = Mask(name);
        const int left = clip.GetLeft(), top = clip.GetTop();
        const int right = left + clip.GetWidth() - 1, bottom = top + clip.GetHeight() - 1;
        EXPECT_EQ(SetPixels(clip), 2 * clip.GetWidth()) << name;
        for (const int x : {left, (left + right) / 2, right})
        {
            EXPECT_TRUE(clip.Unmasked(x, top)) << name;
            EXPECT_TRUE(clip.Unmasked(x, bottom)) << name;
            EXPECT_FALSE(clip.Unmasked(x, (top + bottom) / 2)) << name;
        }
    }
}

// Text clips hold letters: set and unset pixels alternate along their rows, and nothing reaches past
// the clip.
TEST_F(ClipSheets, TextsAreGlyphs)
{
    for (const char* text :
         {"kv10s_rsk_back_text", "qvga30_single_text", "sub30_external_time", "qcifl30_popup_title_text",
          "mini10_menu_text", "sqcif20_calendar_text", "qcif31_standby_softkeys_text"})
    {
        const CResourceMask& clip = Mask(text);
        const int area = clip.GetWidth() * clip.GetHeight(), set = SetPixels(clip);
        EXPECT_GT(set, area / 30) << text;
        EXPECT_LT(set, area * 2 / 3) << text;
        int mostRuns = 0;
        for (int y = clip.GetTop(); y < clip.GetTop() + clip.GetHeight(); ++y)
        {
            int runs = 0;
            for (int x = clip.GetLeft(); x < clip.GetLeft() + clip.GetWidth(); ++x)
                runs += clip.Unmasked(x, y) && !clip.Unmasked(x - 1, y);
            mostRuns = std::max(mostRuns, runs);
        }
        EXPECT_GE(mostRuns, 3) << text << ": letters apart";
    }
}

// An outline is the ring of pixels around its text's glyphs, inside the outline's own rectangle.
TEST_F(ClipSheets, OutlinesRingTheirText)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"kv10s_standby_text_outline", "kv10s_standby_text"},
        {"qvga30_standby_service_outline", "qvga30_standby_service"},
        {"sub30_external_time_outline", "sub30_external_time"},
        {"mini10_desktop_desktop_title_outline", "mini10_desktop_desktop_title"},
        {"qcif31_standby_time_outline", "qcif31_standby_time_text"},
    };
    for (const auto& [outlineName, textName] : pairs)
    {
        const CResourceMask& outline = Mask(outlineName);
        const CResourceMask& text = Mask(textName);
        int ring = 0;
        for (int y = outline.GetTop(); y < outline.GetTop() + outline.GetHeight(); ++y)
            for (int x = outline.GetLeft(); x < outline.GetLeft() + outline.GetWidth(); ++x)
            {
                bool touches = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        touches = touches || text.Unmasked(x + dx, y + dy);
                const bool expected = touches && !text.Unmasked(x, y);
                ASSERT_EQ(outline.Unmasked(x, y), expected) << outlineName << " at " << x << ", " << y;
                ring += expected;
            }
        EXPECT_GT(ring, 0) << outlineName;
    }
}

// An outline one pixel round an area of its own name ("msg3_input_outline" round "msg3_input_background")
// frames that area: it draws nothing well inside it, where a ring round the texts on the area would stand.
TEST_F(ClipSheets, AnAreasOutlineFramesTheArea)
{
    const int inset = 5; // deeper than a rounded area's corners reach
    int framed = 0;
    for (const ClipSheet& sheet : ProgramSheets())
    {
        if (sheet.kind != ClipKind::Mask)
            continue;
        for (const ClipRow& row : sheet.rows)
        {
            const std::string suffix = "_outline";
            if (row.name.size() <= suffix.size() ||
                row.name.compare(row.name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const ClipRow* area = sheet.Find(row.name.substr(0, row.name.size() - suffix.size()) + "_background");
            if (!area || area->x != row.x + 1 || area->y != row.y + 1 || area->width != row.width - 2 ||
                area->height != row.height - 2)
                continue;
            ++framed;
            const CResourceMask& outline = Mask(row.name);
            for (int y = area->y + inset; y < area->y + area->height - inset; ++y)
                for (int x = area->x + inset; x < area->x + area->width - inset; ++x)
                    ASSERT_FALSE(outline.Unmasked(x, y)) << row.name << " at " << x << ", " << y;
        }
    }
    EXPECT_GT(framed, 0);
}

// A text's shadow is the text moved by its offset; a window's shadow is the whole window moved.
TEST_F(ClipSheets, ShadowsFollowTheirPartners)
{
    const struct
    {
        const char* shadow;
        const char* text;
        int dx, dy;
    } texts[] = {
        {"qcif30_popup_title_shadow", "qcif30_popup_title_text", 1, 1},
        {"square30_common_softkeys_shadow", "square30_common_softkeys_text", 2, 1},
        {"qcif30_common_softkeys_shadow_c", "qcif30_common_softkeys_text_c", 2, 0},
        {"mini10_popup_title_text_shadow", "mini10_popup_title_text", 2, 1},
        {"sqcif30_common_softkeys_shadow2", "sqcif30_common_softkeys_text2", 2, 1},
        {"qcifl30_navigation_title_shadow", "qcifl30_navigation_title", 1, 1},
    };
    for (const auto& t : texts)
    {
        const CResourceMask& shadow = Mask(t.shadow);
        const CResourceMask& text = Mask(t.text);
        for (int y = shadow.GetTop(); y < shadow.GetTop() + shadow.GetHeight(); ++y)
            for (int x = shadow.GetLeft(); x < shadow.GetLeft() + shadow.GetWidth(); ++x)
                ASSERT_EQ(shadow.Unmasked(x, y), text.Unmasked(x - t.dx, y - t.dy))
                    << t.shadow << " at " << x << ", " << y;
        EXPECT_GT(SetPixels(shadow), 0) << t.shadow;
    }
    for (const char* window :
         {"mini10_popup_popup_shadow", "sqcif20_notes_frame_shadow", "qvga30_popup_frame_shadow"})
    {
        const CResourceMask& shadow = Mask(window);
        EXPECT_EQ(SetPixels(shadow), shadow.GetWidth() * shadow.GetHeight()) << window;
    }
}

// The pixels the families' own examples single out.
TEST_F(ClipSheets, NeighbouringClipsMeetWithoutSharingPixels)
{
    for (int y = 109; y <= 122; ++y)
    {
        EXPECT_TRUE(Mask("kv10s_progress_bg").Unmasked(82, y));
        EXPECT_FALSE(Mask("kv10s_progress_fill").Unmasked(82, y));
    }
    EXPECT_TRUE(Mask("square20_navigation_scrollbar_background").Unmasked(123, 30));
    EXPECT_FALSE(Mask("square20_navigation_background").Unmasked(123, 30));
    EXPECT_FALSE(Mask("sqcif20_standby_softkeys_background").Unmasked(73, 150));
    EXPECT_FALSE(Mask("sqcif20_standby_softkeys_background_activated").Unmasked(73, 150));
    const CResourceMask& prompt = Mask("mini10_popup_prompt");
    EXPECT_TRUE(prompt.Unmasked(1, 16));
    EXPECT_TRUE(prompt.Unmasked(2, 16));
    EXPECT_FALSE(prompt.Unmasked(3, 16));
    EXPECT_FALSE(prompt.Unmasked(1, 17));
}

namespace
{
// Sample text, or the shadow or outline drawn from it: a soft-key label, a title, a list's lines, a clock.
bool DrawnFromGlyphs(MaskSheetArt& art, const ClipSheet& sheet, const ClipRow& row)
{
    const MaskForm form = art.Form(row);
    const auto words = ElementWords(row.Element(sheet.PrefixOf(row)));
    return form == MaskForm::Text ||
           ((form == MaskForm::Shadow || form == MaskForm::Outline) &&
            (HasStem(words, "text") || HasWord(words, "softkey") || HasWord(words, "time") ||
             HasWord(words, "operator")));
}

// A month view's meeting marks, and their bevels: bars under the days with meetings, which reach the clip's
// edges only where a marked day's bar does (a ring that joined them to the edges framed the days).
bool MarksDays(MaskSheetArt& art, const ClipSheet& sheet, const ClipRow& row)
{
    const MaskForm form = art.Form(row);
    return form == MaskForm::DayMarks ||
           ((form == MaskForm::BevelHigh || form == MaskForm::BevelLow) &&
            HasWord(ElementWords(row.Element(sheet.PrefixOf(row))), "meetmark"));
}

// A list's highlight whose clip holds both the highlighted and the highlighted disabled entry
// ("morelist_highlight_background" round "morelist_highlight_disabled_text"): it marks the one entry, so its
// bar leaves the rows of the other.
bool MarksOneOfTwoEntries(MaskSheetArt& art, const ClipSheet& sheet, const ClipRow& row)
{
    const std::string prefix = sheet.PrefixOf(row);
    std::string base = row.Element(prefix);
    const std::string area = "_background";
    if (!IsSelection(ElementWords(base)) || art.Form(row) != MaskForm::RoundedArea ||
        base.size() <= area.size() || base.compare(base.size() - area.size(), area.size(), area) != 0)
        return false;
    base.erase(base.size() - area.size());
    const std::string disabled = prefix + "_" + base + "_disabled_text";
    return std::any_of(sheet.rows.begin(), sheet.rows.end(),
                       [&](const ClipRow& text)
                       {
                           return text.name == disabled && text.y >= row.y &&
                                  text.y + text.height <= row.y + row.height;
                       });
}
} // namespace

// On a sheet whose rectangles are the bounding boxes of their pictures, every picture reaches all four
// edges of its clip: mask shapes with their covered pixels, image clips with their alpha. Texts are the
// exception: their glyphs keep the face's own shapes and stand as the line aligns them, so a word reaches
// the edges only where one of the right size exists; they hold glyphs all the same. So are a month view's
// meeting marks, bars under their days. So is a highlight whose
// clip holds two entries: a list shows one highlighted entry, so its bar reaches the clip's sides and the
// top or bottom on its entry's side, not the rows of the other.
TEST_F(ClipSheets, TightSheetsReachEveryEdgeOfEveryClip)
{
    int tight = 0;
    for (const ClipSheet& sheet : ProgramSheets())
    {
        if (!sheet.tightBoxes)
            continue;
        ++tight;
        MaskSheetArt art(sheet);
        const wxImage image = SheetImage(sheet.name);
        const auto inked = [&](int x, int y)
        { return sheet.kind == ClipKind::Mask ? image.GetRed(x, y) != 0 : image.GetAlpha(x, y) != 0; };
        for (const ClipRow& row : sheet.rows)
        {
            bool top = false, bottom = false, left = false, right = false, any = false;
            for (int x = row.sheetX; x < row.sheetX + row.width; ++x)
            {
                top = top || inked(x, row.sheetY);
                bottom = bottom || inked(x, row.sheetY + row.height - 1);
                for (int y = row.sheetY; y < row.sheetY + row.height; ++y)
                    any = any || inked(x, y);
            }
            for (int y = row.sheetY; y < row.sheetY + row.height; ++y)
            {
                left = left || inked(row.sheetX, y);
                right = right || inked(row.sheetX + row.width - 1, y);
            }
            if (sheet.kind == ClipKind::Mask && (DrawnFromGlyphs(art, sheet, row) || MarksDays(art, sheet, row)))
                EXPECT_TRUE(any) << row.name;
            else if (sheet.kind == ClipKind::Mask && MarksOneOfTwoEntries(art, sheet, row))
                EXPECT_TRUE((top || bottom) && left && right) << row.name;
            else
                EXPECT_TRUE(top && bottom && left && right) << row.name;
        }
    }
    EXPECT_EQ(tight, 4) << "the 4.1 128x160 family's two sheets and the Kestra and Lunnor element sets";
}

// The shadows of the 4.1 128x160 family are their texts moved a pixel right and down, less the texts
// themselves, whether the shadow's clip begins one column right of the text's or two.
TEST_F(ClipSheets, TightShadowsAreTheirTextsMovedLessTheTexts)
{
    for (const char* name :
         {"sq41_navigation_title_text", "sq41_popup_title_text", "sq41_softkey_select_left_text"})
    {
        const std::string text = name;
        const std::string shadowName =
            text == "sq41_softkey_select_left_text" ? "sq41_common_softkey_shadow" : text + "_shadow";
        const CResourceMask& shadow = Mask(shadowName);
        const CResourceMask& glyphs = Mask(text);
        for (int y = shadow.GetTop() - 1; y <= shadow.GetTop() + shadow.GetHeight(); ++y)
            for (int x = shadow.GetLeft() - 1; x <= shadow.GetLeft() + shadow.GetWidth(); ++x)
                ASSERT_EQ(shadow.Unmasked(x, y), glyphs.Unmasked(x - 1, y - 1) && !glyphs.Unmasked(x, y))
                    << shadowName << " at " << x << ", " << y;
        EXPECT_GT(SetPixels(shadow), 0) << shadowName;
    }
}

// A stencil smaller than its rectangle: the 4.1 240x320 family's shadow of the lone "Select" label covers
// the whole screen's height but is inside only under the label.
TEST_F(ClipSheets, AShadowInsideOnlyUnderItsLabel)
{
    const CResourceMask& shadow = Mask("qv41_common_softkey_shadow");
    EXPECT_FALSE(shadow.Unmasked(100, 100));
    int inside = 0;
    for (int y = shadow.GetTop(); y < shadow.GetTop() + shadow.GetHeight(); ++y)
        for (int x = shadow.GetLeft(); x < shadow.GetLeft() + shadow.GetWidth(); ++x)
            if (shadow.Unmasked(x, y))
            {
                ++inside;
                EXPECT_TRUE(x >= 6 && x < 6 + 53 && y >= 297 && y < 297 + 16) << x << ", " << y;
            }
    EXPECT_GT(inside, 0);
}

// A desktop whose family gives its focus ring a rectangle of its own draws one icon inside that ring, in its
// middle: the ring marks an icon, not the gap between two of them.
TEST_F(ClipSheets, AGivenDesktopFocusRingHoldsOneIconInItsMiddle)
{
    const std::string ringWords = "_desktop_decor_highlight";
    int rings = 0;
    for (const ClipSheet& sheet : ProgramSheets())
        for (const ClipRow& ring : sheet.rows)
        {
            if (ring.name.size() <= ringWords.size() ||
                ring.name.compare(ring.name.size() - ringWords.size(), ringWords.size(), ringWords) != 0)
                continue;
            SCOPED_TRACE(ring.name);
            const ClipRow* decor = sheet.Find(ring.name.substr(0, ring.name.rfind("_highlight")));
            ASSERT_NE(decor, nullptr);
            ++rings;
            const wxImage image = SheetImage(sheet.name);
            int left = ring.x + ring.width, top = ring.y + ring.height, right = -1, bottom = -1;
            for (int y = ring.y; y < ring.y + ring.height; ++y)
                for (int x = ring.x; x < ring.x + ring.width; ++x)
                    if (image.GetAlpha(decor->sheetX + x - decor->x, decor->sheetY + y - decor->y) > 0)
                    {
                        left = std::min(left, x);
                        right = std::max(right, x);
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            ASSERT_GE(right, 0) << "no icon under the ring";
            EXPECT_GE(left, ring.x + 2);
            EXPECT_GE(top, ring.y + 2);
            EXPECT_LE(right, ring.x + ring.width - 3);
            EXPECT_LE(bottom, ring.y + ring.height - 3);
            EXPECT_NEAR((left + right + 1) / 2.0, ring.x + ring.width / 2.0, 3.0);
            EXPECT_NEAR((top + bottom + 1) / 2.0, ring.y + ring.height / 2.0, 3.0);
        }
    EXPECT_GT(rings, 0);
}

// A clip reads whatever sheet of its kind is current, at its own rectangle.
TEST_F(ClipSheets, AClipReadsTheCurrentSheetOfAnotherFamily)
{
    const wxImage other = SheetImage("zir_v10_101x80_masks");
    CResources::LoadMaskResource("zir_v10_101x80_masks");
    const CResourceMask* standby = CResources::GetMask("kv10s_standby_bg");
    ASSERT_NE(standby, nullptr);
    for (int y = 0; y < 160; y += 3)
        for (int x = 0; x < 128; x += 3)
        {
            const int sx = 87 + x, sy = 250 + y;
            const bool expected =
                sx < other.GetWidth() && sy < other.GetHeight() && other.GetRed(sx, sy) != 0;
            ASSERT_EQ(standby->Unmasked(x, y), expected) << x << ", " << y;
        }
}
