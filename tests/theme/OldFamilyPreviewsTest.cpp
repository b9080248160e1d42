// Themes of the oldest screen families get the preview screens their clip tables draw, with every item.
#include "ThemeTestSupport.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"

namespace
{
// The text id of "Two Row Title" (the two-line list screen) and "Min More List" (the small pop-up).
constexpr int TWO_ROW = 315;
constexpr int SMALL_POPUP = 237;

// One model of each family, with the preview screens it shows and the sheet pair it draws from.
const struct
{
    int model;
    // Base name of the sheet pair. The log entry adds "_masks" and "_images" to it, so
    // "zir_v20_128x128" is expected as "sheets zir_v20_128x128_masks zir_v20_128x128_images".
    const char* sheets;
    // Text ids in the order in which the previews are built; position p is compared with preview p
    // of the theme.
    std::vector<int> previews;
} g_models[] = {
    {0, "zir_v10_101x80", {353, 86, 246, 284, 256, 38}},
    {6, "zir_v10_101x80", {353, 86, 246, 284, 256}},
    {10, "zir_v20_128x160", {353, 86, 246, 284, 256, 38}},
    {18, "zir_v30_176x220L", {353, 86, 335, TWO_ROW, 394, 284}},
    {19, "zir_v30_176x220", {353, 86, 335, TWO_ROW, 394, 284}},
    {20, "zir_v30_128x160", {353, 86, 335, TWO_ROW, 394, 284, SMALL_POPUP, 116}},
    {21, "zir_v30_128x160", {353, 86, 335, TWO_ROW, 394, 284, SMALL_POPUP}},
    {22, "zir_v30_128x160", {353, 86, 335, TWO_ROW, 394, 284, SMALL_POPUP}},
    {23, "zir_v30_240x320", {353, 86, 335, TWO_ROW, 394, 284}},
    {27, "zir_v31_176x220", {353, 86, 335, TWO_ROW, 394, 284, 116}},
    {28, "zir_v31_176x220", {353, 86, 335, TWO_ROW, 394, 284, 116}},
    {31, "zir_v30_128x128", {353, 86, 335, TWO_ROW, 394, 284}},
    {47, "zir_v20_128x128", {353, 86, 246, 284, 256, 38}},
    {73, "kv_v10_128x160", {353, 86, 246, 284}},
};

// The items of every preview entry of the model, in the order the preview screens are built.
std::vector<const Phones::CPreviewItem*> Entries(const Phones::CModel& m)
{
    // Entries whose first item has kind 0 are kept here as well. The test relies on the result
    // lining up one to one with the theme's previews and asserts equal sizes before it indexes
    // both.
    std::vector<const Phones::CPreviewItem*> entries;
    for (const Phones::CScreen* s = m.previews ? m.previews : m.screens; s->textId; ++s)
        for (const Phones::CPreviewEntry* e = s->previews; e && e->items; ++e)
            entries.push_back(e->items);
    return entries;
}

// Compares addresses, not contents, because preview items point at the very records in the model's
// list. The list ends with a null pointer, and a record that is not in it gives -1.
int IndexOf(const Phones::CProperty* const* list, const Phones::CProperty* record)
{
    for (int i = 0; list[i]; ++i)
        if (list[i] == record)
            return i;
    return -1;
}
} // namespace

class OldFamilyPreviewsTest : public ThemeTest
{
protected:
    CPhoneModels m_models;
};

TEST_F(OldFamilyPreviewsTest, EachFamilyHasThePreviewScreensOfItsClipTableWithTheirItems)
{
    for (const auto& c : g_models)
    {
        SCOPED_TRACE("model " + std::to_string(c.model));
        // The log is emptied for each model because the loading of the sheets has to be the first
        // event of this build. Otherwise front() would return an entry of the model before.
        Log().clear();
        LogCapture capture;
        const auto theme = m_models.NewTheme(c.model, ArrayTextId(), nullptr);
        EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
        EXPECT_EQ(Log().front(), std::string("sheets ") + c.sheets + "_masks " + c.sheets + "_images");

        const Phones::CModel& m = Phones::models[c.model];
        const auto entries = Entries(m);
        ASSERT_EQ(theme->GetMaxPreviewScreen(), static_cast<int>(c.previews.size()));
        ASSERT_EQ(entries.size(), c.previews.size());
        for (int p = 0; p < theme->GetMaxPreviewScreen(); ++p)
        {
            EXPECT_EQ(theme->GetPreviewName(p), GetTextString(c.previews[p])) << p;
            const CTheme::CPreviewScreen& screen = *theme->GetPreviewScreen(p);
            // The preview with id 116 is the one drawn at the model's second size, width2 by
            // height2; the others in the table use the main size.
            const bool outer = c.previews[p] == 116;
            EXPECT_EQ(screen.m_size, outer ? wxSize(m.width2, m.height2) : wxSize(m.width, m.height)) << p;
            size_t n = 0;
            // The items of an entry end with one of kind 0, which is not counted.
            while (entries[p][n].kind)
                ++n;
            ASSERT_GT(n, 0u) << p;
            // Each item gives exactly one element at the same position, so no item may be dropped
            // when its clip is missing. The check of m_pObject below covers the clip itself.
            ASSERT_EQ(screen.m_elements.size(), n) << p;
            for (size_t i = 0; i < n; ++i)
            {
                const Phones::CPreviewItem& item = entries[p][i];
                const auto& element = screen.m_elements[i];
                EXPECT_EQ(element.m_clipName, wxString(item.clip)) << p << "/" << i;
                EXPECT_NE(element.m_pObject, nullptr) << item.clip;
                // An item names its property by record. The position of that record in the model's
                // list is also the property's index in the theme, which leads to the object the
                // element must point at. An item without a source must have no property.
                const int source = item.source ? IndexOf(m.properties, item.source) : -1;
                EXPECT_EQ(element.m_pProperty, source < 0 ? nullptr : theme->GetProperty(source))
                    << item.clip;
            }
        }
    }
}

TEST_F(OldFamilyPreviewsTest, TheOldestModelDrawsItsScreensWithTheGivenNumberOfSteps)
{
    const auto theme = m_models.NewTheme(0, ArrayTextId(), nullptr);
    // Number of elements for each preview in building order. The 7 of the first one is also the
    // length of the standby table below.
    const size_t steps[] = {7, 5, 10, 12, 11, 8};
    ASSERT_EQ(theme->GetMaxPreviewScreen(), 6);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(theme->GetPreviewScreen(p)->m_elements.size(), steps[p]) << p;

    // The standby screen: background colour and image, operator name and clock in their pairs' two
    // colours, then the decor.
    const struct
    {
        int type;
        const char* clip;
        // Property index, or -1 for an element tied to no property. Indices 25 and 26 each occur
        // twice, because one pair property feeds both the text and its outline.
        int property;
    } standby[] = {{1, "mini10_standby_background", 13},    {11, "mini10_standby_background", 5},
                   {1, "mini10_standby_operator_text", 25}, {1, "mini10_standby_operator_outline", 25},
                   {1, "mini10_standby_time_text", 26},     {1, "mini10_standby_time_outline", 26},
                   {15, "mini10_standby_decor", -1}};
    const auto& elements = theme->GetPreviewScreen(0)->m_elements;
    for (size_t i = 0; i < 7; ++i)
    {
        EXPECT_EQ(elements[i].m_nType, standby[i].type) << i;
        EXPECT_EQ(elements[i].m_clipName, standby[i].clip) << i;
        EXPECT_EQ(elements[i].m_pProperty,
                  standby[i].property < 0 ? nullptr : theme->GetProperty(standby[i].property))
            << i;
    }
}
