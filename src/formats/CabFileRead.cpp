// Reading ".cab" theme files: the pictures that the provisioning document installs become the current
// style, applied to the theme.
#include "formats/BrennImageKeys.h"
#include "formats/Cab.h"
#include "formats/CabFile.h"
#include "formats/MobileThemeFiles.h"
#include "formats/StyleImage.h"
#include "formats/TskFile.h"
#include "foundation/DataFolder.h"
#include "foundation/Exception.h"
#include "foundation/ImageFile.h"
#include "foundation/ImageOps.h"
#include "foundation/MemoryFile.h"
#include "foundation/PictureDecoding.h"
#include "foundation/XmlElement.h"
#include "foundation/XmlParser.h"
#include "host/DelayedProgress.h"
#include "theme/DocumentSettings.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"

#include <wx/filename.h>

#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace
{
using VL::XmlElement;

const wchar_t* const SETUP_NAME = L"_setup.xml";
const wxString READING_PICTURES = wxS("Reading the theme's pictures...");

// The provisioning document as a tree of its elements (text is of no interest).
class CProvisioningTreeReader : public CXmlParser
{
public:
    CProvisioningTreeReader() : CXmlParser(ARCHIVE_MODE, nullptr) { CreateParser(XmlEncoding::UTF8, false); }

    // The document's root element; a document that is not well-formed throws CXmlException.
    std::unique_ptr<XmlElement> Read(const CMemoryFile& member)
    {
        if (!Parse(member) || !m_root)
            throw new CXmlException(GetError());
        return std::move(m_root);
    }

protected:
    void StartElementHandler(const char* name, const char** attributes) override
    {
        auto element = std::make_unique<XmlElement>(name, attributes);
        if (m_open.empty())
        {
            m_root = std::move(element);
            m_open.push_back(m_root.get());
        }
        else
            m_open.push_back(m_open.back()->AddChild(std::move(element)));
    }

    void EndElementHandler(const char*) override { m_open.pop_back(); }

private:
    std::unique_ptr<XmlElement> m_root;
    std::vector<XmlElement*> m_open;
};

// The value of the attribute of that name; null when the element has none.
const wxString* Attribute(const XmlElement& element, const wxString& name)
{
    for (const XmlElement::Attribute& attribute : element.GetAttributes())
        if (attribute.first == name)
            return &attribute.second;
    return nullptr;
}

// The first element among the children named tag whose attribute equals value exactly.
const XmlElement* FindChild(const XmlElement* parent, const char* tag, const char* attribute,
                            const wxString& value)
{
    if (!parent)
        return nullptr;
    for (const auto& child : parent->GetChildren())
    {
        const wxString* held = Attribute(*child, attribute);
        if (child->GetKind() == XmlElement::ELEMENT && child->GetTag() == tag && held && *held == value)
            return child.get();
    }
    return nullptr;
}

const XmlElement* GetCharacteristic(const XmlElement* parent, const wxString& type)
{
    return FindChild(parent, CTskFile::CHARACTERISTIC_TAG, CTskFile::TYPE_ATTR_NAME, type);
}

const XmlElement* GetParm(const XmlElement* parent, const wxString& name)
{
    return FindChild(parent, CTskFile::PARM_TAG, CTskFile::NAME_ATTR_NAME, name);
}

const XmlElement* FirstChild(const XmlElement* parent)
{
    return parent && !parent->GetChildren().empty() ? parent->GetChildren().front().get() : nullptr;
}

// The members whose names equal name in any letter case, both taken by the one rule for names beyond ASCII,
// in cabinet order.
std::vector<const CMemoryFile*> FindMembers(const CCab& cabinet, const wxString& name)
{
    const wxString wanted = MobileThemeFiles::AsciiName(name);
    std::vector<const CMemoryFile*> found;
    for (const CMemoryFile* member : cabinet)
        if (MobileThemeFiles::AsciiName(member->GetName()).IsSameAs(wanted, false))
            found.push_back(member);
    return found;
}

// The member name the document installs under target: the value of the "Source" parm of the target's
// first inner characteristic ("Extract"); empty when there is none.
wxString GetSource(const XmlElement* entries, const wxString& target)
{
    const XmlElement* source = GetParm(FirstChild(GetCharacteristic(entries, target)), "Source");
    const wxString* value = source ? Attribute(*source, CTskFile::VALUE_ATTR_NAME) : nullptr;
    return value ? *value : wxString();
}

wxString GetTarget(const wxString& tag)
{
    if (tag == CCabFile::BACKGROUND_TAG)
        return "stwater_480_800.jpg";
    if (tag == CCabFile::STANDBY_TAG)
        return "stwater_800_480.jpg";
    return CCabFile::GetFileFromName(MobileThemeFiles::ToAsciiName(tag).c_str());
}

bool IsDefaultWallpaper(const wxString& source)
{
    for (const wchar_t* name : {CCabFile::OUTER_PORTRAIT_DEFAULT, CCabFile::OUTER_LANDSCAPE_DEFAULT,
                                CCabFile::INNER_PORTRAIT_DEFAULT, CCabFile::INNER_LANDSCAPE_DEFAULT})
        if (source.IsSameAs(wxString(name) + ".jpg", false))
            return true;
    return false;
}

// A picture of the program's own styles for the model, by the member name a ".cab" theme stores it under.
struct ShippedPicture
{
    wxString member;
    VK::Rect margins;
    wxImage picture;
};

// The pictures of the program's own styles for the model. The document gives the phone the image key tables'
// margins, which are not those our pictures are drawn for: a theme saved in one of our styles reopens with the
// margins it was shown with, and the colours it was saved in are read back from its pictures.
// The sets are read once, and again when one of them changes (its size or time).
std::vector<ShippedPicture> ShippedPictures()
{
    static std::vector<ShippedPicture> pictures;
    static wxString readStamps;
    wxString stamps;
    for (const wchar_t* file : CCabFile::SHIPPED_STYLE_FILES)
    {
        const wxFileName path(GetDataFolder() + file);
        const wxDateTime changed = path.FileExists() ? path.GetModificationTime() : wxDateTime();
        stamps << path.GetSize().ToString() << wxS(" ")
               << (changed.IsValid() ? changed.GetValue().ToString() : wxString()) << wxS(";");
    }
    if (stamps == readStamps && !readStamps.empty())
        return pictures;
    pictures.clear();
    for (const wchar_t* file : CCabFile::SHIPPED_STYLE_FILES)
    {
        try
        {
            const CScalableTheme style(GetDataFolder() + file);
            for (const auto& picture : style.GetImages())
                pictures.push_back(
                    {CCabFile::GetStyleMemberName(*picture), picture->GetMargins(), picture->GetImage()});
        }
        catch (CException* raised)
        {
            // a style set that does not read lends no pictures
            std::unique_ptr<CException> owned(raised);
        }
    }
    readStamps = stamps;
    return pictures;
}

// Our own style's picture that the document installs from the member source; null when it is none of ours.
const ShippedPicture* FindShipped(const wxString& source, const std::vector<ShippedPicture>& shipped)
{
    const wxString name = MobileThemeFiles::AsciiName(source);
    for (const ShippedPicture& picture : shipped)
        if (picture.member.IsSameAs(name, false))
            return &picture;
    return nullptr;
}

// The margins of the picture the document installs for the tag from the member source: those of our own
// style's picture of that name, else the image key tables'.
VK::Rect MarginsOf(const wxString& source, const wxString& tag, const std::vector<ShippedPicture>& shipped)
{
    const ShippedPicture* own = FindShipped(source, shipped);
    return own ? own->margins : BRENN_IMAGE_KEYS::GetMargins(tag);
}

// The picture decoded already from a member of the same bytes as member; null when there is none.
const CCheckedPicture* DecodedAlike(const std::map<const CMemoryFile*, CCheckedPicture>& decoded,
                                    const CMemoryFile& member)
{
    for (const auto& [other, picture] : decoded)
        if (member.GetSize() > 0 && other->GetSize() == member.GetSize() &&
            std::memcmp(other->GetData(), member.GetData(), member.GetSize()) == 0)
            return &picture;
    return nullptr;
}

// An image property and the member the document installs for it, under the name source.
struct Installed
{
    int index;
    wxString tag;
    wxString source;
    const CMemoryFile* member;
};

// The members the document installs for the theme's image properties, in flat order.
std::vector<Installed> GetInstalled(const CCab& cabinet, const XmlElement& root, const CTheme& theme)
{
    const XmlElement* fileOps = GetCharacteristic(&root, "FileOperation");
    const XmlElement* entries = GetCharacteristic(fileOps, "%InstallDir%");
    std::vector<Installed> installed;
    // How many properties before install from each name, as names are compared.
    std::map<wxString, size_t> uses;
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        if (theme.GetPropertyType(i) != CTheme::TYPE_IMAGE)
            continue;
        const wxString& tag = theme.GetImageTag(i);
        const wxString source = GetSource(entries, GetTarget(tag));
        // The built-in wallpaper stands in for one the theme does not have: it stays without.
        if (source.empty() || IsDefaultWallpaper(source))
            continue;
        const std::vector<const CMemoryFile*> named = FindMembers(cabinet, source);
        if (named.empty())
            continue;
        // A picture that serves several properties is written once for each, in property order, each time
        // in that property's colours: each property takes back its own, and the first when the file holds
        // fewer.
        const size_t use = uses[MobileThemeFiles::AsciiName(source).Lower()]++;
        installed.push_back({i, tag, source, use < named.size() ? named[use] : named.front()});
    }
    return installed;
}

