#pragma once

// A ".cab" test bench on the Windows Mobile one: themes of the ".cab" phone model (124), the current style
// set made of plain pictures, and the cabinets a theme is written into.

#include "TskTestSupport.h"

#include "formats/Cab.h"
#include "formats/CabFile.h"
#include "support/ThemeMedia.h"

#include <string>
#include <vector>

class CabThemeTest : public TskTest
{
protected:
    void TearDown() override;

    // One picture of a style: its name, the picture and the tags it serves.
    struct StylePicture
    {
        wxString name;
        wxImage picture;
        std::vector<wxString> tags;
    };

    // A new theme of the ".cab" phone model, saved under the name.
    static std::unique_ptr<CTheme> NewCabTheme(const wxString& saveName = "Harbour");
    // A home-screen theme with an ".hme" format object: the wallpaper "BgImage" (or firstImageTag; 120 x
    // 160), the colour "ColorBack" (#102030), the pair "ColorTitle" (#ff0080) / "TitleText" (#fefdfc), a copy
    // "Copied" of "ColorBack", and two black colours "Dup".
    static std::unique_ptr<CTheme> NewHomeTheme(const wxString& saveName,
                                                const wxString& firstImageTag = "BgImage");
    // A home-screen theme of only the wallpaper property.
    static std::unique_ptr<CTheme> NewBareHomeTheme();
    static CCabFile& CabFormat(CTheme& theme);
    // Makes a style of the pictures (margins 4) the current style, replacing and deleting the one before.
    static void SetCurrentStyle(const std::vector<StylePicture>& pictures);
    // The index of the theme's property with the image tag.
    static int ImageProperty(const CTheme& theme, const wxString& tag);

    static std::unique_ptr<CCab> ReadCabinet(const std::string& bytes);
    // Every member of the cabinet, those of a cabinet inside it by their path in that one
    // ("Harbour.tsk/_setup.xml") in place of the inner cabinet, whose own bytes hold the time it was written.
    static ArchiveMembers AllMembers(const std::string& bytes);
    static std::vector<wxString> MemberNames(const CCab& cabinet);
    static std::string MemberBytes(const CCab& cabinet, const wxString& name);
    // The bytes of every member of that name, in cabinet order.
    static std::vector<std::string> MembersNamed(const CCab& cabinet, const wxString& name);
    static wxImage MemberPicture(const CCab& cabinet, const wxString& name);
};

// A picture with a pattern of the colour over a grey ramp, so that colouring and scaling both show.
wxImage Patterned(int width, int height, const wxColour& colour);
// The picture the bytes hold; not ok when they hold none.
wxImage Decoded(const std::string& bytes);
// Whether the pictures have the same size and pixels.
bool SamePixels(const wxImage& one, const wxImage& two);
