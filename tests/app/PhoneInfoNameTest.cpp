#include "app/frame/ThemeFrame.h"

#include <gtest/gtest.h>

// The names the main frame asks the phone-information service for.
TEST(PhoneInfoName, ModelsGoByTheirNamesExceptThoseTheServiceLacksOrKnowsByALongerOne)
{
    const CPhoneModels models;
    wxString name;
    ASSERT_TRUE(CThemeFrame::GetPhoneInfoName(models, 0, &name));
    EXPECT_EQ(name, models.GetName(0));
    ASSERT_TRUE(CThemeFrame::GetPhoneInfoName(models, 31, &name));
    EXPECT_EQ(name, models.GetName(31));
    for (int unknown : {27, 28, 29, 30})
        EXPECT_FALSE(CThemeFrame::GetPhoneInfoName(models, unknown, &name)) << unknown;
    for (int longer : {126, 127, 128})
    {
        ASSERT_TRUE(CThemeFrame::GetPhoneInfoName(models, longer, &name));
        EXPECT_TRUE(name.StartsWith(models.GetName(longer) + wxS(" "))) << longer << ": " << name;
    }
}
