/*
 * Runs the client's downloads, uploads and deletes against a fake server that records the requests
 * it gets. The fixture signs in before each of its tests; a test then makes a call and compares
 * the status and the error text with what the server saw. Counting requests by a key in the
 * address shows how often a download was tried. Several tests change the shared transfer policy
 * before they call. The last two tests need neither a server nor a session: they check the address
 * and type helpers and the object that carries progress and cancelling.
 */
#include "online/RequestHandler.h"
#include "online/VornClient.h"
#include "online/VornResource.h"
#include "OnlineSession.h"

#include "foundation/ImageFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{
class VornRequestsTest : public ::testing::Test, public COnlineSession
{
protected:
    // A fatal failure here keeps the test body from running, so no test goes on without a session.
    void SetUp() override { ASSERT_TRUE(SignIn()); }

    static std::string Home(const std::string& path) { return FakeServer::Address("https", "/users/ana" + path); }

    // For tests that need only the status and the body. Those that want the reason for a failure
    // call the client themselves, to get the transfer error.
    int Download(const std::string& address, std::string* body, CRequestHandler* handler = nullptr)
    {
        std::string headers;
        return Client().DownloadResource(wxString::FromUTF8(address), body, &headers, handler);
    }

    // Fills the fields that an upload sends, with values the upload tests look for again. An empty
    // attribution stands for a theme that has none.
    static CVornResource Theme(const wxString& name, const wxString& attribution)
    {
        CVornResource theme;
        theme._type = CVornResource::TYPE_THEME;
        theme._name = name;
        theme._sharing = CVornResource::SHARING_COMMUNITY;
        theme._original = true;
        theme._description = wxS("Blue and grey");
        theme._tags = wxS("sea dusk");
        theme._communityEditable = true;
        theme._resolution = wxS("QVGA");
        theme._screenSize = wxSize(240, 320);
        theme._themeVersion = wxS("4.5");
        theme._contentType = wxS("application/octet-stream");
        theme._attributionUri = attribution;
        return theme;
    }

    // A path of this test's own under the user's home: uploads to it are told apart from those of tests
    // running beside it.
    static std::string OwnPath(const std::string& name)
    {
        return "/items/" + name + "-" + std::to_string(wxGetProcessId());
    }

    // The parts of the last upload to that path of its own.
    static std::vector<FakeServer::CUploadPart> LastUpload(const std::string& name)
    {
        const auto uploads = FakeServer::Uploads(OwnPath(name));
        // With no upload recorded this gives an empty list, as back() on an empty vector is
        // undefined.
        return uploads.empty() ? std::vector<FakeServer::CUploadPart>() : uploads.back();
    }
};

// The 11 is the length of the text, and the server reports it as the value of the "file" part.
const CMemoryFile THEME_FILE(wxS("Sunset.thm"), reinterpret_cast<const unsigned char*>("theme bytes"), 11);

// The sixteen bytes are enough for the image to be taken as a JPEG, and their number is the value
// expected for the "preview" part.
CImageFile Jpeg()
{
    const unsigned char bytes[] = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1};
    CImageFile preview;
    EXPECT_TRUE(preview.Load(CMemoryFile(wxS("Preview"), bytes, sizeof bytes), wxSize(), 0));
    return preview;
}

TEST_F(VornRequestsTest, DownloadsAreSignedInTheirQueryWithTheAddresssOwnParameters)
{
    std::string body;
    ASSERT_EQ(Download(Home("/themes?p=2"), &body), 200);
    EXPECT_NE(body.find("page=\"2\""), std::string::npos) << "the fake checked the signature: " << body;
    const auto requests = FakeServer::Requests("/users/ana/themes?");
    ASSERT_FALSE(requests.empty());
    const std::string line = requests.back().line;
    EXPECT_NE(line.find("oauth_signature="), std::string::npos);
    // OAuth signs the parameters sorted by name, and "oauth_nonce" sorts before "p".
    EXPECT_LT(line.find("oauth_nonce="), line.find("p=2")) << "the page sorted among the protocol parameters";
    // The signature travels in the query alone; the Authorization header stays empty.
    EXPECT_TRUE(requests.back().authorization.empty());
}

