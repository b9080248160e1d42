/*
 * Sets up themes and styles for tests of cabinet-based formats, and takes the written cabinets
 * apart again. The style in use is held in CDocumentSettings::m_pScalableTheme, a global that
 * SetCurrentStyle replaces and TearDown clears, both deleting the old one. On the reading side the
 * bytes become a CCab, from which the lookups copy names, bytes or decoded pictures. A failed
 * lookup records a test failure and returns a placeholder instead of stopping the test.
 */
#include "CabThemeTestSupport.h"

#include "ThmTestSupport.h"
#include "support/ArchiveTestSupport.h"
#include "support/HomeTheme.h"

#include "formats/StyleImage.h"
#include "foundation/MemoryFile.h"
#include "theme/DocumentSettings.h"
#include "theme/PhoneDb.h"
#include "theme/PhoneModels.h"
#include "theme/Theme.h"

#include <wx/mstream.h>

#include <cstring>

namespace
{
const int CAB_MODEL = 124;
} // namespace

void CabThemeTest::TearDown()
{
    // The style is global and would outlast the test, so it is deleted and the pointer cleared;
    // otherwise the next test would start with it, or with a dangling pointer.
    delete CDocumentSettings::m_pScalableTheme;
    CDocumentSettings::m_pScalableTheme = nullptr;
    TskTest::TearDown();
}

std::unique_ptr<CTheme> CabThemeTest::NewCabTheme(const wxString& saveName)
{
    const CPhoneModels models;
    auto theme = models.NewTheme(CAB_MODEL, ArrayTextId(), nullptr);
    theme->SetSaveName(saveName);
    return theme;
}

std::unique_ptr<CTheme> CabThemeTest::NewHomeTheme(const wxString& saveName, const wxString& firstImageTag)
{
    return ::NewHomeTheme(saveName, firstImageTag);
}

std::unique_ptr<CTheme> CabThemeTest::NewBareHomeTheme()
{
    return ::NewBareHomeTheme();
}

CCabFile& CabThemeTest::CabFormat(CTheme& theme)
{
    // The cast to a reference throws std::bad_cast when the theme's format object is not a
    // CCabFile, so a wrong theme shows at once.
    return dynamic_cast<CCabFile&>(*theme.GetFormatFile());
}

void CabThemeTest::SetCurrentStyle(const std::vector<StylePicture>& pictures)
{
    auto style = std::make_unique<CScalableTheme>();
    for (const StylePicture& picture : pictures)
    {
        style->AddImage(picture.name, picture.picture, VK::Rect{4, 4, 4, 4});
        for (const wxString& tag : picture.tags)
            style->AddElement(picture.name, tag);
    }
    // The new style is complete before the old one is deleted. After release() the global owns it,
    // until the next call or TearDown.
    delete CDocumentSettings::m_pScalableTheme;
    CDocumentSettings::m_pScalableTheme = style.release();
}

int CabThemeTest::ImageProperty(const CTheme& theme, const wxString& tag)
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
        if (theme.GetPropertyType(i) == CTheme::TYPE_IMAGE && theme.GetImageTag(i) == tag)
            return i;
    // The failure does not stop the test, so the caller goes on with -1, which is not a valid
    // index.
    ADD_FAILURE() << "no image property " << tag;
    return -1;
}

std::unique_ptr<CCab> CabThemeTest::ReadCabinet(const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    auto cabinet = std::make_unique<CCab>();
    cabinet->Read(in);
    return cabinet;
}

ArchiveMembers CabThemeTest::AllMembers(const std::string& bytes)
{
    ArchiveMembers members;
    for (const auto& [name, member] : MembersOf(*ReadCabinet(bytes)))
    {
        // A member starting with the cabinet signature is opened and its members are listed in its
        // place, to any depth. A member shorter than four bytes compares unequal and is kept as it
        // is.
        if (member.compare(0, 4, "MSCF") != 0)
            members.emplace_back(name, member);
        else
            for (const auto& [innerName, innerMember] : AllMembers(member))
                members.emplace_back(name + "/" + innerName, innerMember);
    }
    return members;
}

std::vector<wxString> CabThemeTest::MemberNames(const CCab& cabinet)
{
    std::vector<wxString> names;
    for (const CMemoryFile* member : cabinet)
        names.push_back(member->GetName());
    return names;
}

std::string CabThemeTest::MemberBytes(const CCab& cabinet, const wxString& name)
{
    // The first member of the name wins. A cabinet may hold several of the same name, and
    // MembersNamed returns them all.
    for (const CMemoryFile* member : cabinet)
        if (member->GetName() == name)
            return std::string(reinterpret_cast<const char*>(member->GetData()), member->GetSize());
    ADD_FAILURE() << "no member " << name;
    return std::string();
}

std::vector<std::string> CabThemeTest::MembersNamed(const CCab& cabinet, const wxString& name)
{
    std::vector<std::string> named;
    for (const CMemoryFile* member : cabinet)
        if (member->GetName() == name)
            named.push_back(Bytes(*member));
    return named;
}

wxImage CabThemeTest::MemberPicture(const CCab& cabinet, const wxString& name)
{
    return Decoded(MemberBytes(cabinet, name));
}

wxImage Decoded(const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return wxImage(in, wxBITMAP_TYPE_ANY);
}

wxImage Patterned(int width, int height, const wxColour& colour)
{
    wxImage picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // The ramp runs from 0 at the left edge to 255 at the right: for a width of 120, x =
            // 119 gives 119 * 255 / 119 = 255. The lower bound of 1 avoids a division by zero for
            // a picture one pixel wide.
            const unsigned char grey = static_cast<unsigned char>((x * 255) / std::max(1, width - 1));
            // Squares of 4 x 4 pixels alternate: the one at (0, 0) shows the ramp, the one at (4,
            // 0) the colour.
            if ((x / 4 + y / 4) % 2)
                picture.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
            else
                picture.SetRGB(x, y, grey, grey, grey);
        }
    return picture;
}

bool SamePixels(const wxImage& one, const wxImage& two)
{
    // The order matters: memcmp may run only once both pictures are valid and of one size. It
    // compares three bytes per pixel, so an alpha channel does not count.
    return one.IsOk() && two.IsOk() && one.GetSize() == two.GetSize() &&
           std::memcmp(one.GetData(), two.GetData(), size_t(one.GetWidth()) * one.GetHeight() * 3) == 0;
}
