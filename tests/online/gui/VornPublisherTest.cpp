// The publisher against the fake service: the theme published with its file name, preview and attribution,
// the messages and panel of a publish without a sign-in, a theme that cannot be written, the library offers of
// imported files, and the item requests with their busy states.
#include "online/VornEvents.h"
#include "online/VornPublishForm.h"
#include "online/VornPublisher.h"
#include "online/VornResourceManager.h"
#include "OnlineWindows.h"
#include "online/OnlineSession.h"

#include "foundation/Exception.h"
#include "foundation/ImageFile.h"
#include "foundation/Streams.h"
#include "support/DialogRunning.h"
#include "widgets/DialogButton.h"
#include "widgets/ProgressFrame.h"
#include "theme/Theme.h"
#include "theme/ThemeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/textctrl.h>

namespace
{
// A format that writes a few fixed bytes, or refuses to write.
class CFixedThemeFile : public CThemeFile
{
public:
    // With fails set, Write throws instead of writing. The tests use this to reach the publisher's
    // error path without a real disk fault.
    explicit CFixedThemeFile(bool fails) : m_fails(fails) {}
    void Read(wxInputStream&, CTheme&) override {}
    void Write(wxOutputStream& stream, const CTheme&) const override
    {
        // The exception is thrown by pointer, so whoever catches it owns it and has to delete it.
        if (m_fails)
            throw new CStreamException(CStreamException::WRITE_ERROR);
        // Exactly 11 characters go out, without the terminating zero. GetThemeSize must report the
        // same count, and the publishing test expects "11" for the file part, so the three change
        // together.
        stream.Write("theme bytes", 11);
    }
    unsigned long GetThemeSize(const CTheme&) const override { return 11; }
    wxString GetXmlCode(const CTheme*) const override { return wxString(); }

private:
    bool m_fails;
};

// Builds a theme with one screen, one preview of 120 x 160 and the fixed format above. The values
// set here come back as the expected form fields of the upload (240x320, QVGA, 4.5, and thm in the
// file name), so a change here must be made there too.
std::unique_ptr<CTheme> MakeTheme(bool writeFails = false)
{
    CTheme::Setup setup;
    setup.m_name = "Publish test phone";
    setup.m_extension = "thm";
    setup.m_screenSize = wxSize(240, 320);
    setup.m_resolutionClass = "QVGA";
    setup.m_pszThemeVer = "4.5";
    setup.m_screens.emplace_back();
    CTheme::CPreviewScreen preview;
    preview.m_size = wxSize(120, 160);
    setup.m_previewScreens.push_back(std::move(preview));
    setup.m_pThemeFile = std::make_unique<CFixedThemeFile>(writeFails);
    return std::make_unique<CTheme>(std::move(setup));
}

// Records the service actions it receives.
class CRecorder : public wxEvtHandler
{
public:
    // The handler is bound without an id, so it takes every action whatever its number. Each event
    // adds one entry to both lists, which keeps actions[i] and items[i] about the same event.
    CRecorder()
    {
        Bind(wxEVT_ACTION, [this](CVornActionEvent& event) {
            actions.push_back(event.GetId());
            items.push_back(event._resource);
        });
    }
    std::vector<int> actions;
    std::vector<CVornResource> items;
};

// Hears what is announced through the event manager, besides what is sent to it directly. Tests
// set it against a plain CRecorder to tell an announcement to all from an answer to the requester.
class CSubscribedRecorder : public CRecorder
{
public:
    CSubscribedRecorder() { CVornEventManager::Subscribe(this); }
    // The subscription ends here, while the handler still exists; otherwise a later announcement
    // would go to a destroyed object.
    ~CSubscribedRecorder() override { CVornEventManager::Unsubscribe(this); }
};

// Gives each test a main frame as the application's top window, a scripted host that answers
// messages and forms, and the online session's client. What the form showed and how often the
// panel was asked to expand is kept in members, because the dialogs run and close inside the calls
// under test.
class VornPublisherTest : public ::testing::Test, public COnlineSession
{
protected:
    VornPublisherTest() : m_frame(new wxFrame(nullptr, wxID_ANY, wxS("Main frame")))
    {
        RegisterOnlineResources();
        wxTheApp->SetTopWindow(m_frame);
        // Stands in for the main window's own handling of the expand button: the event is only
        // counted.
        m_frame->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++m_expands; }, CVornPublisher::EXPAND_PANEL_BUTTON);
        // The publisher derives the upload's file name from this document name: with the extension
        // "thm" it becomes "Sunset.thm".
        m_host.m_documentName = wxS("Sunset");
    }
    ~VornPublisherTest() override
    {
        // The top window is cleared first so that nothing finds a frame that is about to go.
        // Destroy() only schedules a frame for deletion, and ProcessPendingEvents() then runs what
        // is queued and deletes what is scheduled, so that no frame is left for the next test.
        wxTheApp->SetTopWindow(nullptr);
        m_frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    static CVornPublisher& Publisher() { return *CVornPublisher::Instance(); }
    static wxString Home(const std::string& path) { return Client().GetUserHome() + wxString::FromUTF8(path); }
    // The private theme "t9" of the user's library, whose details the service gives.
    static CVornResource PrivateTheme()
    {
        // _fileUri stays empty on purpose: an item without it makes the publisher load the details
        // first, while one that has it is handled within the call.
        CVornResource theme;
        theme._type = CVornResource::TYPE_THEME;
        theme._objectId = wxS("t9");
        theme._uri = Home("/themes/t9");
        theme._sharing = CVornResource::SHARING_PRIVATE;
        return theme;
    }

    // The person fills the form in and presses Publish; what the form showed is kept.
    void FillForm(const wxString& name, bool pressOk = true)
    {
        // This only scripts the answer, so it must be called before the action that opens the
        // form. The lambda runs after FillForm has returned, which is why name and pressOk are
        // captured by value. A dialog of another type makes the reference cast throw.
        m_host.ExpectPerson([this, name, pressOk](wxDialog& dialog) {
            auto& form = dynamic_cast<CVornPublishForm&>(dialog);
            m_formTitle = form.GetTitle();
            m_formCommunity = form._community;
            // Read before the fields are overwritten, so the members hold what the form suggested
            // and not what the person typed.
            m_formName = form._nameField->GetValue();
            if (!pressOk)
                return int(wxCANCEL);
            form._nameField->SetValue(name);
            form._descriptionField->SetValue(wxS("Blue and grey"));
            form._tagsField->SetValue(wxS("sea dusk"));
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            // The form's own handler is called directly, and the return code it leaves behind is
            // what the host passes on as the dialog's result.
            form.OnPublish(ok);
            return form.GetReturnCode();
        });
    }

    // The parts of the last theme upload, once the upload has ended.
    // The parts of the newest theme upload named so: the fake service also takes the uploads of tests running
    // beside this one.
    std::vector<FakeServer::CUploadPart> PublishedParts(CSubscribedRecorder& subscriber, const std::string& name)
    {
        // The recorder's list only grows, so each upload needs a subscriber of its own: an earlier
        // TRANSFER_ENDED in the list would end this wait at once.
        EXPECT_TRUE(DeliverUntil([&] {
            return std::count(subscriber.actions.begin(), subscriber.actions.end(), CVornActionEvent::TRANSFER_ENDED) > 0;
        }));
        const auto uploads = FakeServer::Uploads("/users/ana/themes/");
        // Walked from the back to meet the newest upload first. This matters when a test publishes
        // the same name twice, since the older upload would match as well.
        for (auto upload = uploads.rbegin(); upload != uploads.rend(); ++upload)
            if (std::any_of(upload->begin(), upload->end(),
                            [&](const auto& part) { return part.name == "name" && part.value == name; }))
                return *upload;
        // With no match the list is empty, so the callers' comparisons fail on empty values
        // instead of reading past an end.
        return {};
    }

    static std::map<std::string, FakeServer::CUploadPart> ByName(const std::vector<FakeServer::CUploadPart>& parts)
    {
        // A part name that occurs twice keeps its last part. Looking up a missing name with []
        // inserts an empty part, so presence has to be asked with count() beforehand.
        std::map<std::string, FakeServer::CUploadPart> named;
        for (const auto& part : parts)
            named[part.name] = part;
        return named;
    }

    wxFrame* m_frame;
    CDialogRunningHost m_host;
    int m_expands = 0;
    wxString m_formTitle;
    bool m_formCommunity = false;
    wxString m_formName;
};