// An address the service hands out may hold dot segments; the request must be signed as it is sent, or the
// service refuses the signature and the session ends.
TEST_F(VornRequestsTest, AnAddressWithDotSegmentsIsSignedAsItIsSent)
{
    std::string body;
    // Each path comes down to theme 7. In the last one the two ".." take away "t-img-0003-63x63"
    // and "images", which leaves "/themes/7?x=1".
    for (const char* path : {"/themes/x/../7", "/themes/./7", "/images/t-img-0003-63x63/../../themes/7?x=1"})
    {
        EXPECT_EQ(Download(Home(path), &body), 200) << path;
        EXPECT_NE(body.find("object-id=\"7\""), std::string::npos) << path << ": " << body;
    }
    // A refused signature would have ended the session, so this also covers requests the loop did
    // not look at closely.
    EXPECT_TRUE(Client().IsLoggedIn());
}

// A download cut short is tried again after a pause that doubles each time (the tests' first pause is
// short), five tries in all; the answer is the last try's alone.
TEST_F(VornRequestsTest, ADownloadCutShortIsTriedAgainAfterGrowingPausesUpToFiveTimes)
{
    // Keys of this run's own: the fake counts the requests of each key for as long as it runs.
    const std::string run = std::to_string(wxGetProcessId());
    std::string body;
    // The server cuts the first two answers and completes the third, hence three requests. What
    // came of the cut answers must be dropped before the next try, or the body would begin with
    // it.
    EXPECT_EQ(Download(FakeServer::Address("https", "/cut?key=twice" + run + "&fails=2"), &body), 200);
    EXPECT_EQ(body, "<whole/>") << "only the last try's answer";
    EXPECT_EQ(FakeServer::Requests("key=twice" + run).size(), 3u);

    // Five tries have four pauses between them, 1 + 2 + 4 + 8 = 15 times the first. The check
    // below is a lower bound, since the tries take time of their own, and a steady clock is not
    // moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    // Nine failures are more than the client's five tries, so it gives up before an answer is
    // whole.
    EXPECT_EQ(Download(FakeServer::Address("https", "/cut?key=always" + run + "&fails=9"), &body),
              CVornClient::NO_STATUS);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(FakeServer::Requests("key=always" + run).size(), 5u);
    // The four pauses: the first, twice it, four times and eight times.
    EXPECT_GE(took, HttpTransfer::Policy().downloadRetryPause * 15);
}

// A service that does not answer in time is not asked again: the user hears of it after one time-out (the
// tests' is two seconds), not after five.
TEST_F(VornRequestsTest, ADownloadThatTimesOutIsNotTriedAgain)
{
    // The key is part of the address, so the requests of this test can be counted apart from
    // others.
    const std::string key = "key=late" + std::to_string(wxGetProcessId());
    std::string body, headers;
    int transferError = 0;
    // The server holds its answer for 60 seconds, far longer than the time-out, so the time-out
    // ends the transfer.
    const int status = Client().DownloadResource(
        wxString::FromUTF8(FakeServer::Address("https", "/slow?seconds=60&" + key)), &body, &headers, nullptr,
        &transferError);
    // NO_STATUS says only that no answer was completed. Time-out, cut and cancel share it, and the
    // transfer error tells them apart for the text.
    EXPECT_EQ(status, CVornClient::NO_STATUS);
    EXPECT_EQ(CVornClient::DownloadFailureText(status, transferError),
              wxS("the online service did not answer in time"));
    EXPECT_EQ(FakeServer::Requests(key).size(), 1u);
}

