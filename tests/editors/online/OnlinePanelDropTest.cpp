// Items of the user's library on the fake service, dragged with the pointer from a library panel onto the
// property panels: an image downloads with its progress into a background of the theme, and its cancel
// leaves the theme as it was; a sound lands in its sound property. Imported files go to the publisher.
#include "editors/gui/PanelTestSupport.h"
#include "online/OnlineSession.h"
#include "online/gui/OnlineWindows.h"

#include "editors/EditorImportUi.h"
#include "editors/properties/ImagePropertyPanel.h"
#include "editors/properties/SoundPropertyPanel.h"
#include "foundation/ImageFile.h"
#include "foundation/MemoryFile.h"
#include "online/RequestHandler.h"
#include "online/VornClient.h"
#include "online/VornEvents.h"
#include "online/VornResourceManager.h"
#include "online/ui/VornResourcePanel.h"
#include "online/ui/VornThumbnailView.h"
#include "support/DialogRunning.h"
#include "support/DropUnderPointer.h"
#include "support/FakeSoundPlayer.h"
#include "support/OnScreen.h"
#include "support/RealInput.h"
#include "theme/PhoneModels.h"
#include "widgets/Button.h"
#include "widgets/DropEvents.h"
#include "widgets/ListCtrl.h"
#include "widgets/MenuButton.h"
#include "widgets/StaticBitmap.h"
#include "widgets/StaticText.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/uiaction.h>

namespace
{
// The panels' import layer of the tests, with the program's hand-over of imported files to the publisher.
class CPublishingImportUi : public CRecordingImportUi
{
public:
    // Both uploads go through a temporary CEditorImportUi, while everything else keeps the
    // behaviour of the recording base class.
    void UploadImage(CImageFile* file) override { CEditorImportUi().UploadImage(file); }
    void UploadSound(CMemoryFile* file) override { CEditorImportUi().UploadSound(file); }
};

// Exact black only, with all three channels zero; the point must lie inside the image.
bool IsBlack(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
}

// Common ground of the image and sound tests: a signed-in session, a library panel and real
// pointer input. Derived fixtures call this SetUp first, then make a theme, show the library and
// add their property panels.
class OnlinePanelDropTest : public PanelTest
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        RegisterOnlineResources();
        SetImportUi(nullptr); // the bench's own goes first: the new one answers the file dialogs
        auto ui = std::make_unique<CPublishingImportUi>();
        // Taken before the move, which empties ui; m_ui only observes the object from then on.
        m_ui = ui.get();
        SetImportUi(std::move(ui));
        ASSERT_TRUE(m_session.SignIn());
        // The runner is static and so applies to every thumbnail view; TearDown sets it back to
        // null to keep it out of other tests.
        CVornThumbnailView::SetDragRunner(DropUnderPointer);
        m_frame->SetClientSize(wxSize(900, 560));
    }
    void TearDown() override
    {
        // Ended here because members are otherwise destroyed only after the base fixture's
        // TearDown has run.
        m_pointer.reset();
        CVornThumbnailView::SetDragRunner(nullptr);
        PanelTest::TearDown();
    }

    // The user's library along the top of the window, showing the first page of its images.
    void ShowLibrary()
    {
        m_library = new CVornLibraryPanel(m_frame, wxPoint(0, 0), wxSize(900, 136));
        // A new child window counts as shown already, so it is hidden first to make Show(true) a
        // real change.
        m_library->Hide();
        m_library->Show(true);
        // Cell 1 must exist as well as cell 0, since the tests drag either of them.
        ASSERT_TRUE(
            RealInput::RunUntil([this] { return ShownView()->GetCellResource(1) && ThumbnailsLoaded(); }));
    }
    // Looked up on each call, because choosing a category or page can change which view is
    // current.
    CVornThumbnailView* ShownView() const
    {
        const CVornResourcePanel::Tab* tab = m_library->GetCurrentTab();
        return tab->views[tab->currentView];
    }
    bool ThumbnailsLoaded() const
    {
        CVornThumbnailView* view = ShownView();
        // A point 10 px inside each of the first two pictures must hit that picture's own cell.
        // DragThumbnail presses at the same offset, so a press after this wait finds its target.
        return view->HitTest(view->GetPicturePosition(0) + wxPoint(10, 10)) == 0 &&
               view->HitTest(view->GetPicturePosition(1) + wxPoint(10, 10)) == 1;
    }
    // The row counts from 0 in the category list: 0 is Images, 1 is Sounds. The category needs at
    // least two items, or the wait for cell 1 runs out.
    void ShowCategory(int row)
    {
        RealInput::ClickAt(RealInput::Middle(m_library->GetCurrentTab()->list->GetRows()[row]));
        ASSERT_TRUE(
            RealInput::RunUntil([this] { return ShownView()->GetCellResource(1) && ThumbnailsLoaded(); }));
    }

    // Presses on a thumbnail of the shown view, drags it out of the library straight onto the window and lets
    // go there: the drag leaves the view over the window, where the drop lands.
    void DragThumbnail(int cell, wxWindow* onto)
    {
        // Kept for the whole drag, so that both waits watch the view where the press happened.
        CVornThumbnailView* view = ShownView();
        wxUIActionSimulator input;
        RealInput::MoveTo(view->ClientToScreen(view->GetPicturePosition(cell) + wxPoint(10, 10)));
        input.MouseDown();
        // The pointer moves on only once the drag has begun, and the button is released only once
        // the view has dropped its drag image. Without these waits the release could come while
        // the drag still belongs to the library.
        ASSERT_TRUE(RealInput::RunUntil([view] { return view->HasDragImage(); }))
            << "the press on the thumbnail";
        RealInput::MoveTo(RealInput::Middle(onto));
        ASSERT_TRUE(RealInput::RunUntil([view] { return !view->HasDragImage(); }))
            << "the drag leaving the view";
        input.MouseUp();
        RealInput::Delivered();
    }

    // Every download has ended and what it posted has been handled: an answer that was to change something
    // has done so by now.
    static void TransfersEnded()
    {
        // Tests that expect nothing to change call this before they check; otherwise an untouched
        // theme might only mean that the answer had not arrived yet. A timeout is reported but
        // does not stop the test.
        EXPECT_TRUE(RealInput::RunUntil([] { return !CVornResourceManager::Instance()->IsDownloadsBusy(); }));
        RealInput::Delivered();
    }

    bool Announced(int index) const
    {
        // Order and repeats don't matter: one notification for the index is enough.
        return std::find(m_listener->m_indexes.begin(), m_listener->m_indexes.end(), index) !=
               m_listener->m_indexes.end();
    }

    COnlineSession m_session;
    // Held by pointer so that TearDown can end it before the window goes.
    std::unique_ptr<RealInput::PointerReturn> m_pointer = std::make_unique<RealInput::PointerReturn>();
    const RealInput::NoDoubleClicks m_separateClicks;
    CVornLibraryPanel* m_library = nullptr;
};

