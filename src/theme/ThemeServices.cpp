/*
 * Keeps the one services object the theme code asks through GetThemeServices, and gives the base
 * class's answers: empty values, null or no action. SetThemeServices swaps that object and
 * destroys the previous one, so a reference fetched before the swap must not be used after it.
 */
#include "theme/ThemeServices.h"

#include "foundation/Settings.h"
#include "theme/ThemeFrameSources.h"
#include "theme/ThemePreviewRenderer.h"

#include <wx/image.h>

namespace
{
std::unique_ptr<CThemeServices>& Installed()
{
    static std::unique_ptr<CThemeServices> services = std::make_unique<CThemeServices>();
    return services;
}
} // namespace

std::unique_ptr<CThemeFrameSources> CThemeServices::CreateFrameSources()
{
    return std::make_unique<CThemeFrameSources>();
}

std::unique_ptr<CThemePreviewRenderer> CThemeServices::CreatePreviewRenderer(CTheme&, const int32_t*)
{
    return nullptr;
}

void CThemeServices::LoadPreviewSheets(const wxString&, const wxString&)
{
}

void CThemeServices::PrefetchPreviewSheets(const wxString&, const wxString&)
{
}

wxImage CThemeServices::LoadResourcePicture(const wxString&)
{
    return wxImage();
}

void CThemeServices::ExtractMbm(CMbmTheme&, int)
{
}

wxString CThemeServices::UpdateMbm(CMbmTheme&, int, bool)
{
    return wxString();
}

const Settings& CThemeServices::GetSettings() const
{
    // Static, so the returned reference stays valid after the call.
    static const Settings none;
    return none;
}

CThemeServices& GetThemeServices()
{
    return *Installed();
}

void SetThemeServices(std::unique_ptr<CThemeServices> services)
{
    // Null becomes a new base object, so GetThemeServices can dereference without a check.
    Installed() = services ? std::move(services) : std::make_unique<CThemeServices>();
}
