#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>

class CMbmTheme;
class CProgressTracker;
class CTheme;
class CThemeFile;
class CThemeFrameSources;
class CThemePreviewRenderer;
class Settings;
class wxImage;

namespace Phones
{
struct CFileType;
}

// What the theme model needs of the layers above it: the format objects, frame sources and preview
// renderer that a theme owns, the preview sheets and pictures, the multi-bitmap codec, the preview cache,
// the application's settings and the windows that ask or tell the user. The application installs its own
// services at start-up; this base class answers as a program without those layers would: no format object,
// no frames, nothing loaded, nothing shown, nothing chosen.
class CThemeServices
{
public:
    virtual ~CThemeServices() = default;

    // The format object that reads and writes themes of this file type; null when the type has none.
    virtual std::unique_ptr<CThemeFile> CreateThemeFile(const Phones::CFileType& type);
    // The frame sources of a theme's images.
    virtual std::unique_ptr<CThemeFrameSources> CreateFrameSources();
    // The renderer of the theme's preview screens; icons is the model's user-defined icon data or null.
    virtual std::unique_ptr<CThemePreviewRenderer> CreatePreviewRenderer(CTheme& theme, const int32_t* icons);

    // Makes the named mask and image sheets the current preview sheets.
    virtual void LoadPreviewSheets(const wxString& masks, const wxString& images);
    // The compiled-in picture of that name; an invalid image when there is none.
    virtual wxImage LoadResourcePicture(const wxString& name);

    // Unpacks the multi-bitmap file of the property into its bitmap properties.
    virtual void ExtractMbm(CMbmTheme& theme, int property);
    // Rebuilds the multi-bitmap file of the property from its bitmaps; answers what the user is to be told.
    virtual wxString UpdateMbm(CMbmTheme& theme, int property, bool showMessages);

    // Re-renders every preview screen of the current theme.
    virtual void UpdateAllPreviews();

    // The application's settings.
    virtual const Settings& GetSettings() const;
    // Asks the user for a folder, with the folder dialog's style bits; empty when the user cancels.
    virtual wxString SelectFolder(long style);
    // Opens a progress window over the application's window, showing the message, for work of total
    // steps; the window closes when the tracker goes.
    virtual std::unique_ptr<CProgressTracker> OpenProgressWindow(const wxString& message, int total);
};

// The services in use: the base class until the application installs its own.
CThemeServices& GetThemeServices();
// Installs the services; null goes back to the base class.
void SetThemeServices(std::unique_ptr<CThemeServices> services);
