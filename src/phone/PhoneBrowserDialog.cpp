/*
 * Shows the phone's folders in a list and lets the user pick one file; it fetches no file itself
 * and closes with a result code. Each change of folder takes the same path: ReadFolder moves the
 * phone and fetches the listing in a PhoneJob, then fills m_folders and m_files, and
 * DisplayListItems turns them into rows. m_path holds the folder names from the root down to the
 * one shown. The constructor already reads the root, so the client must be connected before the
 * dialog is made.
 */
#include "phone/PhoneBrowserDialog.h"

#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "host/UserMessages.h"
#include "phone/Obex.h"
#include "phone/PhoneJob.h"
#include "widgets/DialogButton.h"
#include "widgets/StaticText.h"

#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

namespace
{
const wxSize BROWSER_SIZE(300, 370);
const wxSize LIST_SIZE(260, 250);
constexpr size_t PATH_TEXT_LIMIT = 30;
constexpr size_t PATH_TEXT_KEPT = 25;

// The values are positions in the image list, which is filled in the order of ICON_NAMES, so both
// must change together. The typed icons start at 2 and the unknown one follows them at 8.
enum Icon
{
    ICON_UP,
    ICON_FOLDER,
    ICON_FIRST_TYPE
};

// The file types with icons of their own, in the image list's order after the folders'.
const wxString TYPED_EXTENSIONS[] = {wxS("bmp"), wxS("gif"), wxS("jpg"), wxS("png"), wxS("svg"), wxS("swf")};
const wxString ICON_NAMES[] = {wxS("folder_up_icon"), wxS("folder_icon"), wxS("bmp_icon"), wxS("gif_icon"),
                               wxS("jpg_icon"),       wxS("png_icon"),    wxS("svg_icon"), wxS("swf_icon"),
                               wxS("unknown_icon")};
} // namespace

const wxString CPhoneBrowserDialog::UP_ENTRY = wxS("..");

// clang-format off
wxBEGIN_EVENT_TABLE(CPhoneBrowserDialog, CDialog)
    EVT_BUTTON(CPhoneBrowserDialog::ID_DOWNLOAD, CPhoneBrowserDialog::OnDownload)
    EVT_BUTTON(CPhoneBrowserDialog::ID_CANCEL, CPhoneBrowserDialog::OnCancel)
    EVT_LIST_ITEM_ACTIVATED(CPhoneBrowserDialog::ID_LIST, CPhoneBrowserDialog::OnActivated)
    EVT_LIST_ITEM_SELECTED(CPhoneBrowserDialog::ID_LIST, CPhoneBrowserDialog::OnSelection)
wxEND_EVENT_TABLE();
// clang-format on

CPhoneBrowserDialog::CPhoneBrowserDialog(wxWindow* parent, CObex* client, const wxString& filter)
    : CDialog(parent, wxID_ANY, GetTextString(TextId::PHONE_BROWSER_TITLE), wxDefaultPosition, BROWSER_SIZE, STYLE_CLOSE_BUTTON),
      m_pClient(client), m_filter(filter)
{
    m_pList = new wxListCtrl(m_pPanel, ID_LIST, wxDefaultPosition, LIST_SIZE,
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_NO_HEADER, wxDefaultValidator, wxS("listCtrl"));
    m_pPathLabel = new CStaticText(m_pPanel, wxID_ANY, PathLabel(m_path), wxDefaultPosition,
                                   wxSize(LIST_SIZE.x, -1), CStaticText::STYLE_ELLIPSIS);
    m_pList->InsertColumn(0, wxString(), wxLIST_FORMAT_LEFT, LIST_SIZE.x - 4);
    auto* icons = new wxImageList(16, 16, true);
    for (const wxString& name : ICON_NAMES)
        icons->Add(wxXmlResource::Get()->LoadBitmap(name));
    // AssignImageList hands the image list over to the control, which deletes it.
    m_pList->AssignImageList(icons, wxIMAGE_LIST_SMALL);
    m_pDownloadButton = new CDialogButton(m_pPanel, ID_DOWNLOAD, GetTextString(TextId::PHONE_DOWNLOAD));
    m_pCancelButton = new CDialogButton(m_pPanel, ID_CANCEL, GetTextString(TextId::CANCEL));
    SetEscapeId(ID_CANCEL); // Escape presses Cancel

    m_bListedRoot = ReadFolder([this] { m_pClient->OpSetPathRoot(); });
    bool root = true;
    DisplayListItems(root);

    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    listRow->AddSpacer(10);
    listRow->Add(m_pList);
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->AddSpacer(22);
    buttonRow->Add(m_pDownloadButton);
    buttonRow->AddSpacer(10);
    buttonRow->Add(m_pCancelButton);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(10);
    column->Add(m_pPathLabel, 0, wxLEFT, 20);
    column->AddSpacer(5);
    column->Add(listRow, 0, wxLEFT | wxRIGHT, 10);
    column->AddSpacer(10);
    column->Add(buttonRow, 0, wxLEFT, 56);
    column->AddSpacer(15);
    m_pSizer->Add(column);
    m_pSizer->Layout();
    Fit();
}

