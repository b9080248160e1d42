// What windows get by name from the registered sets; needs a display.
#include <gtest/gtest.h>

#include <memory>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "resources/EmbeddedFiles.h"
#include "resources/ResourceTestSupport.h"

#include <algorithm>

namespace
{
// Has no setup of its own: the base class registers everything once before the first test, and the
// tests here share that state, so whatever one test registers is still there for the next.
class Registration : public Registered
{
};
} // namespace

TEST_F(Registration, EveryManifestPictureLoadsByNameAtItsSize)
{
    // An empty or cut-off manifest would let the loop below pass without checking much.
    ASSERT_GT(Manifest().size(), 300u);
    for (const ArtEntry& entry : Manifest())
    {
        const wxBitmap bitmap = wxXmlResource::Get()->LoadBitmap(entry.name);
        ASSERT_TRUE(bitmap.IsOk()) << entry.name;
        EXPECT_EQ(bitmap.GetWidth(), entry.width) << entry.name;
        EXPECT_EQ(bitmap.GetHeight(), entry.height) << entry.name;
    }
}

TEST_F(Registration, TheIndexGivesEveryPictureAsTheToolkitLoadsIt)
{
    // The splash set's pictures, those of the about box's document and every other set's, from the index or
    // from the toolkit: pixel for pixel the same.
    std::vector<wxString> names{"splash_upper_left_corner", "gui_splash_screen_color"};
    for (const ArtEntry& entry : Manifest())
        names.push_back(entry.name);
    for (const wxString& name : names)
    {
        // Both bitmaps become images because only an image gives direct access to its pixel bytes.
        const wxImage indexed = LoadResourceBitmap(name).ConvertToImage();
        const wxImage loaded = wxXmlResource::Get()->LoadBitmap(name).ConvertToImage();
        ASSERT_TRUE(indexed.IsOk()) << name;
        ASSERT_EQ(indexed.GetSize(), loaded.GetSize()) << name;
        // Stops the test on a mismatch, since GetAlpha gives null for an image without alpha and
        // the comparison further down would read through it.
        ASSERT_EQ(indexed.HasAlpha(), loaded.HasAlpha()) << name;
        // An image keeps colour as three bytes a pixel and alpha as a separate plane of one byte.
        // A 30x29 picture has 870 pixels, so 2610 colour bytes and 870 alpha bytes are compared.
        const size_t pixels = static_cast<size_t>(loaded.GetWidth()) * loaded.GetHeight();
        EXPECT_TRUE(std::equal(loaded.GetData(), loaded.GetData() + 3 * pixels, indexed.GetData())) << name;
        if (loaded.HasAlpha())
        {
            EXPECT_TRUE(std::equal(loaded.GetAlpha(), loaded.GetAlpha() + pixels, indexed.GetAlpha()))
                << name;
        }
    }
    // Mutes logging until the end of the test, where a missing name is asked for on purpose.
    wxLogNull quiet;
    EXPECT_FALSE(LoadResourceBitmap("gui_no_such_picture").IsOk());
}

TEST_F(Registration, AnUnknownNameGivesAnInvalidBitmap)
{
    wxLogNull quiet;
    EXPECT_FALSE(wxXmlResource::Get()->LoadBitmap("gui_no_such_picture").IsOk());
    EXPECT_FALSE(wxXmlResource::Get()->LoadBitmap("").IsOk());
}

TEST_F(Registration, RegisteringAgainKeepsEverythingLoadable)
{
    // Set up before the second registration, so that the last check covers messages from
    // registering as well as from both loads.
    LogCapture log;
    RegisterEverything();
    const wxBitmap bitmap = wxXmlResource::Get()->LoadBitmap("vorn_dialog");
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetSize(), wxSize(11, 61));
    // Without a parent window nothing else deletes the dialog, so the pointer owns it.
    std::unique_ptr<wxDialog> about(wxXmlResource::Get()->LoadDialog(nullptr, "ID_AboutDlg"));
    EXPECT_NE(about, nullptr);
    EXPECT_EQ(log.Text(), "");
}

TEST_F(Registration, AboutDialogHasItsLayout)
{
    std::unique_ptr<wxDialog> dialog(wxXmlResource::Get()->LoadDialog(nullptr, "ID_AboutDlg"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTitle(), "About Vellumo");
    // A missing control and one of another class both end as null here, so one check covers both.
    auto* text = dynamic_cast<wxStaticText*>(dialog->FindWindow(XRCID("ID_About_StaticText")));
    auto* ok = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK));
    ASSERT_NE(text, nullptr);
    ASSERT_NE(ok, nullptr);

    wxSizer* top = dialog->GetSizer();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->GetItemCount(), 2u);
    EXPECT_EQ(static_cast<wxBoxSizer*>(top)->GetOrientation(), wxVERTICAL);
    // The cast picks the overload that takes an index; a bare 0 could also mean a null window or
    // sizer pointer.
    wxSizerItem* row = top->GetItem(size_t(0));
    wxSizerItem* button = top->GetItem(size_t(1));
    ASSERT_TRUE(row->IsSizer());
    EXPECT_EQ(button->GetWindow(), ok);
    for (wxSizerItem* item : {row, button})
    {
        EXPECT_EQ(item->GetBorder(), 5);
        // wxALL is four bits, one for each side. Comparing with the whole mask demands all four,
        // where a plain truth test would accept one.
        EXPECT_EQ(item->GetFlag() & wxALL, wxALL);
        EXPECT_TRUE(item->GetFlag() & wxALIGN_CENTER_HORIZONTAL);
    }
    wxSizer* inner = row->GetSizer();
    ASSERT_EQ(inner->GetItemCount(), 2u);
    auto* logo = dynamic_cast<wxStaticBitmap*>(inner->GetItem(size_t(0))->GetWindow());
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->GetBitmap().GetSize(), wxSize(48, 27));
    EXPECT_EQ(inner->GetItem(size_t(1))->GetWindow(), text);
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(inner->GetItem(i)->GetBorder(), 5);
        EXPECT_EQ(inner->GetItem(i)->GetFlag() & wxALL, wxALL);
        EXPECT_TRUE(inner->GetItem(i)->GetFlag() & wxALIGN_CENTER_VERTICAL);
    }
}
