// The image and theme pop-ups as a thumbnail view opens them: what they show of a canned item, the
// picture rules (exact thumbnail size, the checkerboard under transparency, no change for the same item),
// the owner's buttons, the two theme variants, and a button pressed with the real pointer.
#include "PopUpTesting.h"
#include "online/ui/VornImagePreview.h"
#include "online/ui/VornThemePreview.h"

#include "online/ui/VornDialogButtonCtrl.h"
#include "widgets/StaticBitmap.h"
#include "widgets/StaticText.h"

namespace
{
wxImage PictureShown(CVornInfoPopUp* popUp)
{
    return popUp->GetPicture()->GetBitmapCtrl()->GetBitmap().ConvertToImage();
}

class VornImagePreviewTest : public PopUpTest
{
protected:
    void SetUp() override
    {
        PopUpTest::SetUp();
        m_pPopUp = new CVornImagePreview(m_pFrame);
        m_pPopUp->Hide();
    }
    CVornImagePreview* m_pPopUp = nullptr;
};

TEST_F(VornImagePreviewTest, ShowsTheDetailsAndTheOwnerMayEditAndRemove)
{
    COnlineSession session;
    ASSERT_TRUE(session.SignIn());
    CVornResource image = VornCanned::Image();
    VornCanned::GiveThumbnail(image, CVornImagePreview::THUMB_SIZE);
    Open(m_pPopUp, image);
    EXPECT_EQ(m_pPopUp->GetSize(), wxSize(497, 410));
    EXPECT_EQ(m_pPopUp->_name->GetLabel(), wxS("Lighthouse at Dusk"));
    EXPECT_EQ(m_pPopUp->_format->GetLabel(), wxS("JPEG"));
    EXPECT_EQ(m_pPopUp->_size->GetLabel(), wxS("48 KB"));
    EXPECT_EQ(m_pPopUp->_dimension->GetLabel(), wxS("640x480 pixels"));
    EXPECT_EQ(m_pPopUp->_tags->GetLabel(), wxS("sea light dusk pier"));
    EXPECT_GT(m_pPopUp->_description->GetLines().size(), 1u) << "the description is wrapped";
    // GetRight() is the last column inside the title, so + 1 gives the first column after it; the
    // value stands TITLE_TO_TEXT_SPACE further on.
    EXPECT_EQ(m_pPopUp->_size->GetPosition().x,
              m_pPopUp->_sizeTitle->GetRect().GetRight() + 1 + CVornImagePreview::TITLE_TO_TEXT_SPACE);
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-image-preview")));

    CButton* edit = CommandButton(m_pPopUp, CVornInfoPopUp::COMMAND_EDIT_DETAILS);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->IsEnabled());
    EXPECT_TRUE(CommandButton(m_pPopUp, CVornInfoPopUp::COMMAND_REMOVE)->IsEnabled());
    ClickOn(edit);
    // The selection may arrive after the click returns, so it is waited for; the size check then
    // catches a second one.
    EXPECT_TRUE(RealInput::RunUntil([this] { return !m_selected.empty(); }));
    ASSERT_EQ(m_selected.size(), 1u);
    EXPECT_EQ(m_selected[0].selection, CVornInfoPopUp::COMMAND_EDIT_DETAILS);
    EXPECT_EQ(m_selected[0].object, m_pPopUp);
    EXPECT_TRUE(m_pPopUp->IsShown()) << "a button leaves the pop-up to its opener";
}

