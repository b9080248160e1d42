// The application object's services to the rest of the program, and the command line's effects.
#include "app/App.h"

#include "app/CommandLine.h"
#include "app/LinkProtocol.h"
#include "app/PhoneModelChoice.h"
#include "app/document/ThemeDoc.h"
#include "app/frame/ThemeFrame.h"
#include "foundation/Constants.h"
#include "foundation/TextIds.h"
#include "host/UserMessages.h"

#include <wx/confbase.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

namespace
{
// OK button with the error icon.

wxString FullName(const wxString& path)
{
    // Drops the folder but keeps the extension: "/home/a/b.ext" gives "b.ext".
    return wxFileName(path).GetFullName();
}
} // namespace

void CApp::ErrorBox(const wxString& message)
{
    // The frame is the parent; before it exists the pointer is null and the box has no parent.
    Host::Ask(message, GetTextString(TextId::PRODUCT_TITLE), wxOK | wxICON_ERROR, m_pFrame);
}

void CApp::OpenErrorBox(const wxString& file, const wxString& reason)
{
    // The text takes the file name first and the reason second. It adds the closing full stop
    // itself, so a reason comes without one.
    ErrorBox(wxString::Format(GetTextString(TextId::COULD_NOT_OPEN), FullName(file), reason));
}

void CApp::SaveErrorBox(const wxString& file, const wxString& reason)
{
    ErrorBox(wxString::Format(GetTextString(TextId::COULD_NOT_SAVE), FullName(file), reason));
}

// Does nothing without a current document, so callers such as SetKeepFamilyProperties may call it
// during start-up, before the document manager exists.
void CApp::ModifyDocument(bool modified)
{
    if (m_pDocManager && m_pDocManager->GetCurrentDocument())
        m_pDocManager->GetCurrentDocument()->Modify(modified);
}

bool CApp::IsDocumentModified() const
{
    return m_pDocManager && m_pDocManager->GetCurrentDocument() &&
           m_pDocManager->GetCurrentDocument()->IsModified();
}

void CApp::NotifyDocumentModifyStateChange()
{
    if (m_pFrame)
        m_pFrame->UpdateTitle();
}

wxString CApp::GetDocumentName() const
{
    const wxDocument* document = m_pDocManager ? m_pDocManager->GetCurrentDocument() : nullptr;
    if (!document)
        return wxString();
    // While a save runs, the file it writes: a Save As gives the document that name only once it is written,
    // and a theme names itself after the file it is stored in.
    const auto* theme = dynamic_cast<const CThemeDoc*>(document);
    // GetName drops the folder and the last extension only: "/a/b.c.ext" gives "b.c".
    return wxFileName(theme ? theme->GetSavePath() : document->GetFilename()).GetName();
}

bool CApp::GetKeepFamilyProperties() const
{
    return m_settings.ReadBool(KEEP_FAMILY_PROPERTIES_SETTING);
}

void CApp::SetKeepFamilyProperties(bool keep)
{
    // The old value has to be compared before the write below replaces it. A setting that is not
    // available yet counts as unchanged, so the first value, set by ReadConfig, does not mark a
    // document modified.
    const bool changed = m_settings.IsAvailable(KEEP_FAMILY_PROPERTIES_SETTING) &&
                         m_settings.ReadBool(KEEP_FAMILY_PROPERTIES_SETTING) != keep;
    m_settings.WriteBool(KEEP_FAMILY_PROPERTIES_SETTING, keep);
    // The set of properties a save writes changes with the setting.
    if (changed)
        ModifyDocument(true);
}

bool CApp::ReadConfig()
{
    wxConfigBase* config = wxConfigBase::Get();
    // The path stays set on the shared configuration object, so later relative keys are looked up
    // in this section too.
    config->SetPath(REG_SECTION);
    bool keep = false;
    config->Read(KEEP_FAMILY_PROPERTIES_KEY, &keep, false);
    // Written back at once, so the key is in the configuration with its default false even when it
    // was missing.
    config->Write(KEEP_FAMILY_PROPERTIES_KEY, keep);
    SetKeepFamilyProperties(keep);
    return true;
}

bool CApp::SetModel(const wxString& name)
{
    // The phone models are dereferenced without a test, so they have to be loaded before this or
    // GetModelFromFile is called; MacOpenFile and LoadStartupFile depend on that as well.
    return PhoneModelChoice::SetModel(name, *m_pPhoneModels, *wxConfigBase::Get());
}

wxString CApp::GetModelFromFile(const wxString& path) const
{
    return PhoneModelChoice::GetModelFromFile(path, *m_pPhoneModels);
}

