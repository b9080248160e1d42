// Every reader of XML from outside the program refuses a document that declares entities (or attribute
// defaults) in its document type, each with its own error, before anything is expanded; the document type
// line the program's own writers put keeps reading.
#include "formats/CabFile.h"
#include "formats/HmeFile.h"
#include "formats/ScalableTheme.h"
#include "formats/TdfFile.h"
#include "formats/ThemeFileFactory.h"
#include "formats/ThmFile.h"
#include "formats/UtzFile.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/Tar.h"
#include "foundation/XmlDocumentLoader.h"
#include "foundation/Zip.h"
#include "formats/Cab.h"
#include "net/PhoneInfo.h"
#include "net/RssParser.h"
#include "online/VornParsers.h"
#include "phone/FolderListing.h"
#include "s60/ThemeDescription.h"
#include "support/ArchiveTestSupport.h"
#include "support/HomeTheme.h"
#include "support/ScriptedHost.h"
#include "support/TempDir.h"
#include "theme/PhoneModels.h"
#include "theme/Theme.h"
#include "theme/ThemeServices.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace
{
const char* const ENTITY_REFUSED = "entity declarations not allowed";
const char* const DEFAULT_REFUSED = "attribute defaults not allowed";

std::string Repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// The padded form that gets past a ratio of expansion to parsed bytes: nested entities, a comment that
// makes the document long, and an attribute of the root made of references (here about a megabyte once
// expanded, from a document of some kilobytes).
std::string PaddedEntities(const std::string& root, const std::string& body)
{
    std::string dtd = "<!-- " + std::string(4000, 'p') + " -->\n";
    dtd += "<!ENTITY e0 \"" + std::string(100, 'A') + "\">\n";
    for (int level = 1; level <= 3; ++level)
        dtd += "<!ENTITY e" + std::to_string(level) + " \"" + Repeated("&e" + std::to_string(level - 1) + ";", 10) +
               "\">\n";
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " [\n" + dtd + "]>\n<" + root + " a=\"" +
           Repeated("&e3;", 10) + "\">" + body + "</" + root + ">";
}

// A default for an attribute of the root, which every element of that name would take unasked.
std::string AttributeDefault(const std::string& root, const std::string& body)
{
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " [\n<!ATTLIST " + root + " a CDATA \"" +
           Repeated("&#65;", 1000) + "\">\n]>\n<" + root + ">" + body + "</" + root + ">";
}

std::string Message(CException* raised)
{
    std::unique_ptr<CException> owned(raised);
    return owned->GetErrorMessage().ToStdString();
}

class OutsideXmlDeclarations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        SetThemeServices(std::make_unique<CThemeServices>());
        RegisterThemeFileFormats();
        m_host.AnswerMessagesWith(
            [this](const CScriptedHost::ShownMessage& shown)
            {
                m_said += shown.text.ToStdString();
                return EMessageAnswer::No;
            });
    }
    void TearDown() override { SetThemeServices(nullptr); }

    // A new theme of the first phone model whose format object is a Format; no model of the database has
    // home-screen themes, so theirs is the fixture's.
    template <class Format> std::unique_ptr<CTheme> ThemeOf()
    {
        if (std::is_same<Format, CHmeFile>::value)
            return NewHomeTheme(wxS("Harbour"));
        const CPhoneModels models;
        for (int i = 0; i < models.GetMaxModel(); ++i)
        {
            std::unique_ptr<CTheme> theme = models.NewTheme(i, ArrayTextId(), nullptr);
            if (theme && dynamic_cast<Format*>(theme->GetFormatFile()))
                return theme;
        }
        ADD_FAILURE() << "no phone model of the format";
        return nullptr;
    }

    // What reading the theme file of the Format said: its exception's message, or its message boxes.
    template <class Format> std::string ReadThemeFile(const std::string& bytes)
    {
        std::unique_ptr<CTheme> theme = ThemeOf<Format>();
        if (!theme)
            return std::string();
        m_said.clear();
        wxMemoryInputStream in(bytes.data(), bytes.size());
        try
        {
            theme->GetFormatFile()->Read(in, *theme);
        }
        catch (CException* raised)
        {
            return Message(raised);
        }
        return m_said;
    }

    template <class Archive> static std::string Archived(const wxString& name, const std::string& xml)
    {
        Archive archive;
        archive.push_back(NewMember(name, xml));
        return ArchiveBytes(archive, wxS("tag"));
    }

    std::string Written(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_dir / name;
        wxFFile file(path, "wb");
        file.Write(bytes.data(), bytes.size());
        return path;
    }

    CScriptedHost m_host;
    std::string m_said;
    TempDir m_dir;
};

