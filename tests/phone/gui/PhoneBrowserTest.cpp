// The phone browser against a fake phone: the folders and the files the filter lets through, going into
// folders and up again with the phone following, the path shown, and Download with a file chosen.
#include "PhoneWindowSupport.h"

#include "../PhoneTestSupport.h"
#include "phone/Obex.h"
#include "phone/PhoneBrowserDialog.h"
#include "phone/SerialPort.h"
#include "support/FakePhone.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>

#include <memory>

namespace
{
const wxString FILTER = wxS("Pictures (*.png;*.jpg;*.bmp)|*.png;*.jpg;*.bmp");

wxArrayString Entries(const wxListCtrl* list)
{
    wxArrayString entries;
    for (long row = 0; row < list->GetItemCount(); ++row)
        entries.Add(list->GetItemText(row));
    return entries;
}

int IconAt(const wxListCtrl* list, long row)
{
    wxListItem item;
    item.SetId(row);
    item.SetMask(wxLIST_MASK_IMAGE);
    list->GetItem(item);
    return item.GetImage();
}

// The screen point a person aims at on the list's row with that text; the origin when there is none. No two
// aims in a row fall on one spot, so that the toolkit never pairs a click with the one before into a double
// click.
wxPoint RowPoint(wxListCtrl* list, const wxString& entry)
{
    static bool farther = false;
    farther = !farther;
    const long row = list->FindItem(-1, entry);
    EXPECT_GE(row, 0) << entry;
    wxRect rect;
    list->GetItemRect(row, rect);
    return list->ClientToScreen(rect.GetPosition() + wxPoint(farther ? 60 : 30, rect.height / 2));
}

// Double-clicks the list's row with that text, as a person opens it; done once the browser has handled it.
void DoubleClick(wxListCtrl* list, const wxString& entry)
{
    RealInput::MoveTo(RowPoint(list, entry));
    wxUIActionSimulator().MouseDblClick();
    RealInput::Delivered();
}

// Opens the folder of the list's row with that text; done when the list shows another folder.
void Open(wxListCtrl* list, const wxString& entry)
{
    const int before = list->GetItemCount();
    DoubleClick(list, entry);
    RealInput::RunUntil(
        [list, entry, before] { return list->FindItem(-1, entry) < 0 || list->GetItemCount() != before; });
    RealInput::Delivered();
}

void Select(wxListCtrl* list, const wxString& entry)
{
    RealInput::ClickAt(RowPoint(list, entry));
}

class PhoneBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterPhoneResources();
        m_phone.AddFile("Pictures/Summer/sun.png", "sun");
        m_phone.AddFile("Pictures/a.JPG", "a");
        m_phone.AddFile("Pictures/b.gif", "b");
        m_phone.AddFile("Pictures/c.mp", "c");
        m_phone.AddFile("Pictures/notes", "n");
        m_phone.AddFile("readme.png", "r");
        m_phone.AddFolder("Music");
        ASSERT_TRUE(m_client->ConnectPort(m_phone.PortName()));
        ASSERT_TRUE(m_client->OpConnect());
    }

    FakePhone m_phone;
    PhoneClient m_client{m_phone};
    RealInput::PointerReturn m_pointer;
    // A double click is one however long the busy machine takes between its presses.
    RealInput::DoubleClickTime m_doubleClicks{60000};
};
} // namespace