TEST_F(VornImagePreviewTest, AnotherUsersImageOrAnyWhileSignedOutCannotBeChanged)
{
    COnlineSession session;
    ASSERT_TRUE(session.SignIn());
    // The owner given here is not the signed-in user, so both buttons are off. After LogOut() the
    // user's own image takes its place, and editing stays off because nobody is signed in.
    // SetResource() comes after the sign-out, so that the buttons are judged in the signed-out
    // state.
    Open(m_pPopUp, VornCanned::Image("img-8", "guid-bo-3"));
    EXPECT_FALSE(CommandButton(m_pPopUp, CVornInfoPopUp::COMMAND_EDIT_DETAILS)->IsEnabled());
    EXPECT_FALSE(CommandButton(m_pPopUp, CVornInfoPopUp::COMMAND_REMOVE)->IsEnabled());
    session.Client().LogOut();
    m_pPopUp->SetResource(VornCanned::Image());
    EXPECT_FALSE(CommandButton(m_pPopUp, CVornInfoPopUp::COMMAND_EDIT_DETAILS)->IsEnabled());
}

TEST_F(VornImagePreviewTest, TransparencyShowsACheckerboardAndAnOpaquePictureShowsAsItIs)
{
    CVornResource clear = VornCanned::Image("img-1", VornCanned::OWNER, true);
    VornCanned::GiveThumbnail(clear, CVornImagePreview::THUMB_SIZE, true);
    Open(m_pPopUp, clear);
    const wxImage checker = PictureShown(m_pPopUp);
    ASSERT_EQ(checker.GetSize(), CVornImagePreview::THUMB_SIZE);
    const wxColour grey(204, 204, 204);
    const struct
    {
        // Squares are 8 pixels wide and start grey at the top left: a pixel is grey when x / 8 + y
        // / 8, both rounded down, is even. (24, 8) gives 3 + 1 = 4, grey; (220, 17) gives 27 + 2 =
        // 29, not grey.
        int x, y;
        bool grey;
    } squares[] = {{0, 0, true},     {8, 0, false},   {16, 0, true},  {0, 8, false},
                   {8, 8, true},     {24, 8, true},   {6, 6, true},   {9, 9, true},
                   {220, 17, false}, {209, 17, true}, {217, 25, true}};
    for (const auto& s : squares)
        EXPECT_EQ(PixelAt(checker, s.x, s.y) == grey, s.grey) << s.x << "," << s.y;
    // Where the picture is opaque, the pixel must be exactly the thumbnail's, not blended with the
    // squares.
    EXPECT_EQ(PixelAt(checker, 113, 220),
              PixelAt(clear.GetThumbnailBitmap(CVornImagePreview::THUMB_SIZE).ConvertToImage(), 113, 220))
        << "the opaque sea covers the squares";

    CVornResource opaque = VornCanned::Image("img-2");
    VornCanned::GiveThumbnail(opaque, CVornImagePreview::THUMB_SIZE);
    m_pPopUp->SetResource(opaque);
    // IsSameAs() compares the shared bitmap data, not the pixels, so an opaque thumbnail has to be
    // handed on as it is; even an exact redrawn copy would fail.
    EXPECT_TRUE(m_pPopUp->GetPicture()->GetBitmapCtrl()->GetBitmap().IsSameAs(
        opaque.GetThumbnailBitmap(CVornImagePreview::THUMB_SIZE)));
    EXPECT_EQ(m_pPopUp->_format->GetLabel(), wxS("JPEG"));
}

