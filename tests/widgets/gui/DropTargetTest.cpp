/*
 * File names, bitmaps and service resources are handed to a drop target, and what it posts or
 * refuses is compared. The fixture records the posted events at the frame and the messages shown
 * to the user. Posted events wait in the queue, so a test calls Deliver before it looks at them.
 * The flags decide whether one file or all accepted files are posted, and whether bitmaps and
 * resources are taken. The data objects are also tested alone with well-formed and malformed
 * bytes.
 */
#include "foundation/TextIds.h"
#include "support/GuiFixture.h"
#include "support/PngBuilder.h"

#include "foundation/Texts.h"
#include "widgets/CompositeDataObject.h"
#include "widgets/DropEvents.h"
#include "widgets/FilteredFileDropTarget.h"
#include "widgets/VornResourceDataObject.h"

#include <wx/panel.h>

#include <initializer_list>
#include <vector>

namespace
{
// Descriptions and pattern lists alternate between the bars, and semicolons part the patterns.
// Files matching the second list are accepted as well as those matching the first.
const wxString IMAGE_FILTER = "Images (*.png;*.gif)|*.png;*.gif|JPEG|*.jpg";

wxArrayString Files(std::initializer_list<const char*> paths)
{
    wxArrayString files;
    for (const char* path : paths)
        files.Add(path);
    return files;
}

// Drop events end up at the frame, whatever window the target posts them to.
class DropTargetTest : public GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_pPanel = new wxPanel(m_pFrame);
        m_pFrame->Bind(wxEVT_FILE_DROPPED, [this](CDropFileEvent& e) { m_files.push_back(e.GetPath()); });
        m_pFrame->Bind(wxEVT_BITMAP_DROPPED,
                       [this](CDropBitmapEvent& e) { m_bitmaps.push_back(e.GetBitmap()); });
        m_pFrame->Bind(wxEVT_RESOURCE_DROPPED,
                       [this](CDropResourceEvent& e) {
                           m_resources.push_back(wxString::Format("%d %s", e.GetResourceType(), e.GetUri()));
                       });
        // Each message is answered with Ok from here and its text kept, so a test can count the
        // refusals.
        m_host.AnswerMessagesWith(
            [this](const CScriptedHost::ShownMessage& shown)
            {
                m_messages.push_back(shown.text);
                return EMessageAnswer::Ok;
            });
    }

    void Deliver() { DeliverQueued(); }

    wxPanel* m_pPanel = nullptr;
    std::vector<wxString> m_files;
    std::vector<wxBitmap> m_bitmaps;
    std::vector<wxString> m_resources;
    std::vector<wxString> m_messages;
};
} // namespace

TEST_F(DropTargetTest, PostsTheFirstAcceptedFileAndRefusesTheRest)
{
    CFilteredFileDropTarget target(m_pPanel, IMAGE_FILTER, 0);
    // notes.txt fails the filter, Photo.PNG passes although the pattern is in lower case, and
    // b.gif passes too but comes second. Without FLAG_ALL_FILES only Photo.PNG is posted, and one
    // message stands for the rest.
    EXPECT_TRUE(target.OnDropFiles(Files({"/tmp/notes.txt", "/tmp/Photo.PNG", "/tmp/b.gif"})));
    EXPECT_TRUE(m_files.empty()) << "posted, not sent at once";
    Deliver();
    EXPECT_EQ(m_files, (std::vector<wxString>{"/tmp/Photo.PNG"}));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], GetTextString(TextId::DROP_NOT_SUPPORTED));
}