TEST(VornPublisherNames, TheExtensionIsAddedOnlyWhenMissing)
{
    // The extension counts only at the very end, after a dot and in either case: "Sunset.THM"
    // stays, "Sunset.thm.bak" gains ".thm", and a bare "thm" without a dot becomes "thm.thm".
    const struct
    {
        const char* document;
        const char* file;
    } cases[] = {{"Sunset", "Sunset.thm"}, {"Sunset.thm", "Sunset.thm"}, {"Sunset.THM", "Sunset.THM"},
                 {"Sunset.thm.bak", "Sunset.thm.bak.thm"}, {"thm", "thm.thm"}};
    for (const auto& c : cases)
        EXPECT_EQ(CVornPublisher::ThemeFileName(wxString(c.document), wxS("thm")), wxString(c.file)) << c.document;
}

TEST_F(VornPublisherTest, WithoutASignInTheUserIsToldAndACollapsedPanelIsExpanded)
{
    // The counter runs on through both rounds, so the order matters: the expanded panel comes
    // first and leaves it at 0, then the collapsed one raises it to 1.
    for (const bool expanded : {true, false})
    {
        m_host.ExpectMessage(EMessageAnswer::Ok);
        Publisher().SetIsVornExpanded(expanded);
        const auto theme = MakeTheme();
        Publisher().PublishTheme(theme.get());
        // An expand request that was queued has to reach the frame before it is counted.
        wxTheApp->ProcessPendingEvents();
        EXPECT_EQ(m_expands, expanded ? 0 : 1);
    }
    // The publisher is one shared instance that outlives the fixture, so the panel state is put
    // back for the tests that follow.
    Publisher().SetIsVornExpanded(true);
    ASSERT_EQ(m_host.m_messages.size(), 2u);
    EXPECT_EQ(m_host.m_messages[0].text,
              wxS("You must be logged in to your Brisom\u2122 account in order to publish a theme."));
    EXPECT_EQ(m_host.m_messages[0].style, wxOK | wxICON_HAND);
}

