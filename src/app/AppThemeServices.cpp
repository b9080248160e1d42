/*
 * Connects the theme model to the preview, multi-bitmap and resource code by forwarding each
 * request to the class that does the work. The object keeps no state of its own: sources and
 * renderers are created anew and owned by the caller, and a parser lives for one call.
 */
#include "app/AppThemeServices.h"

#include "app/App.h"
#include "formats/MbmParser.h"
#include "preview/FrameGrabberSources.h"
#include "preview/PreviewFactory.h"
#include "preview/Resources.h"
#include "theme/ThemeFile.h"

#include <wx/image.h>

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

void CAppThemeServices::LoadPreviewSheets(const wxString& masks, const wxString& images)
{
    CResources::LoadSheetsWhenRead(masks, images);
}

void CAppThemeServices::PrefetchPreviewSheets(const wxString& masks, const wxString& images)
{
    CResources::PrefetchSheets(masks, images);
}

wxImage CAppThemeServices::LoadResourcePicture(const wxString& name)
{
    return LoadEmbeddedImage(name);
}

const Settings& CAppThemeServices::GetSettings() const
{
    // A reference to the application's one settings object, not a copy, so a holder sees later
    // changes such as those of SetKeepFamilyProperties.
    return CApp::m_settings;
}
