/*
 * Goes over the same bytes twice. A first expat pass with empty handlers lets the base class count
 * size, depth and nodes; the toolkit's own parser builds the tree only once that pass has
 * succeeded. Either failure leaves its cause in error and returns null.
 */
#include "foundation/XmlDocumentLoader.h"

#include "foundation/XmlParser.h"

#include <expat.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace
{
// Parses a document only to see that it keeps the limits.
class CXmlLimitCheck : public CXmlParser
{
public:
    explicit CXmlLimitCheck(size_t maxBytes) : CXmlParser(ARCHIVE_MODE, nullptr)
    {
        CreateParserForDeclaredEncoding();
        SetMaxBytes(maxBytes);
    }

protected:
    void StartElementHandler(const char*, const char**) override {}
    void EndElementHandler(const char*) override {}
};
} // namespace

std::unique_ptr<wxXmlDocument> LoadXmlDocument(const void* data, size_t size, size_t maxBytes,
                                               CXmlException& error)
{
    CXmlLimitCheck check(maxBytes);
    if (!check.ParseBytes(data, size))
    {
        error = check.GetError();
        return nullptr;
    }
    // The stream reads the caller's buffer in place, so data must stay valid until Load returns.
    wxMemoryInputStream stream(data, size);
    auto document = std::make_unique<wxXmlDocument>();
    wxLogNull quiet; // expat took the document: the toolkit has nothing left to say
    if (!document->Load(stream) || !document->GetRoot())
    {
        error = CXmlException(XML_ERROR_NO_ELEMENTS, 1, 0);
        return nullptr;
    }
    error = CXmlException(XML_ERROR_NONE, 0, 0);
    return document;
}
