// The skin patch panel on a real theme: choosing a patch, its margins and draw style, import and removal.
#include "PanelTestSupport.h"

#include "editors/properties/SkinPatchPropertyPanel.h"
#include "foundation/Events.h"
#include "foundation/ImageFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/ControlButton.h"
#include "widgets/SelectButton.h"
#include "widgets/SpinCtrl.h"
#include "widgets/StaticBitmap.h"
#include "widgets/StaticText.h"

#include <wx/spinctrl.h>

#include <functional>

namespace
{
// Puts the panel on the patches of one real theme, in the order of m_patches, so that position i
// in the selector stands for property m_patches[i].
class SkinPatchPanelTest : public PanelTest
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        NewTheme("Morvane Quirren");
        m_patches = FindProperties(CTheme::TYPE_PATCH);
        // The tests switch between the first two patches. A failure here ends SetUp before the
        // panel exists, and the test body is then not run.
        ASSERT_GE(m_patches.size(), 2u);
        // The panel takes its indexes as a plain array with a count, not as a vector.
        int* indexes = new int[m_patches.size()];
        std::copy(m_patches.begin(), m_patches.end(), indexes);
        m_panel =
            new CSkinPatchPropertyPanel(m_frame, m_theme.get(), indexes, static_cast<int>(m_patches.size()),
                                        GetTextString(TextId::SKIN_PATCHES));
    }

    // A PNG of the patch's own size.
    wxString PatchPng(const wxString& name, int patch) const
    {
        // Asking the theme keeps the picture at the required size whatever the patches of the
        // model measure.
        const wxSize size = m_theme->GetImageSize(patch);
        return WritePng(name, size.x, size.y);
    }

    std::vector<int> m_patches;
    CSkinPatchPropertyPanel* m_panel = nullptr;
};

TEST_F(SkinPatchPanelTest, APatchWithoutImageShowsItsSizeAndDisablesItsControls)
{
    // A new panel starts on the first patch without any selection being made.
    EXPECT_EQ(m_panel->GetCurrentProperty(), m_patches[0]);
    EXPECT_EQ(m_panel->GetFileNameText()->GetLabel(), GetTextString(TextId::NO_IMAGE));
    const wxSize size = m_theme->GetImageSize(m_patches[0]);
    // The escaped bytes are the multiplication sign in UTF-8; FromUTF8 reads them the same under
    // every locale.
    EXPECT_EQ(m_panel->GetSizeText()->GetLabel(),
              wxString::Format(wxString::FromUTF8("%i\xC3\x97%i"), size.x, size.y));
    EXPECT_FALSE(m_panel->GetRemoveButton()->IsEnabled());
    EXPECT_FALSE(m_panel->GetDrawStyleSelector()->IsEnabled());
    EXPECT_FALSE(m_panel->GetMarginControl(CSkinPatchPropertyPanel::ID_LEFT_MARGIN)->IsEnabled());
    // The placeholder: the required size in grey, centred in white at least as large as its text.
    const wxImage shown = m_panel->GetPicture()->GetBitmapCtrl()->GetBitmap().ConvertToImage();
    ASSERT_TRUE(shown.IsOk());
    EXPECT_GE(shown.GetWidth(), size.x);
    EXPECT_GE(shown.GetHeight(), size.y);
    // The first grey pixel of the centred area: 40 required pixels in a picture 100 wide start at
    // 30.
    const wxPoint corner((shown.GetWidth() - size.x) / 2, (shown.GetHeight() - size.y) / 2);
    EXPECT_EQ(wxColour(shown.GetRed(corner.x, corner.y), shown.GetGreen(corner.x, corner.y),
                       shown.GetBlue(corner.x, corner.y)),
              CSkinPatchPropertyPanel::DEFAULT_BITMAP_BACKGROUND_COLOR);
    // The panel leaves room for the widest picture among its patches.
    int widest = 0;
    for (int patch : m_patches)
        widest = std::max(widest, m_theme->GetImageSize(patch).x);
    EXPECT_GE(m_panel->GetClientSize().x, m_panel->GetPicture()->GetPosition().x + widest);
}

TEST_F(SkinPatchPanelTest, MarginControlsWriteTheirSideAndAnnounce)
{
    struct MarginCase
    {
        int id;
        std::function<int(const CTheme&, int)> read;
    };
    const std::vector<MarginCase> cases = {
        {CSkinPatchPropertyPanel::ID_LEFT_MARGIN, [](const CTheme& t, int i) { return t.GetLeftMargin(i); }},
        {CSkinPatchPropertyPanel::ID_RIGHT_MARGIN,
         [](const CTheme& t, int i) { return t.GetRightMargin(i); }},
        {CSkinPatchPropertyPanel::ID_TOP_MARGIN, [](const CTheme& t, int i) { return t.GetTopMargin(i); }},
        {CSkinPatchPropertyPanel::ID_BOTTOM_MARGIN,
         [](const CTheme& t, int i) { return t.GetBottomMargin(i); }},
    };
    // Counts on through the loop, so the sides get 4, 5, 6 and 7. With four different values, a
    // control that wrote to the wrong side would be noticed.
    int value = 3;
    for (const MarginCase& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Emptied for each control, so the check below proves exactly one announcement per change.
        m_listener->m_indexes.clear();
        CSpinCtrl* spin = m_panel->GetMarginControl(c.id);
        ASSERT_NE(spin, nullptr);
        spin->SetValue(++value);
        // The test sends the change event itself after setting the value, with the control as its
        // source, as the panel would receive it from the user.
        wxSpinEvent event(wxEVT_SPINCTRL, c.id);
        event.SetEventObject(spin);
        m_panel->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(c.read(*m_theme, m_patches[0]), value);
        EXPECT_EQ(m_listener->m_indexes, (std::vector<int>{m_patches[0]}));
    }
    // Each control wrote only its own side.
    EXPECT_EQ(m_theme->GetLeftMargin(m_patches[0]), 4);
    EXPECT_EQ(m_theme->GetRightMargin(m_patches[0]), 5);
    EXPECT_EQ(m_theme->GetTopMargin(m_patches[0]), 6);
    EXPECT_EQ(m_theme->GetBottomMargin(m_patches[0]), 7);
}

