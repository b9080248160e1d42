// The main frame's S60 packaging and signing commands: a signed package with the default certificate (181) or
// the user's own (182), and an archive for the express signing service (183).
#include "app/ConfigKeys.h"
#include "app/WarningDialog.h"
#include "app/frame/ThemeFrame.h"
#include "app/frame/ThemeToolBar.h"
#include "foundation/Constants.h"
#include "foundation/Exception.h"
#include "foundation/TextIds.h"
#include "host/FileChooser.h"
#include "host/Host.h"
#include "host/UserMessages.h"
#include "s60/SisExport.h"
#include "s60/SisPackager.h"
#include "s60/gui/PrivateSigningDialog.h"
#include "s60/gui/SymbianExpressDialog.h"
#include "theme/Theme.h"

#include <wx/checkbox.h>
#include <wx/confbase.h>
#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/uri.h>
#include <wx/utils.h>

namespace
{
// Exports the open theme as a signed package or as an archive for express signing. Each command
// marks its choice in the tool bar, collects what its kind of signing needs, asks for a target
// path and hands SisExport a request together with a callback that writes the theme. The two
// package commands meet in PackageSIS, while the express command completes its own request. An
// empty path ends a command before anything is exported.
const wxString kSisWildcard = wxS("SIS files (*.sis)|*.sis");
const wxString kZipWildcard = wxS("ZIP files (*.zip)|*.zip");

wxConfigBase* DefaultSection()
{
    wxConfigBase* config = wxConfigBase::Get();
    // The path stays set on the shared configuration object after the return, so the keys read
    // through it are relative to REG_SECTION.
    config->SetPath(REG_SECTION);
    return config;
}
} // namespace

void CThemeFrame::OnDefaultCertificateSigning(wxCommandEvent&)
{
    m_pToolBar->CheckedSisPackaging(CThemeToolBar::ID_DEFAULT_CERTIFICATE, true);
    PackageSIS(wxString(), wxString());
}

void CThemeFrame::OnPrivateCertificateSigning(wxCommandEvent&)
{
    m_pToolBar->CheckedSisPackaging(CThemeToolBar::ID_OWN_CERTIFICATE, true);
    CPrivateSigningDialog dialog(this);
    dialog.SetKeyPair(m_ownCertificate, m_ownKey, m_bOwnKeyProtected);
    dialog.Centre(wxBOTH);
    const int answer = Host::ShowModal(dialog);
    // The paths and the tick are kept for the session, whatever the dialog's end; the pass phrase never is.
    m_ownCertificate = dialog.m_pCertificateText->GetValue();
    m_ownKey = dialog.m_pKeyText->GetValue();
    m_bOwnKeyProtected = dialog.m_pPasswordCheck->GetValue();
    if (answer != CSigningDialog::RESULT_OK)
        return;
    // An unprotected pair, or a protected one without a pass phrase, signs with the blank one.
    const wxString typed = dialog.m_pPasswordText->GetValue();
    // A pass phrase counts only while the tick is set: "abc" typed with the tick cleared is
    // ignored, and the configured blank one, or its default if the key is missing, is used.
    const wxString passPhrase =
        dialog.m_pPasswordCheck->GetValue() && !typed.empty()
            ? typed
            : DefaultSection()->Read(SIS_BLANK_PASS_PHRASE_KEY, SIS_BLANK_PASS_PHRASE_DEFAULT);
    PackageSIS(dialog.m_pCertificateText->GetValue(), dialog.m_pKeyText->GetValue(), passPhrase);
}

void CThemeFrame::OnSymbianExpressSigning(wxCommandEvent&)
{
    m_pToolBar->CheckedSisPackaging(CThemeToolBar::ID_EXPRESS_SIGNING, true);
    CSymbianExpressDialog dialog(this);
    dialog.Centre(wxBOTH);
    if (Host::ShowModal(dialog) != CSigningDialog::RESULT_OK)
        return;
    const wxString chosen = AskExportPath(kZipWildcard);
    if (chosen.empty())
        return;
    SisExport::Request request =
        ExportRequest(chosen, dialog.m_pCertificateText->GetValue(), dialog.m_pKeyText->GetValue(),
                      dialog.m_pPasswordText->GetValue());
    // The dialog's text is taken without a prefix: "E1234567" becomes "0xE1234567".
    request.uid = wxS("0x") + dialog.m_pUidText->GetValue();
    request.vendor = dialog.m_pVendorText->GetValue();
    Refresh();
    Update();
    SisExport::PackageExpressArchive(*SisPackager::Instance(), ThemeWriter(wxFileName(chosen).GetName()),
                                     request);
}

