/*
 * Checks online resources as plain data: which fields apply to which kind, how tags and thumbnails
 * are stored and found, and what copies have in common. The Create functions return objects that
 * the caller owns, so the tests hold them in unique_ptr. Copies share thumbnails and raw bodies
 * with their source, while CopyDetails takes over details only.
 */
#include "online/VornResource.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Only the suffix varies, so two themes made here differ in nothing else until a test changes
// them.
std::unique_ptr<CVornResource> Theme(const wxString& suffix)
{
    return std::unique_ptr<CVornResource>(CVornResource::CreateTheme(
        wxS("Dusk"), wxS("u"), wxS("o"), wxSize(480, 800), wxS("4.5"), suffix, wxS("d"), wxS("c"),
        wxDateTime::Today(), wxDateTime::Today(), 2, true, 10, wxS("f"), wxS("WVGA"), false));
}

TEST(VornResource, KindsAnswerWhichFieldsApply)
{
    const auto theme = Theme(wxS("thm"));
    EXPECT_TRUE(theme->HasScreenSize());
    EXPECT_EQ(theme->_screenSize, wxSize(480, 800));
    EXPECT_EQ(theme->_resolution, wxS("WVGA"));
    EXPECT_FALSE(theme->IsAsset());
    const std::unique_ptr<CVornResource> image(CVornResource::CreateImage(
        wxS("i"), wxS("u"), wxS("o"), wxS("d"), wxS("c"), wxDateTime(), wxDateTime(), 1, false, 0, wxS("f"),
        wxSize(64, 48), false));
    EXPECT_FALSE(image->HasScreenSize());
    EXPECT_TRUE(image->HasDimension());
    EXPECT_TRUE(image->IsAsset());

    const CVornResource none;
    EXPECT_EQ(none._type, CVornResource::TYPE_NONE);
    EXPECT_FALSE(none._created.IsValid());
    EXPECT_EQ(none._screenSize, wxSize(0, 0));
}

TEST(VornResource, TagsAreJoinedByOneBlank)
{
    CVornResource resource;
    resource.AddTag(wxS("a"));
    resource.AddTag(wxS("b c"));
    EXPECT_EQ(resource._tags, wxS("a b c"));
}

TEST(VornResource, ThumbnailsAreFoundByExactSizeOrCacheNameFirstMatchFirst)
{
    CVornResource resource;
    resource.AddThumbnail(wxSize(100, 100), wxS("https://svc.test/t/first.png?s=1"));
    resource.AddThumbnail(wxSize(100, 100), wxS("https://svc.test/t/second.png"));
    EXPECT_EQ(resource.GetThumbnailUri(wxSize(100, 100)), wxS("https://svc.test/t/first.png?s=1"));
    // One pixel less in height is already no match. There is no search for the nearest size.
    EXPECT_EQ(resource.GetThumbnailUri(wxSize(100, 99)), wxString());
    EXPECT_FALSE(resource.GetThumbnailBitmap(wxSize(100, 99)).IsOk());
    // The name is compared with the last part of the thumbnail's address. An unknown name gives
    // wxDefaultSize, which is -1 by -1 and so differs from an empty size.
    EXPECT_EQ(resource.GetThumbnailSize(wxS("second.png")), wxSize(100, 100));
    EXPECT_EQ(resource.GetThumbnailSize(wxS("third.png")), wxDefaultSize);
    EXPECT_FALSE(resource.SetThumbnailBitmap(wxS("third.png"), CMemoryFile()));
}

TEST(VornResource, CopiesShareThumbnailsAndCopyDetailsKeepsSuffixAndThumbnails)
{
    auto mine = Theme(wxS("thm"));
    mine->AddThumbnail(wxSize(10, 10), wxS("mine.png"));
    const CVornResource copy = *mine;
    // Compares the pointers, not the contents, since the copy must hold the very same thumbnail
    // object.
    EXPECT_EQ(copy._thumbnails.front().get(), mine->_thumbnails.front().get());

    auto fresh = Theme(wxS("utz"));
    fresh->_description = wxS("fresh details");
    fresh->AddThumbnail(wxSize(20, 20), wxS("fresh.png"));
    mine->CopyDetails(*fresh);
    EXPECT_EQ(mine->_description, wxS("fresh details"));
    EXPECT_EQ(mine->_suffix, wxS("thm"));
    ASSERT_EQ(mine->_thumbnails.size(), 1u);
    EXPECT_EQ(mine->_thumbnails.front()->uri, wxS("mine.png"));
}

TEST(VornRawResource, CopiesShareTheBody)
{
    const unsigned char bytes[] = {1, 2, 3};
    CVornRawResource first(4, 2, wxS("ab12.png"), CMemoryFile(wxS("ab12.png"), bytes, 3));
    const CVornRawResource copy = first;
    EXPECT_EQ(copy._data.GetData(), first._data.GetData());
    // Replacing the first holder must not take the bytes away from the copy, which still reads 3
    // at index 2.
    first = VornNullRawResource;
    ASSERT_EQ(copy._data.GetSize(), 3u);
    EXPECT_EQ(copy._data.GetData()[2], 3);
    EXPECT_EQ(copy._kind, 4);
    EXPECT_EQ(copy._sessionId, 2);
}
} // namespace
