#include "phone/FolderListing.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace
{
const wxString NO_NAME = wxS("Nothing");

// Keeps the last error the toolkit logs while it lives, instead of showing it.
class CLogCapture : public wxLog
{
public:
    CLogCapture() : m_pPrevious(wxLog::SetActiveTarget(this)) {}
    ~CLogCapture() override { wxLog::SetActiveTarget(m_pPrevious); }
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;

    const wxString& LastError() const { return m_lastError; }

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        if (level <= wxLOG_Error)
            m_lastError = text;
    }

private:
    wxLog* m_pPrevious;
    wxString m_lastError;
};

// A name the phone may give one entry of a folder: no path of its own.
bool IsPlainName(const wxString& name)
{
    return !name.empty() && name != wxS(".") && name != wxS("..") && name.find_first_of(wxS("/\\")) == wxString::npos;
}
} // namespace

XMLParser::XMLParser() : m_pDocument(std::make_unique<wxXmlDocument>()) {}

XMLParser::~XMLParser() = default;

bool XMLParser::LoadXmlStream(const wxMemoryOutputStream& listing)
{
    const wxStreamBuffer* buffer = listing.GetOutputStreamBuffer();
    const size_t size = listing.GetLength();
    wxMemoryInputStream input(size ? buffer->GetBufferStart() : "", size);
    auto document = std::make_unique<wxXmlDocument>();
    wxString failure;
    {
        CLogCapture capture;
        if (size == 0)
            failure = wxS("the listing is empty");
        else if (!document->Load(input, wxS("UTF-8")) || !document->GetRoot())
            failure = capture.LastError().empty() ? wxString(wxS("it is not well-formed XML")) : capture.LastError();
    }
    if (!failure.empty())
    {
        m_error = wxString::Format(wxS("The phone's folder listing could not be read: %s."), failure);
        return false;
    }
    m_error.clear();
    m_pDocument = std::move(document);
    m_pCurrentNode = m_pDocument->GetRoot()->GetChildren();
    return true;
}

void XMLParser::GetFolderFileNames(wxArrayString& folders, wxArrayString& files)
{
    for (; m_pCurrentNode; m_pCurrentNode = m_pCurrentNode->GetNext())
    {
        if (m_pCurrentNode->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = m_pCurrentNode->GetAttribute(wxS("name"), NO_NAME);
        if (name == NO_NAME || !IsPlainName(name))
            continue;
        if (m_pCurrentNode->GetName().IsSameAs(wxS("folder"), false))
            folders.Add(name);
        else if (m_pCurrentNode->GetName().IsSameAs(wxS("file"), false))
            files.Add(name);
    }
}