// The pause before the next try waits for the cancel too: the download ends at once, with no other try.
TEST_F(VornRequestsTest, ACancelDuringThePauseBetweenTriesEndsTheDownload)
{
    HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    // An hour cannot pass by itself within a test: if the pause did not heed the cancel, the test
    // would hang here.
    policy.downloadRetryPause = std::chrono::hours(1);
    HttpTransfer::SetPolicy(policy);
    const std::string key = "key=paused" + std::to_string(wxGetProcessId());
    CRequestHandler handler;
    std::thread canceller([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The cancel waits until the server has seen the first try, so that it does not come
        // before the download has begun. After 30 seconds it is sent anyway, so that a request
        // that never arrives cannot keep the thread from ending.
        while (FakeServer::Requests(key).empty() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        handler.Cancel();
    });
    std::string body, headers;
    int transferError = 0;
    const int status = Client().DownloadResource(
        wxString::FromUTF8(FakeServer::Address("https", "/cut?fails=9&" + key)), &body, &headers, &handler,
        &transferError);
    // The thread uses the handler and the key by reference, so it must end before they do, and
    // before an assertion could leave the test.
    canceller.join();
    EXPECT_EQ(status, CVornClient::NO_STATUS);
    EXPECT_EQ(CVornClient::DownloadFailureText(status, transferError), wxS("the download was cancelled"));
    EXPECT_EQ(FakeServer::Requests(key).size(), 1u);
}

// What a failed download tells the user, from what its transfer met: a connection cut within the answer, a
// port nobody listens on, an error status, an empty answer.
TEST_F(VornRequestsTest, AFailedDownloadSaysWhyInPlainWords)
{
    const std::string run = std::to_string(wxGetProcessId());
    // The first two cases end without a status and are explained by the transfer error; the last
    // two have a status, and there the status or the missing body is the reason. Port 1 is used as
    // one where nothing listens.
    const struct
    {
        std::string address;
        const char* told;
    } cases[] = {
        {FakeServer::Address("https", "/cut?key=told" + run + "&fails=9"),
         "the download broke off before the whole answer came"},
        {"https://127.0.0.1:1/users/ana/themes?p=1", "the online service could not be reached"},
        {FakeServer::Address("https", "/type?status=503&body=down"),
         "the online service answered 503 Service Unavailable"},
        {FakeServer::Address("https", "/type?status=200"), "the online service's answer was empty"},
    };
    for (const auto& c : cases)
    {
        std::string body, headers;
        int transferError = 0;
        const int status = Client().DownloadResource(wxString::FromUTF8(c.address), &body, &headers, nullptr,
                                                     &transferError);
        EXPECT_EQ(CVornClient::DownloadFailureText(status, transferError), wxString::FromUTF8(c.told))
            << c.address;
    }
}

// An answer past the largest body the program takes is told as such, not as a failed write nor as a cancel.
TEST_F(VornRequestsTest, AnAnswerLargerThanTheProgramTakesIsToldAsSuch)
{
    HttpTransfer::CPolicy policy = HttpTransfer::Policy();
    // The body sent is 21 bytes long, well past this limit of 8.
    policy.maxBodyBytes = 8;
    HttpTransfer::SetPolicy(policy);
    std::string body, headers;
    int transferError = 0;
    const int status = Client().DownloadResource(
        wxString::FromUTF8(FakeServer::Address("https", "/type?status=200&body=more-than-eight-bytes")), &body,
        &headers, nullptr, &transferError);
    EXPECT_EQ(CVornClient::DownloadFailureText(status, transferError),
              wxS("the online service's answer was larger than Vellumo takes"));
}

// The server holds the answer back for an hour and the transfer has no time-out that would end it first:
// only the cancel can.
TEST_F(VornRequestsTest, ACancelledDownloadStopsAtOnceWithoutAnotherTry)
{
    CQuickTransfers::StallsNeverTimeOut();
    CRequestHandler handler;
    const std::string key = "key=cancelled" + std::to_string(wxGetProcessId());
    // The cancel comes while the server holds the answer back.
    std::thread canceller([&] {
        // Waits for the request as the cancel during a pause does, with the same limit of 30
        // seconds.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (FakeServer::Requests(key).empty() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        handler.Cancel();
    });
    std::string body;
    EXPECT_EQ(Download(FakeServer::Address("https", "/slow?seconds=3600&" + key), &body, &handler),
              CVornClient::NO_STATUS);
    canceller.join();
    EXPECT_EQ(FakeServer::Requests(key).size(), 1u);
}

TEST_F(VornRequestsTest, UploadsSendTheirPartsInOrder)
{
    std::string body, headers;
    ASSERT_EQ(Client().UploadResource(Theme(wxS("Harbour Dusk"), wxS("https://svc.test/themes/3")), THEME_FILE,
                                      wxString::FromUTF8(Home(OwnPath("all"))), Jpeg(), body, headers),
              200);
    const auto parts = LastUpload("all");
    // The order counts, not only the set. For the file and the preview the value is the number of
    // bytes, not their content.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"name", "Harbour Dusk"}, {"sharing", "community"}, {"original", "true"}, {"description", "Blue and grey"},
        {"tags", "sea dusk"}, {"community-editable", "true"}, {"resolution", "QVGA"}, {"width", "240"},
        {"height", "320"}, {"theme-version", "4.5"}, {"attribution", "https://svc.test/themes/3"}, {"file", "11"},
        {"preview", "16"}};
    // Fatal, because the loop and the checks on parts 11 and 12 below would otherwise read past
    // the end.
    ASSERT_EQ(parts.size(), expected.size());
    for (size_t i = 0; i < parts.size(); ++i)
    {
        EXPECT_EQ(parts[i].name, expected[i].first) << i;
        EXPECT_EQ(parts[i].value, expected[i].second) << i;
    }
    EXPECT_EQ(parts[11].fileName, "Sunset.thm");
    // The file's type is the one set on the item, while the preview's follows from its own bytes.
    EXPECT_EQ(parts[11].contentType, "application/octet-stream");
    EXPECT_EQ(parts[12].fileName, "Preview");
    EXPECT_EQ(parts[12].contentType, "image/jpeg");
}

