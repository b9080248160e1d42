/*
 * Runs whole documents through one expat parser and passes its events to the virtual handlers of
 * the derived reader. The public parse methods end in Feed, which clears the state of the previous
 * document, feeds the bytes and turns the outcome into m_error or a rethrown exception. The static
 * callbacks stand between expat and the handlers: they count depth and nodes, catch exceptions,
 * and drop events once m_nLimitBroken or m_handlerException is set. A parser must be created
 * before the first parse; after that the object can be used again.
 */
#include "foundation/XmlParser.h"

#include "foundation/MemoryFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <utility>

namespace
{

// XML_Parse takes an int length: larger documents go in pieces, the last one final.
const size_t MAX_PIECE = INT_MAX / 2;

// Line breaks in bytes the parser never sees, so positions still count from the start of the file.
int CountLineBreaks(const char* data, size_t size)
{
    int lines = 0;
    // A "\r\n" pair counts once, at its "\n", and a lone "\r" counts by itself: "\r\n\r" is two
    // breaks. Testing i + 1 against size first keeps the look-ahead inside the data.
    for (size_t i = 0; i < size; ++i)
        if (data[i] == '\n' || (data[i] == '\r' && (i + 1 == size || data[i + 1] != '\n')))
            ++lines;
    return lines;
}

void ReplaceControlCharacters(std::string& bytes)
{
    for (char& c : bytes)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\r' && u != '\n')
            c = '.';
    }
}

// Clears the warning list when the parse ends, however it ends.
class WarningListScope
{
public:
    // Keeps a reference to the parser's member, so the scope must not outlive the parser.
    WarningListScope(wxArrayString*& slot, wxArrayString* list) : m_slot(slot) { m_slot = list; }
    ~WarningListScope() { m_slot = nullptr; }

private:
    wxArrayString*& m_slot;
};
} // namespace

void CXmlParser::ExpatDeleter::operator()(XML_ParserStruct* parser) const
{
    XML_ParserFree(parser);
}

CXmlParser::CXmlParser(int mode, std::list<VL::XmlElement*>* kept) : m_nMode(mode), m_pKeptElements(kept)
{
}

CXmlParser::~CXmlParser() = default;

void CXmlParser::CreateParser(XmlEncoding encoding, bool withCharacterData)
{
    m_encoding = encoding;
    Create(XmlEncodingName(encoding), withCharacterData);
}

void CXmlParser::CreateParserForDeclaredEncoding()
{
    Create(nullptr, false);
}

void CXmlParser::Create(const char* encodingName, bool withCharacterData)
{
    // The pointer is kept, not the text, because Feed passes it to XML_ParserReset later.
    // XmlEncodingName returns string literals, which stay valid.
    m_encodingName = encodingName;
    m_bWithCharacterData = withCharacterData;
    m_parser.reset(XML_ParserCreate(encodingName));
    if (!m_parser)
        throw std::bad_alloc();
    InstallHandlers();
}

// Runs after every creation and every reset, since XML_ParserReset clears the handlers and the
// user data.
void CXmlParser::InstallHandlers()
{
    XML_SetUserData(m_parser.get(), this);
    XML_SetElementHandler(m_parser.get(), &CXmlParser::StartElementHandler, &CXmlParser::EndElementHandler);
    if (m_bWithCharacterData)
        XML_SetCharacterDataHandler(m_parser.get(), &CXmlParser::CharacterDataHandler);
    XML_SetEntityDeclHandler(m_parser.get(), &CXmlParser::EntityDeclHandler);
    XML_SetAttlistDeclHandler(m_parser.get(), &CXmlParser::AttlistDeclHandler);
}

int CXmlParser::Parse(const CMemoryFile& file)
{
    const char* data = reinterpret_cast<const char*>(file.GetData());
    const size_t size = data ? file.GetSize() : 0;
    // Without any '<', start is the end of the data, so Feed gets zero bytes and expat reports a
    // document without elements. The byte limit counts from start, not from the start of the file.
    const char* start = data ? std::find(data, data + size, '<') : data;
    return Feed(start, size - (start - data), CountLineBreaks(data, start - data));
}

int CXmlParser::ParseBytes(const void* data, size_t size)
{
    return Feed(static_cast<const char*>(data), data ? size : 0, 0);
}

