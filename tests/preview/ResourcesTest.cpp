/*
 * Checks how named clips answer from the sheets that are current, and when a sheet becomes
 * current. A test registers bitmaps and clips, loads sheets at once, ahead of time, at the first
 * reading or under a hold, and then reads clip pixels and the records m_maskResource and
 * m_imageResource. Clips, bitmaps and current sheets are static and outlive a test, so the tests
 * use names of their own and load the sheets they rely on. A clip looks at the current sheet of
 * its kind when it is read, so one clip pointer can answer differently after another load.
 */
#include "preview/Resources.h"
#include "support/PreviewTestSupport.h"
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Mask sheet 4 x 2: red 0 with green and blue set at (0, 0); red 1 at (1, 0); red 0 at (2, 0);
// white elsewhere.
wxImage MaskSheet()
{
    // The pixels set below tell red != 0 apart from brightness: (0, 0) is bright in green and blue
    // yet masked, while (1, 0) is almost black yet unmasked through its red of 1.
    wxImage sheet = SolidImage(4, 2, 255, 255, 255);
    sheet.SetRGB(0, 0, 0, 255, 255);
    sheet.SetRGB(1, 0, 1, 0, 0);
    sheet.SetRGB(2, 0, 0, 0, 0);
    return sheet;
}
} // namespace

TEST(Resources, OneClipPerNameOfTheKindLastRegistered)
{
    // The numbers are the place on the sheet, the screen size, then left, top, width and height on
    // the screen, as the getters below confirm: 176 is the screen width, and in the next clip 5 is
    // the sheet's left and 7 the screen's.
    CResources::AddClip("res_clip", 0, 0, 176, 220, 1, 2, 3, 4, CResources::MASK_CLIP, "test_masks");
    ASSERT_NE(CResources::GetMask("res_clip"), nullptr);
    EXPECT_EQ(CResources::GetImage("res_clip"), nullptr) << "a mask clip is no image clip";
    EXPECT_EQ(CResources::GetMask("res_clip")->GetScreenWidth(), 176);

    // The same name with the other kind replaces the mask clip instead of standing beside it, so
    // GetMask answers null from here on.
    CResources::AddClip("res_clip", 5, 6, 176, 220, 7, 8, 9, 10, CResources::IMAGE_CLIP, "test_images");
    EXPECT_EQ(CResources::GetMask("res_clip"), nullptr);
    const CResourceImage* image = CResources::GetImage("res_clip");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetLeft(), 7);
    EXPECT_EQ(image->GetSheetLeft(), 5);
    EXPECT_EQ(image->GetHeight(), 10);

    // One ignored registration meets a name in use and the other a new name. The pointer
    // comparison shows that the clip already there is neither removed nor built anew.
    CResources::AddClip("res_clip", 0, 0, 0, 0, 0, 0, 1, 1, 2, "");
    CResources::AddClip("res_kind2", 0, 0, 0, 0, 0, 0, 1, 1, 2, "");
    EXPECT_EQ(CResources::GetImage("res_clip"), image) << "kind 2 registers nothing";
    EXPECT_EQ(CResources::GetMask("res_kind2"), nullptr);
    EXPECT_EQ(CResources::GetImage("res_kind2"), nullptr);
    EXPECT_EQ(CResources::GetMask("Res_clip"), nullptr) << "names are case-sensitive";
}

