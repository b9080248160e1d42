/*
 * Takes one extension through the format registry: unknown, registered with a factory, and taken
 * back, asking ThemeFormats::Create at each stage.
 */
#include "ThemeTestSupport.h"

#include "theme/PhoneDb.h"
#include "theme/ThemeFormats.h"

#include <gtest/gtest.h>

namespace
{
// A format of its own, told apart by the event log it writes to.
class CPluggedFormat : public CTestThemeFile
{
public:
    // Without a log, writing through this format records nothing.
    CPluggedFormat() : CTestThemeFile(nullptr) {}
};
} // namespace

TEST(ThemeFormats, FormatPlugsInByItsExtensionAndCanBeTakenBack)
{
    const Phones::CFileType type{L"tsk", L".TSK"};
    EXPECT_FALSE(ThemeFormats::IsRegistered(".tsk"));
    EXPECT_EQ(ThemeFormats::Create(type), nullptr) << "no format for the extension: no format object";

    ThemeFormats::Register(".tsk", [] { return std::make_unique<CPluggedFormat>(); });
    EXPECT_TRUE(ThemeFormats::IsRegistered(".Tsk")) << "extensions compare without regard to case";
    const auto first = ThemeFormats::Create(type);
    const auto second = ThemeFormats::Create(type);
    EXPECT_NE(dynamic_cast<CPluggedFormat*>(first.get()), nullptr);
    EXPECT_NE(first.get(), second.get()) << "each theme gets a format object of its own";

    // An empty factory removes the entry. The registry outlives the test, so leaving the entry in
    // place could change what later tests find.
    ThemeFormats::Register(".tsk", {});
    EXPECT_FALSE(ThemeFormats::IsRegistered(".tsk"));
    EXPECT_EQ(ThemeFormats::Create(type), nullptr);
}
