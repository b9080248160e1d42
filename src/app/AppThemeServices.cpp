#include "app/AppThemeServices.h"

#include "app/App.h"
#include "formats/MbmParser.h"
#include "formats/ThemeFileFactory.h"
#include "preview/FrameGrabberSources.h"
#include "preview/PreviewFactory.h"
#include "preview/ThemePreviewManager.h"
#include "preview/Resources.h"
#include "theme/ThemeFile.h"
#include "widgets/ProgressFrame.h"

#include <wx/dirdlg.h>
#include <wx/image.h>

namespace
{
// The progress window, closed when the tracker goes.
class CProgressWindow : public CProgressTracker
{
public:
    CProgressWindow(const wxString& message, int total)
        : m_pFrame(new CProgressFrame(wxGetApp().GetTopWindow(), message, total))
    {
        m_pFrame->Centre(wxBOTH);
        m_pFrame->Show();
    }
    ~CProgressWindow() override { m_pFrame->Destroy(); }

    bool UpdateProgress(int position, const wxString& text) override
    {
        return m_pFrame->UpdateProgress(position, text);
    }

private:
    CProgressFrame* m_pFrame;
};
} // namespace

std::unique_ptr<CThemeFile> CAppThemeServices::CreateThemeFile(const Phones::CFileType& type)
{
    return CreateFormatThemeFile(type);
}

std::unique_ptr<CThemeFrameSources> CAppThemeServices::CreateFrameSources()
{
    return std::make_unique<FrameGrabberSources>();
}

std::unique_ptr<CThemePreviewRenderer> CAppThemeServices::CreatePreviewRenderer(CTheme& theme, const int32_t* icons)
{
    return std::make_unique<PreviewFactory>(&theme, icons);
}

void CAppThemeServices::ExtractMbm(CMbmTheme& theme, int property)
{
    CMbmParser(&theme).ExtractMbm(property);
}

wxString CAppThemeServices::UpdateMbm(CMbmTheme& theme, int property, bool showMessages)
{
    return CMbmParser(&theme).UpdateMBM(property, showMessages);
}

void CAppThemeServices::UpdateAllPreviews()
{
    CThemePreviewManager::Instance()->UpdateAll();
}

void CAppThemeServices::LoadPreviewSheets(const wxString& masks, const wxString& images)
{
    CResources::LoadMaskResource(masks);
    CResources::LoadImageResource(images);
}

wxImage CAppThemeServices::LoadResourcePicture(const wxString& name)
{
    return LoadEmbeddedImage(name);
}

const Settings& CAppThemeServices::GetSettings() const
{
    return CApp::m_settings;
}

wxString CAppThemeServices::SelectFolder(long style)
{
    return wxDirSelector(wxDirSelectorPromptStr, wxString(), style, wxDefaultPosition,
                         wxGetApp().GetTopWindow());
}

std::unique_ptr<CProgressTracker> CAppThemeServices::OpenProgressWindow(const wxString& message, int total)
{
    return std::make_unique<CProgressWindow>(message, total);
}