TEST(Resources, ClipsAddedWhenAskedComeAtTheFirstLookUpInTheOrderOfRegistration)
{
    int runs = 0;
    // The registration captures the local counter by reference, so it has to run before this test
    // returns; the AddClip call and the look-ups below make sure of that.
    CResources::AddClipsWhenAsked([&runs] {
        ++runs;
        CResources::AddClip("res_later", 0, 0, 176, 220, 1, 1, 1, 1, CResources::MASK_CLIP, "test_masks");
    });
    // A clip added directly after it comes after it: its clip of the same name stays.
    CResources::AddClip("res_later", 0, 0, 176, 220, 2, 2, 2, 2, CResources::IMAGE_CLIP, "test_images");
    // Already 1 without a look-up: adding a clip directly runs the waiting registrations first.
    // Were they left for later, the mask clip would replace the image clip and the last three
    // checks would fail.
    EXPECT_EQ(1, runs);
    CResources::AddClipsWhenAsked([&runs] {
        ++runs;
        CResources::AddClip("res_later_too", 0, 0, 176, 220, 3, 3, 3, 3, CResources::MASK_CLIP, "test_masks");
    });
    EXPECT_EQ(1, runs) << "nothing was asked for yet";

    // Two threads asking at once both find every clip, and the registration runs once.
    const CResourceMask* seen[2] = {nullptr, nullptr};
    // Each thread writes its own element of seen, and the join comes before either element or the
    // counter is compared, so the test adds no race of its own.
    std::thread other([&seen] { seen[1] = CResources::GetMask("res_later_too"); });
    seen[0] = CResources::GetMask("res_later_too");
    other.join();
    EXPECT_NE(nullptr, seen[0]);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(2, runs);
    EXPECT_EQ(nullptr, CResources::GetMask("res_later"));
    ASSERT_NE(nullptr, CResources::GetImage("res_later"));
    // Left 2 belongs to the image clip added directly; the clip from the waiting registration had
    // left 1.
    EXPECT_EQ(2, CResources::GetImage("res_later")->GetLeft());
}

TEST(Resources, MaskClipReadsTheRedByteOfTheCurrentSheet)
{
    RegisterEmbeddedBitmap("res_masks", MaskSheet());
    // Loading makes the sheet current, and that is what the clips below read: screen (x, y)
    // becomes sheet (x - 10, y - 20) for the first of them.
    CResources::LoadMaskResource("res_masks");
    // 3 x 2 on the screen at (10, 20), from the sheet at (0, 0); a second clip reaches past the sheet.
    CResources::AddClip("res_mask", 0, 0, 176, 220, 10, 20, 3, 2, CResources::MASK_CLIP, "res_masks");
    // Starting at sheet (2, 1) of a 4 x 2 sheet, the 4 x 4 clip has just two columns and one row
    // of sheet beneath it. The rest lies inside the clip but off the sheet and must answer masked.
    CResources::AddClip("res_mask_out", 2, 1, 176, 220, 0, 0, 4, 4, CResources::MASK_CLIP, "res_masks");
    const CResourceMask* mask = CResources::GetMask("res_mask");
    EXPECT_FALSE(mask->Unmasked(10, 20)) << "red 0, whatever green and blue";
    EXPECT_TRUE(mask->Unmasked(11, 20)) << "red 1";
    EXPECT_FALSE(mask->Unmasked(12, 20));
    // Sheet (2, 1), white, directly below the black pixel (2, 0) that the line before reads; a
    // mix-up of rows would show here.
    EXPECT_TRUE(mask->Unmasked(12, 21));
    EXPECT_FALSE(mask->Unmasked(13, 20)) << "right edge is exclusive";
    EXPECT_FALSE(mask->Unmasked(10, 22));
    EXPECT_FALSE(mask->Unmasked(9, 21));

    const CResourceMask* out = CResources::GetMask("res_mask_out");
    EXPECT_TRUE(out->Unmasked(1, 0)); // sheet (3, 1)
    EXPECT_FALSE(out->Unmasked(2, 0)) << "sheet column 4 is past the sheet";
    EXPECT_FALSE(out->Unmasked(0, 1)) << "sheet row 2 is past the sheet";
}

