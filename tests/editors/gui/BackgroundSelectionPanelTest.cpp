#include "ModelThemeSupport.h"

#include "editors/BackgroundSelectionPanel.h"
#include "editors/properties/ImagePropertyPanel.h"
#include "preview/ThemeAnimationTimer.h"
#include "support/PictureBytes.h"
#include "theme/ThemePreviewRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The tags of the theme's background properties, in property order.
std::vector<std::string> BackgroundTags(const CTheme& theme)
{
    std::vector<std::string> tags;
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
        if (CBackgroundSelectionPanel::IsBackground(theme, i))
            tags.push_back(theme.GetImageTag(i).ToStdString());
    return tags;
}

struct BackgroundCase
{
    int model;
    std::vector<std::string> tags;
};

// Model 33 also has "Standby_softkey_image" and "Standby_statusbar_image": tags that only begin with a
// background tag are none. Model 126 has the active wallpaper flag, model 125 not. Model 12 (the 2.0
// phones of 128 x 160) has a general and a desktop background, as the oldest phones have.
const BackgroundCase BACKGROUND_CASES[] = {
    {12, {"Background_image", "Desktop_background_image"}},
    {33, {"Background_image", "Desktop_image", "Secondary_image", "Standby_image"}},
    {125, {"qsn_bg_screen", "qsn_bg_screen_idle", "Wallpaper_image"}},
    {126, {"active_wallpaper", "qsn_bg_screen", "Wallpaper_image"}},
};
} // namespace

TEST(BackgroundSelectionPanel, BackgroundsPerModel)
{
    for (const BackgroundCase& c : BACKGROUND_CASES)
    {
        ModelTheme theme(c.model);
        std::vector<std::string> found = BackgroundTags(*theme.Get());
        std::vector<std::string> expected = c.tags;
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, found) << "model " << c.model;
    }
}

TEST(BackgroundSelectionPanel, ActiveWallpaperTagCountsOnlyWithItsFlag)
{
    const wxArrayString with = CBackgroundSelectionPanel::GetBackgroundImageTags(0x20000);
    const wxArrayString without = CBackgroundSelectionPanel::GetBackgroundImageTags(0x10000);
    ASSERT_EQ(10u, with.size());
    ASSERT_EQ(10u, without.size());
    EXPECT_EQ("active_wallpaper", with[8]);
    EXPECT_EQ("qsn_bg_screen_idle", without[8]);
    EXPECT_EQ(wxNOT_FOUND, without.Index("active_wallpaper"));
}

TEST(BackgroundSelectionPanel, OnePanelPerBackgroundInPropertyOrder)
{
    struct Case
    {
        int model;
        bool skinnedRow;
    };
    for (const Case& c : {Case{33, true}, Case{126, false}})
    {
        ModelTheme theme(c.model);
        EditorTestFrame frame(wxSize(675, 659));
        auto* tab = new CBackgroundSelectionPanel(frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0),
                                                  wxSize(675, 659));
        const int count = tab->GetNbrBackgrounds();
        ASSERT_EQ(static_cast<size_t>(count), tab->GetPanels().size());
        ASSERT_GT(count, 0);
        int previous = -1;
        for (int n = 0; n < count; ++n)
        {
            const int index = tab->GetBackgroundProperty(n);
            EXPECT_GT(index, previous);
            EXPECT_TRUE(CBackgroundSelectionPanel::IsBackground(*theme.Get(), index));
            EXPECT_EQ(index, tab->GetPanels()[n]->GetIndex());
            // Only the skinned button row has a button for pictures from the phone.
            const bool skinned =
                tab->GetPanels()[n]->FindWindow(CImagePropertyPanel::ID_IMPORT_PHONE) != nullptr;
            EXPECT_EQ(c.skinnedRow, skinned) << "model " << c.model;
            previous = index;
        }
        EXPECT_EQ(-1, tab->GetBackgroundProperty(count));
        // The arrangement starts inside the margins.
        EXPECT_EQ(wxPoint(17, 17), tab->GetPanels()[0]->GetPosition());
    }
}

TEST(BackgroundSelectionPanel, FollowsTheAnimationClockOnlyWhileShown)
{
    ModelTheme theme(33);
    EditorTestFrame frame;
    auto* tab =
        new CBackgroundSelectionPanel(frame.Get(), wxID_ANY, theme.Get(), wxPoint(0, 0), wxSize(675, 659));
    CThemeAnimationTimer* clock = CThemeAnimationTimer::Instance();
    EXPECT_TRUE(clock->IsRunning());
    tab->Show(false);
    EXPECT_FALSE(clock->IsRunning());
    tab->Show(true);
    EXPECT_TRUE(clock->IsRunning());
    tab->Destroy();
    EXPECT_FALSE(clock->IsRunning());
}

// The backgrounds of the 2.0 phones of 128 x 160 show where their screens show the colours that go with
// them: the general background on the standby and notes screens, the desktop background on the desktop.
TEST(BackgroundSelectionPanel, TheBackgroundsOfThe128x160PhonesShowOnTheirScreens)
{
    ModelTheme theme(12);
    const struct
    {
        const char* tag;
        std::vector<std::string> screens;
    } cases[] = {{"Background_image", {"Standby", "Notes"}}, {"Desktop_background_image", {"Desktop"}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tag);
        const int property = FindImageTag(*theme.Get(), c.tag);
        ASSERT_NE(-1, property);
        EXPECT_EQ(wxSize(128, 160), theme->GetImageSize(property));
        ImportPicture(*theme.Get(), property, SolidImage(128, 160, 255, 0, 255), wxS("magenta.png"));
        for (int screen = 0; screen < theme->GetMaxPreviewScreen(); ++screen)
        {
            wxImage shown(theme->GetPreviewSize(screen));
            theme->GetPreviewFactory()->CreatePreview(screen, shown);
            long magenta = 0;
            for (int y = 0; y < shown.GetHeight(); ++y)
                for (int x = 0; x < shown.GetWidth(); ++x)
                    magenta += shown.GetRed(x, y) == 255 && shown.GetGreen(x, y) == 0 && shown.GetBlue(x, y) == 255;
            const std::string name = theme->GetPreviewName(screen).ToStdString();
            const bool expected =
                std::find(c.screens.begin(), c.screens.end(), name) != c.screens.end();
            // A picture behind the screen's texts and bars covers most of it.
            EXPECT_EQ(expected, magenta > 128 * 160 / 4) << name << ": " << magenta << " pixels";
        }
        theme->SetImageFile(property, nullptr, false);
    }
}