TEST_F(VornPublisherTest, ThePublishedThemeCarriesItsFilePreviewAndAttributionOnlyWhenSet)
{
    ASSERT_TRUE(SignIn());
    // The first round has no service address and must send no attribution part; the second has one
    // and must send it unchanged.
    for (const wxString& origin : {wxString(), wxString(wxS("https://svc.test/users/ben/themes/3"))})
    {
        CSubscribedRecorder subscriber;
        const auto theme = MakeTheme();
        theme->SetServiceAddress(origin);
        // The two trailing spaces must be gone in the upload: the search below and the name part
        // both expect "Harbour Dusk".
        FillForm(wxS("Harbour Dusk  "));
        m_host.ExpectMessage(EMessageAnswer::Ok);
        Publisher().PublishTheme(theme.get());
        EXPECT_EQ(m_formTitle, wxS("Publish Theme"));
        EXPECT_TRUE(m_formCommunity) << "a new theme is shared with the community unless the user says otherwise";
        // Both rounds upload under the same name, so the second relies on PublishedParts taking
        // the newest match. The first round's upload has no attribution and would fail the check.
        auto parts = ByName(PublishedParts(subscriber, "Harbour Dusk"));
        EXPECT_EQ(parts["name"].value, "Harbour Dusk");
        EXPECT_EQ(parts["sharing"].value, "community");
        EXPECT_EQ(parts["community-editable"].value, "true");
        EXPECT_EQ(parts["resolution"].value, "QVGA");
        EXPECT_EQ(parts["width"].value + "x" + parts["height"].value, "240x320");
        EXPECT_EQ(parts["theme-version"].value, "4.5");
        EXPECT_EQ(parts["file"].fileName, "Sunset.thm");
        EXPECT_EQ(parts["file"].value, "11");
        EXPECT_EQ(parts["file"].contentType, "application/octet-stream");
        EXPECT_EQ(parts["preview"].fileName, "Preview");
        EXPECT_EQ(parts["preview"].contentType, "image/jpeg");
        // Counted before the part is read with [], which would itself create the entry.
        EXPECT_EQ(parts.count("attribution"), origin.empty() ? 0u : 1u);
        if (!origin.empty())
        {
            EXPECT_EQ(parts["attribution"].value, std::string(origin.utf8_str()));
        }
        // The user hears that it worked.
        ASSERT_TRUE(DeliverUntil([this] { return !m_host.m_messages.empty(); }));
        EXPECT_EQ(m_host.m_messages.back().text,
                  wxS("The theme \"Harbour Dusk\" was published in the community."));
        // Emptied so that the next round's wait ends on its own message and not on this one.
        m_host.m_messages.clear();
    }
}