TEST(Resources, ImageClipAlphaFollowsTheKindOfSheet)
{
    // One clip serves all the sheets below. Its sheet name is never loaded here, which shows that
    // the clip reads the sheet that is current and not the one it names.
    CResources::AddClip("res_image", 0, 0, 176, 220, 5, 5, 3, 1, CResources::IMAGE_CLIP, "res_images");
    const CResourceImage* image = CResources::GetImage("res_image");

    // A sheet with neither alpha nor mask: inside the clip the alpha is 255, outside it is 0.
    // Screen x 7 is sheet column 2, the one pixel of another colour.
    wxImage plain = SolidImage(3, 1, 10, 20, 30);
    plain.SetRGB(2, 0, 40, 50, 60);
    RegisterEmbeddedBitmap("res_plain", plain);
    CResources::LoadImageResource("res_plain");
    EXPECT_EQ(image->GetAlpha(5, 5), 255);
    EXPECT_EQ(image->GetAlpha(7, 5), 255);
    EXPECT_EQ(image->GetAlpha(8, 5), 0) << "outside";
    const unsigned char* pixel = image->GetPixel(7, 5);
    EXPECT_EQ((std::vector<int>{pixel[0], pixel[1], pixel[2]}), (std::vector<int>{40, 50, 60}));
    // Outside the clip GetPixel still gives a pointer to three readable bytes, all 0, so a caller
    // need not test for null.
    pixel = image->GetPixel(4, 5);
    EXPECT_EQ((std::vector<int>{pixel[0], pixel[1], pixel[2]}), (std::vector<int>{0, 0, 0}));

    // Index 3 is the transparent one, so the middle pixel must come back as alpha 0 through the
    // sheet's mask, while red and green beside it stay at 255.
    GifImage masked; // red, transparent, green
    masked.width = 3;
    masked.indices = {0, 3, 1};
    masked.transparent = 3;
    RegisterEmbeddedBitmap("res_masked", GifBuilder(3, 1).Image(masked).Bytes());
    CResources::LoadImageResource("res_masked");
    ASSERT_TRUE(CResources::m_imageResource.hasMask);
    EXPECT_EQ(image->GetAlpha(5, 5), 255);
    EXPECT_EQ(image->GetAlpha(6, 5), 0) << "the mask colour";

    // Alpha 77 is neither 0 nor 255, so it can come only from the sheet's own alpha channel and
    // not from a mask or a default.
    wxImage translucent = SolidImage(3, 1, 0, 0, 0, 255);
    translucent.SetAlpha(1, 0, 77);
    RegisterEmbeddedBitmap("res_alpha", translucent);
    CResources::LoadImageResource("res_alpha");
    EXPECT_EQ(image->GetAlpha(6, 5), 77);
    EXPECT_FALSE(CResources::m_imageResource.hasMask);

    // Alpha and mask belong to the sheet loaded, not to the clip: a leftover of the last two
    // sheets would give 77 or 0 at this pixel.
    CResources::LoadImageResource("res_plain");
    EXPECT_EQ(image->GetAlpha(6, 5), 255) << "neither alpha nor mask again";
}

TEST(Resources, MissingSheetIsShownInAMessageBoxAndTheCurrentOneStays)
{
    // A sheet of known name and width is made current first, so that the checks at the end can
    // tell that the failed loads left it alone.
    RegisterEmbeddedBitmap("res_kept", MaskSheet());
    CResources::LoadMaskResource("res_kept");
    CScriptedHost host;
    host.AnswerAllMessages(EMessageAnswer::Ok);
    CResources::LoadMaskResource("res_nowhere_masks");
    CResources::LoadImageResource("res_nowhere_images");
    // This name is registered, but its bytes start like a PNG and do not decode. It fails later
    // than the two unknown names and must be told in the same way.
    RegisterEmbeddedBitmap("res_broken", std::string("\x89PNG but not really"));
    CResources::LoadMaskResource("res_broken");
    std::vector<wxString> shown;
    for (const CScriptedHost::ShownMessage& message : host.m_messages)
    {
        // The caption is the same for mask sheets as for image sheets; the text, which is the
        // sheet's name, tells them apart.
        EXPECT_EQ(message.caption, "CResources::LoadImageResource") << message.text;
        // Just the button bits are compared, so an icon in the style does not matter.
        EXPECT_EQ(message.style & (wxOK | wxYES_NO | wxCANCEL), wxOK) << message.text;
        shown.push_back(message.text);
    }
    EXPECT_EQ(shown, (std::vector<wxString>{"res_nowhere_masks", "res_nowhere_images", "res_broken"}));
    EXPECT_EQ(CResources::m_maskResource.name, "res_kept");
    EXPECT_EQ(CResources::m_maskResource.width, 4);
}

