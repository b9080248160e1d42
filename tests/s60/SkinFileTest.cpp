/*
 * Creates themepackage.skn from themes and compares it with the template in the tool folder, byte
 * by byte at fixed offsets. Skin runs the whole path: write the theme, read its colours and
 * sounds, create the file and copy its bytes into a string. Template offsets are turned into
 * output offsets by Out, because the theme's name has a variable length and moves all that follows
 * it. The last tests call CreateThemePackageSKN directly, for odd names and for templates it must
 * refuse.
 */
#include "S60TestSupport.h"

#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "support/TempDir.h"

#include <memory>

namespace
{
class SkinFile : public S60Test
{
protected:
    SisPackager packager{ToolFolder()};
    const std::string skinTemplate = ReadBytes(ToolFolder() + "themepackage.skn");

    std::string Skin(const wxString& themeName, const std::string& elements = "",
                     const std::vector<Member>& members = {})
    {
        const wxString path = packager.GetWorkFolder() + themeName;
        WriteTheme(path, elements, members);
        packager.SetThemeFile(path);
        // Colours and sounds are read before the file is created, because creation writes what the
        // packager holds at that moment.
        packager.ReadColors();
        packager.ReadAndCreateSounds();
        const std::unique_ptr<CMemoryFile> file = packager.CreateThemePackageSKN();
        EXPECT_EQ(file->GetName(), "themepackage.skn");
        EXPECT_TRUE(file->GetFolder().empty());
        // The bytes are copied because the memory file is destroyed when the helper returns.
        return std::string(reinterpret_cast<const char*>(file->GetData()), file->GetSize());
    }
};

// The output offset of a template offset before the sound records, for a name of n characters.
size_t Out(size_t templateOffset, size_t n)
{
    // The template's name takes 12 bytes, two for each of six characters, and the new name takes 2
    // * n. With n = 6 nothing moves; with n = 1 everything after the name moves 10 bytes towards
    // the start.
    return templateOffset - 12 + 2 * n;
}
} // namespace

TEST_F(SkinFile, ANamedThemeWithoutSoundsKeepsTheTemplateBodyUnderANewHeader)
{
    ASSERT_EQ(skinTemplate.size(), 20454u);
    const std::string skin = Skin("Summer.tdf", "<text1 Color=\"#102030\"/><text2 Color=\"#405060\"/>");
    ASSERT_EQ(skin.size(), 20454u);
    EXPECT_EQ(Word32(skin, 0), 20454u);
    EXPECT_EQ(Word32(skin, 4), 0x00010000u);
    EXPECT_EQ(Word16(skin, 48), 2);
    EXPECT_EQ(Word32(skin, 58), 0x00020052u);
    EXPECT_EQ(static_cast<unsigned char>(skin[74]), 0xF5);
    EXPECT_EQ(skin[75], 25);
    // The name's length in characters, followed by the name with two bytes per character, high
    // byte first. It ends at 86 + 12 = 98, where the template body begins.
    EXPECT_EQ(skin[85], 6);
    EXPECT_EQ(skin.substr(86, 12), std::string("\0S\0u\0m\0m\0e\0r", 12));

    // The identifier: the same two words twice, and as sixteen lower-case digits.
    EXPECT_EQ(Word32(skin, 8), Word32(skin, 50));
    EXPECT_EQ(Word32(skin, 12), Word32(skin, 54));
    EXPECT_EQ(packager.GetSkinId(), wxString::Format("%08x%08x", Word32(skin, 8), Word32(skin, 12)));

    // The body: the template from byte 98 on, with the colours patched and byte 18250 cleared.
    std::string body = skinTemplate.substr(98);
    // Every known colour is set to black first and the two colours of the theme are put in
    // afterwards; the other order would wipe them out. Offsets count from the start of the
    // template, hence the - 98.
    for (const SisPackager::TS60ColorElement& element : packager.GetColorElements())
        body.replace(element.m_nOffset - 98, 3, std::string(3, '\0'));
    body.replace(17094 - 98, 3, "\x10\x20\x30");
    body.replace(17100 - 98, 3, "\x40\x50\x60");
    body[18250 - 98] = 0;
    EXPECT_TRUE(skin.substr(98) == body) << "colours the theme lacks are written as black";
}

