#pragma once

#include "theme/ThemeServices.h"

// The application's answers to what the theme model needs of the layers above it: the format objects, preview
// sheets and pictures from the embedded resources, the application's settings, its folder dialog and
// progress window. The formats not built yet, frame sources and the preview renderer keep the base class's
// answers until their subsystems provide them.
class CAppThemeServices : public CThemeServices
{
public:
    std::unique_ptr<CThemeFile> CreateThemeFile(const Phones::CFileType& type) override;
    void LoadPreviewSheets(const wxString& masks, const wxString& images) override;
    wxImage LoadResourcePicture(const wxString& name) override;
    const Settings& GetSettings() const override;
    wxString SelectFolder(long style) override;
    std::unique_ptr<CProgressTracker> OpenProgressWindow(const wxString& message, int total) override;
};
