#include "editors/EditorImportUi.h"

#include "app/App.h"
#include "app/AppDialogs.h"
#include "editors/cropscale/CropScaleDialog.h"
#include "preview/FrameGrabber.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/utils.h>

namespace
{
// The application object when the program runs; null under a test program of its own.
CApp* GetProgram()
{
    return dynamic_cast<CApp*>(wxApp::GetInstance());
}

wxWindow* GetTopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}
} // namespace

wxString CEditorImportUi::AskForFile(const wxString& filter)
{
    // The working folder stays as it is: every path the program uses is absolute.
    return AppDialogs::SelectFile(wxString(), wxString(), wxString(), wxString(), filter,
                                  wxFD_OPEN | wxFD_FILE_MUST_EXIST, GetTopWindow());
}

bool CEditorImportUi::CropPicture(const wxImage& picture, wxSize cropSize, wxImage& cropped,
                                  CCropState& state)
{
    return CropScaleDialog::Crop(GetTopWindow(), picture, cropSize, cropped, state);
}

void CEditorImportUi::ModifyDocument(bool modified)
{
    if (CApp* program = GetProgram())
        program->ModifyDocument(modified);
}

void CEditorImportUi::BeginBusyCursor()
{
    CImportUi::BeginBusyCursor();
    wxBeginBusyCursor();
}

void CEditorImportUi::EndBusyCursor()
{
    if (!IsBusy())
        return;
    CImportUi::EndBusyCursor();
    wxEndBusyCursor();
}

wxString CEditorImportUi::GetFrameSourceFailure(const std::exception& failure) const
{
    const auto* playerFailure = dynamic_cast<const FrameGrabber::init_failed*>(&failure);
    return playerFailure ? playerFailure->GetErrorMessage() : wxString();
}
