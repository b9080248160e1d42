#pragma once

// A double of the windows that the file manager reaches, and a fixture that installs it.

#include "ThemeTestSupport.h"
#include "support/ScriptedHost.h"
#include "theme/ImportUi.h"

#include <wx/image.h>

// Records every message, dialog, mark and upload; answers questions, the file dialog and the crop dialog as
// told.
// Installed as the host of the messages, the file dialog and the document while it lives.
class CTestImportUi : public CImportUi, public IUserMessages, public IFileChooser, public IDocumentState
{
public:
    explicit CTestImportUi(EventLog& log) : m_log(log) {}

    EMessageAnswer ShowMessage(const wxString& message, const wxString& caption, int style,
                               wxWindow* parent) override;
    int ShowModal(wxDialog& dialog) override;
    wxString ChooseFile(const CFileRequest& request) override;
    wxString ChooseFolder(long style) override;
    bool CropPicture(const wxImage& picture, wxSize cropSize, wxImage& cropped, CCropState& state) override;
    wxString GetDocumentName() const override { return wxString(); }
    bool IsDocumentModified() const override { return false; }
    void ModifyDocument(bool modified) override { m_log.push_back(modified ? "modified" : "unmodified"); }
    void UploadImage(CImageFile* file) override;
    void UploadSound(CMemoryFile* file) override;

    wxString m_chosenPath;      // what the file dialog answers; empty: cancelled
    EMessageAnswer m_answer = EMessageAnswer::No; // what a question with Yes and No answers
    bool m_confirmCrop = false; // whether the crop dialog is confirmed
    CCropState m_cropState;     // the tool's state on confirmation; the frame cuts from its position
    wxSize m_shownSize;         // the size of the last picture the crop dialog showed
    wxSize m_cropSize;          // its crop frame

private:
    EventLog& m_log;
    CInstalledHost<IUserMessages> m_messages{this};
    CInstalledHost<IFileChooser> m_files{this};
    CInstalledHost<IDocumentState> m_document{this};
};

class ImportTest : public ThemeTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CTestImportUi* m_ui = nullptr;
};

// The lines of the log that start with the prefix.
EventLog Lines(const EventLog& log, const std::string& prefix);
// The picture of an image file, decoded.
wxImage Picture(const CMemoryFile* file);
