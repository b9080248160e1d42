// The active wallpaper of the models that mirror it into the idle screen's background.
#include "PanelTestSupport.h"

#include "editors/properties/ImagePropertyPanel.h"
#include "foundation/ImageFile.h"

#include <algorithm>

namespace
{
// Opens a theme of a model with the mirroring flag and looks up the two properties involved, the
// active wallpaper and the idle screen's background. A failed assertion in SetUp makes GoogleTest
// skip the test body, so the tests can rely on both indexes.
class ActiveWallpaperTest : public PanelTest
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        NewTheme("Morvane Sobrint");
        ASSERT_TRUE(m_theme->GetFlags() & CImagePropertyPanel::MODEL_ACTIVE_WALLPAPER);
        m_active = FindImageProperty(CTheme::TYPE_ACTIVE_WALLPAPER, "active_wallpaper");
        m_idle = FindImageProperty(CTheme::TYPE_IMAGE, "qsn_bg_screen_idle");
        ASSERT_NE(m_active, -1);
        ASSERT_NE(m_idle, -1);
        // The last argument is the colour property; -1 gives a panel without a colour part.
        m_panel = new CImagePropertyPanel(m_frame, m_theme.get(), m_active, -1);
    }

    bool Announced(int index) const
    {
        // Repeated announcements count as one; the removal test compares the whole list where
        // number and order matter.
        return std::count(m_listener->m_indexes.begin(), m_listener->m_indexes.end(), index) > 0;
    }

    int m_active = -1;
    int m_idle = -1;
    CImagePropertyPanel* m_panel = nullptr;
};

TEST_F(ActiveWallpaperTest, AnImportedPictureIsMirroredIntoTheIdleScreenAndBothAreAnnounced)
{
    const wxSize size = m_theme->GetImageSize(m_active);
    m_panel->ImportFile(WritePng("live.png", size.x, size.y));
    const CImageFile* file = m_theme->GetImageFile(m_active);
    ASSERT_NE(file, nullptr);
    // The same pointer, not an equal copy: both properties show one image file.
    EXPECT_EQ(m_theme->GetImageFile(m_idle), file);
    EXPECT_TRUE(Announced(m_active));
    EXPECT_TRUE(Announced(m_idle));
}

TEST_F(ActiveWallpaperTest, RemovingItClearsTheIdleScreenAndAnnouncesItToo)
{
    const wxSize size = m_theme->GetImageSize(m_active);
    m_panel->ImportFile(WritePng("live.png", size.x, size.y));
    // The import has announced both properties already, so without this the list would not show
    // what Remove does.
    m_listener->m_indexes.clear();

    m_panel->Remove();
    EXPECT_EQ(m_theme->GetImageFile(m_active), nullptr);
    EXPECT_EQ(m_theme->GetImageFile(m_idle), nullptr);
    // The idle screen's windows and previews must hear that its picture went.
    EXPECT_EQ(m_listener->m_indexes, (std::vector<int>{m_idle, m_active}));
}
TEST_F(ActiveWallpaperTest, RemovingItOnTheseModelsColorizesWithTheColourPart)
{
    const int colour = m_theme->GetImageColorProperty(m_active);
    ASSERT_NE(colour, -1);
    // A panel of its own, because m_panel was made without a colour part.
    auto* panel = new CImagePropertyPanel(m_frame, m_theme.get(), m_active, colour);
    const wxSize size = m_theme->GetImageSize(m_active);
    panel->ImportFile(WritePng("live.png", size.x, size.y));
    // Set after the import, so the check below sees whether Remove takes the property's current
    // colour.
    m_theme->SetColor(colour, wxColour(12, 34, 56));

    panel->Remove();
    EXPECT_EQ(m_theme->GetImageColorizationColor(m_active), wxColour(12, 34, 56));
}
} // namespace
