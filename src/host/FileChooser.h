#pragma once

#include <wx/string.h>

class wxWindow;

// What the program's file dialog is asked: the toolkit's file dialog arguments.
struct CFileRequest
{
    wxString m_title;
    wxString m_folder;
    wxString m_name;
    wxString m_extension;
    wxString m_wildcard;
    int m_style = 0;              // wxFD_OPEN, wxFD_SAVE, wxFD_FILE_MUST_EXIST ...
    wxWindow* m_parent = nullptr; // null: the program's main window
};

// Lets the user choose a file or a folder.
class IFileChooser
{
public:
    static constexpr const char* INTERFACE_NAME = "the file chooser";

    virtual ~IFileChooser() = default;

    // The chosen file's full path; empty when the user cancels.
    virtual wxString ChooseFile(const CFileRequest& request) = 0;
    // The chosen folder, with the folder dialog's style bits; empty when the user cancels.
    virtual wxString ChooseFolder(long style) = 0;
};