void CThemeFrame::PackageSIS(const wxString& certificate, const wxString& key, const wxString& passPhrase)
{
    const wxString chosen = AskExportPath(kSisWildcard);
    if (chosen.empty())
        return;
    // Refresh only marks the window for repainting; Update paints it now, so that the area the
    // dialogs covered is redrawn before packaging starts.
    Refresh();
    Update();
    // Path and name are stored before packaging, so they keep the latest choice even when it
    // fails.
    m_packagePath = chosen;
    // GetName drops folder and extension: a choice of "blue.sis" saves the theme under the name
    // "blue".
    m_packageName = wxFileName(chosen).GetName();
    if (SisExport::PackageSIS(*SisPackager::Instance(), ThemeWriter(m_packageName),
                              ExportRequest(chosen, certificate, key, passPhrase)))
        ShowSigningNotice();
}

wxString CThemeFrame::AskExportPath(const wxString& wildcard)
{
    m_pPopupPreviewHandler->OnEnter();
    CFileRequest request;
    request.m_title = GetTextString(TextId::EXPORT_FOR_PHONE);
    // Suggested when there is no current document or it has no file yet.
    request.m_name = wxS("unnamed");
    // A theme that has a file starts the dialog in its folder, under its name.
    const wxDocument* document = GetDocumentManager()->GetCurrentDocument();
    if (document && !document->GetFilename().empty())
    {
        const wxFileName file(document->GetFilename());
        request.m_folder = file.GetPath();
        request.m_name = file.GetName();
    }
    request.m_wildcard = wildcard;
    request.m_style = wxFD_SAVE | wxFD_OVERWRITE_PROMPT;
    request.m_parent = this;
    return Host::Get<IFileChooser>().ChooseFile(request);
}

SisExport::Request CThemeFrame::ExportRequest(const wxString& chosen, const wxString& certificate,
                                              const wxString& key, const wxString& passPhrase) const
{
    // The uid and vendor are not filled in here; the express command sets them on the result.
    SisExport::Request request;
    request.phoneName = m_pTheme->GetName();
    request.chosenPath = chosen;
    request.certificate = certificate;
    request.key = key;
    request.passPhrase = passPhrase;
    return request;
}

SisExport::ThemeWriter CThemeFrame::ThemeWriter(const wxString& name)
{
    // The name is captured by value but the frame only by pointer, so the frame must outlive the
    // writer. The theme is read when the writer runs, not when it is made.
    return [this, name](wxOutputStream& stream)
    {
        // The save name stays on the theme after the export.
        m_pTheme->SetSaveName(name);
        // Checked before Write, so a theme without a format file fails with a write error. The
        // exception is thrown by pointer, which leaves whoever catches it to delete it.
        if (!m_pTheme->GetFormatFile())
            throw new CStreamException(CStreamException::WRITE_ERROR);
        m_pTheme->Write(stream);
    };
}

void CThemeFrame::ShowSigningNotice()
{
    // A missing key reads as 0, so the notice appears until a nonzero value is stored.
    if (DefaultSection()->ReadLong(DONT_SHOW_SIS_WARNING_KEY, 0) != 0)
        return;
    const wxURI site(SIS_SIGNING_URL);
    // The dialog gets only the host name of the site, while the browser opens the full address,
    // and only if the link was chosen.
    if (CWarningDialog::ShowWarning(this, CWarningDialog::ID_SIS_WARNING, site.GetServer(),
                                    gCompanyName + wxS(" ") + gAppFullName,
                                    GetTextString(TextId::SIS_SIGNING_NOTICE)) == CWarningDialog::ID_LINK)
        wxLaunchDefaultBrowser(SIS_SIGNING_URL);
}