TEST_F(SkinFile, SoundRecordsAreInsertedAndCounted)
{
    const std::string skin =
        Skin("Summer.tdf", "<SoundRingingTone Source=\"ring.mp3\"/>", {{"ring.mp3", "tone"}});
    const size_t n = 6;
    // A record has 17 bytes before the file name, two per character and two after it.
    // SoundRingingTone.mp3 has 20 characters, so 17 + 40 + 2 = 59.
    ASSERT_EQ(skin.size(), 20454u + 59);
    EXPECT_EQ(Word32(skin, 0), 20454u + 59);
    const std::string record = skin.substr(Out(18166, n), 59);
    // The record opens with its own length, 0x3B = 59, and the last of these bytes is the number
    // of characters, 0x14 = 20.
    EXPECT_EQ(record.substr(0, 17), std::string("\x3B\x00\x00\x00\x0C\x00\x01\x00\x9E\x86\x1F\x10\x00\x10\x00\x00\x14", 17));
    EXPECT_EQ(record.substr(17, 4), std::string("\0S\0o", 4));
    EXPECT_EQ(record.substr(57), std::string("\x00\xF5", 2));
    // Two fields ahead of the records must follow the insertion: the word at 194 grows by the
    // bytes added and the byte at 203 by the number of records.
    EXPECT_EQ(Word16(skin, Out(194, n)), Word16(skinTemplate, 194) + 59);
    EXPECT_EQ(skin[Out(203, n)], skinTemplate[203] + 1);
    EXPECT_TRUE(skin.substr(Out(18166, n) + 59) == skinTemplate.substr(18166).replace(18250 - 18166, 1, 1, '\0'))
        << "the rest of the template follows the records";
}

TEST_F(SkinFile, AMessageAlertAloneTakesTheRingingTonesPlace)
{
    const std::string skin = Skin("Summer.tdf", "<SoundMessageAlert Source=\"a.amr\"/>", {{"a.amr", "x"}});
    // The record is looked for at the place where the ringing tone's stands when there is one.
    const std::string record = skin.substr(Out(18166, 6));
    // SoundMessageAlert.amr has 21 characters, so the record is 2 * 21 + 19 = 61 bytes long.
    EXPECT_EQ(Word32(record, 0), 2u * 21 + 19);
    EXPECT_EQ(Word32(record, 12), 0x00001001u);
}

TEST_F(SkinFile, LongAndWideNamesAreCutToTheirByteForm)
{
    // Only the name counts: the file need not exist (nor could, with such a name).
    packager.SetThemeFile(packager.GetWorkFolder() + wxString(L"\u0141") + wxString('a', 256) + ".tdf");
    const std::unique_ptr<CMemoryFile> file = packager.CreateThemePackageSKN();
    const std::string skin(reinterpret_cast<const char*>(file->GetData()), file->GetSize());
    // 257 characters: stored as the first one, low 8 bits only.
    EXPECT_EQ(skin[85], 1);
    EXPECT_EQ(skin.substr(86, 2), std::string("\0\x41", 2));
    // 20442 is the template without its 12 name bytes; the single character left adds two.
    EXPECT_EQ(skin.size(), 20442u + 2);
}

TEST_F(SkinFile, EveryBuildHasItsOwnIdentifier)
{
    Skin("Summer.tdf");
    const wxString first = packager.GetSkinId();
    // The same packager and the same theme again, so a difference can come only from the
    // identifier being made anew.
    Skin("Summer.tdf");
    EXPECT_NE(packager.GetSkinId(), first);
    EXPECT_EQ(first.length(), 16u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), wxString::npos);
}

TEST_F(SkinFile, ATemplateMissingOrTooShortIsRefused)
{
    TempDir tools;
    SisPackager shortTools(wxString::FromUTF8(tools.Path()));
    const wxString theme = shortTools.GetWorkFolder() + "Summer.tdf";
    WriteTheme(theme, "");
    shortTools.SetThemeFile(theme);
    // The empty entry must come first: nothing is written for it, so the folder still lacks a
    // template. The second is one byte short of the full 20454, the third far too short even for
    // the header.
    for (const std::string& content : {std::string(), skinTemplate.substr(0, 20453), std::string(50, 'x')})
    {
        if (!content.empty())
            WriteFileBytes(tools / "themepackage.skn", content);
        try
        {
            shortTools.CreateThemePackageSKN();
            ADD_FAILURE() << "a template of " << content.size() << " bytes was taken";
        }
        catch (CException* raised)
        {
            // The exception arrives as a pointer, and the unique_ptr frees it at the end of the
            // handler.
            std::unique_ptr<CException> owned(raised);
            if (content.empty())
                EXPECT_NE(dynamic_cast<CToolFileException*>(raised), nullptr)
                    << "missing: named with the cause";
            else
                EXPECT_NE(dynamic_cast<CStreamException*>(raised), nullptr);
        }
    }
}