namespace
{
// The service panel as the publisher's announcements reach it: it sends every changed item's details.
class CUpdatingPanel : public CSubscribedRecorder
{
public:
    // Handlers bound later are tried first, so this one runs before the recorder's. Skip() then
    // passes the event on, and the recorder notes it too.
    CUpdatingPanel()
    {
        Bind(
            wxEVT_ACTION,
            [this](CVornActionEvent& event)
            {
                event.Skip();
                CVornResourceManager::Instance()->UpdateResource(this, event._resource);
            },
            CVornActionEvent::UPDATE_DETAILS);
    }
};
} // namespace

// Publishing or taking back a library item tells the user what became of it once the service has answered:
// that it worked, or why it did not.
TEST_F(VornPublisherTest, ALibraryItemPublishedOrTakenBackTellsTheUserTheOutcome)
{
    ASSERT_TRUE(SignIn());
    CUpdatingPanel panel;
    // Each row gives the start of the id, the sharing before the call, the direction and the
    // message expected. For the id that begins with "expired" the service refuses the change.
    const struct
    {
        const char* id;
        int sharing;
        bool publish;
        const wchar_t* told;
    } cases[] = {
        {"t5", CVornResource::SHARING_PRIVATE, true, L"\"Dusk\" was published in the community."},
        {"t6", CVornResource::SHARING_COMMUNITY, false, L"\"Dusk\" is no longer published in the community."},
        {"expired", CVornResource::SHARING_PRIVATE, true,
         L"\"Dusk\" could not be published: your sign-in has ended. Sign in again and try once more."},
    };
    for (const auto& c : cases)
    {
        // Ids of this run's own: the fake keeps the uploads of every run it serves.
        const std::string id = c.id + ("-" + std::to_string(wxGetProcessId()));
        CVornResource theme;
        theme._type = CVornResource::TYPE_THEME;
        theme._objectId = wxString::FromUTF8(id);
        theme._uri = Home("/themes/" + id);
        // With a file address present the publisher needs no details first, so the only transfer
        // awaited is the change itself, sent by the panel.
        theme._fileUri = Home("/files/" + id);
        theme._name = wxS("Dusk");
        theme._sharing = c.sharing;
        m_host.ExpectMessage(EMessageAnswer::Ok);
        if (c.publish)
            Publisher().Publish(&panel, &theme, false);
        else
            Publisher().Unpublish(&panel, &theme, false);
        ASSERT_TRUE(DeliverUntil([this] { return !m_host.m_messages.empty(); })) << c.id;
        EXPECT_EQ(m_host.m_messages.back().text, wxString(c.told)) << c.id;
        m_host.m_messages.clear();
        const bool refused = std::string(c.id) == "expired";
        // Exactly one upload shows that the change was sent and not sent twice; the refused one
        // must leave no upload at all. The id with the process number keeps other runs out of the
        // count.
        EXPECT_EQ(FakeServer::Uploads("/users/ana/themes/" + id).size(), refused ? 0u : 1u) << c.id;
    }
}

TEST_F(VornPublisherTest, AThemeThatCannotBeWrittenIsReportedAndNothingIsSent)
{
    ASSERT_TRUE(SignIn());
    CSubscribedRecorder subscriber;
    m_host.ExpectMessage(EMessageAnswer::Ok);
    // This theme's format throws when written. The form is still filled in, and the message is
    // there when PublishTheme returns, so no waiting is needed.
    const auto theme = MakeTheme(true);
    FillForm(wxS("Broken"));
    Publisher().PublishTheme(theme.get());
    ASSERT_EQ(m_host.m_messages.size(), 1u);
    EXPECT_TRUE(m_host.m_messages[0].text.StartsWith(wxS("The theme could not be published")));
    // A transfer started by mistake would announce itself in a queued event, so the queue is run
    // before the list is checked for emptiness.
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(subscriber.actions.empty()) << "no transfer started";

    FillForm(wxS("Cancelled"), false);
    // The temporary theme lives until the end of this statement, which covers the whole
    // PublishTheme call. Its format can write, so only the cancelled form keeps it from being
    // sent.
    Publisher().PublishTheme(MakeTheme().get());
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(subscriber.actions.empty()) << "a cancelled form sends nothing";
}

