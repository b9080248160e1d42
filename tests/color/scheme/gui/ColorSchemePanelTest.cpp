#include "SchemePanelFixture.h"

#include "color/ColorRuleManager.h"
#include "color/ColorRules.h"
#include "color/scheme/ThemeColorizer.h"
#include "color/scheme/ui/PreviewHolder.h"
#include "color/scheme/ui/SchemeColorButton.h"
#include "color/scheme/ui/SchemeImagePanel.h"
#include "color/scheme/ui/SchemeSelector.h"
#include "color/ui/ColorWheelControl2.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/DocumentSettings.h"
#include "widgets/PushButton.h"

TEST_F(SchemePanelTest, StartsInWheelModeWithTheDefaultScheme)
{
    Build(0);
    ColorScheme expected;
    CColorRuleManager::Instance()->GetDefaultRule()->GetColors(wxColour(112, 201, 87), expected);
    EXPECT_EQ(m_pPanel->GetColors(), expected);
    EXPECT_EQ(m_pPanel->GetMode(), CColorSchemePanel2::MODE_WHEEL);
    EXPECT_TRUE(m_pPanel->GetColorWheel()->IsShown());
    EXPECT_FALSE(m_pPanel->GetImagePanel()->IsShown());
    EXPECT_NE(CDocumentSettings::m_pThemeColorizer, nullptr);
    for (int i = 0; i < CColorSchemePanel2::N_KEY_COLORS; ++i)
    {
        EXPECT_EQ(CDocumentSettings::m_pColorizationColors[i], expected[i]);
        EXPECT_EQ(m_pPanel->GetColorButton(i)->m_color, expected[i]);
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_pPanel->GetRuleSelector()->m_colors[i], expected[i]);
    EXPECT_EQ(m_pPanel->GetRule(), CColorRuleManager::Instance()->List().front().get());
    EXPECT_FALSE(m_pPanel->FindWindow(CColorSchemePanel2::ID_LEFT)->IsEnabled());
    EXPECT_TRUE(m_pPanel->FindWindow(CColorSchemePanel2::ID_RIGHT)->IsEnabled());
    const wxRect strip = m_pPanel->GetPreviewHolder()->GetRect();
    EXPECT_EQ(m_pPanel->GetMinimumSize(), wxSize(m_pPanel->GetSize().x, strip.GetBottom() + 1 + 20));
}

TEST_F(SchemePanelTest, TabThatGoesTakesItsColorizerWithIt)
{
    Build(0);
    ThemeColorizer* installed = CDocumentSettings::m_pThemeColorizer;
    m_pPanel->Destroy();
    m_pPanel = nullptr;
    EXPECT_NE(installed, nullptr);
    EXPECT_EQ(CDocumentSettings::m_pThemeColorizer, nullptr);
}