struct EntryPoint
{
    const char* name;
    const char* root;
    const char* body;
    std::function<std::string(const std::string& xml)> read; // what the reader said
};
} // namespace

TEST_F(OutsideXmlDeclarations, EveryReaderRefusesThemWithItsOwnError)
{
    const EntryPoint entries[] = {
        {"outside document loader", "r", "",
         [](const std::string& xml)
         {
             CXmlException error(0, 0, 0);
             const bool loaded = LoadXmlDocument(xml.data(), xml.size(), 1 << 20, error) != nullptr;
             return loaded ? std::string() : error.GetErrorMessage().ToStdString();
         }},
        {".thm theme", "Morvane_theme", "",
         [this](const std::string& xml) { return ReadThemeFile<CThmFile>(Archived<CTar>("Theme.xml", xml)); }},
        {".tdf theme", "Morvane_theme", "",
         [this](const std::string& xml) { return ReadThemeFile<CTdfFile>(Archived<CTar>("Theme.xml", xml)); }},
        {".utz theme", "theme", "",
         [this](const std::string& xml) { return ReadThemeFile<CUtzFile>(Archived<CZip>("Theme.xml", xml)); }},
        {".hme provisioning", "wap-provisioningdoc", "",
         [this](const std::string& xml) { return ReadThemeFile<CHmeFile>(Archived<CCab>("_setup.xml", xml)); }},
        {".cab setup", "wap-provisioningdoc", "",
         [this](const std::string& xml) { return ReadThemeFile<CCabFile>(Archived<CCab>("_setup.xml", xml)); }},
        {"style set", "style", "",
         [this](const std::string& xml)
         {
             try
             {
                 CScalableTheme style(Written("style.sets", Archived<CTar>("style.xml", xml)));
             }
             catch (CException* raised)
             {
                 return Message(raised);
             }
             return std::string();
         }},
        {"S60 description", "theme", "",
         [this](const std::string& xml)
         {
             try
             {
                 ThemeDescription().Open(Written("s60.thm", Archived<CTar>("Theme.xml", xml)));
             }
             catch (CException* raised)
             {
                 return Message(raised);
             }
             return std::string();
         }},
        {"folder listing", "folder-listing", "<folder name=\"Pictures\"/>",
         [](const std::string& xml)
         {
             wxMemoryOutputStream listing;
             listing.Write(xml.data(), xml.size());
             XMLParser parser;
             return parser.LoadXmlStream(listing) ? std::string() : parser.GetError().ToStdString();
         }},
        {"online theme list", "theme-list", "<theme-ref name=\"n\" uri=\"u\"/>",
         [](const std::string& xml)
         {
             CVornThemeListParser parser;
             parser.Parse(CMemoryFile(wxS("answer.xml"), reinterpret_cast<const unsigned char*>(xml.data()),
                                      static_cast<unsigned long>(xml.size())));
             for (CVornResource* item : parser.TakePage()._resources)
                 delete item;
             return parser.GetError().GetCode() ? parser.GetError().GetErrorMessage().ToStdString() : std::string();
         }},
        {"online theme details", "theme", "<tag>t</tag>",
         [](const std::string& xml)
         {
             CVornThemeParser parser;
             parser.Parse(CMemoryFile(wxS("answer.xml"), reinterpret_cast<const unsigned char*>(xml.data()),
                                      static_cast<unsigned long>(xml.size())));
             return parser.GetError().GetCode() ? parser.GetError().GetErrorMessage().ToStdString() : std::string();
         }},
        {"news feed", "rss", "<channel><item><title>t</title></item></channel>",
         [](const std::string& xml)
         {
             CRssDocument document;
             CRssParser parser(&document);
             parser.Parse(xml);
             return parser.GetError().GetCode() ? parser.GetError().GetErrorMessage().ToStdString() : std::string();
         }},
    };
    for (const EntryPoint& entry : entries)
    {
        const std::string entities = entry.read(PaddedEntities(entry.root, entry.body));
        EXPECT_NE(entities.find(ENTITY_REFUSED), std::string::npos) << entry.name << ": " << entities;
        EXPECT_NE(entities.find("Line 4, Column "), std::string::npos) << entry.name << ": " << entities;
        const std::string defaults = entry.read(AttributeDefault(entry.root, entry.body));
        EXPECT_NE(defaults.find(DEFAULT_REFUSED), std::string::npos) << entry.name << ": " << defaults;
    }
}

