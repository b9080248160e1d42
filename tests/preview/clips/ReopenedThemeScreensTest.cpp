// Themes saved and opened again look as they did before the save: every preview screen of the theme read back
// into a new theme of the model has the pixels it had.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/mstream.h>

#include "PhoneThemes.h"
#include "formats/Cab.h"
#include "formats/ScalableTheme.h"
#include "formats/StyleImage.h"
#include "resources/Resources.h"
#include "foundation/Exception.h"
#include "foundation/MemoryFile.h"
#include "foundation/PictureDecoding.h"
#include "theme/DocumentSettings.h"
#include "theme/PhoneDb.h"
#include "theme/Theme.h"
#include "theme/ThemeFile.h"

namespace
{
int ModelNamed(const char* name)
{
    for (int model = 0; Phones::models[model].name; ++model)
        if (wxString(Phones::models[model].name) == name)
            return model;
    ADD_FAILURE() << "no model " << name;
    return 0;
}

// The current style of the document, which a ".cab" theme is written from and read into; gone with the test.
class CurrentStyle
{
public:
    CurrentStyle() = default;
    CurrentStyle(const CurrentStyle&) = delete;
    CurrentStyle& operator=(const CurrentStyle&) = delete;
    ~CurrentStyle() { Drop(); }

    // Makes the style current and dresses the theme in it, as choosing it on the Style page does.
    void Wear(std::unique_ptr<CScalableTheme> style, CTheme& theme)
    {
        Drop();
        CDocumentSettings::m_pScalableTheme = style.release();
        CDocumentSettings::m_pScalableTheme->Apply(&theme);
    }

private:
    static void Drop()
    {
        delete CDocumentSettings::m_pScalableTheme;
        CDocumentSettings::m_pScalableTheme = nullptr;
    }
};

// The theme as a save writes it; empty, with the test failed, when writing throws.
std::string Saved(CTheme& theme)
{
    wxMemoryOutputStream out;
    try
    {
        theme.Write(out);
    }
    catch (CException* raised)
    {
        const std::unique_ptr<CException> owned(raised);
        ADD_FAILURE() << "saving: " << owned->GetErrorMessage();
        return std::string();
    }
    std::string bytes(static_cast<size_t>(out.GetLength()), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Reads the theme from the bytes as opening the file does; false, with the test failed, when reading throws.
bool Open(CTheme& theme, const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    try
    {
        theme.GetFormatFile()->Read(in, theme);
    }
    catch (CException* raised)
    {
        const std::unique_ptr<CException> owned(raised);
        ADD_FAILURE() << "opening: " << owned->GetErrorMessage();
        return false;
    }
    return true;
}

// The style pictures of a ".cab" theme, by member name, as written.
std::vector<std::pair<wxString, std::string>> Pictures(const std::string& theme)
{
    wxMemoryInputStream in(theme.data(), theme.size());
    CCab cabinet;
    cabinet.Read(in);
    std::vector<std::pair<wxString, std::string>> pictures;
    for (const CMemoryFile* member : cabinet)
        if (member->GetName().EndsWith(".png"))
            pictures.emplace_back(member->GetName(), std::string(reinterpret_cast<const char*>(member->GetData()),
                                                                 member->GetSize()));
    return pictures;
}

// How far two screens of one size are apart: the pixels that differ by more than a rounding in any channel,
// and the largest difference of a channel. A picture coloured before it is stretched, rather than after,
// differs on the rows and columns where its edge blends into its middle, by a few steps of a channel.
struct Difference
{
    int pixels = 0;
    int largest = 0;
};

Difference Compare(const wxImage& one, const wxImage& two)
{
    Difference difference;
    const unsigned char* a = one.GetData();
    const unsigned char* b = two.GetData();
    for (int p = 0; p < one.GetWidth() * one.GetHeight(); ++p)
    {
        int largest = 0;
        for (int c = 0; c < 3; ++c)
            largest = std::max(largest, std::abs(a[3 * p + c] - b[3 * p + c]));
        difference.pixels += largest > 3;
        difference.largest = std::max(difference.largest, largest);
    }
    return difference;
}
} // namespace

TEST(ReopenedThemeScreens, ACabThemeInAShippedStyleReopensAsItWasDrawn)
{
    UseScreenServices();
    InitImageHandlers(); // the program's, which save the JPEG wallpapers
    InitGuiImages();     // the built-in wallpapers a theme without its own is saved with
    const int brenn = ModelNamed("Morvane Brenn");
    for (const std::string& style : ShippedStyles(brenn))
        for (const Colouring colouring : {Colouring::Own, Colouring::Coloured})
        {
            SCOPED_TRACE(style + ", " + ColouringName(colouring));
            CurrentStyle current;
            const auto theme = PhoneTheme(brenn, colouring);
            theme->SetSaveName("Harbour");
            current.Wear(ShippedStyle(style), *theme);
            const std::vector<wxImage> before = ScreenPictures(*theme);
            const std::string saved = Saved(*theme);
            ASSERT_FALSE(saved.empty());

            const auto reopened = PhoneTheme(brenn, colouring);
            reopened->SetSaveName("Harbour");
            ASSERT_TRUE(Open(*reopened, saved));
            // The style read back holds the style's pictures, coloured, each with the margins it was drawn with.
            const CScalableTheme* read = CDocumentSettings::m_pScalableTheme;
            ASSERT_NE(read, nullptr);
            ASSERT_FALSE(read->GetImages().empty());
            const auto shipped = ShippedStyle(style);
            for (const auto& picture : read->GetImages())
            {
                const auto own = std::find_if(shipped->GetImages().begin(), shipped->GetImages().end(),
                                              [&](const auto& p) { return p->GetName() == picture->GetName(); });
                ASSERT_NE(own, shipped->GetImages().end()) << picture->GetName();
                EXPECT_EQ(picture->GetMargins(), (*own)->GetMargins()) << picture->GetName();
                EXPECT_EQ(picture->GetImage().GetSize(), (*own)->GetImage().GetSize()) << picture->GetName();
            }
            const std::vector<wxImage> after = ScreenPictures(*reopened);
            ASSERT_EQ(after.size(), before.size());
            bool same = true;
            for (size_t screen = 0; screen < before.size(); ++screen)
            {
                ASSERT_EQ(after[screen].GetSize(), before[screen].GetSize()) << "screen " << screen;
                const Difference difference = Compare(before[screen], after[screen]);
                const int area = before[screen].GetWidth() * before[screen].GetHeight();
                // a picture's edge shaded a little otherwise, never a frame, band or bar of its own
                EXPECT_LE(difference.pixels * 100, area) << "screen " << screen;
                EXPECT_LE(difference.largest, 32) << "screen " << screen;
                same = same && difference.pixels * 100 <= area && difference.largest <= 32;
            }
            if (!same)
            {
                const wxString name = wxString::Format("reopened_%s_%s", style, ColouringName(colouring));
                ScreensSideBySide(*theme).SaveFile(name + "_before.png", wxBITMAP_TYPE_PNG);
                ScreensSideBySide(*reopened).SaveFile(name + "_after.png", wxBITMAP_TYPE_PNG);
                ADD_FAILURE() << "the screens before and after: " << name << "_*.png";
            }

            // Saved again, the reopened theme writes the same pictures.
            const auto pictures = Pictures(saved);
            EXPECT_FALSE(pictures.empty());
            EXPECT_TRUE(Pictures(Saved(*reopened)) == pictures);
        }
}
