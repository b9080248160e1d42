/*
 * Holds one window object for the whole program, made on first use and never null; replacing it
 * destroys the old one, so references from GetImportUi end there.
 */
#include "theme/ImportUi.h"

namespace
{
std::unique_ptr<CImportUi>& Installed()
{
    static std::unique_ptr<CImportUi> ui = std::make_unique<CImportUi>();
    return ui;
}
} // namespace

bool CImportUi::CropPicture(const wxImage&, wxSize, wxImage&, CCropState&)
{
    return false;
}

void CImportUi::BeginBusyCursor()
{
    ++m_nBusy;
}

void CImportUi::EndBusyCursor()
{
    // An unmatched end leaves the count at 0, so the next begin still reads as busy.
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