TEST_F(VornRequestsTest, UploadsLeaveOutWhatTheItemDoesNotHave)
{
    CVornResource image;
    image._type = CVornResource::TYPE_IMAGE;
    image._name = wxS("Fj\u00f6rd.png");
    image._contentType = wxS("image/png");
    // Set only to show that an upload of an image does not send it.
    image._attributionUri = wxS("ignored for an image");
    const CMemoryFile png(wxS("Fjord.png"), reinterpret_cast<const unsigned char*>("png"), 3);
    // Description and tags are sent even when empty, as the image shows. An empty attribution,
    // file or preview is left out altogether. Resolution, width, height and theme version go with
    // themes only. A theme without a file or preview, the third case, sends its details alone.
    const struct
    {
        const char* what;
        CVornResource item;
        CMemoryFile data;
        CImageFile preview;
        std::vector<std::string> names;
    } cases[] = {
        {"theme", Theme(wxS("Dusk"), wxString()), THEME_FILE, Jpeg(),
         {"name", "sharing", "original", "description", "tags", "community-editable", "resolution", "width",
          "height", "theme-version", "file", "preview"}},
        {"image", image, png, CImageFile(),
         {"name", "sharing", "original", "description", "tags", "community-editable", "file"}},
        {"details", Theme(wxS("Dusk"), wxS("https://svc.test/themes/3")), CMemoryFile(), CImageFile(),
         {"name", "sharing", "original", "description", "tags", "community-editable", "resolution", "width",
          "height", "theme-version", "attribution"}},
    };
    for (const auto& c : cases)
    {
        std::string body, headers;
        ASSERT_EQ(Client().UploadResource(c.item, c.data, wxString::FromUTF8(Home(OwnPath(c.what))), c.preview,
                                          body, headers),
                  200)
            << c.what;
        // Names are gathered in the order received, so the comparison checks the order as well.
        std::vector<std::string> names;
        for (const auto& part : LastUpload(c.what))
            names.push_back(part.name);
        EXPECT_EQ(names, c.names) << c.what;
    }
    // The name is the first part sent, and at() throws instead of reading past the end if nothing
    // arrived.
    EXPECT_EQ(LastUpload("image").at(0).value, "Fj_rd.png") << "a letter outside ASCII is sent as \"_\"";
}

