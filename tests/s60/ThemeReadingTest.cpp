/*
 * Feeds theme archives to ReadColors and ReadAndCreateSounds and checks what the packager then
 * holds. Use writes Summer.tdf and points the packager at it; a test then calls one of the readers
 * and looks at the result through Colour or SoundFile. Calling Use again keeps the same packager,
 * which is how the tests see what survives from one theme to the next. Failures that end a build
 * arrive as exceptions thrown by pointer, which the handlers take over and free.
 */
#include "S60TestSupport.h"

#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/Tar.h"
#include "foundation/XmlParser.h"

#include <wx/wfstream.h>

#include <memory>

namespace
{
class ThemeReading : public S60Test
{
protected:
    SisPackager packager{ToolFolder()};

    // Makes the theme Summer.tdf in the work folder and points the builder at it.
    void Use(const std::string& elements, const std::vector<Member>& members = {})
    {
        const wxString path = packager.GetWorkFolder() + "Summer.tdf";
        WriteTheme(path, elements, members);
        packager.SetThemeFile(path);
    }

    // A colour that is not set is a wxColour whose IsOk is false. An unknown name gives the same
    // value, so it is reported as a failure; otherwise a misspelt name would pass the checks for
    // an unset colour.
    wxColour Colour(const wxString& name) const
    {
        for (const SisPackager::TS60ColorElement& element : packager.GetColorElements())
            if (name == element.m_pszName)
                return element.m_colour;
        ADD_FAILURE() << "no colour element " << name;
        return wxColour();
    }

    // Index 0 is the ringing tone and 1 the message alert.
    wxString SoundFile(size_t index) const { return packager.GetSoundElements().at(index).m_strFile; }
};
} // namespace

TEST_F(ThemeReading, ColourFormsReadAsTheirLastSixHexDigits)
{
    // CCFF8000 loses its first two digits and gives FF8000. In 0x12 the digits after the x count,
    // so only blue is set, to 0x12.
    Use("<text1 Color=\"#FF8000\"/><text2 Color=\"FF8000\"/><text6 Color=\"ff8000\"/><text7 Color=\"CCFF8000\"/>"
        "<text8 Color=\"0x12\"/><text9 Color=\"zz\"/>");
    packager.ReadColors();
    for (const char* name : {"text1", "text2", "text6", "text7"})
        EXPECT_EQ(Colour(name), wxColour(255, 128, 0)) << name;
    EXPECT_EQ(Colour("text8"), wxColour(0, 0, 0x12));
    EXPECT_EQ(Colour("text9"), wxColour(0, 0, 0)) << "no digits read as 0";
}

TEST_F(ThemeReading, OnlyTheRootsOwnChildrenAreFoundByTheirExactName)
{
    Use("<text1/><group><text2 Color=\"#FFFFFF\"/></group><Text6 Color=\"#FFFFFF\"/><icon2 Color=\"#102030\"/>");
    packager.ReadColors();
    EXPECT_EQ(Colour("text1"), wxColour(0, 0, 0)) << "present without Color: black";
    // Black and unset are different results: an element without Color is black, an element that is
    // not found stays unset.
    EXPECT_TRUE(Colour("text1").IsOk());
    EXPECT_FALSE(Colour("text2").IsOk()) << "nested one level deeper";
    EXPECT_FALSE(Colour("text6").IsOk()) << "names match case-sensitively";
    EXPECT_FALSE(Colour("text7").IsOk()) << "absent";
    EXPECT_EQ(Colour("icon2"), wxColour(0x10, 0x20, 0x30));
}

TEST_F(ThemeReading, AnUnreadableThemeKeepsThePreviousColours)
{
    Use("<text1 Color=\"#010203\"/>");
    packager.ReadColors();
    // A theme file that cannot be opened leaves the colours alone, while one that opens but holds
    // broken XML clears them.
    packager.SetThemeFile(packager.GetWorkFolder() + "missing.tdf");
    packager.ReadColors();
    EXPECT_EQ(Colour("text1"), wxColour(1, 2, 3));

    // A description that is not well-formed XML has no elements: every colour becomes unset.
    const wxString broken = packager.GetWorkFolder() + "broken.tdf";
    // The text1 element is never closed, so its colour must not be taken over although its tag can
    // be read.
    WriteTheme(broken, "<text1 Color=\"#010203\">");
    packager.SetThemeFile(broken);
    packager.ReadColors();
    EXPECT_FALSE(Colour("text1").IsOk());
}

TEST_F(ThemeReading, SoundsAreCopiedUnderTheElementNameWithTheirFilteredExtension)
{
    // The second extension is a$(x)a;c. Dropping everything but letters and digits leaves a, x, a
    // and c, so the copy is called SoundMessageAlert.axac. The letter case of MP3 is kept.
    Use("<SoundRingingTone Source=\"tones/Ring.MP3\"/><SoundMessageAlert Source=\"alert.a$(x)a;c\"/>",
        {{"tones/Ring.MP3", "ring bytes"}, {"alert.a$(x)a;c", "alert bytes"}});
    packager.ReadAndCreateSounds();
    EXPECT_EQ(SoundFile(0), "SoundRingingTone.MP3");
    EXPECT_EQ(SoundFile(1), "SoundMessageAlert.axac") << "only letters and digits of an extension";
    EXPECT_EQ(ReadBytes(packager.GetWorkFolder() + "SoundRingingTone.MP3"), "ring bytes");
    EXPECT_EQ(ReadBytes(packager.GetWorkFolder() + "SoundMessageAlert.axac"), "alert bytes");
}

