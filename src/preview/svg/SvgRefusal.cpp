/*
 * Words a player's refusal for the user: the reason picks a text, and the refusal's numbers are
 * scaled to the text's units and filled in. A reason without a text of its own gives an empty
 * cause, which SvgErrorMessage turns into the plain message. Arguments go to the format texts by
 * position, so their order and types must agree with the placeholders of each text.
 */
#include "preview/svg/SvgRefusal.h"

#include "foundation/PictureSize.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "svgplayer/SvgHelper.h"

namespace
{
// The limit is given in whole millions of pixels, the remainder dropped: 12500000 shows as 12.
wxString TooLarge(const wxString& name, int width, int height, long long limit)
{
    return wxString::Format(GetTextString(TextId::SVG_PICTURE_TOO_LARGE), name, width, height, limit / 1000000);
}
} // namespace

wxString DescribeSvgRefusal(const ZPRefusal& refusal, const wxString& fileName, const wxSize& refusedPicture)
{
    switch (refusal.reason)
    {
    case ZP_REFUSED_ELEMENTS:
        return wxString::Format(GetTextString(TextId::SVG_TOO_MANY_ELEMENTS), fileName, refusal.limit);
    case ZP_REFUSED_DEPTH:
        return wxString::Format(GetTextString(TextId::SVG_TOO_DEEP), fileName, refusal.value, refusal.limit);
    case ZP_REFUSED_WORK:
        return wxString::Format(GetTextString(TextId::SVG_TOO_MUCH_WORK), fileName);
    case ZP_REFUSED_REFERENCE_LOOP:
        return wxString::Format(GetTextString(TextId::SVG_REFERENCE_LOOP), fileName);
    case ZP_REFUSED_FEATURE:
        return wxString::Format(GetTextString(TextId::SVG_UNSUPPORTED_ELEMENT), fileName,
                                wxString::FromUTF8(refusal.name));
    case ZP_REFUSED_DATA:
        return wxString::Format(GetTextString(TextId::SVG_DATA_UNREAD), fileName);
    case ZP_REFUSED_PICTURE:
        // The host decodes within the limit of a picture file of the format; a header within it that still
        // fails to decode is a damaged picture.
        if (refusedPicture.x > 0 && refusedPicture.y > 0 && !IsPictureSizeAcceptable(refusedPicture))
            return TooLarge(fileName, refusedPicture.x, refusedPicture.y, MAX_PICTURE_PIXELS);
        return wxString::Format(GetTextString(TextId::SVG_PICTURE_UNREADABLE), fileName);
    case ZP_REFUSED_PICTURE_SIZE:
        // Here the size and the limit both come from the player's refusal, not from the host's
        // decoding session.
        return TooLarge(fileName, refusal.width, refusal.height, refusal.limit);
    case ZP_REFUSED_PICTURES:
        return wxString::Format(GetTextString(TextId::SVG_PICTURES_TOO_LARGE), fileName, refusal.value / 1000000,
                                refusal.limit / 1000000);
    case ZP_REFUSED_ENTITY:
        return wxString::Format(GetTextString(TextId::SVG_ENTITIES), fileName);
    case ZP_REFUSED_NESTING:
        return wxString::Format(GetTextString(TextId::SVG_NESTED_TOO_DEEP), fileName, refusal.limit);
    case ZP_REFUSED_DOCUMENT_SIZE:
        // The shift divides by 1048576, so a limit of 67108864 is shown as 64.
        return wxString::Format(GetTextString(TextId::SVG_DOCUMENT_TOO_LARGE), fileName, refusal.limit >> 20);
    case ZP_REFUSED_TIME:
        // Dividing by 1000.0 keeps the fraction, 2500 becoming 2.5, and FromCDouble writes it with
        // a point in every locale.
        return wxString::Format(GetTextString(TextId::SVG_DRAWING_TOO_SLOW), fileName,
                                wxString::FromCDouble(refusal.limit / 1000.0));
    case ZP_REFUSED_MEMORY:
        return wxString::Format(GetTextString(TextId::SVG_DRAWING_TOO_LARGE), fileName, refusal.limit >> 20);
    case ZP_REFUSED_DRAWING:
        return wxString::Format(GetTextString(TextId::SVG_DRAWING_FAILED), fileName,
                                wxString::FromUTF8(SvgHelperProgram(GetSvgHelperSettings())));
    // The caller gets an empty string here, so it must not take one to mean that nothing was
    // refused.
    default:
        return wxString();
    }
}

wxString SvgErrorMessage(const wxString& cause)
{
    const wxString& message = GetTextString(TextId::ERROR_LOADING_SVG);
    return cause.empty() ? message : message + ": " + cause;
}
