#include "theme/ImportUi.h"

#include "foundation/Texts.h"
#include "widgets/WidgetHooks.h"

#include <wx/defs.h>

namespace
{
const unsigned long PRODUCT_TITLE_TEXT = 564;

std::unique_ptr<CImportUi>& Installed()
{
    static std::unique_ptr<CImportUi> ui = std::make_unique<CImportUi>();
    return ui;
}
} // namespace

wxString CImportUi::AskForFile(const wxString&)
{
    return wxString();
}

void CImportUi::ErrorBox(const wxString& message)
{
    WidgetHooks::ShowMessageBox(message, GetTextString(PRODUCT_TITLE_TEXT), wxOK | wxICON_ERROR, nullptr);
}

void CImportUi::WarningBox(const wxString& message)
{
    WidgetHooks::ShowMessageBox(message, GetTextString(PRODUCT_TITLE_TEXT), wxOK | wxICON_EXCLAMATION,
                                nullptr);
}

bool CImportUi::CropPicture(const wxImage&, wxSize, wxImage&, CCropState&)
{
    return false;
}

void CImportUi::ModifyDocument(bool)
{
}

void CImportUi::BeginBusyCursor()
{
    ++m_nBusy;
}

void CImportUi::EndBusyCursor()
{
    if (m_nBusy > 0)
        --m_nBusy;
}

bool CImportUi::IsBusy() const
{
    return m_nBusy > 0;
}

wxString CImportUi::GetFrameSourceFailure(const std::exception&) const
{
    return wxString();
}

void CImportUi::UploadImage(CImageFile*)
{
}

void CImportUi::UploadSound(CMemoryFile*)
{
}

CImportUi& GetImportUi()
{
    return *Installed();
}

void SetImportUi(std::unique_ptr<CImportUi> ui)
{
    Installed() = ui ? std::move(ui) : std::make_unique<CImportUi>();
}
