// Every phone model of the database, as a user meets it: a new theme, its previews drawn without an
// error (a missing sheet or clip is logged), and the basic editor's Preview page showing each screen at its
// size.
#include "ModelThemeSupport.h"

#include "editors/BackgroundSelectionPanel.h"
#include "editors/BasicEditor.h"
#include "editors/preview/BasicPreviewPanel.h"
#include "editors/preview/PreviewPanel.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
const wxSize SHOWN_EDITOR_SIZE(675, 700);
} // namespace

TEST(EveryModel, ANewThemeShowsEachPreviewScreenOnThePreviewPageWithoutAnError)
{
    EditorTestFrame frame(SHOWN_EDITOR_SIZE);
    const int models = ModelTheme::ModelCount();
    ASSERT_EQ(129, models);
    for (int model = 0; model < models; ++model)
    {
        LogCapture log;
        ModelTheme theme(model);
        auto* editor = new CBasicEditor(frame.Get(), 55, theme.Get(), wxPoint(0, 0), SHOWN_EDITOR_SIZE, wxNullBitmap);
        editor->Show(true);
        editor->SetVisibleTab(editor->GetPreviewPanel());
        DeliverEditorEvents();

        const std::vector<CPreviewPanel*>& previews = editor->GetPreviewPanel()->GetPreviews();
        EXPECT_EQ(static_cast<size_t>(theme->GetMaxPreviewScreen()), previews.size()) << "model " << model;
        EXPECT_FALSE(previews.empty()) << "model " << model;
        for (const CPreviewPanel* preview : previews)
        {
            const int index = preview->GetPreviewIndex();
            const wxBitmap& bitmap = preview->GetBitmap();
            ASSERT_TRUE(bitmap.IsOk()) << "model " << model << ", screen " << index;
            EXPECT_EQ(theme->GetPreviewSize(index), bitmap.GetSize()) << "model " << model << ", screen " << index;
        }
        EXPECT_TRUE(log.Errors().empty()) << "model " << model << ":\n" << log.Text();
        // The editor's first page is never an empty "Background" page.
        const CBackgroundSelectionPanel* backgrounds = editor->GetBackgroundPanel();
        EXPECT_TRUE(!backgrounds || !backgrounds->GetPanels().empty()) << "model " << model;
        editor->Destroy();
        DeliverEditorEvents();
    }
}