TEST(Resources, SheetPairDecodesOnlyWhatIsNotCurrent)
{
    RegisterEmbeddedBitmap("res_pair_masks", MaskSheet());
    wxImage translucent = SolidImage(3, 1, 10, 20, 30, 255);
    translucent.SetAlpha(1, 0, 77);
    RegisterEmbeddedBitmap("res_pair_images", translucent);
    RegisterEmbeddedBitmap("res_other_images", SolidImage(2, 2, 40, 50, 60));
    CResources::AddClip("res_pair_mask", 0, 0, 176, 220, 0, 0, 4, 2, CResources::MASK_CLIP, "res_pair_masks");
    CResources::AddClip("res_pair_image", 0, 0, 176, 220, 0, 0, 3, 1, CResources::IMAGE_CLIP,
                        "res_pair_images");

    CResources::LoadSheets("res_pair_masks", "res_pair_images");
    EXPECT_EQ(CResources::m_maskResource.name, "res_pair_masks");
    EXPECT_EQ(CResources::m_imageResource.name, "res_pair_images");
    EXPECT_TRUE(CResources::GetMask("res_pair_mask")->Unmasked(1, 0));
    EXPECT_FALSE(CResources::GetMask("res_pair_mask")->Unmasked(0, 0));
    EXPECT_EQ(CResources::GetImage("res_pair_image")->GetAlpha(1, 0), 77);

    // The addresses of the decoded pixels serve as identity: a second decoding while the first
    // sheet is still current would have to put its pixels elsewhere.
    const unsigned char* maskPixels = CResources::m_maskResource.data;
    const unsigned char* imagePixels = CResources::m_imageResource.data;
    CResources::LoadSheets("res_pair_masks", "res_pair_images");
    EXPECT_EQ(CResources::m_maskResource.data, maskPixels)
        << "the current mask sheet is kept, not decoded again";
    EXPECT_EQ(CResources::m_imageResource.data, imagePixels);

    // Half of the pair changes: the mask sheet keeps its pixels and only the image sheet is
    // replaced.
    CResources::LoadSheets("res_pair_masks", "res_other_images");
    EXPECT_EQ(CResources::m_maskResource.data, maskPixels);
    EXPECT_EQ(CResources::m_imageResource.name, "res_other_images");
    EXPECT_EQ(CResources::m_imageResource.width, 2);

    CScriptedHost host;
    host.AnswerAllMessages(EMessageAnswer::Ok);
    // Each missing sheet gets a message of its own, the mask sheet first, and a failure of the
    // first does not keep the second from being tried.
    CResources::LoadSheets("res_pair_nowhere_masks", "res_pair_nowhere_images");
    ASSERT_EQ(host.m_messages.size(), 2u);
    EXPECT_EQ(host.m_messages[0].text, "res_pair_nowhere_masks");
    EXPECT_EQ(host.m_messages[1].text, "res_pair_nowhere_images");
    EXPECT_EQ(CResources::m_maskResource.name, "res_pair_masks")
        << "a sheet that cannot be had leaves the current one";
    EXPECT_EQ(CResources::m_imageResource.name, "res_other_images");
}

// The generated mask sheets are RGBA pictures, mostly transparent; a mask reads their red bytes as they
// stand, whatever the alpha beside them.
TEST(Resources, MaskSheetReadsTheRedByteOfEveryPixelWhateverItsAlpha)
{
    // The sheet starts wholly transparent. Red 7 with alpha 0 is the telling pixel: multiplied by
    // its alpha, or cleared for being invisible, it would become 0 and wrongly count as masked.
    wxImage sheet = SolidImage(3, 2, 0, 0, 0, 0);
    const struct
    {
        int x, y;
        unsigned char red, alpha;
    } pixels[] = {{0, 0, 255, 255}, {1, 0, 128, 255}, {2, 0, 7, 0},
                  {0, 1, 0, 255},   {1, 1, 1, 128},   {2, 1, 0, 0}};
    for (const auto& p : pixels)
    {
        sheet.SetRGB(p.x, p.y, p.red, 9, 9);
        sheet.SetAlpha(p.x, p.y, p.alpha);
    }
    RegisterEmbeddedBitmap("res_rgba_masks", sheet);
    CResources::AddClip("res_rgba_mask", 0, 0, 176, 220, 0, 0, 3, 2, CResources::MASK_CLIP, "res_rgba_masks");
    // Naming the current image sheet leaves it as it is, so the mask sheet is the one thing to
    // load.
    CResources::LoadSheets("res_rgba_masks", CResources::m_imageResource.name);

    // These stop the test if another sheet is current, since the pixel checks below would then
    // speak of the wrong picture.
    ASSERT_EQ(CResources::m_maskResource.name, "res_rgba_masks");
    ASSERT_EQ(CResources::m_maskResource.width, 3);
    ASSERT_EQ(CResources::m_maskResource.height, 2);
    for (const auto& p : pixels)
        EXPECT_EQ(CResources::GetMask("res_rgba_mask")->Unmasked(p.x, p.y), p.red != 0) << p.x << "," << p.y;
}