// Puts two panels on one property of one theme. They share a peer record, so a download started on
// one must show, and can be cancelled, on the other.
class OnlineImageDropTest : public OnlinePanelDropTest
{
protected:
    void SetUp() override
    {
        OnlinePanelDropTest::SetUp();
        NewTheme("Morvane A100");
        // The property is looked up in the theme just made; a missing one ends SetUp here, before
        // a panel is built with index -1.
        m_index = FindImageProperty(CTheme::TYPE_IMAGE, "Background_image");
        ASSERT_NE(m_index, -1);
        ShowLibrary();
        // The backgrounds tab and the advanced editor show the same background: a peer group.
        m_panel = new CImagePropertyPanel(m_frame, m_theme.get(), m_index, -1, wxPoint(20, 160));
        // Both panels lie at y 160, below the library that ends at 136, and side by side at x 20
        // and 320, so that the pointer can reach each of them.
        m_peer = new CImagePropertyPanel(m_frame, m_theme.get(), m_index, -1, wxPoint(320, 160));
        OnScreen::Shown(m_peer);
        ASSERT_EQ(m_panel->GetPeer(), m_peer);
    }

    // Read through m_panel but valid for both panels. The reference is to the live record, so a
    // wait that calls this again sees each new state.
    const CImagePeerRecord& Record() const { return *m_panel->GetPeerRecord(); }
    // The panel shows the progress frame, centred on black, with the cancel button in its corner.
    static bool ShowsProgress(const CImagePropertyPanel* panel)
    {
        // Two pixels tell the progress frame from the placeholder: one near the lower left corner,
        // which must be black, and the centre, which must not. In a picture of 100 by 80 these are
        // (1, 78) and (50, 40).
        const wxImage shown = Picture(panel);
        return shown.IsOk() && shown.GetSize() == panel->GetPlaceholder().GetSize() &&
               IsBlack(shown, 1, shown.GetHeight() - 2) &&
               !IsBlack(shown, shown.GetWidth() / 2, shown.GetHeight() / 2) &&
               panel->GetCancelDownloadButton()->IsShown();
    }
    // The panel shows its placeholder again, without the cancel button.
    static bool ShowsPlaceholder(const CImagePropertyPanel* panel)
    {
        const wxImage shown = Picture(panel);
        // Only the red channel is compared with the placeholder, so the pixel must also not be
        // black, which rules out the border of a progress frame.
        return shown.IsOk() && shown.GetRed(1, 1) == panel->GetPlaceholder().ConvertToImage().GetRed(1, 1) &&
               !IsBlack(shown, 1, 1) && !panel->GetCancelDownloadButton()->IsShown();
    }
    // The picture as the panel shows it.
    static wxImage Picture(const CImagePropertyPanel* panel)
    {
        // A fresh conversion on each call, so a repeated check sees the picture of that moment.
        return panel->GetPicture()->GetBitmapCtrl()->GetBitmap().ConvertToImage();
    }

