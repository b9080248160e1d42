#pragma once

#include "widgets/Dialog.h"

#include <wx/arrstr.h>

#include <functional>

class CDialogButton;
class CObex;
class CStaticText;
class wxListCtrl;
class wxListEvent;

// Lets the user walk through the folders of a connected phone and pick one picture to fetch: the root
// shows its folders; any other folder shows "..", its folders and the files whose extension occurs in the
// filter. The phone's current folder follows the folder shown. Each folder is read as a phone job, under
// the progress window; a listing that fails is reported (unless the user cancelled it) and leaves the
// folder empty. ShowModal answers 4 (Download, with a file chosen) or 16.
class CPhoneBrowserDialog : public CDialog
{
public:
    static constexpr int ID_DOWNLOAD = 136;
    static constexpr int ID_CANCEL = 137;
    static constexpr int ID_LIST = 9;
    static constexpr int RESULT_DOWNLOAD = 4;
    static constexpr int RESULT_CANCEL = 16;
    static const wxString UP_ENTRY;

    // Lists the phone's root folder before it returns.
    CPhoneBrowserDialog(wxWindow* parent, CObex* client, const wxString& filter);

    // Whether the root folder's listing was read: when it was not, there is nothing to show.
    bool ListedRoot() const { return m_bListedRoot; }
    // The entry selected last.
    wxString GetFileSelected() const { return m_selection; }
    wxListCtrl* GetList() const { return m_pList; }
    wxString GetPathLabel() const;

    // The path label's text for the folders opened from the root, in the phone's own way ("Path: /Pictures");
    // long paths keep their end.
    static wxString PathLabel(const wxArrayString& path);
    // The list icon of a file by its extension, ignoring case (unknown: the last icon).
    static int IconOf(const wxString& fileName);

private:
    // Moves the phone to the folder to show (the requests of move) and reads that folder's listing into the
    // folder and file arrays. False when no listing was read.
    bool ReadFolder(const std::function<void()>& move);
    void DisplayListItems(bool& root);
    void OnDownload(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnActivated(wxListEvent& event);
    void OnSelection(wxListEvent& event);
    void End(int result);

    CDialogButton* m_pDownloadButton;
    CDialogButton* m_pCancelButton;
    CObex* m_pClient;
    wxListCtrl* m_pList;
    CStaticText* m_pPathLabel;
    wxArrayString m_path;
    wxArrayString m_folders;
    wxArrayString m_files;
    wxString m_selection;
    wxString m_filter;
    bool m_bListedRoot = false;

    wxDECLARE_EVENT_TABLE();
};
