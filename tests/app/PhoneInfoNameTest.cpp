#include "app/frame/ThemeFrame.h"

#include <gtest/gtest.h>

// The names the main frame asks the phone-information service for: the model's name without the maker's,
// which the service's descriptions put in front themselves (a card titled with the maker twice otherwise).
TEST(PhoneInfoName, ModelsGoByTheirNamesWithoutTheMakerExceptThoseTheServiceLacksOrKnowsByALongerOne)
{
    const CPhoneModels models;
    wxString name;
    for (int model : {0, 31})
    {
        ASSERT_TRUE(CThemeFrame::GetPhoneInfoName(models, model, &name));
        EXPECT_EQ(wxS("Morvane ") + name, models.GetName(model));
    }
    for (int unknown : {27, 28, 29, 30})
        EXPECT_FALSE(CThemeFrame::GetPhoneInfoName(models, unknown, &name)) << unknown;
    for (int longer : {126, 127, 128})
    {
        ASSERT_TRUE(CThemeFrame::GetPhoneInfoName(models, longer, &name));
        EXPECT_TRUE((wxS("Morvane ") + name).StartsWith(models.GetName(longer) + wxS(" ")))
            << longer << ": " << name;
    }
}
