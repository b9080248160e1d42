/*
 * Fetches a phone's description and then the image it links to, one request after the other over a
 * single engine, without blocking. StartGettingPhoneInfo makes the CPhoneInfo that the answers
 * fill; each later GettingPhoneInfo call either finds the engine busy and repeats the current
 * step, or stores the answer and moves on. The step and the in-flight flag carry the state between
 * calls, and the flag outlives an aborted fetch. A finished CPhoneInfo stays with the provider
 * until it is taken, aborted or replaced.
 */
#include "net/PhoneInfo.h"

#include "foundation/XmlDocumentLoader.h"
#include "net/HttpEngine.h"
#include "net/HttpTransfer.h"
#include "net/ServiceSettings.h"

#include <wx/xml/xml.h>

namespace
{
// A phone's description is a few lines of XML.
const size_t MAX_DESCRIPTION_BYTES = 1 << 20;
} // namespace

CPhoneInfo::CPhoneInfo(const wxString& name) : m_name(name)
{
}

CPhoneInfo::~CPhoneInfo() = default;

bool CPhoneInfo::SetDocument(const wxString& xml)
{
    const wxScopedCharBuffer bytes = xml.utf8_str();
    // A body that is no XML, or breaks the limits, is a missing description, not an error to tell the user
    // about.
    CXmlException error(0, 0, 0);
    // The length counts UTF-8 bytes, not characters. A failed parse also drops the document held
    // before.
    m_pDocument = LoadXmlDocument(bytes.data(), bytes.length(), MAX_DESCRIPTION_BYTES, error);
    return m_pDocument != nullptr;
}

wxXmlNode* CPhoneInfo::getNode(const wxString& name) const
{
    if (!m_pDocument || !m_pDocument->GetRoot())
        return nullptr;
    for (wxXmlNode* child = m_pDocument->GetRoot()->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    }
    return nullptr;
}

wxString CPhoneInfo::getNodeValue(const wxString& name) const
{
    const wxXmlNode* node = getNode(name);
    return node && node->GetChildren() ? node->GetChildren()->GetContent() : wxString();
}

wxString CPhoneInfo::getNodeProperty(const wxString& name, const wxString& attribute) const
{
    const wxXmlNode* node = getNode(name);
    return node ? node->GetAttribute(attribute, wxString()) : wxString();
}

wxString CPhoneInfo::getScreenSize() const
{
    // "sizes/240x320" gives "240x320"; without a "/" the whole value is the answer.
    return getNodeProperty(wxS("screenSize"), wxS("href")).AfterLast('/');
}

void CPhoneInfo::setImageData(const unsigned char* data, unsigned long size, int type)
{
    // Copied, so the picture does not depend on the engine's result it came from.
    m_imageData.assign(data, data + size);
    m_nImageType = type;
}

CPhoneInfoProvider::CPhoneInfoProvider()
    : m_baseUrl(ServiceSettings::PhoneInfoAddress()), m_phonesUrl(m_baseUrl + wxS("phones/")),
      m_pEngine(std::make_unique<CHttpEngine>(false))
{
    m_pEngine->SetCredential(HttpTransfer::ToCurlText(m_baseUrl),
                             HttpTransfer::ToCurlText(ServiceSettings::PhoneInfoCredential()));
}

CPhoneInfoProvider::~CPhoneInfoProvider() = default;

wxString CPhoneInfoProvider::DescriptionAddress(const wxString& name) const
{
    // ToCurlText leaves only ASCII, which FromAscii needs. Escaping the "/" too keeps the name one
    // path segment: "a b/c" becomes "a%20b%2Fc".
    return m_phonesUrl + wxString::FromAscii(HttpTransfer::Escape(HttpTransfer::ToCurlText(name)).c_str());
}

int CPhoneInfoProvider::StartGettingPhoneInfo(const wxString& name)
{
    m_pPhoneInfo = std::make_unique<CPhoneInfo>(name);
    m_nStep = 1;
    return GettingPhoneInfo();
}

int CPhoneInfoProvider::StartRequest(const wxString& href, int nextStep)
{
    m_pEngine->Get(CLink(href, true));
    m_bInFlight = true;
    m_nStep = nextStep;
    return nextStep;
}

bool CPhoneInfoProvider::RequestFailed()
{
    m_bInFlight = false;
    // The empty check must precede the access to the first result; a null result counts as a
    // failure.
    return !m_pEngine->AllSucceeded() || m_pEngine->GetResults().empty() || !m_pEngine->GetResults()[0];
}

int CPhoneInfoProvider::GettingPhoneInfo()
{
    switch (m_nStep)
    {
    case 1:
        // A request of an earlier fetch may still be running in the shared engine. The new one
        // waits here, answering 1, until that has ended.
        if (m_bInFlight)
        {
            if (!m_pEngine->IsDone())
                return 1;
            m_bInFlight = false;
        }
        return StartRequest(DescriptionAddress(m_pPhoneInfo->GetName()), 2);
    case 2:
    {
        if (!m_pEngine->IsDone())
            return 2;
        if (RequestFailed())
            return -2;
        const auto* text = dynamic_cast<const CTextResource*>(m_pEngine->GetResults()[0].get());
        if (!text)
            return -2;
        // A description that cannot be read fails here, at once: its image link would be empty, and an
        // empty link fails only after all the engine's attempts.
        if (!m_pPhoneInfo->SetDocument(text->GetText()))
            return -2;
        return StartRequest(m_pPhoneInfo->getImageLink(), 3);
    }
    case 3:
    {
        if (!m_pEngine->IsDone())
            return 3;
        if (RequestFailed())
            return -3;
        const auto* image = dynamic_cast<const CBinaryResource*>(m_pEngine->GetResults()[0].get());
        if (!image)
            return -3;
        m_pPhoneInfo->setImageData(image->GetData(), image->GetSize(), image->GetImageType());
        return 0;
    }
    default:
        return 0;
    }
}

bool CPhoneInfoProvider::Abort(int)
{
    // The in-flight flag stays as it is, so that the next fetch's step 1 waits for the stopped
    // request.
    m_pPhoneInfo.reset();
    return m_pEngine->Abort();
}