// A style of the pictures installed. A picture that does not show whole keeps its member as the file holds
// it, beside what of it decodes (nothing, when it does not decode at all). Reading that takes long shows its
// progress, a step for each picture.
std::unique_ptr<CScalableTheme> BuildStyle(const std::vector<Installed>& installed,
                                           const std::vector<ShippedPicture>& shipped)
{
    std::set<const CMemoryFile*> members;
    for (const Installed& entry : installed)
        members.insert(entry.member);
    auto style = std::make_unique<CScalableTheme>();
    // the pictures were written coloured with their properties' colours
    style->SetColoured(true);
    CDelayedProgress progress(READING_PICTURES, static_cast<int>(members.size()));
    // Each member is decoded once, however many properties it serves, and members of the same bytes (a
    // picture a save wrote again for each property it serves) share one decoded picture. The style holds a
    // picture for each name the document gives a member, serving the properties installed from that member
    // under that name.
    std::map<const CMemoryFile*, CCheckedPicture> decoded;
    std::map<std::pair<wxString, const CMemoryFile*>, CScalableTheme::CStyleImage*> added;
    for (const Installed& entry : installed)
    {
        auto found = decoded.find(entry.member);
        if (found == decoded.end())
        {
            const CCheckedPicture* alike = DecodedAlike(decoded, *entry.member);
            CCheckedPicture checked =
                alike ? *alike
                      : DecodeCheckedPicture(entry.source, entry.member->GetData(), entry.member->GetSize());
            found = decoded.emplace(entry.member, std::move(checked)).first;
            progress.Step();
        }
        CScalableTheme::CStyleImage*& picture = added[{entry.source, entry.member}];
        if (!picture)
        {
            picture = &style->AddImage(entry.source, found->second.picture,
                                       MarginsOf(entry.source, entry.tag, shipped));
            if (!found->second.problem.empty())
                picture->KeepMember(*entry.member);
        }
        picture->AddTag(entry.tag);
    }
    return style;
}