TEST_F(VornPublisherTest, ImportedFilesGoToTheLibraryOnlyWhenItsSearchFindsNothing)
{
    ASSERT_TRUE(SignIn());
    const unsigned char bytes[] = {'I', 'D', '3', 0};
    // The process number makes the name new to the library in each run, so an upload left by
    // another run cannot be taken for this one.
    const std::string fresh = "fresh-" + std::to_string(wxGetProcessId()) + ".mp3";
    for (const std::string& name : {std::string("taken.mp3"), fresh})
    {
        CSubscribedRecorder subscriber;
        CMemoryFile sound(wxString::FromUTF8(name), bytes, sizeof bytes);
        Publisher().UploadSound(&sound);
        // The search's end, and for a new name the upload's end.
        const size_t ends = name == fresh ? 2 : 1;
        ASSERT_TRUE(DeliverUntil([&] {
            return static_cast<size_t>(std::count(subscriber.actions.begin(), subscriber.actions.end(),
                                                  CVornActionEvent::TRANSFER_ENDED)) == ends;
        }));
        // The search's answer reaches the publisher after its end: there and then it starts an upload or not.
        RealInput::Delivered();
        EXPECT_FALSE(FakeServer::Requests("&q=" + name).empty()) << "the library was searched for " << name;
    }
    bool uploadedFresh = false, uploadedTaken = false;
    for (const auto& upload : FakeServer::Uploads("/users/ana/sounds/"))
    {
        // The first part of a sound upload carries the file's name. at() throws if an upload has
        // no parts, which fails the test instead of reading nothing.
        uploadedFresh |= upload.at(0).value == fresh;
        uploadedTaken |= upload.at(0).value == "taken.mp3";
    }
    EXPECT_TRUE(uploadedFresh);
    EXPECT_FALSE(uploadedTaken);

    // Subscribed only now, so that it misses the transfers of the loop above and can be expected
    // to stay empty to the end.
    CSubscribedRecorder dropped;
    wxMemoryInputStream notAPicture(bytes, sizeof bytes);
    CInputStream notAPictureStream(notAPicture);
    // The name says .png but the four bytes are no picture: the content decides, and the data is
    // dropped without a transfer.
    Publisher().UploadImage(notAPictureStream, wxS("/home/ana/Pictures/song.png"));
    wxMemoryInputStream empty(bytes, 0);
    CInputStream emptyStream(empty);
    try
    {
        // Unlike data that is no picture, an empty stream is reported to the caller, by an
        // exception thrown from within the call.
        Publisher().UploadSound(emptyStream, wxS("empty.mp3"));
        ADD_FAILURE() << "an empty stream is refused";
    }
    catch (CStreamException* raw)
    {
        // The exception was thrown by pointer; the unique_ptr takes it over and deletes it.
        const std::unique_ptr<CStreamException> error(raw);
        EXPECT_EQ(error->GetCode(), CStreamException::EMPTY);
    }

    // The same kind of upload as in the loop, but without a sign-in, so not even the search may
    // start.
    Client().LogOut();
    CMemoryFile sound(wxS("offline.mp3"), bytes, sizeof bytes);
    Publisher().UploadSound(&sound);
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(dropped.actions.empty()) << "data that is no picture, and anything without a sign-in, is dropped";
}