// Choosing a patch only changes what the panel shows and must not be announced, while choosing a
// draw style changes the theme and must be.
TEST_F(SkinPatchPanelTest, TheSelectorsChooseThePatchAndItsDrawStyle)
{
    m_panel->SelectProperty(1);
    EXPECT_EQ(m_panel->GetCurrentProperty(), m_patches[1]);
    // Neither the same position again nor one past the end changes the choice; the last valid
    // position is the size less one.
    m_panel->SelectProperty(1);
    m_panel->SelectProperty(static_cast<int>(m_patches.size()));
    EXPECT_EQ(m_panel->GetCurrentProperty(), m_patches[1]);
    EXPECT_TRUE(m_listener->m_indexes.empty());

    // Position 2 of the selector has to arrive in the theme as the tile mode. The event goes
    // straight to the panel, since the selector is disabled for a patch without an image.
    CSelectionChangedEvent choice(wxEVT_SELECTION_CHANGED, m_panel->GetDrawStyleSelector()->GetId(), 2,
                                  "Tile");
    choice.SetEventObject(m_panel->GetDrawStyleSelector());
    m_panel->GetEventHandler()->ProcessEvent(choice);
    EXPECT_EQ(m_theme->GetDrawMode(m_patches[1]), PATCH_DRAW_TILE);
    EXPECT_EQ(m_listener->m_indexes, (std::vector<int>{m_patches[1]}));
}

// Works on the second patch, so that an import which always wrote to the first would be caught.
TEST_F(SkinPatchPanelTest, ImportAndRemoveTheCurrentPatchImage)
{
    m_panel->SelectProperty(1);
    // Set in the theme behind the panel's back: after the import the margin control has to show 9,
    // so the panel reads the value again.
    m_theme->SetLeftMargin(m_patches[1], 9);
    m_panel->ImportFile(PatchPng("patch.png", m_patches[1]));
    const CImageFile* file = m_theme->GetImageFile(m_patches[1]);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(m_theme->GetImageFile(m_patches[0]), nullptr);
    EXPECT_EQ(m_panel->GetFileNameText()->GetLabel(), GetTextString(TextId::FILE_LABEL) + "patch.png");
    EXPECT_TRUE(m_panel->GetRemoveButton()->IsEnabled());
    EXPECT_TRUE(m_panel->GetMarginControl(CSkinPatchPropertyPanel::ID_LEFT_MARGIN)->IsEnabled());
    EXPECT_EQ(m_panel->GetMarginControl(CSkinPatchPropertyPanel::ID_LEFT_MARGIN)->GetValue(), 9);
    // One entry in all: neither the selection nor the margin set directly in the theme was
    // announced, only the import.
    EXPECT_EQ(m_listener->m_indexes, (std::vector<int>{m_patches[1]}));

    // Emptied so that the removal is counted apart from the import.
    m_listener->m_indexes.clear();
    m_panel->Remove();
    EXPECT_EQ(m_theme->GetImageFile(m_patches[1]), nullptr);
    EXPECT_EQ(m_panel->GetFileNameText()->GetLabel(), GetTextString(TextId::NO_IMAGE));
    EXPECT_FALSE(m_panel->GetRemoveButton()->IsEnabled());
    EXPECT_EQ(m_listener->m_indexes, (std::vector<int>{m_patches[1]}));
    // Removing again finds nothing to remove and announces nothing.
    m_listener->m_indexes.clear();
    m_panel->Remove();
    EXPECT_TRUE(m_listener->m_indexes.empty());
}

TEST_F(SkinPatchPanelTest, AFailedImportLeavesThePatchAsItWas)
{
    // The first import meets a dialog that throws, which the panel has to turn into an error
    // message. The second finds no answer queued and counts as cancelled, which adds no message.
    // The record is then dialog, error, dialog.
    m_ui->m_failNextDialog = true;
    // With an empty path the panel asks for the file through the file dialog.
    m_panel->ImportFile(wxString());
    m_panel->ImportFile(wxString()); // the file dialog is cancelled
    EXPECT_EQ(m_theme->GetImageFile(m_patches[0]), nullptr);
    EXPECT_TRUE(m_listener->m_indexes.empty());
    EXPECT_EQ(m_ui->m_messages.size(), 3u) << "two file dialogs and one error";
}

// The theme is changed directly, so the panel still holds the first patch's file although the
// theme has none there. The notice for the second patch must leave that as it is; the one for the
// first makes the panel read the theme again.
TEST_F(SkinPatchPanelTest, RefreshesOnlyOnTheCurrentPatch)
{
    m_panel->ImportFile(PatchPng("first.png", m_patches[0]));
    // Gives the second patch an image, so a panel that wrongly followed its announcement would
    // have something to react to.
    m_theme->SetImageFile(m_patches[1], m_theme->GetImageFile(m_patches[0]), false);
    m_theme->SetImageFile(m_patches[0], nullptr, false);
    CThemeEventHandler::NotifyPropertyChanged(m_patches[1], nullptr);
    EXPECT_NE(m_panel->GetCurrentImageFile(), nullptr) << "another patch's announcement";
    CThemeEventHandler::NotifyPropertyChanged(m_patches[0], nullptr);
    EXPECT_EQ(m_panel->GetCurrentImageFile(), nullptr);
}
} // namespace