TEST_F(ThemeReading, ASoundNameIsDecodedFromItsArchiveForm)
{
    // The source names the member in the archive's UTF-7 form; a name without extension keeps the dot.
    Use("<SoundRingingTone Source=\"Zo+AOs-\"/>", {{"Zo\xc3\xab", "tone"}});
    packager.ReadAndCreateSounds();
    EXPECT_EQ(SoundFile(0), "SoundRingingTone.");
    EXPECT_EQ(ReadBytes(packager.GetWorkFolder() + "SoundRingingTone."), "tone");
}

TEST_F(ThemeReading, AThemeWithoutSoundsClearsThoseOfThePreviousBuild)
{
    Use("<SoundRingingTone Source=\"ring.mp3\"/>", {{"ring.mp3", "x"}});
    packager.ReadAndCreateSounds();
    // Without this check the test would also pass if the first theme had given no sound at all.
    ASSERT_FALSE(SoundFile(0).empty());
    Use("<text1/>");
    packager.ReadAndCreateSounds();
    EXPECT_TRUE(SoundFile(0).empty());
    EXPECT_TRUE(SoundFile(1).empty());
}

TEST_F(ThemeReading, ASoundTheArchiveLacksEndsTheBuildWithoutMakingItsFile)
{
    // The names differ in letter case alone, and that is enough for a sound not to be found.
    Use("<SoundRingingTone Source=\"ring.mp3\"/>", {{"RING.mp3", "x"}});
    try
    {
        packager.ReadAndCreateSounds();
        FAIL() << "no exception";
    }
    catch (CException* raised)
    {
        std::unique_ptr<CException> owned(raised);
        auto* archive = dynamic_cast<CArchiveException*>(raised);
        ASSERT_NE(archive, nullptr);
        EXPECT_EQ(archive->GetCode(), CArchiveException::FILE_NOT_FOUND);
        EXPECT_EQ(raised->GetErrorMessage(), "File not found in archive");
    }
    // The member has to be looked up before the output file is opened, or an empty sound file
    // would be left behind.
    EXPECT_FALSE(Exists(packager.GetWorkFolder() + "SoundRingingTone.mp3"));
}

TEST_F(ThemeReading, TheDescriptionIsFoundInAnyLetterCase)
{
    const wxString path = packager.GetWorkFolder() + "upper.tdf";
    CTar tar;
    const std::string xml = "<Theme><text1 Color=\"#0A0B0C\"/></Theme>";
    // The archive is put together by hand so that its description can carry an upper-case name.
    tar.push_back(new CMemoryFile(wxS("THEME.XML"), reinterpret_cast<const unsigned char*>(xml.data()),
                                  static_cast<unsigned long>(xml.size())));
    wxFFileOutputStream out(path);
    tar.Write(out, wxS("Morvane Pellor"));
    // The stream is closed before the packager opens the file, so that all of it has been written.
    out.Close();
    packager.SetThemeFile(path);
    packager.ReadColors();
    EXPECT_EQ(Colour("text1"), wxColour(10, 11, 12));
}

TEST_F(ThemeReading, ADescriptionNestedTooDeeplyOrTooLargeEndsTheBuildWithAnXmlError)
{
    // A million levels: the toolkit's tree of it would overflow the stack when freed.
    std::string deep;
    // The levels are never closed. The depth limit has to be met before the missing end tags
    // matter, since XML that is merely broken raises no exception.
    for (int i = 0; i < 1000000; ++i)
        deep += "<g>";
    const struct
    {
        const char* what;
        std::string elements;
        int code;
    } cases[] = {
        {"nested a million deep", deep, CXmlException::NESTED_TOO_DEEPLY},
        {"larger than 4 MB", "<text1 Color=\"#010203\"/><!--" + std::string(4 << 20, 'x') + "-->",
         CXmlException::TOO_LARGE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Use(c.elements);
        try
        {
            packager.ReadColors();
            ADD_FAILURE() << "no exception";
        }
        catch (CException* raised)
        {
            std::unique_ptr<CException> owned(raised);
            auto* xml = dynamic_cast<CXmlException*>(raised);
            ASSERT_NE(xml, nullptr);
            EXPECT_EQ(xml->GetCode(), c.code);
        }
    }
    // As deep as the limit allows, the root counted.
    std::string open, close;
    // The loop makes MAX_DEPTH - 1 levels, and the root is the one that completes the limit. The
    // packager has met two exceptions by now and must still read a theme.
    for (int i = 1; i < CXmlParser::MAX_DEPTH; ++i)
    {
        open += "<g>";
        close += "</g>";
    }
    Use("<text1 Color=\"#010203\"/>" + open + close);
    packager.ReadColors();
    EXPECT_EQ(Colour("text1"), wxColour(1, 2, 3));
}