int CXmlParser::Parse(wxString text, wxArrayString* warnings)
{
    WarningListScope scope(m_pWarnings, warnings);
    const std::string bytes = EncodeXmlText(text, m_encoding);
    const int status = Feed(bytes.data(), bytes.size(), 0);
    // A heap copy is thrown by pointer, so a catch clause for CXmlException& does not match it;
    // whoever catches the pointer owns the object. An exception from a handler has already left
    // through Feed.
    if (m_error.GetCode() != XML_ERROR_NONE)
        throw new CXmlException(m_error);
    return status;
}

int CXmlParser::Feed(const char* data, size_t size, int skippedLines)
{
    wxCHECK_MSG(m_parser, XML_STATUS_ERROR, "the derived reader must call CreateParser");
    // A newly created parser is used as it is; a later document needs a reset, because expat does
    // not accept more data after a final piece.
    if (m_bUsed)
    {
        XML_ParserReset(m_parser.get(), m_encodingName);
        InstallHandlers();
    }
    m_bUsed = true;
    m_nSkippedLines = skippedLines;
    // This state belongs to one document. A limit code or exception left from the last parse would
    // make the callbacks drop every event of this one.
    m_error = CXmlException(XML_ERROR_NONE, 0, 0);
    m_handlerException = nullptr;
    m_nDepth = 0;
    m_nNodes = 0;
    m_nLimitBroken = 0;
    // Tested before the copy below, so a document that is too large costs no memory.
    if (size > m_nMaxBytes)
    {
        m_error = CXmlException(CXmlException::TOO_LARGE, 1 + skippedLines, 0);
        return XML_STATUS_ERROR;
    }

    // Declared outside the block because data points into it until the last XML_Parse call.
    // Replacement is byte for byte, so size and error positions stay the same.
    std::string cleaned;
    if (m_bReplaceControlCharacters)
    {
        cleaned.assign(data, size);
        ReplaceControlCharacters(cleaned);
        data = cleaned.data();
    }

    XML_Status status;
    for (;;)
    {
        // With MAX_PIECE at 1073741823, a document of 2500000000 bytes goes in as two full pieces
        // and a final one of 352516354. An empty document still gets one final call, which lets
        // expat report the missing root element.
        const size_t piece = std::min(size, MAX_PIECE);
        const bool last = piece == size;
        status = XML_Parse(m_parser.get(), data, static_cast<int>(piece), last);
        if (status != XML_STATUS_OK || last)
            break;
        data += piece;
        size -= piece;
    }

    // Comes before the status test, because stopping the parser for an exception also makes
    // XML_Parse return an error. m_error keeps code 0 in this case.
    if (m_handlerException)
        std::rethrow_exception(std::exchange(m_handlerException, nullptr));
    // After a stop for a limit expat itself only reports an abort, so the stored code takes
    // precedence.
    if (status != XML_STATUS_OK)
        m_error = CXmlException(m_nLimitBroken ? m_nLimitBroken : XML_GetErrorCode(m_parser.get()),
                                GetCurrentLine(), static_cast<int>(XML_GetCurrentColumnNumber(m_parser.get())));
    return status;
}

void CXmlParser::StopForLimit(int code)
{
    // The code doubles as the flag that the callbacks test. Expat may still deliver some events
    // after XML_StopParser, such as the end of an empty element. XML_FALSE makes the stop final
    // rather than a pause.
    m_nLimitBroken = code;
    XML_StopParser(m_parser.get(), XML_FALSE);
}

int CXmlParser::GetCurrentLine() const
{
    return m_parser ? static_cast<int>(XML_GetCurrentLineNumber(m_parser.get())) + m_nSkippedLines : 0;
}

void CXmlParser::HoldHandlerException()
{
    // Unwinding through expat's C frames would leave it in an unknown state: stop it and rethrow once
    // XML_Parse has returned.
    m_handlerException = std::current_exception();
    XML_StopParser(m_parser.get(), XML_FALSE);
}