void CApp::LoadStartupFile(const wxString& file)
{
    if (!wxFileName::FileExists(file))
    {
        // A missing file leaves m_bStartupFileLoaded false, so MacOpenFile still accepts another
        // file afterwards.
        Host::Ask(wxString::Format(GetTextString(TextId::FILE_NOT_FOUND), file),
                  m_pFrame ? m_pFrame->GetTitle() : wxString(), wxOK | wxICON_ERROR, m_pFrame);
        return;
    }
    SetModel(GetModelFromFile(file));
    // With wxDOC_SILENT the manager goes by the path given and does not ask the user for a file.
    m_pDocManager->CreateDocument(file, wxDOC_SILENT);
    m_bStartupFileLoaded = true;
}

void CApp::MacOpenFile(const wxString& file)
{
    if (m_bStartupFileLoaded)
        return;
    SetModel(GetModelFromFile(file));
    // Before start-up has ended the file is only remembered, and a second one arriving in that
    // time replaces the first. Afterwards it is loaded directly.
    if (m_bInitialized)
        LoadStartupFile(file);
    else
        m_strStartupFile = file;
}

void CApp::AnswerLink(SingleInstanceLink::Request request, const wxString& file)
{
    if (m_pFrame)
    {
        if (m_pFrame->IsIconized())
            m_pFrame->Restore();
        else if (wxWindow* top = GetTopWindow())
            top->Raise();
    }
    // The window is brought forward first, so a save prompt that opening the file may cause
    // appears over a visible window.
    if (request == SingleInstanceLink::Request::RAISE_AND_OPEN)
        OpenForwardedFile(file);
}

void CApp::OpenForwardedFile(const wxString& file)
{
    if (!m_bInitialized || !m_pFrame)
    {
        MacOpenFile(file);
        return;
    }
    // Later: the save prompt that may come first must not run inside the link's request.
    m_pFrame->CallAfter([frame = m_pFrame, file] { frame->OpenThemeFile(file); });
}

void CApp::MacReopenApp()
{
    if (wxWindow* top = GetTopWindow())
        top->Raise();
}

bool CApp::ApplyCommandLine(const CCommandLine& commandLine)
{
    // Help is tested before the parsed flag and ends the program. A command line that did not
    // parse applies nothing and lets start-up go on, while the about switch ends it before the
    // model, folder or log are touched.
    if (commandLine.help)
    {
        // ShowUsage wants one contiguous array of strings, so the application's arguments are
        // copied into a vector that lives through the call.
        const std::vector<wxString> args(argv.GetArguments().begin(), argv.GetArguments().end());
        ShowUsage(static_cast<int>(args.size()), args.data());
        return false;
    }
    if (!commandLine.parsed)
        return true;
    if (commandLine.about)
    {
        ShowAbout();
        return false;
    }
    const bool typeFound = PhoneModelChoice::ApplyCommandLine(commandLine.file, commandLine.type,
                                                              *m_pPhoneModels, *wxConfigBase::Get());
    m_strStartupFile = commandLine.file;
    if (!commandLine.dir.empty())
        m_pDocManager->SetLastDirectory(commandLine.dir);
    // An unknown model is only reported; start-up continues with the remaining options.
    if (!typeFound)
        Host::Ask(wxString::Format(wxGetTranslation(wxS("Phone model %s not found"), wxS("internat")),
                                   commandLine.type),
                  wxString(), wxOK | wxICON_ERROR, nullptr);
    if (!commandLine.log.empty())
        m_strLogFile = commandLine.log;
    // Taking the id off the hidden list is what makes theme creation include the part. The Index
    // test keeps Remove from being asked for an id that is not there.
    if (commandLine.icons && m_hiddenTextIds.Index(HIDDEN_DESKTOP_ICONS_TEXT_ID) != wxNOT_FOUND)
        m_hiddenTextIds.Remove(HIDDEN_DESKTOP_ICONS_TEXT_ID);
    if (commandLine.mediaApp && m_hiddenTextIds.Index(HIDDEN_MEDIA_TEXT_ID) != wxNOT_FOUND)
        m_hiddenTextIds.Remove(HIDDEN_MEDIA_TEXT_ID);
    // Tested after the options above, so their effects, including the model choice, have already
    // happened when the program ends here.
    if (commandLine.fullVersion)
    {
        ShowFullVersion();
        return false;
    }
    return true;
}

void CApp::ShowAbout()
{
    wxDialog dialog;
    if (!wxXmlResource::Get()->LoadDialog(&dialog, GetTopWindow(), wxS("ID_AboutDlg")))
        return;
    // The label gets its text before Fit, because Fit sizes the dialog to its present contents.
    if (auto* label = XRCCTRL(dialog, "ID_About_StaticText", wxStaticText))
        label->SetLabel(AboutText());
    dialog.SetTitle(CThemeFrame::GetAboutTitle());
    dialog.Fit();
    Host::ShowModal(dialog);
}

void CApp::ShowFullVersion()
{
    Host::Ask(FullVersionText(), wxString(), wxOK, nullptr);
}
