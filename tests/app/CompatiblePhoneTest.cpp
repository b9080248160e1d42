// Which phone model a theme of the online service goes to: the current model when its file type and
// resolution class match (in any case, whatever the version), else the newest model that matches all three.
#include "app/frame/ThemeFrame.h"
#include "online/VornResource.h"
#include "theme/PhoneModels.h"

#include <gtest/gtest.h>

namespace
{
struct CompatibleCase
{
    const char* suffix;
    const char* resolution;
    const char* version;
    bool changes;      // whether another model is needed
    const char* model; // the model found; null for none
};

class CompatiblePhone : public ::testing::TestWithParam<CompatibleCase>
{
};

// The current model is a ".thm" one with 176 x 220 screens (resolution class "QCIF").
TEST_P(CompatiblePhone, FollowsTheFileTypeAndResolutionClass)
{
    const CompatibleCase& c = GetParam();
    CVornResource theme;
    theme._type = CVornResource::TYPE_THEME;
    theme._suffix = c.suffix;
    theme._resolution = c.resolution;
    theme._themeVersion = c.version;
    const int untouched = 1234;
    int index = untouched;
    EXPECT_EQ(CThemeFrame::GetCompatiblePhone(wxS("thm"), wxS("QCIF"), theme, index), c.changes);
    if (!c.changes)
        EXPECT_EQ(index, untouched) << "the index is left as it was";
    else if (c.model)
        EXPECT_EQ(index, CPhoneModels::GetPhoneNames().Index(c.model));
    else
        EXPECT_EQ(index, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, CompatiblePhone,
    ::testing::Values(CompatibleCase{"thm", "QCIF", "3.0", false, nullptr},
                      // Case does not matter, and neither does the version for the current model.
                      CompatibleCase{"THM", "qcif", "4.9", false, nullptr},
                      // Another resolution class: the newest model of the three attributes.
                      CompatibleCase{"thm", "QVGA", "3.0", true, "Morvane C220"},
                      CompatibleCase{"Thm", "Qvga", "3.0", true, "Morvane C220"},
                      // A model without a version takes the empty one only.
                      CompatibleCase{"utz", "208x320", "", true, "Morvane Sellan"},
                      CompatibleCase{"utz", "208x320", "-", true, nullptr},
                      // Another file type of the same resolution class.
                      CompatibleCase{"utz", "QCIF", "3.0", true, nullptr},
                      // No model of that version, or names no model has.
                      CompatibleCase{"thm", "QVGA", "9.9", true, nullptr},
                      CompatibleCase{"thx", "QVGA", "3.0", true, nullptr},
                      CompatibleCase{"thm", "HUGE", "3.0", true, nullptr},
                      CompatibleCase{"", "", "", true, nullptr}));
} // namespace