TEST_F(VornImagePreviewTest, APictureWaitsForItsThumbnailAndStaysForTheSameImage)
{
    CVornResource image = VornCanned::Image();
    Open(m_pPopUp, image);
    // Opened without a thumbnail, the pop-up shows its blank picture, kept here to recognise it
    // later.
    const wxBitmap blank = m_pPopUp->GetPicture()->GetBitmapCtrl()->GetBitmap();
    VornCanned::GiveThumbnail(image, CVornImagePreview::THUMB_SIZE);
    m_pPopUp->SetResource(image);
    const wxBitmap shown = m_pPopUp->GetPicture()->GetBitmapCtrl()->GetBitmap();
    EXPECT_FALSE(shown.IsSameAs(blank)) << "the thumbnail that arrived is shown";
    EXPECT_TRUE(shown.IsSameAs(image.GetThumbnailBitmap(CVornImagePreview::THUMB_SIZE)));

    // Same image, new thumbnail: once a picture is shown for an image, another one for it is
    // ignored. The blank does not count as shown, or the first thumbnail could not have replaced
    // it above.
    image.SetThumbnailBitmap(CVornImagePreview::THUMB_SIZE,
                             VornCanned::Picture(CVornImagePreview::THUMB_SIZE, true));
    m_pPopUp->SetResource(image);
    EXPECT_TRUE(m_pPopUp->GetPicture()->GetBitmapCtrl()->GetBitmap().IsSameAs(shown));

    // A different image without a thumbnail brings the blank back. Details that cannot be told,
    // here an unlisted type, no dimension and a size of 0, give empty labels in place of the last
    // image's.
    CVornResource unknown = VornCanned::Image("img-3");
    unknown._contentType = wxS("image/x-portable-pixmap");
    unknown._dimension = wxDefaultSize;
    unknown._size = 0;
    m_pPopUp->SetResource(unknown);
    EXPECT_EQ(m_pPopUp->_format->GetLabel(), wxString());
    EXPECT_EQ(m_pPopUp->_dimension->GetLabel(), wxString());
    EXPECT_EQ(m_pPopUp->_size->GetLabel(), wxString());
    EXPECT_TRUE(m_pPopUp->GetPicture()->GetBitmapCtrl()->GetBitmap().IsSameAs(blank)) << "back to the blank";
}

TEST_F(VornImagePreviewTest, ALongNameIsShortenedToItsLabel)
{
    CVornResource image = VornCanned::Image();
    image._name = wxS("The old lighthouse on the north pier of the harbour, just after the lamp was lit");
    Open(m_pPopUp, image);
    const wxString shown = m_pPopUp->_name->GetLabel();
    EXPECT_TRUE(shown.EndsWith(wxS("..."))) << shown;
    // The three BeforeLast('.') calls take off the three dots one by one: "The old li..." becomes
    // "The old li", which must be the start of the full name.
    EXPECT_TRUE(image._name.StartsWith(shown.BeforeLast('.').BeforeLast('.').BeforeLast('.')));
    EXPECT_EQ(m_pPopUp->_name->GetSize().x, CVornImagePreview::TEXT_FIELD_WIDTH);
    EXPECT_LE(m_pPopUp->_name->GetTextExtent(shown).x, CVornImagePreview::TEXT_FIELD_WIDTH);
}

class VornThemePreviewTest : public PopUpTest
{
protected:
    CVornThemePreview* MakePopUp(bool community)
    {
        auto* popUp = new CVornThemePreview(m_pFrame, community);
        popUp->Hide();
        return popUp;
    }
    // The same ids stand in both button rows, so the search starts from one row. An id with no
    // button there counts as not enabled, and a hidden row can still report true, since wxWidgets
    // keeps enabled and shown apart.
    static bool Enabled(CVornThemePreview* popUp, int row, int id)
    {
        auto* button = dynamic_cast<CButton*>(popUp->_buttons[row]->FindWindow(id));
        return button && button->IsEnabled();
    }
};