// Whether the member holds a JPEG of the size, which the phone shows as it is.
bool IsJpegOfSize(const CMemoryFile& member, const wxSize& size)
{
    wxSize declared;
    return DetectImageType(member.GetData(), member.GetSize(), member.GetName()) == CImageFile::IMAGE_JPEG &&
           ReadPictureSize(member.GetData(), member.GetSize(), declared) && declared == size;
}

// A wallpaper that the file holds as a JPEG of the phone's size is the file's own picture, byte for byte, in
// place of the same pixels the style would draw of it: a save right after writes the bytes the file held. So
// is one that does not show whole, whatever it holds, which the style could draw only in part or not at all.
// Taken before the style is applied, which leaves a background of the user's own as it is, so that the style
// draws no picture for it only to be replaced.
void KeepWallpaperBytes(const std::vector<Installed>& installed, const CScalableTheme& style, CTheme& theme,
                        CThemeFile& format)
{
    for (const Installed& entry : installed)
    {
        if (entry.tag != CCabFile::BACKGROUND_TAG && entry.tag != CCabFile::STANDBY_TAG)
            continue;
        const CMemoryFile& member = *entry.member;
        const CScalableTheme::CStyleImage* picture = style.GetImage(entry.tag);
        const bool broken = picture && picture->GetKeptMember();
        if (!broken && !IsJpegOfSize(member, theme.GetImageSize(entry.index)))
            continue;
        CImageFile read;
        read.Load(member, wxDefaultSize, theme.GetImageFileLoadFlags());
        read.m_bReadFromTheme = true;
        const CImageFile* own = format.AddImageFile(read);
        const CImageFile* drawn = theme.GetImageFile(entry.index);
        theme.SetImageFile(entry.index, own, false);
        if (drawn && drawn != own)
            theme.RemoveImageFileIfNotReferenced(drawn);
    }
}