    int m_index = -1;
    CImagePropertyPanel* m_panel = nullptr;
    CImagePropertyPanel* m_peer = nullptr;
};

TEST_F(OnlineImageDropTest, AnImageDraggedFromTheLibraryDownloadsIntoTheBackground)
{
    DragThumbnail(0, m_panel->GetPicture());

    // The theme receives the file first; on a timeout the state and the recorded messages tell how
    // far the download came.
    ASSERT_TRUE(RealInput::RunUntil([this] { return m_theme->GetImageFile(m_index) != nullptr; }))
        << "state " << Record().state << ", messages " << ::testing::PrintToString(m_ui->m_messages);
    // A file in the theme doesn't yet prove that both panels have caught up, so the end of the
    // download and the peer's file are awaited separately.
    EXPECT_TRUE(RealInput::RunUntil(
        [this]
        {
            return Record().state == CImagePeerRecord::NO_DOWNLOAD &&
                   m_peer->GetCurrentImageFile() == m_theme->GetImageFile(m_index);
        }))
        << "the download ends in both panels";
    // The owner is the panel the image was dropped on, and it stays recorded after the download
    // has ended.
    EXPECT_EQ(Record().owner, m_panel);
    EXPECT_EQ(Record().state, CImagePeerRecord::NO_DOWNLOAD);
    EXPECT_FALSE(m_panel->GetCancelDownloadButton()->IsShown());
    EXPECT_FALSE(m_peer->GetCancelDownloadButton()->IsShown());
    const CImageFile* file = m_theme->GetImageFile(m_index);
    // Decoded from the bytes the theme holds, not from the panel's picture, so the crop is checked
    // in the stored file itself.
    wxMemoryInputStream bytes(file->GetData(), file->GetSize());
    EXPECT_EQ(wxImage(bytes).GetSize(), wxSize(101, 80)) << "cropped to the property's size";
    EXPECT_EQ(m_panel->GetCurrentImageFile(), m_theme->GetImageFile(m_index));
    EXPECT_EQ(m_peer->GetCurrentImageFile(), m_theme->GetImageFile(m_index));
    EXPECT_TRUE(Announced(m_index));
    // The requests may be released later than the state changes, hence a wait and not a plain
    // check.
    EXPECT_TRUE(RealInput::RunUntil([this] { return !Record().detailsRequest && !Record().fileRequest; }))
        << "the owner lets the finished requests go";
    EXPECT_TRUE(SaveScreenshot(m_frame, wxS("online-image-downloaded")));
}

