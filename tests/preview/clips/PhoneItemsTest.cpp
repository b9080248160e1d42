// The phone database's models of these families draw only clips of their own two sheets.
#include <gtest/gtest.h>

#include "ClipSupport.h"
#include "preview/Resources.h"
#include "preview/clips/ClipTables.h"
#include "theme/PhoneDb.h"

namespace
{
std::string Narrow(const wchar_t* text)
{
    std::string narrow;
    for (; text && *text; ++text)
        narrow += static_cast<char>(*text);
    return narrow;
}

bool InSheet(const std::string& sheet, const std::string& clip)
{
    const ClipSheet* table = FindSheet(ProgramSheets(), sheet);
    return table && std::any_of(table->rows.begin(), table->rows.end(),
                                [&](const ClipRow& row) { return row.name == clip; });
}
} // namespace

TEST(PhoneItems, EveryItemOfTheseFamiliesNamesAClipOfItsOwnSheets)
{
    InitAllPreviewResources();
    int models = 0;
    for (const Phones::CModel* model = Phones::models; model->name; ++model)
    {
        const std::string masks = Narrow(model->maskSheet), images = Narrow(model->imageSheet);
        if (!FindSheet(ProgramSheets(), masks) || !FindSheet(ProgramSheets(), images))
            continue;
        ++models;
        for (const Phones::CScreen* screen = model->previews ? model->previews : model->screens;
             screen && screen->textId; ++screen)
            for (const Phones::CPreviewEntry* entry = screen->previews; entry && entry->items; ++entry)
                for (const Phones::CPreviewItem* item = entry->items; item->kind; ++item)
                {
                    const std::string clip = Narrow(item->clip);
                    EXPECT_TRUE(InSheet(masks, clip) || InSheet(images, clip))
                        << Narrow(model->name) << ": " << clip;
                    const wxString name = wxString::FromAscii(clip.c_str());
                    EXPECT_TRUE(CResources::GetMask(name) || CResources::GetImage(name)) << clip;
                }
    }
    EXPECT_EQ(models, 37) << "the models that name the sheets of the ten families";
}
