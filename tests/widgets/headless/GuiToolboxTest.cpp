/*
 * Looks up font face names one at a time and expects fixed substitutes; "Helvetica Neue" and
 * lower-case "arial" share one.
 */
#include "widgets/GuiToolbox.h"

#include <gtest/gtest.h>

TEST(GuiToolbox, MapsDesignFacesToInstalledOnes)
{
    EXPECT_EQ(GuiToolbox::MapFaceName("Helvetica Neue"), "Liberation Sans");
    EXPECT_EQ(GuiToolbox::MapFaceName("arial"), "Liberation Sans");
    EXPECT_EQ(GuiToolbox::MapFaceName("Tahoma"), "DejaVu Sans Condensed");
    EXPECT_EQ(GuiToolbox::MapFaceName("Courier"), "Liberation Mono");
    EXPECT_EQ(GuiToolbox::MapFaceName("Lucida"), "DejaVu Sans Mono");
    EXPECT_EQ(GuiToolbox::MapFaceName("Comic Sans"), "");
}
