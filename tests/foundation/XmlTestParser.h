#pragma once

#include "foundation/MemoryFile.h"
#include "foundation/XmlElement.h"
#include "foundation/XmlParser.h"

#include <functional>
#include <list>
#include <memory>
#include <string>

// A small reader for the XML tests: logs every event as UTF-8 ("<a x=1>", "</a>", "[text]"), keeps every
// element as a VL::XmlElement tree in the kept list, and runs an optional hook at each start tag.
class CTestXmlParser : public CXmlParser
{
public:
    explicit CTestXmlParser(int mode = ARCHIVE_MODE, XmlEncoding encoding = XmlEncoding::UTF8,
                            bool withText = true)
        : CXmlParser(mode, &m_kept)
    {
        CreateParser(encoding, withText);
    }
    ~CTestXmlParser() override
    {
        for (VL::XmlElement* element : m_kept)
            delete element;
    }

    // Each parse starts a fresh log; kept elements accumulate.
    int Parse(const CMemoryFile& file) override
    {
        Restart();
        return CXmlParser::Parse(file);
    }
    int Parse(wxString text, wxArrayString* warnings) override
    {
        Restart();
        return CXmlParser::Parse(text, warnings);
    }

    std::string log;
    std::function<void(CTestXmlParser&, const char* name, const char** attributes)> onStart;

    const std::list<VL::XmlElement*>& Kept() const { return m_kept; }
    // The first kept top-level element.
    const VL::XmlElement& Root() const { return *m_kept.front(); }

protected:
    void StartElementHandler(const char* name, const char** attributes) override
    {
        FlushText();
        log += "<";
        log += name;
        for (const char** a = attributes; a[0]; a += 2)
            log += std::string(" ") + a[0] + "=" + a[1];
        log += ">";
        auto element = std::make_unique<VL::XmlElement>(name, attributes);
        VL::XmlElement* raw = element.get();
        if (m_open.empty())
            m_kept.push_back(element.release());
        else
            m_open.back()->AddChild(std::move(element));
        m_open.push_back(raw);
        if (onStart)
            onStart(*this, name, attributes);
    }
    void EndElementHandler(const char* name) override
    {
        FlushText();
        log += std::string("</") + name + ">";
        if (!m_open.empty())
            m_open.pop_back();
    }
    void CharacterDataHandler(const char* data, int length) override
    {
        // Expat may deliver one run of text in several pieces: keep it as one node.
        m_text.append(data, length);
    }

private:
    void Restart()
    {
        log.clear();
        m_text.clear();
        m_open.clear();
    }
    void FlushText()
    {
        if (m_text.empty())
            return;
        log += "[" + m_text + "]";
        if (!m_open.empty())
            m_open.back()->AddChild(VL::XmlElement::CreateCharacterData(wxString::FromUTF8(m_text)));
        m_text.clear();
    }

    std::list<VL::XmlElement*> m_kept;
    std::list<VL::XmlElement*> m_open;
    std::string m_text;
};

inline CMemoryFile MakeXmlFile(const std::string& bytes)
{
    return CMemoryFile("Theme.xml", reinterpret_cast<const unsigned char*>(bytes.data()),
                       static_cast<unsigned long>(bytes.size()));
}
