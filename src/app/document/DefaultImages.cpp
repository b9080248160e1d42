// The default images that a few phone models need in every saved theme.
#include "app/App.h"
#include "app/document/ThemeDoc.h"
#include "foundation/Exception.h"
#include "foundation/Streams.h"
#include "theme/Theme.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace
{
// The name of the embedded default picture of the property; empty for a kind that has none or a property
// that holds an image. The model's platform tag is the prefix of its default pictures.
wxString DefaultImageName(const CTheme& theme, int index)
{
    const wxString prefix(theme.GetPlatformTag());
    wxString name;
    switch (theme.GetPropertyType(index))
    {
    case CTheme::TYPE_PATCH:
        name = prefix + wxS("_") + theme.GetSkinID(index).Lower() + wxS("_") + theme.GetSkinTag(index).Lower();
        break;
    case CTheme::TYPE_WALLPAPER:
        name = prefix + wxS("_") + theme.GetWallpaperID(index).Lower();
        break;
    case CTheme::TYPE_IMAGE:
        name = prefix + wxS("_") + theme.GetImageTag(index).Lower();
        break;
    default:
        return wxString(); // only the kinds above hold a picture file to ask about
    }
    return theme.GetImageFile(index) ? wxString() : name;
}

void ImportDefaultImage(CTheme& theme, int index, const wxString& name)
{
    wxBitmap bitmap;
    {
        wxLogNull quiet;
        bitmap = wxXmlResource::Get()->LoadBitmap(name);
    }
    if (!bitmap.IsOk())
        return;
    wxMemoryOutputStream png;
    if (!bitmap.ConvertToImage().SaveFile(png, wxBITMAP_TYPE_PNG))
        return;
    wxMemoryInputStream data(png);
    try
    {
        CInputStream stream(data);
        if (CImageFile* file = theme.ImportImageFile(stream, wxFileName(name + wxS(".png")), wxDefaultSize))
            theme.SetImageFile(index, file, false);
    }
    catch (CException* e)
    {
        // A default picture that cannot be imported leaves the property empty; the save goes on.
        std::unique_ptr<CException> owned(e);
    }
}
} // namespace

void CThemeDoc::ImportDefaultImages(CTheme* theme)
{
    const bool keepFamily = wxGetApp().GetKeepFamilyProperties();
    for (int i = 0; i < theme->GetMaxProperty(); ++i)
    {
        if (!keepFamily && theme->GetPropertyIsFromFamily(i))
            continue;
        const wxString name = DefaultImageName(*theme, i);
        if (!name.empty())
            ImportDefaultImage(*theme, i, name);
    }
}
