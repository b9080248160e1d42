#pragma once

#include <wx/string.h>

#include <cstdint>
#include <memory>

class CMbmTheme;
class CTheme;
class CThemeFrameSources;
class CThemePreviewRenderer;
class Settings;
class wxImage;

// What the theme model needs of the libraries above it that are not the program's (those come through
// host/): the frame sources and preview renderer that a theme owns, the preview sheets and pictures, the
// multi-bitmap codec and the application's settings. The application installs its own services at
// start-up; this base class answers as a program without those libraries would: no frames, nothing
// loaded.
class CThemeServices
{
public:
    virtual ~CThemeServices() = default;

    // The frame sources of a theme's images.
    virtual std::unique_ptr<CThemeFrameSources> CreateFrameSources();
    // The renderer of the theme's preview screens; icons is the model's user-defined icon data or null.
    virtual std::unique_ptr<CThemePreviewRenderer> CreatePreviewRenderer(CTheme& theme, const int32_t* icons);

    // Makes the named mask and image sheets the current preview sheets; the program waits for their
    // decoding when the previews first read them.
    virtual void LoadPreviewSheets(const wxString& masks, const wxString& images);
    // Starts preparing the named sheets for a LoadPreviewSheets to come; nothing here.
    virtual void PrefetchPreviewSheets(const wxString& masks, const wxString& images);
    // The compiled-in picture of that name; an invalid image when there is none.
    virtual wxImage LoadResourcePicture(const wxString& name);

    // Unpacks the multi-bitmap file of the property into its bitmap properties.
    virtual void ExtractMbm(CMbmTheme& theme, int property);
    // Rebuilds the multi-bitmap file of the property from its bitmaps; answers what the user is to be told.
    virtual wxString UpdateMbm(CMbmTheme& theme, int property, bool showMessages);

    // The application's settings.
    virtual const Settings& GetSettings() const;
};

// The services in use: the base class until the application installs its own.
CThemeServices& GetThemeServices();
// Installs the services; null goes back to the base class.
void SetThemeServices(std::unique_ptr<CThemeServices> services);