TEST_F(VornRequestsTest, DeletesSignOutOnlyWhenTheServiceRefuses)
{
    EXPECT_EQ(Client().DeleteResource(wxString::FromUTF8(Home("/themes/7"))), 204);
    EXPECT_TRUE(Client().IsLoggedIn());
    // The search string may match anywhere in a recorded request; rfind from position 0 gives 0
    // only when the line starts with "DELETE".
    EXPECT_EQ(FakeServer::Requests("DELETE /users/ana/themes/7").back().line.rfind("DELETE", 0), 0u);
    // A 401 ends the session on the client's side too, and the checks below build on that: keep
    // this call before them.
    EXPECT_EQ(Client().DeleteResource(wxString::FromUTF8(Home("/themes/expired"))), 401);
    EXPECT_FALSE(Client().IsLoggedIn());

    std::string body, headers;
    // Without a session the three calls report NOT_SIGNED_IN instead of a status. The address is
    // the one that gave 204 above, so only the session makes the difference.
    EXPECT_EQ(Client().DeleteResource(wxString::FromUTF8(Home("/themes/7"))), CVornClient::NOT_SIGNED_IN);
    EXPECT_EQ(Download(Home("/themes?p=0"), &body), CVornClient::NOT_SIGNED_IN);
    EXPECT_EQ(Client().UploadResource(Theme(wxS("x"), wxString()), THEME_FILE, wxString::FromUTF8(Home("/themes/")),
                                      CImageFile(), body, headers),
              CVornClient::NOT_SIGNED_IN);
}

TEST(VornClientHelpers, BuildAddressesAndNameTypes)
{
    // Names and values take turns in one flat array, so it must hold an even number of strings. An
    // empty array adds no "?" to the address.
    wxArrayString pairs;
    EXPECT_EQ(CVornClient::EncodeUrl(wxS("https://s.test/images"), pairs), wxS("https://s.test/images"));
    pairs.Add(wxS("q"));
    pairs.Add(wxS("red car&more"));
    pairs.Add(wxS("p"));
    pairs.Add(wxS("2"));
    // The value is escaped before it is joined: the space becomes "%20" and the "&" becomes "%26",
    // so it cannot be taken for the start of another parameter.
    EXPECT_EQ(CVornClient::EncodeUrl(wxS("https://s.test/images"), pairs),
              wxS("https://s.test/images?q=red%20car%26more&p=2"));

    // A sound's type follows from its extension, whatever the case; the files here have no data at
    // all. No extension, or one not known, gives the general binary type.
    const struct
    {
        const char* name;
        const char* type;
    } sounds[] = {{"TUNE.MP3", "audio/mp3"}, {"a.amr", "audio/amr"}, {"a.m4a", "audio/x-m4a"},
                  {"a.aac", "audio/aac"},    {"tune", "application/octet-stream"}, {"a.wav", "application/octet-stream"}};
    for (const auto& s : sounds)
        EXPECT_EQ(CVornClient::GetSoundFileContentType(CMemoryFile(wxString(s.name), nullptr, 0)), wxString(s.type))
            << s.name;
    // An image goes by its content: this one is named "Preview", with no extension to go by.
    EXPECT_EQ(CVornClient::GetContentType(Jpeg()), wxS("image/jpeg"));
    EXPECT_EQ(CVornClient::GetContentType(CImageFile()), wxS("application/octet-stream"));
    EXPECT_EQ(CVornClient::GetResponseCodeString(404), wxS("404 Not Found"));
    // A code without a known phrase still shows its number.
    EXPECT_EQ(CVornClient::GetResponseCodeString(306), wxS("306 Unknown"));
    EXPECT_EQ(CVornClient::GetSharingEnum(2), wxS("public"));
    // A number outside the known range falls back to private, so a wrong value does not make an
    // item public.
    EXPECT_EQ(CVornClient::GetSharingEnum(7), wxS("private"));
}

TEST(VornRequestHandler, EachStepActsOnceAndProgressKeepsItsLastValue)
{
    CRequestHandler handler;
    handler.SetProgress(0.5);
    // The same value again is no step. Otherwise the last progress would already be 0.5 here and
    // not 0.0.
    handler.SetProgress(0.5);
    EXPECT_EQ(handler._lastProgress, 0.0);
    EXPECT_EQ(handler._progress, 0.5);
    handler.SetProgress(0.75);
    // A new value moves the former one to _lastProgress, so the two always differ by a real step.
    EXPECT_EQ(handler._lastProgress, 0.5);
    handler.Cancel();
    // Cancelling twice is allowed, and being done afterwards does not take the cancel back: both
    // flags stay set.
    handler.Cancel();
    handler.Done();
    EXPECT_TRUE(handler._cancelled);
    EXPECT_TRUE(handler._done);
    // Neither cancelling nor finishing marks the request as started.
    EXPECT_FALSE(handler._started);
}
} // namespace
