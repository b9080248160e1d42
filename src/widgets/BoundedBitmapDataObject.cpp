/*
 * Takes dropped picture bytes in two stages, first the size they declare and then the full
 * decoding, and ends with either a bitmap or, for an oversized picture, a message to be collected
 * once.
 */
#include "widgets/BoundedBitmapDataObject.h"

#include "foundation/PictureDecoding.h"
#include "foundation/PictureSize.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"

#include <wx/bitmap.h>

bool CBoundedBitmapDataObject::SetData(size_t size, const void* data)
{
    // Cleared first, so a failed drop leaves neither the previous picture nor its refusal behind.
    SetBitmap(wxBitmap());
    m_refusal.clear();
    const auto* bytes = static_cast<const unsigned char*>(data);
    wxSize declared;
    // Bytes whose size cannot be read still go on to the decoder, which then decides alone.
    if (ReadPictureSize(bytes, size, declared) && !IsPictureSizeAcceptable(declared))
    {
        m_refusal = wxString::Format(GetTextString(TextId::DROPPED_PICTURE_TOO_LARGE), declared.x, declared.y,
                                     MAX_PICTURE_PIXELS / 1000000);
        return false;
    }
    const wxImage picture = DecodePicture(bytes, size);
    if (!picture.IsOk())
        return false;
    SetBitmap(wxBitmap(picture));
    return true;
}

wxString CBoundedBitmapDataObject::TakeRefusal()
{
    wxString refusal;
    refusal.swap(m_refusal);
    return refusal;
}