TEST_F(OnlineImageDropTest, TheProgressShowsInBothPanelsAndCancelOnThePeerLeavesTheThemeAsItWas)
{
    DragThumbnail(1, m_panel->GetPicture()); // "b1" comes slowly
    // The state changes before the panels need to have drawn anything, so their pictures get a
    // wait of their own.
    ASSERT_TRUE(RealInput::RunUntil([this] { return Record().state == CImagePeerRecord::DOWNLOADING; }));
    EXPECT_TRUE(RealInput::RunUntil([this] { return ShowsProgress(m_panel) && ShowsProgress(m_peer); }));
    // A progress frame centred on black, in both panels, with the cancel button in its corner.
    for (const CImagePropertyPanel* panel : {m_panel, m_peer})
    {
        // Repeats the conditions of ShowsProgress one by one, so that a failure tells which of
        // them does not hold.
        const wxImage shown = Picture(panel);
        EXPECT_EQ(shown.GetSize(), panel->GetPlaceholder().GetSize());
        EXPECT_TRUE(IsBlack(shown, 1, shown.GetHeight() - 2));
        EXPECT_FALSE(IsBlack(shown, shown.GetWidth() / 2, shown.GetHeight() / 2));
        EXPECT_TRUE(panel->GetCancelDownloadButton()->IsShown());
    }
    EXPECT_TRUE(SaveScreenshot(m_frame, wxS("online-image-downloading")));
    // Another image dropped meanwhile is not started.
    DragThumbnail(0, m_peer->GetPicture());
    // A download belongs to the panel it was dropped on; had the second drop been taken up, the
    // owner would now be m_peer.
    EXPECT_EQ(Record().owner, m_panel);

    // A copy, to be compared after the cancel: the listener's own list could grow in the meantime.
    const std::vector<int> before = m_listener->m_indexes;
    // Pressed on the peer although m_panel owns the download, since either button must end it for
    // both.
    RealInput::ClickAt(RealInput::Middle(m_peer->GetCancelDownloadButton()));
    ASSERT_TRUE(RealInput::RunUntil([this] { return Record().state == CImagePeerRecord::NO_DOWNLOAD; }));
    EXPECT_TRUE(
        RealInput::RunUntil([this] { return ShowsPlaceholder(m_panel) && ShowsPlaceholder(m_peer); }));
    TransfersEnded(); // the cancelled download among them
    EXPECT_EQ(m_theme->GetImageFile(m_index), nullptr);
    EXPECT_EQ(m_listener->m_indexes, before) << "nothing was announced";
    for (const CImagePropertyPanel* panel : {m_panel, m_peer})
    {
        EXPECT_FALSE(panel->GetCancelDownloadButton()->IsShown());
        EXPECT_TRUE(Picture(panel).IsOk());
        const wxImage placeholder = panel->GetPlaceholder().ConvertToImage();
        EXPECT_EQ(Picture(panel).GetRed(1, 1), placeholder.GetRed(1, 1)) << "the placeholder again";
        EXPECT_FALSE(IsBlack(Picture(panel), 1, 1));
    }
}