void CXmlParser::StartElementHandler(void* userData, const char* name, const char** attributes)
{
    CXmlParser* self = static_cast<CXmlParser*>(userData);
    if (self->m_handlerException || self->m_nLimitBroken)
        return;
    // The root has depth 1, so depth 256 still passes and the element at depth 257 stops the parse
    // before its handler runs.
    if (++self->m_nDepth > MAX_DEPTH)
    {
        self->StopForLimit(CXmlException::NESTED_TOO_DEEPLY);
        return;
    }
    // An element counts as one node and each of its attributes as another: one with two attributes
    // adds 3.
    self->m_nNodes += 1;
    for (const char** attribute = attributes; attribute && attribute[0]; attribute += 2)
        self->m_nNodes += 1;
    if (self->m_nNodes > MAX_NODES)
    {
        self->StopForLimit(CXmlException::TOO_MANY_NODES);
        return;
    }
    try
    {
        self->StartElementHandler(name, attributes);
    }
    catch (...)
    {
        self->HoldHandlerException();
    }
}

void CXmlParser::EndElementHandler(void* userData, const char* name)
{
    CXmlParser* self = static_cast<CXmlParser*>(userData);
    if (self->m_handlerException || self->m_nLimitBroken)
        return;
    // Balances the increment at the start tag, so the limit applies to open elements and not to
    // siblings.
    --self->m_nDepth;
    try
    {
        self->EndElementHandler(name);
    }
    catch (...)
    {
        self->HoldHandlerException();
    }
}

void CXmlParser::CharacterDataHandler(void* userData, const char* data, int length)
{
    CXmlParser* self = static_cast<CXmlParser*>(userData);
    if (self->m_handlerException || self->m_nLimitBroken)
        return;
    try
    {
        self->CharacterDataHandler(data, length);
    }
    catch (...)
    {
        self->HoldHandlerException();
    }
}

// An empty default, so that readers without text need not override it.
void CXmlParser::CharacterDataHandler(const char*, int)
{
}

void CXmlParser::EntityDeclHandler(void* userData, const char*, int, const char*, int, const char*, const char*,
                                   const char*, const char*)
{
    CXmlParser* self = static_cast<CXmlParser*>(userData);
    if (!self->m_handlerException && !self->m_nLimitBroken)
        self->StopForLimit(CXmlException::ENTITY_DECLARED);
}

void CXmlParser::AttlistDeclHandler(void* userData, const char*, const char*, const char*,
                                    const char* defaultValue, int)
{
    // A declaration without a default adds nothing to the elements; one with a default would.
    CXmlParser* self = static_cast<CXmlParser*>(userData);
    if (defaultValue && !self->m_handlerException && !self->m_nLimitBroken)
        self->StopForLimit(CXmlException::ATTRIBUTE_DEFAULT_DECLARED);
}

const char* CXmlParser::FindAttribute(const char** attributes, const char* name)
{
    if (!attributes || !name)
        return nullptr;
    // An attribute with an empty value yields a pointer to "", which differs from the null for a
    // missing one.
    for (; attributes[0]; attributes += 2)
        if (std::strcmp(attributes[0], name) == 0)
            return attributes[1];
    return nullptr;
}

void CXmlParser::Warn(const wxString& message)
{
    if (m_pWarnings)
        m_pWarnings->Add(wxString::Format(GetTextString(TextId::XML_WARNING), GetCurrentLine(), message));
}

void CXmlParser::Warn(unsigned long textId)
{
    // Goes through the other overload, which adds the line number and drops the message when no
    // list is set.
    Warn(GetTextString(textId));
}

void CXmlParser::LookForInvalidAttributes(const char** attributes, const char* allowed,
                                          const wxString& element)
{
    // Wraps the single name as a list. A null name makes the list empty, so every attribute is
    // reported.
    const char* const list[] = {allowed, nullptr};
    LookForInvalidAttributes(attributes, list, element);
}

void CXmlParser::LookForInvalidAttributes(const char** attributes, const char* const* allowed,
                                          const wxString& element)
{
    if (m_nMode != TEXT_MODE || !attributes)
        return;
    for (; attributes[0]; attributes += 2)
    {
        bool known = false;
        // A null list is treated like an empty one.
        for (const char* const* name = allowed; name && *name && !known; ++name)
            known = std::strcmp(attributes[0], *name) == 0;
        if (!known)
            Warn(wxString::Format(GetTextString(TextId::INVALID_ATTRIBUTE), wxString::FromUTF8(attributes[0]),
                                  element));
    }
}

void CXmlParser::WriteLog(const wchar_t*, ...)
{
}
