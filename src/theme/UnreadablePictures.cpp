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
// Whether the still frame source is what shows the file: SVG and Flash players report their own refusals.
bool IsStill(const CMemoryFile& file)
{
    const CImageFile::ImageType type = DetectImageType(file.GetData(), file.GetSize(), file.GetName());
    return type != CImageFile::IMAGE_SVG && type != CImageFile::IMAGE_FLASH;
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
    for (const CMemoryFile* picture : format->GetPicturesAsRead())
    {
        if (!IsStill(*picture) || !named.insert(picture->GetName()).second)
            continue;
        // The very decoding the preview's still source does, so that what is named is what it cannot show, or
        // shows only with pixels made up for damaged data.
        const wxString problem =
            DecodeCheckedPicture(picture->GetName(), picture->GetData(), picture->GetSize()).problem;
        if (!problem.empty())
            lines += problem + "\n";
    }
    return lines.empty() ? wxString()
                         : wxString::Format(GetTextString(TextId::UNREADABLE_PICTURES), fileName, lines);
}
