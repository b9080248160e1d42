// The image property panel on real themes: what it shows, how it imports and removes, and its peer groups.
#include "PanelTestSupport.h"

#include "editors/properties/ImagePropertyPanel.h"
#include "foundation/ImageFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "theme/FileManager.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/Button.h"
#include "widgets/DropEvents.h"
#include "widgets/StaticBitmap.h"
#include "widgets/StaticText.h"

#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <functional>

namespace
{
// Looked up as the file's statics are initialised, not in SetUp, so the text lookup has to work
// before any fixture exists.
const wxString NO_IMAGE = GetTextString(TextId::NO_IMAGE);
const wxString FILE_PREFIX = GetTextString(TextId::FILE_LABEL);

// Gives each test a fresh theme and the indexes of three of its image properties. The background
// and the desktop can have peer panels, the title cannot, and the peer tests rely on that
// difference.
class ImagePanelTest : public PanelTest
{
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base version, so it is called by hand, before anything
        // here uses the theme.
        PanelTest::SetUp();
        NewTheme("Morvane A100");
        m_background = FindImageProperty(CTheme::TYPE_IMAGE, "Background_image");
        m_desktop = FindImageProperty(CTheme::TYPE_IMAGE, "Desktop_background_image");
        m_title = FindImageProperty(CTheme::TYPE_IMAGE, "Title_image_medium");
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with an
        // index of -1.
        ASSERT_NE(m_background, -1);
        ASSERT_NE(m_desktop, -1);
        ASSERT_NE(m_title, -1);
    }

    // The panel is a child of the frame, which deletes it unless a test does so first. It is given
    // a bare theme pointer, so the theme has to outlive it.
    CImagePropertyPanel* NewPanel(int index, long options = 0)
    {
        return new CImagePropertyPanel(m_frame, m_theme.get(), index, -1, wxDefaultPosition, wxDefaultSize,
                                       options);
    }

    int m_background = -1;
    int m_desktop = -1;
    int m_title = -1;
};

TEST_F(ImagePanelTest, WithoutAnImageShowsTheRequiredSizeAndNoImage)
{
    CImagePropertyPanel* panel = NewPanel(m_background);
    EXPECT_EQ(panel->GetFileNameText()->GetLabel(), NO_IMAGE);
    EXPECT_EQ(panel->GetSizeText()->GetLabel(), CImagePropertyPanel::GetSizeString(wxSize(101, 80)));
    EXPECT_FALSE(panel->GetRemoveButton()->IsEnabled());
    EXPECT_EQ(panel->GetPicture()->GetBitmapCtrl()->GetBitmap().GetSize(), wxSize(101, 80));
    // The file name sits right under the picture, the buttons under the file name.
    EXPECT_EQ(panel->GetFileNameText()->GetPosition().y, panel->GetPicture()->GetRect().GetBottom() + 1);
    EXPECT_EQ(panel->GetRemoveButton()->GetPosition().y, panel->GetFileNameText()->GetRect().GetBottom() + 1);
    // The placeholder is grey with the size written on it, inside white where the text is wider.
    const wxImage placeholder = panel->GetPlaceholder().ConvertToImage();
    // Sampled next to the corner, to test the fill and not the text written on it.
    EXPECT_EQ(wxColour(placeholder.GetRed(1, 1), placeholder.GetGreen(1, 1), placeholder.GetBlue(1, 1)),
              CImagePropertyPanel::DEFAULT_BITMAP_BACKGROUND_COLOR);
    // The panel is as wide as its widest child and as high as its button row, plus one.
    EXPECT_EQ(panel->GetClientSize().y, panel->GetRemoveButton()->GetRect().GetBottom() + 2);
}

// The picture has exactly the required 101x80, so no crop question comes up and the message list
// must stay empty.
TEST_F(ImagePanelTest, ImportingAPngByPathSetsThePropertyAndAnnouncesIt)
{
    CImagePropertyPanel* panel = NewPanel(m_background);
    panel->ImportFile(WritePng("sky.png", 101, 80));

    const CImageFile* file = m_theme->GetImageFile(m_background);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetName(), "sky.png");
    // Compared by address: the panel reports the theme's own file object, not a copy.
    EXPECT_EQ(panel->GetCurrentImageFile(), file);
    EXPECT_EQ(panel->GetFileNameText()->GetLabel(), FILE_PREFIX + "sky.png");
    EXPECT_TRUE(panel->GetRemoveButton()->IsEnabled());
    // The panel announces the change once as it shows it and once as the import ends.
    EXPECT_EQ(m_listener->m_indexes, (std::vector<int>{m_background, m_background}));
    EXPECT_TRUE(m_ui->m_messages.empty());
    // The picture shows the image (the transparency grid lies under it, the picture covers it all).
    const wxImage shown = panel->GetPicture()->GetBitmapCtrl()->GetBitmap().ConvertToImage();
    EXPECT_EQ(shown.GetSize(), wxSize(101, 80));
    // (50, 40) is the middle of a 101x80 picture, by integer division.
    EXPECT_EQ(shown.GetRed(50, 40), 200);
}

