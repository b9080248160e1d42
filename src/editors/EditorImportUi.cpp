/*
 * Answers the import layer's requests by handing each one to a dialog, to wxWidgets or to the
 * online publisher.
 */
#include "editors/EditorImportUi.h"

#include "editors/cropscale/CropScaleDialog.h"
#include "online/VornPublisher.h"
#include "preview/FrameGrabber.h"

#include <wx/app.h>
#include <wx/utils.h>

namespace
{
wxWindow* GetTopWindow()
{
    // Before the application object exists there is no main window, and the dialog gets a null
    // parent.
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}
} // namespace

bool CEditorImportUi::CropPicture(const wxImage& picture, wxSize cropSize, wxImage& cropped,
                                  CCropState& state)
{
    return CropScaleDialog::Crop(GetTopWindow(), picture, cropSize, cropped, state);
}

void CEditorImportUi::BeginBusyCursor()
{
    CImportUi::BeginBusyCursor();
    wxBeginBusyCursor();
}

void CEditorImportUi::EndBusyCursor()
{
    // An end without a begin stops here, which keeps the wxWidgets calls in pairs. The question
    // comes before the base class's EndBusyCursor, which may change the answer.
    if (!IsBusy())
        return;
    CImportUi::EndBusyCursor();
    wxEndBusyCursor();
}

wxString CEditorImportUi::GetFrameSourceFailure(const std::exception& failure) const
{
    // The pointer form of the cast gives null for another kind of exception, and the caller then
    // gets an empty text.
    const auto* playerFailure = dynamic_cast<const FrameGrabber::init_failed*>(&failure);
    return playerFailure ? playerFailure->GetErrorMessage() : wxString();
}

void CEditorImportUi::UploadImage(CImageFile* file)
{
    CVornPublisher::Instance()->UploadImage(file);
}

void CEditorImportUi::UploadSound(CMemoryFile* file)
{
    CVornPublisher::Instance()->UploadSound(file);
}
