#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

// An absolute address to fetch, with a cacheable mark that travels with it (nothing consults it).
class CLink
{
public:
    CLink(const wxString& href = wxString(), bool cacheable = true) : m_href(href), m_bCacheable(cacheable) {}
    virtual ~CLink() = default;

    virtual wxString GetHref() const { return m_href; }
    virtual bool IsCacheable() const { return m_bCacheable; }

private:
    wxString m_href;
    bool m_bCacheable;
};

// The result of one request: the link fetched and the answer's Content-Type as received.
class CHttpResource
{
public:
    static const wxString TEXT_MIME_TYPE_WILDCARD; // "text/*"
    static const wxString XML_MIME_TYPE_WILDCARD;  // "application/xml"
    static const wxString GIF_MIME_TYPE_WILDCARD;  // "image/gif"
    static const wxString PNG_MIME_TYPE_WILDCARD;  // "image/x-png"

    // The toolkit's MIME test: the main types equal ignoring case, and the pattern's subtype "*" or equal to
    // the whole rest of the type ignoring case. Parameters are not stripped; a type that holds a "*" matches
    // nothing.
    static bool Matches(const wxString& mimeType, const wxString& pattern);
    static bool IsText(const wxString& mimeType);
    static bool IsXML(const wxString& mimeType);
    static bool IsGIF(const wxString& mimeType);
    static bool IsPNG(const wxString& mimeType);

    CHttpResource(const CLink& link, const wxString& mimeType) : m_link(link), m_mimeType(mimeType) {}
    virtual ~CHttpResource() = default;

    virtual CLink GetLink() const { return m_link; }
    virtual wxString GetMimeType() const { return m_mimeType; }
    virtual bool IsText() const { return IsText(m_mimeType); }

private:
    CLink m_link;
    wxString m_mimeType;
};

// An XML answer's body, decoded from UTF-8, without trailing white space.
class CTextResource : public CHttpResource
{
public:
    CTextResource(const CLink& link, const wxString& text, const wxString& mimeType)
        : CHttpResource(link, mimeType), m_text(text)
    {
    }

    virtual CTextResource* Clone() const { return new CTextResource(GetLink(), m_text, GetMimeType()); }
    wxString GetText() const { return m_text; }

private:
    wxString m_text;
};

// A GIF or PNG answer's bytes, with the toolkit's bitmap type when the Content-Type is exactly "image/gif"
// or "image/x-png" (else wxBITMAP_TYPE_INVALID).
class CBinaryResource : public CHttpResource
{
public:
    CBinaryResource(const CLink& link, std::vector<unsigned char> data, const wxString& mimeType);

    virtual CBinaryResource* Clone() const { return new CBinaryResource(GetLink(), m_data, GetMimeType()); }
    const unsigned char* GetData() const { return m_data.data(); }
    unsigned long GetSize() const { return static_cast<unsigned long>(m_data.size()); }
    int GetImageType() const { return m_nImageType; }

private:
    std::vector<unsigned char> m_data;
    int m_nImageType;
};

// The resource an answer makes: an XML type gives a text, a GIF or PNG type the bytes; any other type
// (parameters included) none.
std::unique_ptr<CHttpResource> CreateResource(const CLink& link, const std::string& body,
                                              const wxString& mimeType);
