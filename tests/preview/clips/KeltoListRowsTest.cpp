// The Kelto 3.0 models that share one mask sheet: the marks beside their list texts stand on the texts'
// rows, menu separators lie between the menu lines, and the standby notes box covers none of the standby
// texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ClipSupport.h"
#include "preview/Resources.h"

namespace
{
using Band = std::pair<int, int>; // first and last screen row

const char* const MASKS = "kelto_v30_240x320_masks_feldan";

// The bands of consecutive rows for which `inked(y)` holds, between rows top and bottom.
template <typename F> std::vector<Band> Bands(int top, int bottom, F inked)
{
    std::vector<Band> bands;
    for (int y = top; y < bottom; ++y)
        if (inked(y))
        {
            if (bands.empty() || bands.back().second != y - 1)
                bands.emplace_back(y, y);
            else
                bands.back().second = y;
        }
    return bands;
}

const CResourceMask& Mask(const char* name)
{
    const CResourceMask* mask = CResources::GetMask(name);
    EXPECT_NE(mask, nullptr) << name;
    return *mask;
}

// The glyph rows of text clips: one band per text line.
std::vector<Band> GlyphRows(const std::vector<const char*>& texts)
{
    std::vector<Band> rows;
    for (const char* name : texts)
    {
        const CResourceMask& text = Mask(name);
        const auto line = Bands(text.GetTop(), text.GetTop() + text.GetHeight(),
                                [&](int y)
                                {
                                    for (int x = text.GetLeft(); x < text.GetLeft() + text.GetWidth(); ++x)
                                        if (text.Unmasked(x, y))
                                            return true;
                                    return false;
                                });
        rows.insert(rows.end(), line.begin(), line.end());
    }
    return rows;
}

// The rows of an image clip holding an opaque pixel between columns left and right, below row top.
std::vector<Band> OpaqueRows(const char* name, int top, int left, int right)
{
    const CResourceImage* image = CResources::GetImage(name);
    EXPECT_NE(image, nullptr) << name;
    if (!image)
        return {};
    return Bands(std::max(top, image->GetTop()), image->GetTop() + image->GetHeight(),
                 [&](int y)
                 {
                     for (int x = left; x < right; ++x)
                         if (image->GetAlpha(x, y) > 128)
                             return true;
                     return false;
                 });
}

bool Crosses(const Band& a, const Band& b)
{
    return a.first <= b.second && b.first <= a.second;
}

class KeltoListRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterSheetsAndClips();
        CResources::LoadMaskResource(MASKS);
    }
};
} // namespace

// Each icon and check box beside the contacts stands on a name's row, left of the names.
TEST_F(KeltoListRows, ContactMarksStandOnTheNameRows)
{
    const std::vector<Band> names =
        GlyphRows({"feldan_lv_highlighted_txt", "feldan_lv_clear_txt", "feldan_lv_dimmed_txt"});
    ASSERT_GE(names.size(), 8u);
    const int namesLeft = Mask("feldan_lv_clear_txt").GetLeft();
    const std::vector<std::pair<const char*, std::vector<const char*>>> models = {
        {"feldan", {"feldan_lv_icons", "feldan_listcheckboxes_decor"}},
        {"kestra", {"kestra_lv_icons"}},
        {"doviel", {"doviel_lv_icons", "doviel_listcheckboxes_decor"}},
        {"lunnor", {"lunnor_lv_icons"}},
    };
    for (const auto& [model, clips] : models)
    {
        CResources::LoadImageResource(wxString::Format("kelto_v30_240x320_images_%s", model));
        for (const char* clip : clips)
        {
            // below the title bar; the icon layer's status indicators stand above it
            const std::vector<Band> marks = OpaqueRows(clip, names.front().first - 8, 0, namesLeft);
            EXPECT_FALSE(marks.empty()) << clip;
            for (const Band& mark : marks)
            {
                const double centre = (mark.first + mark.second) / 2.0;
                int on = 0;
                for (const Band& name : names)
                    on += std::abs(centre - (name.first + name.second) / 2.0) <= 4;
                EXPECT_EQ(on, 1) << clip << " rows " << mark.first << "-" << mark.second;
            }
            EXPECT_TRUE(OpaqueRows(clip, names.front().first - 8, namesLeft, 226).empty()) << clip;
        }
    }
}

// The separator lines drawn as a picture lie between the menu lines, never across one.
TEST_F(KeltoListRows, MenuSeparatorsLieBetweenTheMenuLines)
{
    const std::vector<Band> lines =
        GlyphRows({"feldan_mp_highlighted_txt", "feldan_mp_clear_txt", "feldan_mp_dimmed_txt"});
    ASSERT_GE(lines.size(), 9u);
    for (const char* model : {"feldan", "doviel"})
    {
        CResources::LoadImageResource(wxString::Format("kelto_v30_240x320_images_%s", model));
        const wxString clip = wxString::Format("%s_separators_decor", model);
        const std::vector<Band> separators = OpaqueRows(clip.c_str(), 0, 14, 200);
        EXPECT_GE(separators.size(), 8u) << clip;
        for (const Band& separator : separators)
            for (const Band& line : lines)
                EXPECT_FALSE(Crosses(separator, line))
                    << clip << " row " << separator.first << " crosses the line at " << line.first;
    }
}

// The standby notes box stands clear of the operator, date and time and of the shortcut icons.
TEST_F(KeltoListRows, StandbyNotesBoxCoversNoOtherText)
{
    const CResourceMask& box = Mask("lunnor_hs_infoprint_bg");
    const Band boxRows(box.GetTop(), box.GetTop() + box.GetHeight() - 1);
    for (const Band& text : GlyphRows({"lunnor_hs_normal_txt"}))
        EXPECT_FALSE(Crosses(boxRows, text)) << "text at " << text.first;
    CResources::LoadImageResource("kelto_v30_240x320_images_lunnor");
    const std::vector<Band> icons = OpaqueRows("lunnor_hs_icons", 20, 0, 240);
    EXPECT_FALSE(icons.empty());
    for (const Band& icon : icons)
        EXPECT_FALSE(Crosses(boxRows, icon)) << "icons at " << icon.first;
}
