// The publish form as a person uses it: its two sizes, the name it refuses and the one it keeps, the sharing
// choice that each click turns over, and Cancel and the close button.
#include "online/VornPublishForm.h"
#include "OnlineWindows.h"

#include "net/HtmlBrowserLauncher.h"
#include "net/ServiceSettings.h"
#include "support/DialogRunning.h"
#include "support/RealInput.h"
#include "support/ScopedConfig.h"
#include "widgets/Button.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

namespace
{
class VornPublishFormTest : public ::testing::Test
{
protected:
    // The form loads its pictures by name, so they have to be registered before a test constructs
    // one.
    void SetUp() override { RegisterOnlineResources(); }

    // Clicks into the field, replaces its text by typing.
    static void TypeInto(wxTextCtrl* field, const char* text)
    {
        // Clicks near the left edge at half height to give the field the focus, because the
        // simulated keys go to whichever window has it.
        RealInput::ClickAt(field->ClientToScreen(wxPoint(20, field->GetClientSize().y / 2)));
        wxUIActionSimulator input;
        // Selects everything and deletes it first, so the typed text replaces the old text instead
        // of being added to it.
        input.Char('a', wxMOD_CONTROL);
        input.Char(WXK_DELETE);
        input.Text(text);
        RealInput::Delivered();
    }

    RealInput::PointerReturn m_pointer;
};

TEST_F(VornPublishFormTest, ThemesGetTheSharingOptionsAndLibraryItemsAShorterForm)
{
    // The expected size and button picture depend on the sharing flag alone.
    const struct
    {
        bool sharing;
        wxSize size;
        const char* okImage;
    } cases[] = {{true, wxSize(548, 519), "gui_button_vorn_publish"}, {false, wxSize(548, 346), "gui_button_vorn_update"}};
    for (const auto& c : cases)
    {
        CVornPublishForm form(nullptr, wxS("Edit details"), wxS("Name: "), c.sharing);
        EXPECT_EQ(form.GetClientSize(), c.size);
        EXPECT_EQ(form._community, c.sharing) << "a new theme is shared with the community";
        EXPECT_EQ(form._privateRadio != nullptr, c.sharing);
        EXPECT_EQ(FindLabelled(&form, wxS("Terms of Use")) != nullptr, c.sharing);
        auto* ok = dynamic_cast<CButton*>(form.FindWindow(wxID_OK));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->GetSkinName(), wxString(c.okImage));
        // The button sits 179 pixels higher in the short form, although that form is only 173
        // pixels shorter, so its place cannot be worked out from the height.
        EXPECT_EQ(ok->GetPosition(), wxPoint(358, c.sharing ? 478 : 299));
        EXPECT_EQ(form._tagsField->GetPosition(), wxPoint(154, 224));
        // Must work in the short form too, where the private radio is null.
        form.SetCommunity(false);
        EXPECT_FALSE(form._community);
    }
}

TEST_F(VornPublishFormTest, ANameOfBlanksIsRefusedAndTrailingBlanksAreDropped)
{
    CScriptedHost host;
    // Queued before the form is shown, so the message box about the name is answered at once and
    // does not hold up the test.
    host.ExpectMessage(EMessageAnswer::Ok);
    CVornPublishForm form(nullptr, wxS("Publish Theme"), wxS("Theme Name:"), true);
    form.Centre();
    bool stayedOpen = false;
    // ShowModal does not return until the form ends, so the input is handed over beforehand and
    // runs while the form is open.
    WhenShown([&] {
        TypeInto(form._nameField, "   ");
        ClickOn(form.FindWindow(wxID_OK));
        // Noted between the two clicks on OK, because after ShowModal the form is closed in either
        // case.
        stayedOpen = form.IsShown();
        TypeInto(form._nameField, "  Sunset  ");
        TypeInto(form._tagsField, "sea dusk");
        EXPECT_TRUE(SaveScreenshot(&form, wxS("publish-form")));
        ClickOn(form.FindWindow(wxID_OK));
    });
    // The form ends with wxOK and wxCANCEL, not with the button ids wxID_OK and wxID_CANCEL.
    EXPECT_EQ(form.ShowModal(), wxOK);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(host.m_messages.size(), 1u);
    EXPECT_EQ(host.m_messages[0].text, wxS("Please write a name."));
    EXPECT_EQ(host.m_messages[0].caption, wxS("Morvane Vellumo"));
    EXPECT_EQ(form._name, wxS("  Sunset")) << "leading blanks stay";
    EXPECT_EQ(form._tags, wxS("sea dusk"));
    EXPECT_TRUE(form._description.empty());
    EXPECT_TRUE(form._community);
}

TEST_F(VornPublishFormTest, EachClickOnARadioTurnsTheChoiceOver)
{
    CVornPublishForm form(nullptr, wxS("Publish Theme"), wxS("Theme Name:"), true);
    form.Centre();
    // The first two clicks hit the same button in quick succession and must not be taken for a
    // double click, which could lose one of the turns.
    const RealInput::NoDoubleClicks separate;
    std::vector<std::pair<bool, wxString>> seen;
    WhenShown([&] {
        // The choice starts as community, so the three clicks give private, community and private.
        // The last click is on the community radio and still ends in private, because a click
        // turns the choice over whichever radio it hits.
        for (CButton* radio : {form._privateRadio, form._privateRadio, form._communityRadio})
        {
            ClickOn(radio);
            // Records the picture along with the flag, so a radio that is not redrawn after a
            // change is noticed. The private radio shows "radio_1" when the theme is private.
            seen.emplace_back(form._community, form._privateRadio->GetSkinName());
        }
        ClickOn(form.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(form.ShowModal(), wxCANCEL);
    const std::vector<std::pair<bool, wxString>> expected = {
        {false, wxS("radio_1")}, {true, wxS("radio_0")}, {false, wxS("radio_1")}};
    EXPECT_EQ(seen, expected);
}

TEST_F(VornPublishFormTest, TheLinksOpenTheirPagesAndTheCloseButtonEndsTheFormLikeCancel)
{
    ScopedConfig settings;
    std::vector<wxString> opened;
    // Stands in for the real browser and notes each address in the order of the clicks. Returning
    // true reports the page as opened.
    CHtmlBrowserLauncher::SetBrowser([&opened](const wxString& url) {
        opened.push_back(url);
        return true;
    });
    CVornPublishForm form(nullptr, wxS("Publish Theme"), wxS("Theme Name:"), true);
    form.Centre();
    WhenShown([&] {
        ClickOn(form.FindWindow(CVornPublishForm::ID_TERMS_OF_USE));
        ClickOn(form.FindWindow(CVornPublishForm::ID_GUIDELINES));
        ClickOn(form.GetCloseButton());
    });
    EXPECT_EQ(form.ShowModal(), wxCANCEL);
    // The function holds a reference to the local vector, so it has to be taken out before that
    // vector goes away.
    CHtmlBrowserLauncher::SetBrowser(nullptr);
    const std::vector<wxString> expected = {ServiceSettings::DEFAULT_ONLINE_TERMS_ADDRESS,
                                            ServiceSettings::DEFAULT_ONLINE_GUIDELINES_ADDRESS};
    EXPECT_EQ(opened, expected);
}
} // namespace