TEST_F(ImagePanelTest, ADroppedFileIsImportedAndAFileChosenInTheDialogToo)
{
    CImagePropertyPanel* panel = NewPanel(m_background);
    CDropFileEvent drop(WritePng("dropped.png", 101, 80));
    // Handlers are looked up by event type, so the type has to be set before the event is
    // processed.
    drop.SetEventType(wxEVT_FILE_DROPPED);
    panel->GetEventHandler()->ProcessEvent(drop);
    ASSERT_NE(m_theme->GetImageFile(m_background), nullptr);
    EXPECT_EQ(m_theme->GetImageFile(m_background)->GetName(), "dropped.png");

    // The path is queued before the click, because ProcessEvent runs the whole import, dialog
    // included, before it returns. The new file replaces dropped.png without a removal in between.
    m_ui->m_files.push_back(WritePng("chosen.png", 101, 80));
    wxCommandEvent click(wxEVT_BUTTON, CImagePropertyPanel::ID_IMPORT);
    panel->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(m_theme->GetImageFile(m_background)->GetName(), "chosen.png");
    EXPECT_EQ(panel->GetFileNameText()->GetLabel(), FILE_PREFIX + "chosen.png");
}

// Starts from one imported picture and runs every attempt against it. After each one the theme,
// the panel and its label must still show that picture, and no announcement may have gone out.
TEST_F(ImagePanelTest, ACancelledOrFailedImportChangesNothing)
{
    CImagePropertyPanel* panel = NewPanel(m_background);
    panel->ImportFile(WritePng("kept.png", 101, 80));
    // Kept as a pointer, so that a file replaced by another of the same name would be noticed too.
    const CImageFile* kept = m_theme->GetImageFile(m_background);
    // Drops the announcements of the first import, so that anything recorded later comes from an
    // attempt.
    m_listener->m_indexes.clear();

    struct Attempt
    {
        const char* what;
        std::function<void()> run;
        // A lower bound, as the loop checks with EXPECT_GE: the 0 of the cancelled crop demands
        // nothing.
        size_t messages; // what the user is told
    };
    // The actions capture by reference and run only in the loop below. The crop refusal is
    // switched on in the last one, so it cannot influence the others.
    const std::vector<Attempt> attempts = {
        {"cancelled file dialog", [&] { panel->ImportFile(wxString()); }, 1},
        {"missing file", [&] { panel->ImportFile(wxFileName(m_folder, "missing.png").GetFullPath()); }, 1},
        {"not a picture",
         [&]
         {
             const wxString path = wxFileName(m_folder, "text.png").GetFullPath();
             // The temporary wxFile closes at the end of this statement, so the text is on disk
             // before the import reads it.
             wxFile(path, wxFile::write).Write("plain text");
             panel->ImportFile(path);
         },
         1},
        {"failure the import layer lets through",
         [&]
         {
             m_ui->m_failNextDialog = true;
             panel->ImportFile(wxString());
         },
         2},
        {"cancelled crop",
         [&]
         {
             m_ui->m_confirmCrop = false;
             // At 300x200 the picture does not fit the required 101x80, which is what brings up
             // the crop question.
             panel->ImportFile(WritePng("big.png", 300, 200));
         },
         0},
    };
    for (const Attempt& attempt : attempts)
    {
        SCOPED_TRACE(attempt.what);
        // Messages are counted per attempt, but the announcements are not cleared here: one stray
        // announcement also fails the attempts after it.
        m_ui->m_messages.clear();
        attempt.run();
        EXPECT_EQ(m_theme->GetImageFile(m_background), kept);
        EXPECT_EQ(panel->GetCurrentImageFile(), kept);
        EXPECT_EQ(panel->GetFileNameText()->GetLabel(), FILE_PREFIX + "kept.png");
        EXPECT_TRUE(m_listener->m_indexes.empty());
        EXPECT_GE(m_ui->m_messages.size(), attempt.messages);
    }
}

TEST_F(ImagePanelTest, AFailureOfTheImportLayerIsShownWithItsReason)
{
    CImagePropertyPanel* panel = NewPanel(m_background);
    m_ui->m_failNextDialog = true;
    panel->ImportFile(wxString());
    // Fatal on a wrong count, because the lines below read the second message.
    ASSERT_EQ(m_ui->m_messages.size(), 2u);
    // Six characters cover the word and its space. The reason is searched for, not compared, so
    // other text may surround it.
    EXPECT_EQ(m_ui->m_messages[1].Left(6), "error ");
    EXPECT_NE(m_ui->m_messages[1].Find(GetTextString(TextId::GENERIC_READ_ERROR)), wxNOT_FOUND)
        << m_ui->m_messages[1];
}

