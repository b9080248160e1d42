/*
 * Parses a folder listing into an XML tree and walks the root's direct children with a cursor kept
 * between calls. A successful load replaces the tree and sets the cursor to the first child;
 * reading moves it to the end. Reading before any load finds a null cursor and appends nothing.
 */
#include "phone/FolderListing.h"

#include "foundation/XmlDocumentLoader.h"

#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace
{
const wxString NO_NAME = wxS("Nothing");
// A listing of some tens of thousands of entries.
const size_t MAX_LISTING_BYTES = 4 << 20;

// A name the phone may give one entry of a folder: no path of its own.
bool IsPlainName(const wxString& name)
{
    return !name.empty() && name != wxS(".") && name != wxS("..") && name.find_first_of(wxS("/\\")) == wxString::npos;
}
} // namespace

XMLParser::XMLParser() : m_pDocument(std::make_unique<wxXmlDocument>()) {}

// Defined here because the unique_ptr needs the complete wxXmlDocument type to delete it.
XMLParser::~XMLParser() = default;

bool XMLParser::LoadXmlStream(const wxMemoryOutputStream& listing)
{
    const size_t size = listing.GetLength();
    CXmlException error(0, 0, 0);
    // An empty listing never reaches the loader, so error holds no message then and the text below
    // supplies its own.
    std::unique_ptr<wxXmlDocument> document =
        size ? LoadXmlDocument(listing.GetOutputStreamBuffer()->GetBufferStart(), size, MAX_LISTING_BYTES, error)
             : nullptr;
    if (!document)
    {
        m_error = wxString::Format(wxS("The phone's folder listing could not be read: %s."),
                                   size ? error.GetErrorMessage() : wxString(wxS("the listing is empty")));
        return false;
    }
    m_error.clear();
    // This frees the old tree that m_pCurrentNode may still point into, so the cursor must be set
    // anew right after.
    m_pDocument = std::move(document);
    m_pCurrentNode = m_pDocument->GetRoot()->GetChildren();
    return true;
}

void XMLParser::GetFolderFileNames(wxArrayString& folders, wxArrayString& files, std::map<wxString, size_t>* sizes)
{
    for (; m_pCurrentNode; m_pCurrentNode = m_pCurrentNode->GetNext())
    {
        if (m_pCurrentNode->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = m_pCurrentNode->GetAttribute(wxS("name"), NO_NAME);
        if (name == NO_NAME || !IsPlainName(name))
            continue;
        // Element names match in any case, so "Folder" counts too; other elements are ignored.
        if (m_pCurrentNode->GetName().IsSameAs(wxS("folder"), false))
            folders.Add(name);
        else if (m_pCurrentNode->GetName().IsSameAs(wxS("file"), false))
        {
            files.Add(name);
            unsigned long long size = 0;
            const wxString given = m_pCurrentNode->GetAttribute(wxS("size"), wxString());
            // The digit test comes first because the conversion alone would take signs or leading
            // blanks, such as "-5". A number too large to convert leaves the file listed without a
            // size; for a repeated name the last valid size wins.
            if (sizes && !given.empty() && given.find_first_not_of(wxS("0123456789")) == wxString::npos &&
                given.ToULongLong(&size))
                (*sizes)[name] = static_cast<size_t>(size);
        }
    }
}