// The phone card's description says nothing of the error: a refused description is a missing one.
TEST_F(OutsideXmlDeclarations, ThePhoneDescriptionIsMissingWhenItDeclaresThem)
{
    const std::string body = "<shortDescription>A phone</shortDescription>";
    for (const std::string& xml : {PaddedEntities("phone", body), AttributeDefault("phone", body)})
    {
        CPhoneInfo info(wxS("phone"));
        info.SetDocument(wxString::FromUTF8(xml));
        EXPECT_EQ(info.getShortDescription(), "");
    }
    CPhoneInfo clean(wxS("phone"));
    clean.SetDocument("<phone>" + body + "</phone>");
    EXPECT_EQ(clean.getShortDescription(), "A phone");
}

// What the program's own writers put before the root (the ".utz" writer a document type line that names an
// external one, as a phone's listing does) reads as ever.
TEST_F(OutsideXmlDeclarations, TheProgramsOwnDocumentTypeLinesStillRead)
{
    // A ".thm" model and a ".utz" model whose writer puts the document type line.
    const CPhoneModels models;
    int thm = -1;
    int utz = -1;
    for (int i = 0; i < models.GetMaxModel(); ++i)
    {
        std::unique_ptr<CTheme> theme = models.NewTheme(i, ArrayTextId(), nullptr);
        CThemeFile* format = theme ? theme->GetFormatFile() : nullptr;
        if (thm < 0 && dynamic_cast<CThmFile*>(format))
            thm = i;
        if (utz < 0 && dynamic_cast<CUtzFile*>(format) && !CUtzFile::IsVersioned(*theme))
            utz = i;
    }
    ASSERT_GE(thm, 0);
    ASSERT_GE(utz, 0);
    for (int model : {thm, utz})
    {
        std::unique_ptr<CTheme> theme = models.NewTheme(model, ArrayTextId(), nullptr);
        wxMemoryOutputStream out;
        theme->GetFormatFile()->Write(out, *theme);
        std::string bytes(out.GetLength(), '\0');
        out.CopyTo(&bytes[0], bytes.size());
        if (model == utz)
        {
            CZip archive;
            wxMemoryInputStream in(bytes.data(), bytes.size());
            archive.Read(in);
            EXPECT_NE(Bytes(archive.GetFile(wxS("Theme.xml"))).find("<!DOCTYPE theme SYSTEM"), std::string::npos);
        }
        m_said.clear();
        std::unique_ptr<CTheme> again = models.NewTheme(model, ArrayTextId(), nullptr);
        wxMemoryInputStream in(bytes.data(), bytes.size());
        try
        {
            again->GetFormatFile()->Read(in, *again);
        }
        catch (CException* raised)
        {
            ADD_FAILURE() << models.GetName(model) << ": " << Message(raised);
        }
        EXPECT_EQ(m_said, "") << models.GetName(model);
    }

    const std::string listing = "<?xml version=\"1.0\"?>\n<!DOCTYPE folder-listing SYSTEM \"obex-folder-listing.dtd\">\n"
                                "<folder-listing version=\"1.0\"><folder name=\"Pictures\"/></folder-listing>";
    CXmlException error(0, 0, 0);
    EXPECT_NE(LoadXmlDocument(listing.data(), listing.size(), 1 << 20, error), nullptr);
    EXPECT_EQ(error.GetCode(), 0);
}