TEST_F(ImagePanelTest, AWallpaperOfTheWrongSizeIsCroppedToTheRequiredSize)
{
    CImagePropertyPanel* panel = NewPanel(m_desktop);
    panel->ImportFile(WritePng("photo.png", 300, 200));
    // Comparing the whole list also proves that the user was asked just once.
    ASSERT_EQ(m_ui->m_messages, (std::vector<wxString>{"crop 300x200 to 101x80"}));
    const CImageFile* file = m_theme->GetImageFile(m_desktop);
    ASSERT_NE(file, nullptr);
    // The cropped picture is stored under the source name plus the property index: for an index of
    // 12, photo.png would become photo_12.png.
    EXPECT_EQ(file->GetName(), wxString::Format("photo_%d.png", m_desktop));
    EXPECT_EQ(panel->GetCurrentImageFile(), file);
}

TEST_F(ImagePanelTest, RemoveShowsNoImageAndAnnouncesOnce)
{
    CImagePropertyPanel* panel = NewPanel(m_background);
    panel->ImportFile(WritePng("gone.png", 101, 80));
    // The import announced itself twice; without this the single announcement of the removal could
    // not be told apart.
    m_listener->m_indexes.clear();

    // The event goes straight to the panel's handler with the button's id, so the button control
    // itself is not exercised.
    wxCommandEvent click(wxEVT_BUTTON, CImagePropertyPanel::ID_REMOVE);
    panel->GetEventHandler()->ProcessEvent(click);

    EXPECT_EQ(m_theme->GetImageFile(m_background), nullptr);
    EXPECT_EQ(panel->GetCurrentImageFile(), nullptr);
    EXPECT_EQ(panel->GetFileNameText()->GetLabel(), NO_IMAGE);
    EXPECT_FALSE(panel->GetRemoveButton()->IsEnabled());
    EXPECT_EQ(m_listener->m_indexes, (std::vector<int>{m_background}));
    // Nothing else refers to the file: it left the theme.
    EXPECT_EQ(m_theme->GetFileManager()->GetFile("gone.png"), nullptr);
}

TEST_F(ImagePanelTest, RefreshesOnlyOnItsOwnProperty)
{
    CImagePropertyPanel* panel = NewPanel(m_background);
    const CImageFile* file = m_theme->GetImageFile(m_title); // null: set one behind the panel's back
    ASSERT_EQ(file, nullptr);
    // This panel only serves to bring title.png into the theme; its import announces the title's
    // index, not the background's.
    CImagePropertyPanel* other = NewPanel(m_title);
    other->ImportFile(WritePng("title.png", 101, 27));
    // From here the theme has a picture for the background that the first panel does not show yet.
    // Its label therefore tells whether an announcement made it refresh.
    m_theme->SetImageFile(m_background, m_theme->GetImageFile(m_title), false);

    CThemeEventHandler::NotifyPropertyChanged(m_title, nullptr);
    EXPECT_EQ(panel->GetFileNameText()->GetLabel(), NO_IMAGE) << "another property's announcement";
    // wxPostEvent only queues a copy, so the queue has to be processed before the label is
    // checked.
    wxPostEvent(panel, CPropertyChangedEvent(wxEVT_PROPERTY_CHANGED, -1, -1, true));
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(panel->GetFileNameText()->GetLabel(), NO_IMAGE) << "the all-properties announcement";
    // The theme has not changed since the two checks above; the matching index alone makes the
    // picture appear.
    CThemeEventHandler::NotifyPropertyChanged(m_background, nullptr);
    EXPECT_EQ(panel->GetFileNameText()->GetLabel(), FILE_PREFIX + "title.png");
}

TEST_F(ImagePanelTest, PanelsOfOneBackgroundFormAPeerGroup)
{
    CImagePropertyPanel* first = NewPanel(m_desktop);
    // The two panels differ in their options and still pair up: the group goes by theme and
    // property.
    CImagePropertyPanel* second = NewPanel(m_desktop, 0x7F);
    EXPECT_EQ(first->GetPeer(), second);
    EXPECT_EQ(second->GetPeer(), first);
    EXPECT_EQ(first->GetPeerRecord(), second->GetPeerRecord());

    // A property that is no background picture has a record of its own and no peer.
    CImagePropertyPanel* title = NewPanel(m_title);
    CImagePropertyPanel* title2 = NewPanel(m_title);
    EXPECT_EQ(title->GetPeer(), nullptr);
    EXPECT_EQ(title2->GetPeer(), nullptr);
    EXPECT_NE(title->GetPeerRecord(), title2->GetPeerRecord());

    // Either panel of a group may go; the other carries on alone, and a later panel joins it.
    delete first;
    // The survivor must have dropped its pointer to the deleted panel; its record stays in use for
    // the next one to join.
    EXPECT_EQ(second->GetPeer(), nullptr);
    CImagePropertyPanel* third = NewPanel(m_desktop);
    EXPECT_EQ(third->GetPeer(), second);
    EXPECT_EQ(third->GetPeerRecord(), second->GetPeerRecord());
    delete second;
    EXPECT_EQ(third->GetPeer(), nullptr);
}

