// What the user is told of a download for a drop that failed: the details or the file asked for, by kind
// and by name, and why; the offer to try again while signed in, and only then; nothing for a cancel.
#include "online/VornDownloadFailure.h"
#include "OnlineSession.h"

#include "online/VornEvents.h"
#include "online/VornResourceManager.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

namespace
{
// Builds the event a broken download would post: the reason as its text, without a full stop
// because the message adds one, the resource asked for with no content, and the integer 1 for a
// cancel or 0 for a real failure.
CVornActionEvent Failure(int kind, const wxString& fileName, bool cancelled = false)
{
    CVornActionEvent failed(wxS("the download broke off before the whole answer came"),
                            CVornActionEvent::DOWNLOAD_FAILED);
    failed._asked = CVornRawResource(kind, 1, fileName, CMemoryFile());
    failed.SetInt(cancelled ? 1 : 0);
    return failed;
}

// The session matters here because the offer to try again depends on whether somebody is signed
// in.
class VornDownloadFailureTest : public ::testing::Test, public COnlineSession
{
};

TEST_F(VornDownloadFailureTest, TellsWhatWasAskedForAndWhyAndOffersToTryAgainWhileSignedIn)
{
    ASSERT_TRUE(SignIn());
    // A file is named in the message, decoded from its address form: "Sunset%2001.png" is told as
    // 'Sunset 01.png'. For details only the kind is told, as "77" means nothing to the user.
    const struct
    {
        int kind;
        const char* fileName;
        EMessageAnswer answer;
        const char* told;
    } cases[] = {
        {CVornResourceManager::KIND_IMAGE_FILE, "Sunset%2001.png", EMessageAnswer::Yes,
         "Vellumo could not download the picture 'Sunset 01.png' from the online service: the download broke "
         "off before the whole answer came."},
        {CVornResourceManager::KIND_THEME_FILE, "dusk.thm", EMessageAnswer::No,
         "Vellumo could not download the theme 'dusk.thm' from the online service: the download broke off "
         "before the whole answer came."},
        {CVornResourceManager::KIND_SOUND_DETAILS, "77", EMessageAnswer::Yes,
         "Vellumo could not load the details of the sound from the online service: the download broke off "
         "before the whole answer came."},
    };
    for (const auto& c : cases)
    {
        // A new host for each case, so that its message is the first and only one recorded.
        CScriptedHost host;
        host.ExpectMessage(c.answer);
        // Only Yes may lead to another try; the theme's case answers No and must give false.
        EXPECT_EQ(AskToTryDownloadAgain(Failure(c.kind, wxString::FromUTF8(c.fileName))),
                  c.answer == EMessageAnswer::Yes)
            << c.fileName;
        ASSERT_EQ(host.m_messages.size(), 1u) << c.fileName;
        EXPECT_EQ(host.m_messages[0].text, wxString::FromUTF8(c.told) + wxS("\n\nDo you want to try again?"));
        EXPECT_EQ(host.m_messages[0].caption, wxS("Morvane Vellumo"));
        EXPECT_TRUE(host.m_messages[0].style & wxYES_NO) << c.fileName;
    }
}

TEST_F(VornDownloadFailureTest, SignedOutItOnlyTellsAndACancelTellsNothing)
{
    {
        // The inner block ends this host before the next one is made, so the two never overlap.
        CScriptedHost host;
        host.ExpectMessage(EMessageAnswer::Ok);
        EXPECT_FALSE(AskToTryDownloadAgain(Failure(CVornResourceManager::KIND_IMAGE_DETAILS, wxS("12"))));
        ASSERT_EQ(host.m_messages.size(), 1u);
        EXPECT_EQ(host.m_messages[0].text, wxS("Vellumo could not load the details of the picture from the online "
                                               "service: the download broke off before the whole answer came."));
        // Without a sign-in there is no question, so the message must not carry the Yes and No
        // buttons.
        EXPECT_FALSE(host.m_messages[0].style & wxYES_NO);
    }
    // Signed in on purpose: a real failure would now bring the question, so the silence can only
    // come from the cancel. No answer is scripted, as no message may appear.
    ASSERT_TRUE(SignIn());
    CScriptedHost host;
    EXPECT_FALSE(AskToTryDownloadAgain(Failure(CVornResourceManager::KIND_IMAGE_FILE, wxS("a.png"), true)));
    EXPECT_TRUE(host.m_messages.empty());
}
} // namespace