TEST_F(PhoneBrowser, WalksThroughTheFoldersAndDownloadsTheChosenPicture)
{
    CPhoneBrowserDialog dialog(nullptr, m_client.get(), FILTER);
    EXPECT_EQ(dialog.GetTitle(), wxS("Download image from phone"));
    wxListCtrl* list = dialog.GetList();
    EXPECT_EQ(Utf8Names(Entries(list)), (std::vector<std::string>{"Music", "Pictures"})) << "the root: folders";
    EXPECT_EQ(dialog.GetPathLabel(), wxS("Path: /"));
    dialog.Centre();
    WhenShown([this, &dialog, list] {
        Open(list, wxS("Pictures"));
        // "c.mp" is offered: "mp" occurs in the filter, inside "bmp".
        EXPECT_EQ(Utf8Names(Entries(list)), (std::vector<std::string>{"..", "Summer", "a.JPG", "c.mp"}));
        EXPECT_EQ(IconAt(list, 0), 0);
        EXPECT_EQ(IconAt(list, 1), 1);
        EXPECT_EQ(IconAt(list, 2), CPhoneBrowserDialog::IconOf(wxS("x.jpg")));
        EXPECT_EQ(IconAt(list, 3), 8);
        EXPECT_EQ(dialog.GetPathLabel(), wxS("Path: /Pictures"));
        Open(list, wxS("Summer"));
        EXPECT_EQ(Utf8Names(Entries(list)), (std::vector<std::string>{"..", "sun.png"}));
        EXPECT_EQ(dialog.GetPathLabel(), wxS("Path: /Pictures/Summer"));
        EXPECT_TRUE(SaveScreenshot(&dialog, wxS("phone-browser")));
        const size_t before = m_phone.Requests().size();
        Open(list, wxS(".."));
        const std::vector<std::string> requests = m_phone.Requests();
        EXPECT_EQ(std::vector<std::string>(requests.begin() + static_cast<long>(before), requests.end()),
                  (std::vector<std::string>{"SETPATH /", "SETPATH Pictures", "LIST"}));
        EXPECT_EQ(list->GetItemText(1), wxS("Summer"));
        // Opening a file fetches nothing and stays in its folder; Download with a folder chosen does nothing.
        DoubleClick(list, wxS("a.JPG"));
        EXPECT_EQ(dialog.GetPathLabel(), wxS("Path: /Pictures"));
        Select(list, wxS("Summer"));
        ClickOn(dialog.FindWindow(CPhoneBrowserDialog::ID_DOWNLOAD));
        EXPECT_TRUE(dialog.IsShown());
        Select(list, wxS("a.JPG"));
        ClickOn(dialog.FindWindow(CPhoneBrowserDialog::ID_DOWNLOAD));
    });
    EXPECT_EQ(dialog.ShowModal(), CPhoneBrowserDialog::RESULT_DOWNLOAD);
    EXPECT_EQ(dialog.GetFileSelected(), wxS("a.JPG"));
    for (const std::string& request : m_phone.Requests())
        EXPECT_EQ(request.rfind("GET ", 0), std::string::npos) << "the browser fetched " << request;
}

TEST_F(PhoneBrowser, CancelAndTheCloseButtonChooseNothing)
{
    // The new dialog's buttons may get the windows of those the test before clicked last, which the long
    // double-click time would pair with these clicks.
    const RealInput::NoDoubleClicks separate;
    for (int button : {static_cast<int>(CPhoneBrowserDialog::ID_CANCEL), 5101})
    {
        CPhoneBrowserDialog dialog(nullptr, m_client.get(), FILTER);
        dialog.Centre();
        WhenShown([&dialog, button] { ClickOn(dialog.FindWindow(button)); });
        EXPECT_EQ(dialog.ShowModal(), CPhoneBrowserDialog::RESULT_CANCEL) << button;
    }
}

TEST(PhoneBrowserRules, LongPathsKeepTheirEndAndIconsFollowTheExtension)
{
    wxArrayString path;
    path.Add(wxString(9, 'a'));
    path.Add(wxString(9, 'b'));
    path.Add(wxString(9, 'c'));
    // "/aaaaaaaaa/bbbbbbbbb/ccccccccc" has 30 characters.
    EXPECT_EQ(CPhoneBrowserDialog::PathLabel(path), wxS("Path: /aaaaaaaaa/bbbbbbbbb/ccccccccc"));
    path[2] += wxS("c");
    EXPECT_EQ(CPhoneBrowserDialog::PathLabel(path), wxS("Path: ...aaaa/bbbbbbbbb/cccccccccc"));
    EXPECT_EQ(CPhoneBrowserDialog::PathLabel(wxArrayString()), wxS("Path: /"));
    const std::pair<const char*, int> icons[] = {{"a.bmp", 2}, {"a.GIF", 3}, {"a.JPG", 4}, {"a.png", 5},
                                                 {"a.svg", 6}, {"a.swf", 7}, {"a.jpeg", 8}, {"a.tif", 8}};
    for (const auto& [name, icon] : icons)
        EXPECT_EQ(CPhoneBrowserDialog::IconOf(name), icon) << name;
}

TEST(PhoneBrowserListing, AnUnreadableListingIsReportedAndShowsAnEmptyFolder)
{
    RegisterPhoneResources();
    FakePhone::Options options;
    options.fault = FakePhone::Fault::BadListing;
    FakePhone phone(options);
    phone.AddFolder("Pictures");
    PhoneClient client(phone);
    ASSERT_TRUE(client->ConnectPort(phone.PortName()));
    ASSERT_TRUE(client->OpConnect());
    CScriptedHost host;
    host.ExpectMessage(EMessageAnswer::Ok);
    CPhoneBrowserDialog dialog(nullptr, client.get(), FILTER);
    EXPECT_EQ(dialog.GetList()->GetItemCount(), 0);
    ASSERT_EQ(host.m_messages.size(), 1u);
    EXPECT_TRUE(host.m_messages[0].text.StartsWith(wxS("The phone's folder listing could not be read: ")))
        << host.m_messages[0].text;
}