TEST_F(ImagePanelTest, APanelOfAnotherThemeIsNoPeer)
{
    CImagePropertyPanel* old = NewPanel(m_desktop);
    // The old panel still points to its theme, so the theme is moved aside to stay alive until
    // that panel is deleted. The second theme is of the same model, so the property index is the
    // same and only the theme differs.
    std::unique_ptr<CTheme> oldTheme = std::move(m_theme);
    NewTheme("Morvane A100");
    CImagePropertyPanel* fresh = NewPanel(m_desktop);
    EXPECT_EQ(fresh->GetPeer(), nullptr);
    EXPECT_EQ(old->GetPeer(), nullptr);
    delete old;
    // The new theme's panels group among themselves.
    CImagePropertyPanel* second = NewPanel(m_desktop);
    EXPECT_EQ(second->GetPeer(), fresh);
}

TEST_F(ImagePanelTest, PeerPropertiesAreWallpapersAndBackgroundPictures)
{
    EXPECT_TRUE(CImagePropertyPanel::IsPeerProperty(*m_theme, m_background));
    EXPECT_TRUE(CImagePropertyPanel::IsPeerProperty(*m_theme, m_desktop));
    EXPECT_FALSE(CImagePropertyPanel::IsPeerProperty(*m_theme, m_title));
}

TEST_F(ImagePanelTest, BackgroundsTabLayoutFramesAndIndents)
{
    CImagePropertyPanel* plain = NewPanel(m_desktop);
    CImagePropertyPanel* framed = NewPanel(m_desktop, 0x5F);
    EXPECT_NE(plain->GetFileNameText(), nullptr);
    EXPECT_EQ(framed->GetFileNameText(), nullptr) << "compact panels have no file-name line";
    // Taking the difference of the two positions cancels whatever margin both layouts share and
    // leaves the indent alone.
    EXPECT_EQ(framed->GetSizeText()->GetPosition().x - plain->GetSizeText()->GetPosition().x,
              CImagePropertyPanel::BUTTON_ROW_LEFT_OFFSET);
    // The frame adds its width on both sides: a width of 3 would make 107x86 out of 101x80.
    EXPECT_EQ(framed->GetPicture()->GetSize(),
              wxSize(101 + 2 * CStaticBitmap::FRAME_WIDTH, 80 + 2 * CStaticBitmap::FRAME_WIDTH));
}
// Multi-bitmap members keep their pictures in the theme's bitmap list, not its image list.
class BitmapFlavourTest : public PanelTest
{
};

TEST_F(BitmapFlavourTest, ImportsAndRemovesThroughTheBitmapList)
{
    NewTheme("Morvane Marrok");
    const std::vector<int> members = FindProperties(CTheme::TYPE_MBM_BMP);
    ASSERT_FALSE(members.empty());
    const int member = members[0];
    // The picture is made in the member's own size, so that the import has no reason to crop it.
    const wxSize size = m_theme->GetImageSize(member);
    wxImage picture(size.x, size.y);
    picture.SetRGB(wxRect(0, 0, size.x, size.y), 10, 120, 200);
    const wxString path = wxFileName(m_folder, "bar.bmp").GetFullPath();
    ASSERT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_BMP));
    auto* panel = new CImagePropertyPanel(m_frame, m_theme.get(), member, -1);

    panel->ImportFile(path);
    // Read with GetBmpFile, as GetImageFile looks in the other list.
    const CImageFile* file = m_theme->GetBmpFile(member);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(panel->GetCurrentImageFile(), file);
    EXPECT_TRUE(panel->GetRemoveButton()->IsEnabled());

    m_listener->m_indexes.clear();
    // Called directly here, where the image test goes through the button's event; one announcement
    // is due either way.
    panel->Remove();
    EXPECT_EQ(m_theme->GetBmpFile(member), nullptr);
    EXPECT_EQ(panel->GetFileNameText()->GetLabel(), NO_IMAGE);
    EXPECT_EQ(m_listener->m_indexes, (std::vector<int>{member}));
}
} // namespace