// A search answer that declares entities says nothing of what the library holds: nothing is copied, and the
// user is told which file and why.
TEST_F(VornPublisherTest, AnImportedFileIsNotCopiedWhenTheLibrarysSearchCannotBeRead)
{
    ASSERT_TRUE(SignIn());
    const unsigned char bytes[] = {'I', 'D', '3', 0};
    const std::string name = "padded-" + std::to_string(wxGetProcessId()) + ".mp3";
    CSubscribedRecorder subscriber;
    m_host.ExpectMessage(EMessageAnswer::Ok);
    CMemoryFile sound(wxString::FromUTF8(name), bytes, sizeof bytes);
    Publisher().UploadSound(&sound);
    ASSERT_TRUE(DeliverUntil([this] { return !m_host.m_messages.empty(); }));
    const wxString told = m_host.m_messages.back().text;
    // Only the beginning is compared, up to the line number, and the parser's reason is looked for
    // separately. The rest of the wording stays free.
    EXPECT_TRUE(
        told.StartsWith(wxS("Vellumo did not copy '") + wxString::FromUTF8(name) +
                        wxS("' to your online library: the service's answer could not be read (Line 3")))
        << told;
    EXPECT_TRUE(told.Contains(wxS("entity declarations not allowed"))) << told;
    // Whatever follows the message is delivered first, so that an upload started by mistake has
    // its chance to show in the list below.
    RealInput::Delivered();
    EXPECT_FALSE(FakeServer::Requests("&q=" + name).empty());
    for (const auto& upload : FakeServer::Uploads("/users/ana/sounds/"))
        EXPECT_NE(upload.at(0).value, name);
}

// There is no sign-in here: the item has its file address, so each request finishes within its
// call and IsBusy() is false right after it.
TEST_F(VornPublisherTest, KnownItemsAreEditedPublishedAndUnpublishedAtOnce)
{
    CSubscribedRecorder subscriber;
    CRecorder panel;
    CVornResource theme;
    theme._type = CVornResource::TYPE_THEME;
    theme._fileUri = wxS("https://svc.test/files/t.thm");
    theme._name = wxS("Dusk");
    theme._sharing = CVornResource::SHARING_PUBLIC;

    FillForm(wxS("Dusk at sea"));
    Publisher().EditDetails(&panel, &theme, false);
    EXPECT_EQ(m_formTitle, wxS("Edit details"));
    EXPECT_EQ(m_formName, wxS("Dusk"));
    EXPECT_TRUE(m_formCommunity) << "a public item shows as community";
    EXPECT_FALSE(Publisher().IsBusy());
    wxTheApp->ProcessPendingEvents();
    ASSERT_EQ(panel.actions, (std::vector<int>{CVornActionEvent::UPDATE_DETAILS}));
    // The form's input travels in the event's own resource. The sharing goes from public to
    // community, because the form knows only whether the item is shared with the community.
    EXPECT_EQ(panel.items[0]._name, wxS("Dusk at sea"));
    EXPECT_EQ(panel.items[0]._sharing, CVornResource::SHARING_COMMUNITY);
    EXPECT_TRUE(subscriber.actions.empty()) << "the edit form tells its requester only";

    // The first call makes the item private, so the second finds nothing to do and stays silent.
    // Of the two publish calls below, the first makes the change and the second only brings the
    // message, which leaves two announcements for four calls.
    Publisher().Unpublish(&panel, &theme, false);
    Publisher().Unpublish(&panel, &theme, false);
    // The sharing is changed in the caller's object within the call, before any event is
    // delivered; the next request decides by it.
    EXPECT_EQ(theme._sharing, CVornResource::SHARING_PRIVATE);
    Publisher().Publish(&panel, &theme, false);
    m_host.ExpectMessage(EMessageAnswer::Ok);
    Publisher().Publish(&panel, &theme, false);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(subscriber.actions, (std::vector<int>{233, 233})) << "unpublished once, published once";
    ASSERT_EQ(m_host.m_messages.size(), 1u);
    EXPECT_EQ(m_host.m_messages[0].text, wxS("Theme aleady published."));
    EXPECT_FALSE(Publisher().IsBusy());
}

