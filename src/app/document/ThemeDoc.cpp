#include "app/document/ThemeDoc.h"

#include "app/App.h"
#include "app/document/OpenFailure.h"
#include "app/document/OpenLog.h"
#include "app/document/SaveFileStream.h"
#include "app/document/SaveTarget.h"
#include "app/frame/ThemeFrame.h"
#include "foundation/Constants.h"
#include "foundation/Exception.h"
#include "foundation/TextIds.h"
#include "host/FileChooser.h"
#include "host/Host.h"
#include "host/UserMessages.h"
#include "preview/ThemeAnimationTimer.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "theme/ThemeFile.h"
#include "theme/UnreadablePictures.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <cerrno>
#include <memory>
#include <new>

wxIMPLEMENT_DYNAMIC_CLASS(CThemeDoc, wxDocument);

namespace
{
// Model flags.
constexpr unsigned int FLAG_WARN_MISSING_IMAGES = 0x4;
constexpr unsigned int FLAG_DEFAULT_IMAGES = 0x400;

wxWindow* TopWindow()
{
    return wxGetApp().GetTopWindow();
}

void ShowError(int textId, const wxString& file, const wxString& reason)
{
    Host::Ask(wxString::Format(GetTextString(textId), wxFileName(file).GetFullName(), reason),
              GetTextString(TextId::PRODUCT_TITLE), wxOK | wxICON_ERROR, TopWindow());
}

// Pauses the animation clock's ticks to the windows for its lifetime.
class CClockPause
{
public:
    CClockPause() { CThemeAnimationTimer::Instance()->m_paused = true; }
    ~CClockPause() { CThemeAnimationTimer::Instance()->m_paused = false; }
};

// Keeps change announcements from the windows while a theme they do not show is read.
class CAnnouncementsSuspended
{
public:
    CAnnouncementsSuspended() : m_previous(CThemeEventHandler::m_suspended)
    {
        CThemeEventHandler::m_suspended = true;
    }
    ~CAnnouncementsSuspended() { CThemeEventHandler::m_suspended = m_previous; }

private:
    bool m_previous;
};

// Text typed into a field that still has the focus counts before the document's state is read.
void CommitEditInProgress()
{
    if (CThemeFrame* frame = wxGetApp().GetFrame())
        frame->CommitEditInProgress();
}
} // namespace

// A read-only theme is never written; the save reports failure so that no caller takes it as saved (and, say,
// discards the theme after a save prompt).
bool CThemeDoc::Save()
{
    if (m_bReadOnly)
        return false;
    CommitEditInProgress();
    return wxDocument::Save();
}

bool CThemeDoc::SaveAs()
{
    if (m_bReadOnly)
        return false;
    CommitEditInProgress();
    wxDocTemplate* docTemplate = GetDocumentTemplate();
    if (!docTemplate)
        return false;
    const wxString filter = docTemplate->GetDescription() + wxS(" (") + docTemplate->GetFileFilter() +
                            wxS(")|") + docTemplate->GetFileFilter();
    wxString dir = wxPathOnly(GetFilename());
    if (dir.empty())
        dir = GetDocumentManager()->GetLastDirectory();
    wxString file = Host::Get<IFileChooser>().ChooseFile(
        {wxGetTranslation(wxS("Save As")), dir, wxFileNameFromPath(GetFilename()),
         docTemplate->GetDefaultExtension(), filter, wxFD_SAVE | wxFD_OVERWRITE_PROMPT, GetDocumentWindow()});
    if (file.empty())
        return false;
    const wxString format = docTemplate->GetDefaultExtension();
    const wxString ending = wxFileName(file).GetExt();
    if (ending.empty())
        file += wxS(".") + format;
    else if (!ending.IsSameAs(format, false))
    {
        // The phone takes its themes in its own format only: a name that asks for another is refused
        // before anything is written.
        CThemeFrame* frame = wxGetApp().GetFrame();
        const wxString dotted = wxS(".") + format;
        Host::Ask(wxString::Format(GetTextString(TextId::FORMAT_NOT_TAKEN), wxFileName(file).GetFullName(),
                                   frame ? frame->GetTheme()->GetName() : wxString(), dotted, dotted),
                  GetTextString(TextId::PRODUCT_TITLE), wxOK | wxICON_ERROR, TopWindow());
        return false;
    }
    if (!OnSaveDocument(file))
        return false;
    SetTitle(wxFileNameFromPath(file));
    SetFilename(file, true);
    GetDocumentManager()->AddFileToHistory(file);
    wxGetApp().NotifyDocumentModifyStateChange();
    return true;
}