TEST_F(OnlineImageDropTest, AFailedRequestOrDetailsWithoutAFileEndTheProgressAndChangeNothing)
{
    // The service refuses the item's details: the failure ends the download.
    const wxString refused = wxString(FakeServer::Address("https", "/users/ana/images/expired"));
    // Handed straight to the panel instead of dragged, so that the test chooses the address. The
    // handler has run when ProcessEvent returns, which is why the state can be checked without a
    // wait.
    CDropResourceEvent drop(CDropResourceEvent::RESOURCE_IMAGE, refused);
    m_panel->GetEventHandler()->ProcessEvent(drop);
    EXPECT_EQ(Record().state, CImagePeerRecord::DETAILS_REQUESTED);
    EXPECT_TRUE(m_peer->GetCancelDownloadButton()->IsShown());
    // The details request must be gone too, because the second half starts a new one on the same
    // panel.
    ASSERT_TRUE(RealInput::RunUntil(
        [this] { return Record().state == CImagePeerRecord::NO_DOWNLOAD && !Record().detailsRequest; }));
    EXPECT_FALSE(m_peer->GetCancelDownloadButton()->IsShown());

    // Details that name no file: the user is told and the placeholder comes back.
    const wxString item = wxString(FakeServer::Address("https", "/users/ana/images/a1"));
    CDropResourceEvent again(CDropResourceEvent::RESOURCE_IMAGE, item);
    m_panel->GetEventHandler()->ProcessEvent(again);
    ASSERT_EQ(Record().state, CImagePeerRecord::DETAILS_REQUESTED);
    const char fileless[] = "<?xml version=\"1.0\"?><image name=\"Dune\" object-id=\"a1\"/>";
    // A made-up answer for item a1, bearing the current session's id. The size leaves out the
    // terminating zero of the literal, so the data ends with the XML.
    CVornResourceReceivedEvent answer(CVornRawResource(
        CVornResourceManager::KIND_IMAGE_DETAILS, CVornClient::Instance()->GetSessionId(), wxS("a1"),
        CMemoryFile(wxS("a1"), reinterpret_cast<const unsigned char*>(fileless), sizeof fileless - 1)));
    // Handled at once, ahead of the real details: their event can only be delivered when the event
    // loop runs again, in TransfersEnded.
    m_panel->GetEventHandler()->ProcessEvent(answer);
    EXPECT_EQ(Record().state, CImagePeerRecord::NO_DOWNLOAD);
    ASSERT_FALSE(m_ui->m_messages.empty());
    EXPECT_EQ(m_ui->m_messages.back(), wxS("error Could not load image data from server."));
    EXPECT_FALSE(m_panel->GetCancelDownloadButton()->IsShown());
    EXPECT_FALSE(IsBlack(Picture(m_panel), 1, 1));
    TransfersEnded(); // the real details, come meanwhile, start nothing
    EXPECT_EQ(Record().state, CImagePeerRecord::NO_DOWNLOAD);
    EXPECT_EQ(m_theme->GetImageFile(m_index), nullptr);
}

TEST_F(OnlineImageDropTest, ASoundOrAPropertyThatTakesNoOnlineImagesPassesTheDropOn)
{
    // A second image property of the same theme, with a panel and peer record of its own, so its
    // state is checked apart from the background's.
    const int title = FindImageProperty(CTheme::TYPE_IMAGE, "Title_image_medium");
    ASSERT_NE(title, -1);
    auto* other = new CImagePropertyPanel(m_frame, m_theme.get(), title, -1, wxPoint(620, 160));
    OnScreen::Shown(other);
    DragThumbnail(0, other->GetPicture());
    ShowCategory(1); // "Sounds"
    DragThumbnail(0, m_panel->GetPicture());
    // Had the drop on the title started a download, it would have finished by now and left a file
    // in the theme, which the last check would find.
    TransfersEnded();
    EXPECT_EQ(Record().state, CImagePeerRecord::NO_DOWNLOAD);
    EXPECT_EQ(other->GetPeerRecord()->state, CImagePeerRecord::NO_DOWNLOAD);
    EXPECT_FALSE(Record().detailsRequest);
    EXPECT_EQ(m_theme->GetImageFile(title), nullptr);
}

TEST_F(OnlineImageDropTest, AnImportedPictureIsOfferedToTheLibrary)
{
    // A third panel on the background property, this one with the publish option, placed to the
    // right of the other two.
    auto* published = new CImagePropertyPanel(m_frame, m_theme.get(), m_index, -1, wxPoint(620, 160),
                                              wxDefaultSize, CImagePropertyPanel::OPTION_PUBLISH);
    OnScreen::Shown(published);
    // Counted beforehand, so that the wait looks for one upload more than there were, whatever the
    // service already holds.
    const size_t uploads = FakeServer::Uploads("/users/ana/images/").size();
    // A picture the user crops to the property's size is offered as imported.
    m_ui->m_files.push_back(WritePng("harbour.png", 202, 160));
    // The picture queued for the file dialog measures 202 by 160, twice the 101 by 80 of the
    // property, so importing it involves a crop.
    wxWindow* import = published->FindWindow(CImagePropertyPanel::ID_IMPORT);
    ASSERT_NE(import, nullptr);
    RealInput::ClickAt(RealInput::Middle(import));
    // The import is complete once the click is handled, whereas the upload runs on and needs a
    // wait.
    ASSERT_NE(m_theme->GetImageFile(m_index), nullptr);
    ASSERT_TRUE(
        RealInput::RunUntil([&] { return FakeServer::Uploads("/users/ana/images/").size() > uploads; }));
    const auto uploaded = FakeServer::Uploads("/users/ana/images/");
    // Only the newest upload counts. It consists of several parts, and one of them must be a file
    // under the name of the imported picture.
    bool sent = false;
    for (const FakeServer::CUploadPart& part : uploaded.back())
        sent = sent || (part.isFile && part.fileName == "harbour.png");
    EXPECT_TRUE(sent);
}

