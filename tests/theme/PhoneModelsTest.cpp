#include "theme/PhoneModels.h"

#include <gtest/gtest.h>

TEST(PhoneModels, CountsTheModelTable)
{
    CPhoneModels models;
    EXPECT_EQ(129, models.GetMaxModel());
}