bool CThemeDoc::OnSaveModified()
{
    CommitEditInProgress();
    if (!IsModified())
        return true;
    const EMessageAnswer answer =
        Host::Ask(wxString::Format(GetTextString(TextId::SAVE_CHANGES), wxGetApp().GetDocumentName()),
                  gAppFullName, wxYES_NO | wxCANCEL);
    if (answer == EMessageAnswer::Yes)
        return Save();
    if (answer == EMessageAnswer::No)
    {
        Modify(false);
        return true;
    }
    return false;
}

void CThemeDoc::TakeAsNewTheme()
{
    const wxString name = GetDocumentManager()->MakeNewDocumentName();
    SetTitle(name);
    SetFilename(name, true);
    SetDocumentSaved(false);
    Modify(true);
}

void CThemeDoc::Modify(bool modified)
{
    const bool changed = modified != IsModified();
    wxDocument::Modify(modified);
    if (changed)
        wxGetApp().NotifyDocumentModifyStateChange();
}

void CThemeDoc::SetReadOnly(bool readOnly)
{
    m_bReadOnly = readOnly;
}

void CThemeDoc::SetReadWrite()
{
    SetReadOnly(false);
}

bool CThemeDoc::IsReadOnly() const
{
    return m_bReadOnly;
}

bool CThemeDoc::IsReadWrite() const
{
    return !m_bReadOnly;
}

bool CThemeDoc::DoOpenDocument(const wxString& file)
{
    wxFileInputStream stream(file);
    if (!stream.IsOk())
    {
        ShowError(519, file, CStreamException(CStreamException::READ_ERROR).GetErrorMessage());
        return false;
    }
    LoadObject(stream);
    return !m_bFailed;
}

bool CThemeDoc::DoSaveDocument(const wxString& file)
{
    // The theme goes to a temporary file beside the file it replaces, which is renamed over that file
    // only once the whole theme is written: a failed save leaves the old file as it was. Over a symbolic
    // link the file the link leads to is replaced, and the link stays.
    const wxString target = SaveTarget::Resolve(file);
    const wxString refusal =
        target.empty() ? SaveTarget::DescribeSystemError(ELOOP) : SaveTarget::WhyNotWritable(target);
    if (!refusal.empty())
    {
        ShowError(522, file, refusal);
        return false;
    }
    // What the user is told about the theme comes before the temporary file exists, so that nothing half
    // made waits beside the target while a box is up.
    if (CThemeFrame* frame = wxGetApp().GetFrame())
    {
        const CTheme* theme = frame->GetTheme();
        const wxString report = theme->GetConInfo();
        if (!report.empty())
            Host::Ask(report + "\n\n" + GetTextString(TextId::COLORS_TOO_SIMILAR_MEND),
                      GetTextString(TextId::PRODUCT_TITLE), wxOK | wxICON_EXCLAMATION, TopWindow());
        if ((theme->GetFlags() & FLAG_WARN_MISSING_IMAGES) && !theme->AreAllImagesSet())
            Host::Ask(GetTextString(TextId::ALL_IMAGES_REQUIRED), GetTextString(TextId::WARNING),
                      wxOK | wxICON_INFORMATION, TopWindow());
    }
    CSaveFileStream store(target);
    if (!store.IsOk())
    {
        ShowError(522, file, SaveTarget::DescribeSystemError(store.GetSystemError()));
        return false;
    }
    m_strSavingTo = file;
    SaveObject(store);
    m_strSavingTo.clear();
    if (m_bFailed)
        return false;
    if (!store.Commit())
    {
        ShowError(522, file, SaveTarget::DescribeSystemError(store.GetSystemError()));
        return false;
    }
    return true;
}