wxString CPhoneBrowserDialog::GetPathLabel() const
{
    return m_pPathLabel->GetLabel();
}

wxString CPhoneBrowserDialog::PathLabel(const wxArrayString& path)
{
    wxString text;
    for (const wxString& folder : path)
        text += wxS("/") + folder;
    // A path of 31 characters or more keeps its last 25 behind three dots, so the current folder's
    // end stays readable.
    if (text.length() > PATH_TEXT_LIMIT)
        text = wxS("...") + text.Right(PATH_TEXT_KEPT);
    return GetTextString(TextId::PHONE_PATH) + wxS(" ") + (text.empty() ? wxString(wxS("/")) : text);
}

int CPhoneBrowserDialog::IconOf(const wxString& fileName)
{
    const wxString extension = wxFileName(fileName).GetExt();
    // "a.PNG" matches index 3 whatever its case and gets icon 2 + 3 = 5, the png one.
    for (size_t i = 0; i < WXSIZEOF(TYPED_EXTENSIONS); ++i)
        if (extension.IsSameAs(TYPED_EXTENSIONS[i], false))
            return ICON_FIRST_TYPE + static_cast<int>(i);
    return ICON_FIRST_TYPE + static_cast<int>(WXSIZEOF(TYPED_EXTENSIONS));
}

// Both lists are emptied first, so a failed read shows no entries of the previous folder. The move
// and the listing request share one job, which keeps them in order. The job writes to locals by
// reference and so relies on Run returning only after it has ended.
bool CPhoneBrowserDialog::ReadFolder(const std::function<void()>& move)
{
    m_folders.clear();
    m_files.clear();
    wxMemoryOutputStream listing;
    bool fetched = false;
    PhoneJob::Run(*m_pClient, wxS("Reading the phone's folders..."),
                  [this, &move, &listing, &fetched]
                  {
                      move();
                      fetched = m_pClient->OpGetFolderListingDocument(listing);
                  });
    // The listing is read here, on the main thread, where the reader may report to the program's log.
    if (fetched && m_pClient->ReadFolderListing(listing, m_folders, m_files))
        return true;
    // A cancelled read leaves no error text, and then no box is shown.
    if (!m_pClient->GetListingError().empty())
        Host::WarningBox(m_pClient->GetListingError());
    return false;
}

// At the root only folders are listed, without the way up. Rows are inserted from 0, so the caller
// must have emptied the list.
void CPhoneBrowserDialog::DisplayListItems(bool& root)
{
    long row = 0;
    if (root)
    {
        for (const wxString& folder : m_folders)
            m_pList->InsertItem(row++, folder, ICON_FOLDER);
        root = false;
        return;
    }
    m_pList->InsertItem(row++, UP_ENTRY, ICON_UP);
    for (const wxString& folder : m_folders)
        m_pList->InsertItem(row++, folder, ICON_FOLDER);
    for (const wxString& file : m_files)
    {
        const wxString extension = wxFileName(file).GetExt().Lower();
        // The lowered extension is sought as a substring, so m_filter must be in lower case:
        // "*.jpg;*.png" lets IMG.JPG through. An empty extension is contained in any string and
        // has to be ruled out first.
        if (!extension.empty() && m_filter.Contains(extension))
            m_pList->InsertItem(row++, file, IconOf(file));
    }
}

void CPhoneBrowserDialog::OnActivated(wxListEvent& event)
{
    const wxString entry = m_pList->GetItemText(event.GetIndex());
    // Opening a file does not fetch it; only Download does.
    if (entry != UP_ENTRY && wxFileName(entry).HasExt())
        return;
    m_pList->DeleteAllItems();
    bool root = false;
    if (entry == UP_ENTRY)
    {
        if (!m_path.empty())
            m_path.RemoveAt(m_path.size() - 1);
        root = m_path.empty();
        // Going up walks down again from the root: leaving B in /A/B sends the root and then A.
        // This brings the phone back in step with m_path.
        ReadFolder(
            [this]
            {
                m_pClient->OpSetPathRoot();
                for (const wxString& folder : m_path)
                    m_pClient->OpSetPathDir(folder);
            });
    }
    else
    {
        // The folder joins m_path even if reading it fails; the list then shows just the way up,
        // which leads back.
        m_path.Add(entry);
        ReadFolder([this, entry] { m_pClient->OpSetPathDir(entry); });
    }
    DisplayListItems(root);
    m_pPathLabel->SetLabel(PathLabel(m_path));
}

void CPhoneBrowserDialog::OnSelection(wxListEvent& event)
{
    m_selection = m_pList->GetItemText(event.GetIndex());
}

void CPhoneBrowserDialog::End(int result)
{
    // EndModal is allowed only while the dialog runs modally; otherwise the result is just
    // recorded.
    if (IsModal())
        EndModal(result);
    else
        SetReturnCode(result);
}

void CPhoneBrowserDialog::OnDownload(wxCommandEvent&)
{
    if (!m_selection.empty() && wxFileName(m_selection).HasExt())
        End(RESULT_DOWNLOAD);
}

void CPhoneBrowserDialog::OnCancel(wxCommandEvent&)
{
    End(RESULT_CANCEL);
}
