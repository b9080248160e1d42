#pragma once

#include "theme/ThemeServices.h"

// The application's answers to what the theme model needs of the layers above it: the format objects, the
// frame sources and preview renderer, the multi-bitmap codec, preview sheets and pictures from the embedded
// resources, the application's settings, its folder dialog and progress window.
class CAppThemeServices : public CThemeServices
{
public:
    std::unique_ptr<CThemeFile> CreateThemeFile(const Phones::CFileType& type) override;
    std::unique_ptr<CThemeFrameSources> CreateFrameSources() override;
    std::unique_ptr<CThemePreviewRenderer> CreatePreviewRenderer(CTheme& theme, const int32_t* icons) override;
    void ExtractMbm(CMbmTheme& theme, int property) override;
    wxString UpdateMbm(CMbmTheme& theme, int property, bool showMessages) override;
    void UpdateAllPreviews() override;
    void LoadPreviewSheets(const wxString& masks, const wxString& images) override;
    wxImage LoadResourcePicture(const wxString& name) override;
    const Settings& GetSettings() const override;
    wxString SelectFolder(long style) override;
    std::unique_ptr<CProgressTracker> OpenProgressWindow(const wxString& message, int total) override;
};