// Going back to a model shows its mask sheet again without decoding it: the sheet decoded the first time
// is the one the clips read.
TEST(Resources, AMaskSheetDecodedOnceIsTakenUpAgainAfterAnother)
{
    RegisterEmbeddedBitmap("res_again_masks", MaskSheet());
    RegisterEmbeddedBitmap("res_between_masks", SolidImage(2, 2, 255, 255, 255));
    RegisterEmbeddedBitmap("res_again_images", SolidImage(1, 1, 1, 2, 3));
    CResources::AddClip("res_again_mask", 0, 0, 176, 220, 0, 0, 4, 2, CResources::MASK_CLIP,
                        "res_again_masks");

    CResources::LoadSheets("res_again_masks", "res_again_images");
    // Held here, so that a sheet decoded again could not land where the first one was.
    const auto first = CResources::m_maskResource.plane.bits;
    // Another mask sheet takes over while the image sheet stays, so the next load has to bring the
    // first mask sheet back.
    CResources::LoadSheets("res_between_masks", "res_again_images");
    EXPECT_NE(CResources::m_maskResource.data, first->data());
    EXPECT_EQ(CResources::m_maskResource.width, 2);

    // Both the prefetch and the load after it must find the sheet decoded before; a new decoding
    // in either would show as another address.
    CResources::PrefetchSheets("res_again_masks", "res_again_images");
    CResources::LoadSheets("res_again_masks", "res_again_images");
    EXPECT_EQ(CResources::m_maskResource.data, first->data()) << "decoded again";
    EXPECT_EQ(CResources::m_maskResource.width, 4);
    EXPECT_TRUE(CResources::GetMask("res_again_mask")->Unmasked(1, 0));
    EXPECT_FALSE(CResources::GetMask("res_again_mask")->Unmasked(2, 0));
}

TEST(Resources, PrefetchedSheetsBecomeCurrentOnlyWhenLoaded)
{
    RegisterEmbeddedBitmap("res_ahead_masks", MaskSheet());
    RegisterEmbeddedBitmap("res_ahead_images", SolidImage(5, 1, 1, 2, 3));
    RegisterEmbeddedBitmap("res_instead_images", SolidImage(6, 1, 4, 5, 6));
    // Sets a known start: the image sheet is 6 wide and the one prefetched next is 5 wide, so the
    // width tells which one is current.
    CResources::LoadSheets("res_ahead_masks", "res_instead_images");
    // A copy of the current mask sheet's name, passed to the loads below so that they change the
    // image sheet alone.
    const wxString masksBefore = CResources::m_maskResource.name;

    CResources::PrefetchSheets("res_pair_masks_elsewhere", "res_ahead_images");
    EXPECT_EQ(CResources::m_imageResource.name, "res_instead_images") << "a prefetch changes nothing yet";
    CResources::LoadSheets(masksBefore, "res_ahead_images");
    EXPECT_EQ(CResources::m_imageResource.name, "res_ahead_images");
    EXPECT_EQ(CResources::m_imageResource.width, 5);

    // A prefetch the phone change does not take up is left for the sheets asked for.
    CResources::PrefetchSheets(masksBefore, "res_instead_images");
    // The sheet loaded is not the one prefetched, and the prefetched one must not slip in instead;
    // the load after it then asks for that one.
    CResources::LoadSheets(masksBefore, "res_ahead_images");
    EXPECT_EQ(CResources::m_imageResource.name, "res_ahead_images");
    CResources::LoadSheets(masksBefore, "res_instead_images");
    EXPECT_EQ(CResources::m_imageResource.width, 6);
}

