#pragma once

// A bench for the property panels: real themes of the phone database with the program's own frame sources,
// the import layer's windows replaced by a double that records and answers, and a listener that records
// every property announcement.

#include "app/AppHost.h"
#include "support/ScriptedHost.h"
#include "theme/ImportUi.h"
#include "theme/Theme.h"

#include <gtest/gtest.h>
#include <wx/event.h>
#include <wx/frame.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

class CPropertyChangedEvent;

// Records every message and dialog of the import layer; answers file dialogs from a queue and confirms the
// crop dialog with the frame's part of the picture at the tool's starting position.
// Installed as the host of the messages and the file dialog while it lives.
class CRecordingImportUi : public CImportUi, public IUserMessages, public IFileChooser
{
public:
    EMessageAnswer ShowMessage(const wxString& message, const wxString& caption, int style,
                               wxWindow* parent) override;
    int ShowModal(wxDialog& dialog) override;
    wxString ChooseFile(const CFileRequest& request) override;
    wxString ChooseFolder(long style) override;
    bool CropPicture(const wxImage& picture, wxSize cropSize, wxImage& cropped, CCropState& state) override;

    std::deque<wxString> m_files; // the file dialog's answers; none left: cancelled
    bool m_confirmCrop = true;
    // What the user would have seen: messages, file dialogs and crop dialogs in order.
    std::vector<wxString> m_messages;
    // Thrown, when set, by the next file dialog: a failure the import layer does not catch.
    bool m_failNextDialog = false;

private:
    CInstalledHost<IUserMessages> m_messagesInstall{this};
    CInstalledHost<IFileChooser> m_filesInstall{this};
};

// Records the index of every property announcement it receives.
class CAnnouncementListener : public wxEvtHandler
{
public:
    CAnnouncementListener();
    ~CAnnouncementListener() override;
    std::vector<int> m_indexes;

private:
    void OnPropertyChanged(CPropertyChangedEvent& event);
};

class PanelTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new theme of the named phone model, kept by the test.
    CTheme& NewTheme(const wxString& model);
    // The first property of the kind whose image tag is tag; -1 when none.
    int FindImageProperty(CTheme::types kind, const wxString& tag) const;
    // Every property of the kind, in index order.
    std::vector<int> FindProperties(CTheme::types kind) const;
    // A PNG of the size in one colour, written into the test's folder; its full path.
    wxString WritePng(const wxString& name, int width, int height, unsigned char red = 200) const;

    wxFrame* m_frame = nullptr;
    std::unique_ptr<CTheme> m_theme;
    CRecordingImportUi* m_ui = nullptr;
    // The program's preview cache renders the previews again when asked.
    CInstalledHost<IPreviewRefresh> m_previews{&CAppHost::Program()};
    std::unique_ptr<CAnnouncementListener> m_listener;
    wxString m_folder;
};