TEST_F(VornThemePreviewTest, TheLibraryOffersPublishingToEveryoneAndTheRestToTheOwner)
{
    COnlineSession session;
    ASSERT_TRUE(session.SignIn());
    CVornThemePreview* popUp = MakePopUp(false);
    EXPECT_EQ(popUp->GetSize(), wxSize(488, 410));
    EXPECT_EQ(popUp->_licenseButton, nullptr);
    // Neither row shows until Open() picks one by its last argument: 0 here for the first, 1 in
    // the community test for the second.
    EXPECT_FALSE(popUp->_buttons[0]->IsShown());
    EXPECT_FALSE(popUp->_buttons[1]->IsShown());

    CVornResource theme = VornCanned::Theme();
    VornCanned::GiveThumbnail(theme, CVornThemePreview::THUMB_SIZE);
    Open(popUp, theme, 0);
    EXPECT_TRUE(popUp->_buttons[0]->IsShown());
    EXPECT_FALSE(popUp->_buttons[1]->IsShown());
    for (int id : {227, 233, 198, 231})
        EXPECT_TRUE(Enabled(popUp, 0, id)) << id;
    EXPECT_TRUE(Enabled(popUp, 1, 232)) << "the hidden row follows";
    EXPECT_EQ(popUp->_attribution->GetLabel(), wxS("Ola North"));
    EXPECT_EQ(popUp->_author->GetLabel(), wxS("Ana Vel"));
    EXPECT_EQ(popUp->_author->GetPosition().x, popUp->_byTitle->GetRect().GetRight() + 1);
    EXPECT_LE(popUp->_tags->GetRect().GetBottom(), popUp->GetSize().y - CVornInfoPopUp::SEPARATOR_FROM_FOOT);
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-theme-preview")));

    // Setting another user's theme directly, without Open(), judges the buttons anew: the owner's
    // commands go off in both rows, while publishing stays on.
    popUp->SetResource(VornCanned::Theme("thm-9", "guid-bo-3"));
    EXPECT_TRUE(Enabled(popUp, 0, 198)) << "publishing is offered whoever wrote the theme";
    for (int id : {233, 231})
        EXPECT_FALSE(Enabled(popUp, 0, id)) << id;
    EXPECT_FALSE(Enabled(popUp, 1, 232));

    // Another user's theme is still on show here: opening needs no ownership.
    ClickOn(popUp->_buttons[0]->FindWindow(CVornInfoPopUp::COMMAND_OPEN));
    EXPECT_TRUE(RealInput::RunUntil([this] { return !m_selected.empty(); }));
    ASSERT_EQ(m_selected.size(), 1u);
    EXPECT_EQ(m_selected[0].selection, CVornInfoPopUp::COMMAND_OPEN);
    EXPECT_EQ(m_selected[0].object, popUp);
}

TEST_F(VornThemePreviewTest, TheCommunityShowsTheLicenceAndLeavesOnlyOpenToOthers)
{
    CVornThemePreview* popUp = MakePopUp(true);
    // With the licence, the community pop-up is 445 - 410 = 35 pixels higher than the library's.
    EXPECT_EQ(popUp->GetSize(), wxSize(488, 445));
    ASSERT_NE(popUp->_licenseButton, nullptr);
    CVornResource theme = VornCanned::Theme("thm-5", "guid-bo-3");
    // A missing author name leaves the author's label empty but keeps the "by " title in front of
    // it.
    theme._authorDisplayName.clear();
    VornCanned::GiveThumbnail(theme, CVornThemePreview::THUMB_SIZE);
    Open(popUp, theme, 1);
    EXPECT_TRUE(popUp->_buttons[1]->IsShown());
    EXPECT_FALSE(popUp->_buttons[0]->IsShown());
    EXPECT_TRUE(Enabled(popUp, 1, 227));
    for (int id : {233, 232, 231})
        EXPECT_FALSE(Enabled(popUp, 1, id)) << id;
    EXPECT_FALSE(Enabled(popUp, 0, 198)) << "no publishing from the community";
    EXPECT_EQ(popUp->_licenseButton->GetLabel(), wxS("Creative Commons"));
    EXPECT_EQ(popUp->GetLicenseUrl(), wxS("https://licences.invalid/by/3.0"));
    EXPECT_EQ(popUp->_author->GetLabel(), wxString());
    EXPECT_EQ(popUp->_byTitle->GetLabel(), wxS("by "));
    EXPECT_TRUE(SaveScreenshot(m_pFrame, wxS("vorn-theme-preview-community")));

    // EnableItem() and DisableItem() override what ownership decided: 232, off for this theme,
    // comes on, and 227 goes off in both rows, the hidden one included.
    popUp->EnableItem(232);
    EXPECT_TRUE(Enabled(popUp, 1, 232));
    popUp->DisableItem(227);
    EXPECT_FALSE(Enabled(popUp, 0, 227));
    EXPECT_FALSE(Enabled(popUp, 1, 227));
}
} // namespace
