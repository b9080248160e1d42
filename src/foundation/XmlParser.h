#pragma once

#include "foundation/Exception.h"
#include "foundation/XmlEncoding.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstddef>
#include <exception>
#include <list>
#include <memory>

class CMemoryFile;
struct XML_ParserStruct;

namespace VL
{
class XmlElement;
}

// Base of the program's event-driven XML readers over expat. A derived constructor calls CreateParser once
// with the reader's fixed input encoding (the document's own declaration does not change it); the base owns
// the expat parser from then on.
//
// Documents come from outside the program: one that declares an entity or an attribute default in its
// document type ends the parse there, before anything is expanded (CXmlException::ENTITY_DECLARED,
// ATTRIBUTE_DEFAULT_DECLARED); a document type that only names an external one (as the program's own
// writers put it) reads as ever, and no external entity is ever loaded. Expat's protection against entity
// amplification stays on besides, so a hostile document fails or finishes with work bounded by its size.
// Elements nested more than MAX_DEPTH
// deep, more than MAX_NODES elements and attributes, and a document larger than the reader's byte limit end
// the parse with an error (CXmlException::NESTED_TOO_DEEPLY, TOO_MANY_NODES, TOO_LARGE) before a handler sees
// them, so that what a reader builds of a document stays small whatever its size.
class CXmlParser
{
public:
    // The theme file with its archive (problems silent), or edited text (problems become warnings).
    enum
    {
        ARCHIVE_MODE = 0,
        TEXT_MODE = 1
    };
    // No document the program reads nests its elements more than a few levels deep, or holds more than some
    // thousands of elements and attributes.
    static constexpr int MAX_DEPTH = 256;
    static constexpr size_t MAX_NODES = 100000;

    // kept: the caller's list for retained elements, or null.
    CXmlParser(int mode, std::list<VL::XmlElement*>* kept);
    CXmlParser(const CXmlParser&) = delete;
    CXmlParser& operator=(const CXmlParser&) = delete;
    virtual ~CXmlParser();

    // Parses the file from its first '<' on. Answers expat's status, non-zero when the document is
    // well-formed; bad XML throws nothing (the handlers run up to the error, GetError tells where it is).
    // Exceptions thrown by the handlers pass through.
    virtual int Parse(const CMemoryFile& file);
    // Parses edited text, encoded in the parser's input encoding, collecting warnings in the array for the
    // length of the parse (null: none). Throws CXmlException on bad XML; answers expat's status otherwise.
    virtual int Parse(wxString text, wxArrayString* warnings);
    // Parses the bytes as they stand; answers as Parse of a file.
    int ParseBytes(const void* data, size_t size);
    // Documents larger than this many bytes are refused unread; none by default.
    void SetMaxBytes(size_t bytes) { m_nMaxBytes = bytes; }

    // Expat's callbacks; each forwards to the object's handler of the same name.
    static void StartElementHandler(void* userData, const char* name, const char** attributes);
    static void EndElementHandler(void* userData, const char* name);
    static void CharacterDataHandler(void* userData, const char* data, int length);
    static void EntityDeclHandler(void* userData, const char* name, int isParameterEntity, const char* value,
                                  int valueLength, const char* base, const char* systemId,
                                  const char* publicId, const char* notationName);
    static void AttlistDeclHandler(void* userData, const char* element, const char* attribute,
                                   const char* type, const char* defaultValue, int isRequired);

    // The value of the first attribute named exactly name in expat's null-ended name/value list, or null.
    static const char* FindAttribute(const char** attributes, const char* name);

    // "Warning (line): message", added only while a parse has a warning list.
    void Warn(const wxString& message);
    void Warn(unsigned long textId);
    // In text mode, warns about every attribute whose name is not allowed; nothing in archive mode.
    void LookForInvalidAttributes(const char** attributes, const char* allowed, const wxString& element);
    // The same with a null-ended list of allowed names.
    void LookForInvalidAttributes(const char** attributes, const char* const* allowed,
                                  const wxString& element);
    // Trace hook; writes nothing.
    void WriteLog(const wchar_t* format, ...);

    // The syntax error of the last parse, code 0 when there was none. Lines count from the start of the file.
    const CXmlException& GetError() const { return m_error; }

    int GetMode() const { return m_nMode; }
    XmlEncoding GetEncoding() const { return m_encoding; }
    // Off by default: when on, control characters other than tab, carriage return and line feed become '.'
    // before parsing, for documents from sources known to leave them in.
    void SetReplaceControlCharacters(bool replace) { m_bReplaceControlCharacters = replace; }
    bool GetReplaceControlCharacters() const { return m_bReplaceControlCharacters; }

protected:
    // Creates the expat parser for the fixed input encoding; withCharacterData installs the character-data
    // forwarder, for readers that need text.
    void CreateParser(XmlEncoding encoding, bool withCharacterData);
    // Creates the expat parser for the encoding the document declares (UTF-8, UTF-16, ISO-8859-1 or
    // US-ASCII; UTF-8 when it declares none), without text.
    void CreateParserForDeclaredEncoding();

    virtual void StartElementHandler(const char* name, const char** attributes) = 0;
    virtual void EndElementHandler(const char* name) = 0;
    // Does nothing; called only when CreateParser installed the forwarder.
    virtual void CharacterDataHandler(const char* data, int length);

    // The parser's current line, counted from the start of the file.
    int GetCurrentLine() const;
    // Stops the parse for a broken limit (a CXmlException code), which the parse's error then names.
    void StopForLimit(int code);

    int m_nMode;
    std::list<VL::XmlElement*>* m_pKeptElements;
    wxArrayString* m_pWarnings = nullptr;

private:
    struct ExpatDeleter
    {
        void operator()(XML_ParserStruct* parser) const;
    };

    void Create(const char* encodingName, bool withCharacterData);
    void InstallHandlers();
    int Feed(const char* data, size_t size, int skippedLines);
    void HoldHandlerException();

    std::unique_ptr<XML_ParserStruct, ExpatDeleter> m_parser;
    XmlEncoding m_encoding = XmlEncoding::UTF8;
    const char* m_encodingName = nullptr; // null: as the document declares
    size_t m_nMaxBytes = static_cast<size_t>(-1);
    int m_nDepth = 0;
    size_t m_nNodes = 0;
    int m_nLimitBroken = 0; // the CXmlException code of the limit that stopped the parse
    bool m_bWithCharacterData = false;
    bool m_bUsed = false;
    bool m_bReplaceControlCharacters = false;
    int m_nSkippedLines = 0;
    CXmlException m_error{0, 0, 0};
    std::exception_ptr m_handlerException;
};