// Each property whose picture is one of our own style's, coloured as a save colours it, holds that colour
// again: the colour its scheme colour gave it.
void ReadBackColours(const std::vector<Installed>& installed, const std::vector<ShippedPicture>& shipped,
                     const CScalableTheme& style, CTheme& theme)
{
    for (const Installed& entry : installed)
    {
        const ShippedPicture* own = FindShipped(entry.source, shipped);
        const CScalableTheme::CStyleImage* read = style.GetImage(entry.tag);
        wxColour colour;
        if (own && read && ImageOps::FindOverlayColour(read->GetImage(), own->picture, colour) && colour.IsOk())
            theme.SetImageColorizationColor(entry.index, colour);
    }
}

// Makes the style the current one in place of the old, and the pictures it gives the theme the user's own.
void ApplyStyle(std::unique_ptr<CScalableTheme> style, const std::vector<Installed>& installed, CTheme& theme,
                CThemeFile& format)
{
    std::unique_ptr<CScalableTheme> old(CDocumentSettings::m_pScalableTheme);
    CDocumentSettings::m_pScalableTheme = nullptr;
    if (old)
        old->Remove(&theme);
    CDocumentSettings::m_pScalableTheme = style.release();
    KeepWallpaperBytes(installed, *CDocumentSettings::m_pScalableTheme, theme, format);
    CDocumentSettings::m_pScalableTheme->Apply(&theme);
    for (CImageFile* image : format.GetImageList())
        image->m_bFromStyle = false;
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        if (theme.GetPropertyType(i) != CTheme::TYPE_IMAGE)
            continue;
        theme.SetColorization(i, false);
        CThemeEventHandler::NotifyPropertyChanged(i, nullptr);
    }
}
} // namespace

std::vector<const CMemoryFile*> CCabFile::GetPicturesAsRead() const
{
    std::vector<const CMemoryFile*> kept;
    if (const CScalableTheme* style = CDocumentSettings::m_pScalableTheme)
        for (const auto& picture : style->GetImages())
            if (const CMemoryFile* member = picture->GetKeptMember())
                kept.push_back(member);
    return kept;
}

void CCabFile::Read(wxInputStream& stream, CTheme& theme)
{
    CCab cabinet;
    cabinet.SetSizeLimit(GetSizeLimit(theme));
    cabinet.Read(stream);
    const std::vector<const CMemoryFile*> setups = FindMembers(cabinet, SETUP_NAME);
    const CMemoryFile* setup = setups.empty() ? nullptr : setups.front();
    std::unique_ptr<XmlElement> root;
    std::vector<Installed> installed;
    std::vector<ShippedPicture> shipped;
    std::unique_ptr<CScalableTheme> style;
    if (setup)
    {
        root = CProvisioningTreeReader().Read(*setup);
        if (root->GetTag() != CTskFile::MAIN_TAG)
            throw new CArchiveException(CArchiveException::GARBLED);
        installed = GetInstalled(cabinet, *root, theme);
        if (!installed.empty())
            shipped = ShippedPictures();
        style = BuildStyle(installed, shipped);
    }

    theme.clear();
    clear();
    if (!style)
        return;
    CPreviewUpdateSuspension suspension;
    ApplyStyle(std::move(style), installed, theme, *this);
    ReadBackColours(installed, shipped, *CDocumentSettings::m_pScalableTheme, theme);
}