wxString CThemeDoc::GetSavePath() const
{
    return m_strSavingTo.empty() ? GetFilename() : m_strSavingTo;
}

wxInputStream& CThemeDoc::LoadObject(wxInputStream& stream)
{
    m_bFailed = true;
    CThemeFrame* frame = wxGetApp().GetFrame();
    if (!frame)
        return stream;
    std::unique_ptr<CTheme> theme = frame->CreateEmptyTheme();
    const wxString file = wxFileName(GetFilename()).GetFullName();
    AppendToLog(OpenLog::StartRecord(wxDateTime::Now(), file, theme->GetName()));
    wxBusyCursor busy;
    {
        CClockPause pause;
        for (int i = 0; i < theme->GetMaxProperty(); ++i)
        {
            if (theme->GetPropertyDbFlags(i) & 1)
                theme->SetPropertyEnabled(false, i);
        }
        if (!ReadInto(stream, *theme))
            return stream;
    }
    frame->AdoptTheme(std::move(theme));
    frame->UpdateAfterOpen();
    // The theme is open, its pictures as the file holds them: the user learns which of them cannot be shown.
    const wxString unreadable = UnreadablePictures::Describe(*frame->GetTheme(), file);
    if (!unreadable.empty())
        Host::WarningBox(unreadable);
    AppendToLog(OpenLog::EndRecord(wxDateTime::Now(), file));
    m_bFailed = false;
    return stream;
}

bool CThemeDoc::ReadInto(wxInputStream& stream, CTheme& theme)
{
    CAnnouncementsSuspended quiet;
    try
    {
        CThemeFile* format = theme.GetFormatFile();
        if (!format)
            throw new CStreamException(CStreamException::READ_ERROR);
        format->Read(stream, theme);
        return true;
    }
    catch (CException* e)
    {
        std::unique_ptr<CException> owned(e);
        ShowError(519, GetFilename(),
                  OpenFailure::Reason(*owned, theme.GetExtension(), OpenFailure::ReadHead(GetFilename())));
    }
    catch (const std::bad_alloc&)
    {
        Host::Ask(wxString::Format(GetTextString(TextId::OPEN_OUT_OF_MEMORY),
                                   wxFileName(GetFilename()).GetFullName()),
                  GetTextString(TextId::PRODUCT_TITLE), wxOK | wxICON_ERROR, TopWindow());
    }
    return false;
}

wxOutputStream& CThemeDoc::SaveObject(wxOutputStream& stream)
{
    m_bFailed = true;
    CThemeFrame* frame = wxGetApp().GetFrame();
    if (!frame)
        return stream;
    CTheme* theme = frame->GetTheme();
    if (theme->GetFlags() & FLAG_DEFAULT_IMAGES)
        ImportDefaultImages(theme);
    wxBusyCursor busy;
    m_bFailed = !WriteTheme(stream, *theme);
    frame->UpdateTitle();
    return stream;
}

bool CThemeDoc::WriteTheme(wxOutputStream& stream, CTheme& theme)
{
    try
    {
        theme.SetSaveName(wxFileName(GetSavePath()).GetName());
        if (!theme.GetFormatFile())
            throw new CStreamException(CStreamException::WRITE_ERROR);
        theme.Write(stream);
        if (!stream.IsOk())
            throw new CStreamException(CStreamException::WRITE_ERROR);
        return true;
    }
    catch (CException* e)
    {
        std::unique_ptr<CException> owned(e);
        // A file that the system refused to take: its reason says more than the writer's.
        const auto* file = dynamic_cast<const CSaveFileStream*>(&stream);
        ShowError(522, GetSavePath(),
                  file && file->GetSystemError() != 0
                      ? SaveTarget::DescribeSystemError(file->GetSystemError())
                      : owned->GetErrorMessage());
    }
    return false;
}

void CThemeDoc::AppendToLog(const wxString& record) const
{
    const wxString& log = wxGetApp().GetLogFile();
    if (!log.empty())
        OpenLog::Append(log, record);
}
