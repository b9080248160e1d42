#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

class CHttpEngine;
class wxXmlDocument;
class wxXmlNode;

// One phone's description from the phone-information service: the parsed description document and the
// front image's bytes with the toolkit's bitmap type.
class CPhoneInfo
{
public:
    explicit CPhoneInfo(const wxString& name);
    ~CPhoneInfo();
    CPhoneInfo(const CPhoneInfo&) = delete;
    CPhoneInfo& operator=(const CPhoneInfo&) = delete;

    const wxString& GetName() const { return m_name; }
    // Parses the description (UTF-8); a body that is no XML, larger than 1 MB, nested too deeply or declaring
    // entities leaves no document, and the answer is false.
    bool SetDocument(const wxString& xml);

    // The first direct child of the root with exactly that name; null when there is none.
    wxXmlNode* getNode(const wxString& name) const;
    // The content of that child's first child node, or "".
    wxString getNodeValue(const wxString& name) const;
    // The attribute of that child, or "".
    wxString getNodeProperty(const wxString& name, const wxString& attribute) const;
    wxString getShortDescription() const { return getNodeValue(wxS("shortDescription")); }
    wxString getLongDescription() const { return getNodeValue(wxS("longDescription")); }
    wxString getImageLink() const { return getNodeProperty(wxS("frontImage"), wxS("href")); }
    wxString getTechSpecsLink() const { return getNodeProperty(wxS("techSpecs"), wxS("href")); }
    // The part of the screen size's "href" after its last "/".
    wxString getScreenSize() const;

    void setImageData(const unsigned char* data, unsigned long size, int type);
    const unsigned char* GetImageData() const { return m_imageData.data(); }
    unsigned long GetImageSize() const { return static_cast<unsigned long>(m_imageData.size()); }
    int GetImageType() const { return m_nImageType; }

private:
    wxString m_name;
    std::unique_ptr<wxXmlDocument> m_pDocument;
    std::vector<unsigned char> m_imageData;
    int m_nImageType = 0;
};

// The client of the phone-information service. A fetch runs without blocking: StartGettingPhoneInfo starts
// it and the caller polls GettingPhoneInfo (from its idle handler) until it answers 0 (done: TakePhoneInfo)
// or a negative step (failed: Abort).
class CPhoneInfoProvider
{
public:
    // Reads the service's address and credential from the settings.
    CPhoneInfoProvider();
    ~CPhoneInfoProvider();
    CPhoneInfoProvider(const CPhoneInfoProvider&) = delete;
    CPhoneInfoProvider& operator=(const CPhoneInfoProvider&) = delete;

    // A new fetch for the phone's service name; answers as GettingPhoneInfo.
    int StartGettingPhoneInfo(const wxString& name);
    // One step: the next step (1, 2 or 3) while the fetch runs, 0 when done, -2 or -3 when that step failed.
    int GettingPhoneInfo();
    // Drops the description being built and stops the running request.
    bool Abort(int = 0);
    // The finished description (after GettingPhoneInfo answered 0); the caller owns it.
    CPhoneInfo* TakePhoneInfo() { return m_pPhoneInfo.release(); }

    const wxString& GetPhonesUrl() const { return m_phonesUrl; }
    // The address of the phone's description: the phones address and the name, percent-encoded.
    wxString DescriptionAddress(const wxString& name) const;

private:
    int StartRequest(const wxString& href, int nextStep);
    bool RequestFailed();

    wxString m_baseUrl;
    wxString m_phonesUrl;
    std::unique_ptr<CPhoneInfo> m_pPhoneInfo;
    std::unique_ptr<CHttpEngine> m_pEngine;
    int m_nStep = 1;
    bool m_bInFlight = false;
};