TEST_F(DropTargetTest, Flag1PostsEveryAcceptedFile)
{
    CFilteredFileDropTarget target(m_pPanel, IMAGE_FILTER, CFilteredFileDropTarget::FLAG_ALL_FILES);
    // b.jpg matches only the filter's second list, so this also shows that the later lists count.
    target.OnDropFiles(Files({"/tmp/a.png", "/tmp/b.jpg", "/tmp/c.gif"}));
    Deliver();
    EXPECT_EQ(m_files, (std::vector<wxString>{"/tmp/a.png", "/tmp/b.jpg", "/tmp/c.gif"}));
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(DropTargetTest, EmptyFilterAcceptsEveryFile)
{
    CFilteredFileDropTarget target(m_pPanel, "", 0);
    EXPECT_TRUE(target.Accepts("/tmp/theme.thm"));
    // A name without an extension passes too when there is no filter.
    EXPECT_TRUE(target.Accepts("/tmp/no_extension"));
    target.OnDropFiles(Files({"/tmp/theme.thm"}));
    Deliver();
    EXPECT_EQ(m_files.size(), 1u);
}

TEST_F(DropTargetTest, OnlyRefusedFilesPostNothing)
{
    // The filter may also be a bare pattern list, with no description or bar.
    CFilteredFileDropTarget target(m_pPanel, "*.mp3;*.amr", CFilteredFileDropTarget::FLAG_ALL_FILES);
    EXPECT_TRUE(target.Accepts("song.MP3"));
    EXPECT_FALSE(target.OnDropFiles(Files({"/tmp/a.png"})));
    Deliver();
    EXPECT_TRUE(m_files.empty());
    // One message is shown even though nothing was accepted, and the drop returns false.
    EXPECT_EQ(m_messages.size(), 1u);
}

TEST_F(DropTargetTest, Flag2AcceptsBitmaps)
{
    const wxBitmap picture(SolidImage(4, 4, *wxRED));
    CFilteredFileDropTarget without(m_pPanel, "", 0);
    EXPECT_FALSE(without.OnDropBitmap(picture));
    // The data object must not offer the format either, as that is what the toolkit asks before it
    // hands over any data. Set is the direction of receiving.
    EXPECT_FALSE(without.GetDataObject()->IsSupported(wxDF_BITMAP, wxDataObject::Set));

    CFilteredFileDropTarget with(m_pPanel, "", CFilteredFileDropTarget::FLAG_BITMAPS);
    EXPECT_TRUE(with.GetDataObject()->IsSupported(wxDF_BITMAP, wxDataObject::Set));
    EXPECT_TRUE(with.OnDropBitmap(picture));
    Deliver();
    ASSERT_EQ(m_bitmaps.size(), 1u);
    EXPECT_EQ(m_bitmaps[0].GetSize(), wxSize(4, 4));
}

// A picture another program drops arrives as PNG bytes, decoded within the program's picture limit: one
// that declares a picture past it is refused with its size before anything of that size is allocated, and the
// refusal is told once.
TEST_F(DropTargetTest, APictureDroppedIsDecodedWithinThePictureLimit)
{
    CCompositeDataObject data(true, false);
    const std::vector<unsigned char> small = OneBitPng(6, 3);
    ASSERT_TRUE(data.SetData(wxDF_BITMAP, small.size(), small.data()));
    EXPECT_EQ(data.GetBitmap()->GetBitmap().GetSize(), wxSize(6, 3));
    EXPECT_TRUE(data.TakeBitmapRefusal().empty());

    // 65535 x 65535 is about 4.3 billion pixels, nearly 13 GB at three bytes each, so the refusal
    // has to come from the declared size.
    const std::vector<unsigned char> huge = PngDeclaring(65535, 65535);
    EXPECT_FALSE(data.SetData(wxDF_BITMAP, huge.size(), huge.data()));
    EXPECT_FALSE(data.GetBitmap()->GetBitmap().IsOk()) << "the picture before is not kept";
    const wxString refusal = data.TakeBitmapRefusal();
    EXPECT_TRUE(refusal.Contains("65535 x 65535")) << refusal;
    // Taking the refusal clears it, so a second call gives an empty text.
    EXPECT_TRUE(data.TakeBitmapRefusal().empty());

    // Bytes that are no picture fail without leaving a refusal text, unlike a picture that is too
    // large.
    const unsigned char noPicture[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    EXPECT_FALSE(data.SetData(wxDF_BITMAP, sizeof noPicture, noPicture));
    EXPECT_TRUE(data.TakeBitmapRefusal().empty());
}

TEST_F(DropTargetTest, Flag4AcceptsServiceResources)
{
    const wxDataFormat resourceFormat(CVornResourceDataObject::FORMAT_NAME);
    // FLAG_BITMAPS is set here to show that it does not let resources in as well.
    CFilteredFileDropTarget without(m_pPanel, "", CFilteredFileDropTarget::FLAG_BITMAPS);
    EXPECT_FALSE(without.OnDropResource(1, "https://service.example/img/7"));
    EXPECT_FALSE(without.GetDataObject()->IsSupported(resourceFormat, wxDataObject::Set));

    CFilteredFileDropTarget with(m_pPanel, "", CFilteredFileDropTarget::FLAG_RESOURCES);
    EXPECT_TRUE(with.GetDataObject()->IsSupported(resourceFormat, wxDataObject::Set));
    EXPECT_TRUE(with.OnDropResource(3, "https://service.example/snd/9"));
    Deliver();
    // The kind and the address are joined by the fixture's "%d %s", so one string checks both.
    EXPECT_EQ(m_resources, (std::vector<wxString>{"3 https://service.example/snd/9"}));
    EXPECT_TRUE(m_bitmaps.empty());
}

TEST(VornResourceDataObject, RoundTripsKindAndAddress)
{
    // The last letter takes two bytes in UTF-8, so a size counted in characters would cut the
    // address short.
    const CVornResourceDataObject source(3, wxString::FromUTF8("https://service.example/snd/Zo\xC3\xAB"));
    std::vector<unsigned char> bytes(source.GetDataSize());
    ASSERT_TRUE(source.GetDataHere(bytes.data()));
    CVornResourceDataObject copy;
    ASSERT_TRUE(copy.SetData(bytes.size(), bytes.data()));
    EXPECT_EQ(copy.GetKind(), 3);
    EXPECT_EQ(copy.GetUri(), source.GetUri());
}

TEST(VornResourceDataObject, RefusesMalformedData)
{
    // The target starts with known values, so a refused SetData that had already overwritten part
    // of them would show at the end.
    CVornResourceDataObject target(1, "kept");
    // Two bytes are too few for the four that come before the address.
    const unsigned char shortData[] = {1, 0};
    EXPECT_FALSE(target.SetData(sizeof shortData, shortData));
    // After the four leading bytes comes 0xFF, which never occurs in UTF-8.
    const unsigned char notUtf8[] = {1, 0, 0, 0, 0xFF, 0xFE};
    EXPECT_FALSE(target.SetData(sizeof notUtf8, notUtf8));
    // Four leading bytes and an address one byte over the limit. The letters are valid UTF-8, so
    // the encoding is no reason to refuse it.
    std::vector<unsigned char> huge(4 + CVornResourceDataObject::MAX_URI_BYTES + 1, 'a');
    EXPECT_FALSE(target.SetData(huge.size(), huge.data()));
    EXPECT_EQ(target.GetKind(), 1);
    EXPECT_EQ(target.GetUri(), "kept");
}
