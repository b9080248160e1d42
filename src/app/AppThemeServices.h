#pragma once

#include "theme/ThemeServices.h"

// The application's answers to what the theme model needs of the libraries above it: the frame sources and
// preview renderer, the multi-bitmap codec, preview sheets and pictures from the embedded resources and the
// application's settings.
class CAppThemeServices : public CThemeServices
{
public:
    std::unique_ptr<CThemeFrameSources> CreateFrameSources() override;
    std::unique_ptr<CThemePreviewRenderer> CreatePreviewRenderer(CTheme& theme, const int32_t* icons) override;
    void ExtractMbm(CMbmTheme& theme, int property) override;
    wxString UpdateMbm(CMbmTheme& theme, int property, bool showMessages) override;
    void LoadPreviewSheets(const wxString& masks, const wxString& images) override;
    void PrefetchPreviewSheets(const wxString& masks, const wxString& images) override;
    wxImage LoadResourcePicture(const wxString& name) override;
    const Settings& GetSettings() const override;
};
