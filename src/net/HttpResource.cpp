/*
 * Sorts answers by their Content-Type and builds the matching resource. The static type tests
 * share Matches, and CreateResource uses them to choose between decoded text and a copy of the raw
 * bytes. The caller owns the result and must expect null for a type that has no resource.
 */
#include "net/HttpResource.h"

#include "foundation/OutsideText.h"

#include <wx/bitmap.h>
#include <wx/mimetype.h>

const wxString CHttpResource::TEXT_MIME_TYPE_WILDCARD = wxS("text/*");
const wxString CHttpResource::XML_MIME_TYPE_WILDCARD = wxS("application/xml");
const wxString CHttpResource::GIF_MIME_TYPE_WILDCARD = wxS("image/gif");
const wxString CHttpResource::PNG_MIME_TYPE_WILDCARD = wxS("image/x-png");

bool CHttpResource::Matches(const wxString& mimeType, const wxString& pattern)
{
    // A served type is never a pattern; the toolkit's test refuses to be asked about one.
    return mimeType.Find('*') == wxNOT_FOUND && wxMimeTypesManager::IsOfType(mimeType, pattern);
}

bool CHttpResource::IsText(const wxString& mimeType)
{
    return Matches(mimeType, TEXT_MIME_TYPE_WILDCARD) || Matches(mimeType, XML_MIME_TYPE_WILDCARD);
}

bool CHttpResource::IsXML(const wxString& mimeType)
{
    return Matches(mimeType, XML_MIME_TYPE_WILDCARD);
}

bool CHttpResource::IsGIF(const wxString& mimeType)
{
    return Matches(mimeType, GIF_MIME_TYPE_WILDCARD);
}

bool CHttpResource::IsPNG(const wxString& mimeType)
{
    return Matches(mimeType, PNG_MIME_TYPE_WILDCARD);
}

CBinaryResource::CBinaryResource(const CLink& link, std::vector<unsigned char> data, const wxString& mimeType)
    : CHttpResource(link, mimeType), m_data(std::move(data)), m_nImageType(wxBITMAP_TYPE_INVALID)
{
    // This comparison is exact, while IsGIF ignores case: "IMAGE/GIF" passes IsGIF but leaves the
    // image type at wxBITMAP_TYPE_INVALID.
    if (mimeType == GIF_MIME_TYPE_WILDCARD)
        m_nImageType = wxBITMAP_TYPE_GIF;
    else if (mimeType == PNG_MIME_TYPE_WILDCARD)
        m_nImageType = wxBITMAP_TYPE_PNG;
}

std::unique_ptr<CHttpResource> CreateResource(const CLink& link, const std::string& body,
                                              const wxString& mimeType)
{
    if (CHttpResource::IsXML(mimeType))
    {
        wxString text = OutsideText::Readable(body);
        text.Trim(true);
        return std::make_unique<CTextResource>(link, text, mimeType);
    }
    if (CHttpResource::IsGIF(mimeType) || CHttpResource::IsPNG(mimeType))
        return std::make_unique<CBinaryResource>(link, std::vector<unsigned char>(body.begin(), body.end()),
                                                 mimeType);
    // Being text is not enough: "text/html" satisfies IsText but ends here with null.
    return nullptr;
}
