// The description writer's rules beyond the golden files: the version, which properties write elements,
// colour forms, long file names and where kept elements go.
#include "ThmTestSupport.h"

#include "formats/ThmWriter.h"
#include "foundation/Tar.h"
#include "foundation/Utf.h"
#include "foundation/XmlElement.h"

#include <wx/colour.h>
#include <wx/mstream.h>

namespace
{
std::string XmlOf(const CTheme& theme)
{
    CThmWriter writer;
    writer.Create(theme);
    return writer.GetText();
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}
} // namespace

class ThmWriterTest : public ThmTest
{
};

// An overridden version replaces the model's own, but a model that has no version gets no
// attribute from it either.
TEST_F(ThmWriterTest, RootCarriesTheOverriddenVersionOnlyForModelsWithOne)
{
    auto g410 = NewTheme("Morvane G410");
    // The quote and brackets would close the attribute and open an element x if they were copied
    // as they are; escaped, they stay inside the version's value.
    g410->OverrideVersion("4.6\"><x a=\"");
    EXPECT_TRUE(Contains(XmlOf(*g410), "\r\n<Morvane_theme version=\"4.6&quot;&gt;&lt;x a=&quot;\">\r\n"));
    // Null takes the override away, and the model's own 4.5 comes back.
    g410->OverrideVersion(nullptr);
    EXPECT_TRUE(Contains(XmlOf(*g410), "\r\n<Morvane_theme version=\"4.5\">\r\n"));

    auto a100 = NewTheme("Morvane A100");
    a100->OverrideVersion("4.6");
    EXPECT_TRUE(Contains(XmlOf(*a100), "\r\n<Morvane_theme>\r\n"));
}

TEST_F(ThmWriterTest, DisabledPropertiesWriteNothingExceptAuthors)
{
    auto theme = NewTheme("Morvane A100");
    const int author = FindProperty(*theme, CTheme::TYPE_AUTHOR, "Author_lastname");
    const int cursor = FindProperty(*theme, CTheme::TYPE_COLOR, "Cursor");
    const int background = FindProperty(*theme, CTheme::TYPE_IMAGE, "Background_image");
    theme->SetAuthorValue(author, "Lee");
    SetImage(*theme, background, "bg.png", PngBytes(2, 2));
    for (int i : {author, cursor, background})
        theme->SetPropertyEnabled(false, i);
    const std::string xml = XmlOf(*theme);
    EXPECT_TRUE(Contains(xml, "  <Author_lastname value=\"Lee\"/>\r\n"));
    EXPECT_FALSE(Contains(xml, "<Cursor "));
    EXPECT_FALSE(Contains(xml, "<Background_image "));
    // This author is still enabled but has no value, so an empty author is left out for that
    // reason alone.
    EXPECT_FALSE(Contains(xml, "<Author_firstname"));
}

// Each channel is a percentage from 0 to 100 and is not stretched to 255: 100 is written as
// hexadecimal 64, so (100, 100, 0) gives 0x646400.
TEST_F(ThmWriterTest, IlluminationAtFullIntensityIsWrittenAsPercentages)
{
    auto theme = NewTheme("Morvane G445");
    theme->SetIlluminationColor(FindProperty(*theme, CTheme::TYPE_ILLUMINATION_COLOR, "Illumination"),
                                wxColour(100, 100, 0));
    EXPECT_TRUE(Contains(XmlOf(*theme), "  <Illumination Color=\"0x646400\"/>\r\n"));
}

TEST_F(ThmWriterTest, IdleImageBeforeAStillActiveWallpaperKeepsItsOwnElement)
{
    // In the ".tdf" model the wallpaper comes first; written with only the idle picture, the idle element is
    // the property's own.
    auto theme = NewTheme("Morvane Sobrint");
    SetImage(*theme, FindProperty(*theme, CTheme::TYPE_IMAGE, "qsn_bg_screen_idle"), "idle.png",
             PngBytes(2, 2));
    EXPECT_TRUE(Contains(XmlOf(*theme), "  <qsn_bg_screen_idle Source=\"idle.png\"/>\r\n"));
}

TEST_F(ThmWriterTest, LongFileNameIsShortenedLikeItsMemberName)
{
    auto theme = NewTheme("Morvane A100");
    // Forty accented letters of 16 bits make 640 bits, about 107 base64 digits at six bits each,
    // so the encoded name passes the limit of 99 before its underscore is reached.
    const wxString name = wxString(wxUniChar(0xE9), 40) + "_" + wxString('n', 60) + ".png";
    SetImage(*theme, FindProperty(*theme, CTheme::TYPE_IMAGE, "Background_image"), name, PngBytes(2, 2));
    const std::string source = CUtf::EncodeUtf7(name, 99);
    ASSERT_LE(source.size(), 99u);
    // Makes sure the limit really cut something; otherwise the checks below would pass without any
    // shortening.
    ASSERT_LT(source.size(), CUtf::EncodeUtf7(name).size());
    EXPECT_TRUE(Contains(XmlOf(*theme), "  <Background_image Source=\"" + source + "\"/>\r\n"));

    // The member is stored under the very name the description gives.
    const std::string bytes = WriteTheme(*theme);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    CTar archive;
    archive.Read(in);
    wxString shortened;
    // Member names are compared in decoded form, so the shortened source is turned back from UTF-7
    // first.
    CUtf::Utf7ToString(shortened, source.c_str());
    // One member is the description and the other the single picture, which comes last.
    ASSERT_EQ(archive.size(), 2u);
    EXPECT_EQ(archive.back()->GetName(), shortened);
}
