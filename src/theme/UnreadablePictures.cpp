#include "theme/UnreadablePictures.h"

#include "foundation/ImageFile.h"
#include "foundation/PictureDecoding.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "theme/Theme.h"
#include "theme/ThemeFile.h"

#include <set>

namespace
{
// The types whose pictures the still frame source decodes; SVG and Flash players report their own refusals.
bool IsStill(CImageFile::ImageType type)
{
    return type == CImageFile::IMAGE_PNG || type == CImageFile::IMAGE_JPEG || type == CImageFile::IMAGE_GIF ||
           type == CImageFile::IMAGE_RASTER;
}
} // namespace

wxString UnreadablePictures::Describe(const CTheme& theme, const wxString& fileName)
{
    const CThemeFile* format = theme.GetFormatFile();
    if (!format)
        return wxString();
    wxString lines;
    // Every element of a ".thm" file imports its own copy of a member: a member is named once.
    std::set<wxString> named;
    for (const CImageFile* image : format->GetImageList())
    {
        if (!IsStill(image->GetImageType()) || named.count(image->GetName()))
            continue;
        // The very decoding the preview's still source does, so that what is named is what it cannot show.
        if (DecodePicture(image->GetData(), image->GetSize()).IsOk())
            continue;
        named.insert(image->GetName());
        lines += DescribePictureRefusal(image->GetName(), image->GetData(), image->GetSize()) + "\n";
    }
    return lines.empty() ? wxString()
                         : wxString::Format(GetTextString(TextId::UNREADABLE_PICTURES), fileName, lines);
}