TEST_F(VornPublisherTest, ItemsWhoseDetailsMustBeLoadedWaitForThemAndIgnoreOtherRequests)
{
    ASSERT_TRUE(SignIn());
    CRecorder panel;
    CVornResource theme = PrivateTheme();
    // A copy taken before the details are loaded; its empty file address later shows that its
    // request was dropped.
    CVornResource other = theme;

    FillForm(wxS("Item t9"));
    // The details are written into this object when they arrive, so it must outlive the request.
    // The form opens only then, inside the wait below.
    Publisher().Publish(&panel, &theme, false);
    EXPECT_TRUE(Publisher().IsBusy());
    Publisher().EditDetails(&panel, &other, false);
    ASSERT_TRUE(DeliverUntil([] { return !Publisher().IsBusy(); }));
    EXPECT_EQ(m_formTitle, wxS("Publish Theme"));
    EXPECT_TRUE(m_formCommunity);
    // The item was given no name, so this one can only come from the loaded details.
    EXPECT_EQ(m_formName, wxS("Item t9"));
    // The user's home ends in /users/ana, so dropping its last two segments leaves the service's
    // root, under which the file lies.
    EXPECT_EQ(theme._fileUri, Client().GetUserHome().BeforeLast('/').BeforeLast('/') + wxS("/files/t9.theme"));
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(panel.actions, (std::vector<int>{CVornActionEvent::UPDATE_DETAILS})) << "the second request was ignored";
    EXPECT_TRUE(other._fileUri.empty());

    CVornResource missing;
    missing._type = CVornResource::TYPE_IMAGE;
    // The service answers 404. The request must still end, or the publisher would stay busy and
    // ignore all later ones.
    missing._uri = wxString::FromUTF8(FakeServer::Address("https", "/type?status=404&body=gone"));
    Publisher().EditDetails(&panel, &missing, false);
    ASSERT_TRUE(DeliverUntil([] { return !Publisher().IsBusy(); })) << "a failed download ends the request";

    // The address still leads to the details of t9, but the id asked for is another. Clearing the
    // file address forces the load, whose answer then must not be taken for this item.
    CVornResource stranger = theme;
    stranger._fileUri.clear();
    stranger._objectId = wxS("someone else");
    m_host.ExpectMessage(EMessageAnswer::Ok);
    Publisher().EditDetails(&panel, &stranger, false);
    ASSERT_TRUE(DeliverUntil([] { return !Publisher().IsBusy(); }));
    ASSERT_EQ(m_host.m_messages.size(), 1u);
    EXPECT_EQ(m_host.m_messages[0].text, wxS("Could not load data from server."));
}
} // namespace

namespace
{
// The progress window of a details request that the service holds offers Cancel: it cuts the request and
// ends it at once, and what the cut transfer reports later does not end the next request.
TEST_F(VornPublisherTest, CancelGivesUpDetailsThatTheServiceHoldsAndTheNextRequestGoesOn)
{
    ASSERT_TRUE(SignIn());
    // Without a time limit on stalls, only Cancel can end the request, so the test cannot pass by
    // a timeout.
    CQuickTransfers::StallsNeverTimeOut();
    CRecorder panel;
    CVornResource stalled;
    stalled._type = CVornResource::TYPE_IMAGE;
    stalled._uri = wxString::FromUTF8(FakeServer::Address("https", "/slow?seconds=3600"));
    Publisher().EditDetails(&panel, &stalled, false);
    ASSERT_TRUE(Publisher().IsBusy());
    CProgressFrame* progress = nullptr;
    // The progress window is not reachable through the publisher, so it is looked for among the
    // top-level windows. Hidden ones are passed over, as they do not show the present wait.
    for (wxWindow* window : wxTopLevelWindows)
    {
        if (auto* frame = dynamic_cast<CProgressFrame*>(window); frame && frame->IsShown())
            progress = frame;
    }
    ASSERT_NE(progress, nullptr) << "the wait shows";
    ASSERT_NE(progress->GetCancelButton(), nullptr) << "and offers Cancel";
    wxCommandEvent cancel(wxEVT_BUTTON, progress->GetCancelButton()->GetId());
    cancel.SetEventObject(progress->GetCancelButton());
    // ProcessEvent runs the handlers before it returns, so the busy state and the window can be
    // checked on the next lines without delivering events.
    progress->GetCancelButton()->GetEventHandler()->ProcessEvent(cancel);
    EXPECT_FALSE(Publisher().IsBusy());
    EXPECT_FALSE(progress->IsShown());

    CVornResource theme = PrivateTheme();
    FillForm(wxS("Item t9"));
    // Started at once, while the cut transfer may still have its end to report. If that report
    // ended this request, no form would open and the title checked below would stay empty.
    Publisher().Publish(&panel, &theme, false);
    ASSERT_TRUE(DeliverUntil([] { return !Publisher().IsBusy(); }));
    EXPECT_EQ(m_formTitle, wxS("Publish Theme")) << "the next request got its details";
    EXPECT_TRUE(stalled._fileUri.empty());
}
} // namespace