TEST(Resources, SheetsLoadedWhenReadBecomeCurrentAtTheFirstReading)
{
    // Red is 0 all over this sheet, so (1, 0) can read as unmasked at the end only if the mask
    // sheet waited for has taken its place.
    RegisterEmbeddedBitmap("res_read_first_masks", SolidImage(4, 2, 0, 0, 0));
    RegisterEmbeddedBitmap("res_read_masks", MaskSheet());
    RegisterEmbeddedBitmap("res_read_images", SolidImage(3, 1, 70, 80, 90));
    RegisterEmbeddedBitmap("res_read_other_images", SolidImage(2, 1, 1, 2, 3));
    CResources::AddClip("res_read_mask", 0, 0, 176, 220, 0, 0, 4, 2, CResources::MASK_CLIP, "res_read_masks");
    CResources::AddClip("res_read_image", 0, 0, 176, 220, 0, 0, 3, 1, CResources::IMAGE_CLIP,
                        "res_read_images");
    CResources::LoadSheets("res_read_first_masks", "res_read_other_images");

    CResources::LoadSheetsWhenRead("res_read_masks", "res_read_images");
    EXPECT_EQ(CResources::m_imageResource.name, "res_read_other_images") << "nothing waited for yet";
    // The first reading, on a thread of its own as a preview worker's would be, completes the load.
    const unsigned char* pixel = nullptr;
    std::thread reader([&] { pixel = CResources::GetImage("res_read_image")->GetPixel(2, 0); });
    reader.join();
    ASSERT_NE(pixel, nullptr);
    EXPECT_EQ(pixel[0], 70);
    // Reading an image clip brought in the whole pair: the mask sheet is current too, although no
    // mask was read yet.
    EXPECT_EQ(CResources::m_imageResource.name, "res_read_images");
    EXPECT_EQ(CResources::m_maskResource.name, "res_read_masks");
    EXPECT_TRUE(CResources::GetMask("res_read_mask")->Unmasked(1, 0));

    // Loaded at once meanwhile, the sheets asked for then stand, and nothing waits any more.
    CResources::LoadSheetsWhenRead("res_read_masks", "res_read_other_images");
    // A direct load drops the request still waiting. Otherwise AwaitSheets would complete that one
    // and make res_read_other_images current.
    CResources::LoadSheets("res_read_masks", "res_read_images");
    CResources::AwaitSheets();
    EXPECT_EQ(CResources::m_imageResource.name, "res_read_images");
}

TEST(Resources, ASheetThatCannotBeHadWhenReadIsToldAndTheCurrentOneStays)
{
    RegisterEmbeddedBitmap("res_told_images", SolidImage(3, 1, 7, 8, 9));
    CResources::LoadSheets(CResources::m_maskResource.name, "res_told_images");
    CScriptedHost host;
    host.AnswerAllMessages(EMessageAnswer::Ok);
    // The mask sheet named is the current one and cannot fail, so exactly one message is expected,
    // for the image sheet.
    CResources::LoadSheetsWhenRead(CResources::m_maskResource.name, "res_told_nowhere_images");
    CResources::AwaitSheets();
    ASSERT_EQ(host.m_messages.size(), 1u);
    EXPECT_EQ(host.m_messages[0].text, "res_told_nowhere_images");
    EXPECT_EQ(CResources::m_imageResource.name, "res_told_images");
}

// Held, the decoding of the sheets asked for waits: a sheet read meanwhile is decoded where it is read,
// and one still waiting when the hold ends decodes on a thread of its own, for the reading to take.
TEST(Resources, HeldSheetsDecodeWhenReadOrOnceTheHoldEnds)
{
    RegisterEmbeddedBitmap("res_held_masks", MaskSheet());
    RegisterEmbeddedBitmap("res_held_images", SolidImage(7, 1, 10, 20, 30));
    RegisterEmbeddedBitmap("res_held_later_images", SolidImage(8, 1, 40, 50, 60));
    CResources::AddClip("res_held_image", 0, 0, 176, 220, 0, 0, 7, 1, CResources::IMAGE_CLIP,
                        "res_held_images");

    // The hold is set before the request, so no decoding has begun when the reader comes. The
    // reader must decode the sheet itself, or the join below would wait for a release that comes
    // later.
    CResources::HoldDecoding();
    CResources::LoadSheetsWhenRead("res_held_masks", "res_held_images");
    const unsigned char* pixel = nullptr;
    std::thread reader([&] { pixel = CResources::GetImage("res_held_image")->GetPixel(6, 0); });
    reader.join();
    ASSERT_NE(pixel, nullptr);
    EXPECT_EQ(pixel[0], 10);
    EXPECT_EQ(CResources::m_imageResource.name, "res_held_images");

    CResources::PrefetchSheets("res_held_masks", "res_held_later_images");
    // Ends the hold begun above; it is static like the sheets and would otherwise last into later
    // tests. The prefetch made under it can decode from here on.
    CResources::ReleaseDecoding();
    CResources::LoadSheets("res_held_masks", "res_held_later_images");
    EXPECT_EQ(CResources::m_imageResource.name, "res_held_later_images");
    EXPECT_EQ(CResources::m_imageResource.width, 8);
}
