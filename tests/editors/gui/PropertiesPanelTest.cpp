// The properties panel over the whole phone database: for every screen of every model it makes as many
// panels as it counts.
#include "editors/properties/PropertiesPanel.h"
#include "EditorTestSupport.h"

namespace
{
using PropertiesPanelTest = EditorWindowTest;

CPropertiesPanel* MakePanel(wxWindow* parent, CTheme& theme, int screen)
{
    return new CPropertiesPanel(parent, wxID_ANY, &theme, screen, wxPoint(3, 0), wxSize(900, 700));
}
} // namespace

TEST_F(PropertiesPanelTest, TheCountOfPanelsIsThePanelsMadeForEveryScreenOfEveryModel)
{
    ASSERT_EQ(m_models.GetMaxModel(), 129);
    for (int model = 0; model < m_models.GetMaxModel(); ++model)
    {
        const std::unique_ptr<CTheme> theme = NewTheme(model);
        for (int screen = 0; screen < theme->GetMaxScreen(); ++screen)
        {
            CPropertiesPanel* panel = MakePanel(m_frame, *theme, screen);
            const std::vector<wxWindow*>& panels = panel->GetPanels();
            EXPECT_EQ(static_cast<int>(panels.size()), CPropertiesPanel::CountNbrNeededPanels(*theme, screen))
                << m_models.GetName(model) << " screen " << theme->GetScreenName(screen);
            for (wxWindow* child : panels)
                EXPECT_EQ(child->GetParent(), panel);
            panel->Destroy();
        }
    }
}
