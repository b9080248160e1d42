// The phone database's models of these families draw only clips of their own two sheets, and draw them all.
#include <gtest/gtest.h>

#include "ClipSupport.h"
#include "preview/Resources.h"
#include "preview/clips/ClipTables.h"
#include "theme/PhoneDb.h"

#include <map>
#include <set>

namespace
{
bool InSheet(const std::string& sheet, const std::string& clip)
{
    const ClipSheet* table = FindSheet(ProgramSheets(), sheet);
    return table && std::any_of(table->rows.begin(), table->rows.end(),
                                [&](const ClipRow& row) { return row.name == clip; });
}
} // namespace

TEST(PhoneItems, EveryItemOfTheseFamiliesNamesARegisteredClipOfTheSheetItsKindDrawsFrom)
{
    InitAllPreviewResources();
    int items = 0;
    const int models = ForEachItem(
        [&](const Phones::CModel& model, const Phones::CPreviewItem& item, const std::string& sheet)
        {
            ++items;
            const std::string clip = Narrow(item.clip);
            EXPECT_TRUE(InSheet(sheet, clip)) << Narrow(model.name) << ": " << clip << " in " << sheet;
            const wxString name = wxString::FromAscii(clip.c_str());
            if (DrawsImageClip(item.kind))
                EXPECT_NE(CResources::GetImage(name), nullptr) << clip;
            else
                EXPECT_NE(CResources::GetMask(name), nullptr) << clip;
        });
    EXPECT_EQ(models, 37) << "the models that name the sheets of the ten families";
    EXPECT_GT(items, 0);
}

TEST(PhoneItems, EveryClipIsDrawnBySomeModelOfItsFamilyButTheFewNoScreenShows)
{
    std::map<std::string, std::set<std::string>> drawn;
    ForEachItem([&](const Phones::CModel&, const Phones::CPreviewItem& item, const std::string& sheet)
                { drawn[sheet].insert(Narrow(item.clip)); });
    const std::set<std::string> undrawn = {"square30_standby_softkeys_shadow_c",
                                           "square30_standby_softkeys_text_c",
                                           "square30_standby_softkeys_background",
                                           "square30_tab_statusbar",
                                           "sqcif30_single_disabled_text",
                                           "qcif31_double_title",
                                           "qcif31_double_bubbles_high",
                                           "qcif31_double_bubbles_mid",
                                           "qcif31_double_bubbles_low",
                                           "qcif31_desktop_title_background"};
    int sheets = 0;
    for (const ClipSheet& sheet : ProgramSheets())
    {
        if (!drawn.count(sheet.name))
            continue;
        ++sheets;
        for (const ClipRow& row : sheet.rows)
            EXPECT_NE(drawn[sheet.name].count(row.name) == 0, undrawn.count(row.name) == 0) << row.name;
    }
    EXPECT_EQ(sheets, 20);
}