// Puts a sound panel on the first suitable phone model, with the library already switched to
// Sounds.
class OnlineSoundDropTest : public OnlinePanelDropTest
{
protected:
    void SetUp() override
    {
        OnlinePanelDropTest::SetUp();
        const CPhoneModels models;
        // Each round replaces m_theme, and the loop stops as soon as an index is found, so the
        // theme left over is the one the index belongs to. If models 0 and 1 have no sound and
        // model 2 has its first at 7, the loop ends with model 2 and m_index 7.
        for (int i = 0; i < models.GetMaxModel() && m_index == -1; ++i)
        {
            NewTheme(models.GetName(i));
            const std::vector<int> sounds = FindProperties(CTheme::TYPE_SOUND);
            // A theme without a format file is passed over even when it has sound properties.
            if (!sounds.empty() && m_theme->GetFormatFile())
                m_index = sounds.front();
        }
        ASSERT_NE(m_index, -1) << "no phone model has a sound property";
        ShowLibrary();
        ShowCategory(1); // "Sounds"
        // The panel takes ownership of the fake player, which stands in for real playback.
        m_panel = new CSoundPropertyPanel(m_frame, m_theme.get(), m_index,
                                          std::make_unique<FakeSoundPlayer>(), wxPoint(20, 180));
        OnScreen::Shown(m_panel);
    }

    int m_index = -1;
    CSoundPropertyPanel* m_panel = nullptr;
};

TEST_F(OnlineSoundDropTest, ASoundDraggedFromTheLibraryLandsInTheSoundProperty)
{
    DragThumbnail(0, m_panel);
    ASSERT_TRUE(RealInput::RunUntil([this] { return m_theme->GetSoundFile(m_index) != nullptr; }));
    const CMemoryFile* sound = m_theme->GetSoundFile(m_index);
    // Compares addresses: the panel must hold the theme's own sound object, not a copy of it.
    EXPECT_TRUE(RealInput::RunUntil(
        [this, sound] { return m_panel->GetCurrentSound() == sound && m_panel->GetRequest() == nullptr; }))
        << "the panel takes the sound and lets its request go";
    EXPECT_EQ(sound->GetName(), wxS("a1.sound"));
    // The length is given explicitly, since the data need not end with a zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sound->GetData()), sound->GetSize()),
              "content of a1.sound");
    EXPECT_EQ(m_panel->GetCurrentSound(), sound);
    EXPECT_EQ(m_panel->GetFileNameText()->GetLabel(), wxS("File: a1.sound"));
    EXPECT_EQ(m_panel->GetRequest(), nullptr);
    EXPECT_TRUE(Announced(m_index));
    EXPECT_TRUE(SaveScreenshot(m_frame, wxS("online-sound-downloaded")));
}

TEST_F(OnlineSoundDropTest, AnImageIsPassedOnAndAnImportCancelsTheDownload)
{
    // SetUp left the library on Sounds, so the images have to be chosen first.
    ShowCategory(0); // "Images"
    DragThumbnail(0, m_panel);
    TransfersEnded();
    EXPECT_EQ(m_panel->GetRequest(), nullptr);

    ShowCategory(1);
    DragThumbnail(1, m_panel);
    // The import has to meet a request in progress, so the test goes on only once the panel holds
    // one.
    ASSERT_TRUE(RealInput::RunUntil([this] { return m_panel->GetRequest() != nullptr; }));
    // An empty name asks for a file through the dialog. No file was queued for it, so nothing is
    // imported, yet the running download must still end.
    m_panel->ImportFile(wxString()); // the file dialog, cancelled
    // The panel may have let the request go already or still hold it marked as cancelled; the null
    // check comes first to protect the access.
    EXPECT_TRUE(m_panel->GetRequest() == nullptr || m_panel->GetRequest()->_cancelled);
    TransfersEnded(); // the cancelled download among them
    EXPECT_EQ(m_theme->GetSoundFile(m_index), nullptr);
}
} // namespace
