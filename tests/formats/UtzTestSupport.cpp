/*
 * Builds small ".utz" themes in memory and moves them between theme objects and bytes. SmallTheme
 * lays out the properties, FilledSmallTheme puts values and files on them, and WriteTheme,
 * ReadTheme and the zip helpers turn themes and archives into strings and back. Pictures and
 * sounds are first imported into the CUtzFile that the theme itself holds, then set on a property
 * by index. Those indexes are the SmallThemeProperty values, so the enum and the order of the Add
 * calls must change together.
 */
#include "formats/UtzTestSupport.h"

#include "formats/MbmParser.h"
#include "foundation/Zip.h"
#include "theme/PropertyValues.h"

#include <wx/image.h>
#include <wx/mstream.h>

namespace utz_test
{
using P = CTheme::CProperty;

void CUtzServices::ExtractMbm(CMbmTheme& theme, int property)
{
    CMbmParser(&theme).ExtractMbm(property);
}

wxString CUtzServices::UpdateMbm(CMbmTheme& theme, int property, bool showMessages)
{
    return CMbmParser(&theme).UpdateMBM(property, showMessages);
}

void UtzTest::SetUp()
{
    auto services = std::make_unique<CUtzServices>();
    // The raw pointer is taken before the move, which leaves services null; tests change the
    // settings through it.
    m_services = services.get();
    SetThemeServices(std::move(services));
    // The handler reads m_answer each time a message is shown, so a test can still change the
    // answer after SetUp has run.
    m_host.AnswerMessagesWith(
        [this](const CScriptedHost::ShownMessage& shown)
        {
            m_messages.push_back(shown);
            return static_cast<EMessageAnswer>(m_answer);
        });
    m_host.m_documentName = "MyTheme";
}

void UtzTest::TearDown()
{
    // Null takes the place of the services from SetUp, so m_services must not be used from here
    // on.
    SetThemeServices(nullptr);
}

namespace
{
// Appends a default-made value of type T and returns it, so that the caller can fill in its tags
// afterwards.
template <class T> T& Add(CTheme::Setup& setup, CTheme::types kind)
{
    auto value = std::make_unique<T>();
    // The reference has to be taken before the pointer is moved into the property list.
    T& added = *value;
    // The size is read before the entry is added, so the name carries the property's own index:
    // the first one is "Property 0".
    setup.m_properties.emplace_back(kind, wxString::Format("Property %zu", setup.m_properties.size()),
                                    std::move(value), 0);
    return added;
}

template <class T> T& AddSkinPart(CTheme::Setup& setup, CTheme::types kind, const char* skin, const char* tag)
{
    T& value = Add<T>(setup, kind);
    value.m_skinID = skin;
    value.m_tag = tag;
    return value;
}

// A copy sits in skin "Menu" and names its original by tag in skin "ListBox": tag "BackCopy" with
// original "Back" stands for ListBox/Back.
template <class T>
void AddCopy(CTheme::Setup& setup, CTheme::types kind, const char* tag, const char* originalTag)
{
    T& copy = AddSkinPart<T>(setup, kind, "Menu", tag);
    copy.m_originalTag = originalTag;
    copy.m_originalSkinID = "ListBox";
}

void SetPatch(CTheme& theme, int index, PatchDrawmode mode, int left, int right, int top, int bottom)
{
    theme.SetDrawMode(index, mode);
    theme.SetLeftMargin(index, left);
    theme.SetRightMargin(index, right);
    theme.SetTopMargin(index, top);
    theme.SetBottomMargin(index, bottom);
}

// Outline comes before shadow in the parameters; all three colours are set whatever the style, and
// the writer picks those that the style needs.
void SetSkinText(CTheme& theme, int index, int style, const wxColour& text, const wxColour& outline,
                 const wxColour& shadow)
{
    theme.SetTextStyle(index, style);
    theme.SetTextColor(index, text);
    theme.SetOutlineColor(index, outline);
    theme.SetShadowColor(index, shadow);
}
} // namespace

// A null version is what marks the unversioned model. Since familyCount counts from the end,
// SMALL_THEME_SIZE puts every property, the authors included, in the family part.
std::unique_ptr<CTheme> SmallTheme(bool versioned, int familyCount)
{
    CTheme::Setup setup;
    setup.m_name = versioned ? "Morvane Quirren" : "Morvane Marrok";
    setup.m_extension = "utz";
    setup.m_screenSize = versioned ? wxSize(240, 320) : wxSize(208, 320);
    setup.m_pszThemeVer = versioned ? "3.0" : nullptr;
    setup.m_pThemeFile = std::make_unique<CUtzFile>();
    setup.m_nFamilyCount = familyCount;

    Add<P::CAuthor>(setup, CTheme::TYPE_AUTHOR).m_tag = "author";
    Add<P::CAuthor>(setup, CTheme::TYPE_AUTHOR).m_tag = "email";
    Add<P::CUtzPreview>(setup, CTheme::TYPE_UTZ_PREVIEW);
    Add<P::CScreenSaver>(setup, CTheme::TYPE_SCREEN_SAVER);
    Add<P::CShortcut>(setup, CTheme::TYPE_SHORTCUT).m_fileName = "ShortCutUnselectedBall.png";
    Add<P::CSystemColor>(setup, CTheme::TYPE_SYSTEM_COLOR).m_tag = "Idle_text";
    Add<P::CSystemColor>(setup, CTheme::TYPE_SYSTEM_COLOR).m_tag = "Menu_text";
    Add<P::CColorScheme>(setup, CTheme::TYPE_COLOR_SCHEME).m_tag = "darkColor";
    Add<P::CColorScheme>(setup, CTheme::TYPE_COLOR_SCHEME).m_tag = "lightColor";
    Add<P::CWallpaper>(setup, CTheme::TYPE_WALLPAPER).m_tag = "Standby";
    Add<P::CWallpaper>(setup, CTheme::TYPE_WALLPAPER).m_tag = "Menu";
    Add<P::CSound>(setup, CTheme::TYPE_SOUND).m_tag = "Ringtone";
    Add<P::CSound>(setup, CTheme::TYPE_SOUND).m_tag = "Alarm";
    AddSkinPart<P::CSkinText>(setup, CTheme::TYPE_SKIN_TEXT, "ListBox", "Item");
    AddSkinPart<P::CPatch>(setup, CTheme::TYPE_PATCH, "ListBox", "Back");
    AddSkinPart<P::CSkinText>(setup, CTheme::TYPE_SKIN_TEXT, "Menu", "Title");
    AddCopy<P::CPatchCopy>(setup, CTheme::TYPE_PATCH_COPY, "BackCopy", "Back");
    AddCopy<P::CSkinTextCopy>(setup, CTheme::TYPE_SKIN_TEXT_COPY, "TitleCopy", "Item");
    AddSkinPart<P::CPatch>(setup, CTheme::TYPE_TRANSPARENT_PATCH, "Menu", "Clear");
    AddSkinPart<P::CPatch>(setup, CTheme::TYPE_PATCH, "ListBox", "Sel");
    auto theme = std::make_unique<CTheme>(std::move(setup));
    // The property can only be disabled on the finished theme. This keeps "Menu_text" out of the
    // descriptions while "Idle_text" is written.
    theme->SetPropertyEnabled(false, MENU_COLOR);
    return theme;
}

// EMAIL, MENU_WALLPAPER and ALARM_SOUND stay unset on purpose: the golden descriptions expect "Not
// defined" for the first and no element for the other two. The numbers differ from each other so
// that swapped colours or margins show up in the text.
std::unique_ptr<CTheme> FilledSmallTheme(bool versioned)
{
    std::unique_ptr<CTheme> theme = SmallTheme(versioned);
    CTheme& t = *theme;
    t.SetAuthorValue(AUTHOR, "Ann & Bob");
    SetPng(t, PREVIEW, "preview.png", 10);
    t.SetPreviewText(PREVIEW, "Hello <world>");
    SetPng(t, SCREEN_SAVER, "saver.png", 20);
    SetPng(t, SHORTCUT, "ball.png", 30);
    t.SetColorA(IDLE_COLOR, wxColour(0x10, 0x20, 0x30));
    t.SetColorB(IDLE_COLOR, wxColour(0xa0, 0xb0, 0xc0));
    t.SetColorA(DARK_SCHEME, wxColour(0, 0, 0));
    t.SetColorB(DARK_SCHEME, wxColour(255, 255, 255));
    t.SetColorA(LIGHT_SCHEME, wxColour(0xee, 0xee, 0xee));
    t.SetColorB(LIGHT_SCHEME, wxColour(0x11, 0x11, 0x11));
    SetPng(t, STANDBY_WALLPAPER, "wall.png", 40);
    SetSound(t, RING_SOUND, "ring.mp3");
    // Style 1 is written as "Shadow", so the outline 7, 8, 9 must not turn up in the description;
    // style 3 below writes both colours.
    SetSkinText(t, LIST_ITEM_TEXT, 1, wxColour(1, 2, 3), wxColour(7, 8, 9), wxColour(4, 5, 6));
    SetPng(t, LIST_BACK_PATCH, "back.png", 50);
    SetPatch(t, LIST_BACK_PATCH, PATCH_DRAW_STRETCH, 1, 2, 3, 4);
    SetSkinText(t, MENU_TITLE_TEXT, 3, wxColour(0xaa, 0, 0), wxColour(0, 0xbb, 0), wxColour(0, 0, 0xcc));
    SetPng(t, MENU_CLEAR, "clear.png", 60);
    SetPng(t, LIST_SEL_PATCH, "sel.png", 70);
    SetPatch(t, LIST_SEL_PATCH, PATCH_DRAW_TILE, 5, 6, 7, 8);
    return theme;
}

// The cast is unchecked: the theme must hold a CUtzFile, as those from SmallTheme do.
CUtzFile& Format(CTheme& theme)
{
    return *static_cast<CUtzFile*>(theme.GetFormatFile());
}

// Another grey gives other pixels and so other file bytes, which keeps the pictures of one theme
// distinct.
CMemoryFile Png(const wxString& name, unsigned char grey)
{
    // Handlers are registered for the whole process, so only the first call adds one; wxImage then
    // owns it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image(4, 4);
    image.SetRGB(wxRect(0, 0, 4, 4), grey, grey, grey);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::vector<unsigned char> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return CMemoryFile(name, bytes.data(), bytes.size());
}

// The import comes first because the property is given the image that the theme's format object
// returns, not the local PNG.
const CImageFile* SetPng(CTheme& theme, int index, const wxString& name, unsigned char grey)
{
    const CImageFile* image = Format(theme).ImportImageFile(Png(name, grey), wxDefaultSize, 0);
    theme.SetImageFile(index, image, false);
    return image;
}

const CMemoryFile* SetSound(CTheme& theme, int index, const wxString& name, const std::string& bytes)
{
    CMemoryFile* sound = Format(theme).ImportSoundFile(
        new CMemoryFile(name, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    // The property gets the pointer that the import returned, not the one passed in.
    theme.SetSoundFile(index, sound);
    return sound;
}

std::string WriteTheme(CTheme& theme)
{
    wxMemoryOutputStream out;
    Format(theme).Write(out, theme);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The stream reads straight from bytes without copying them, which is fine as it ends with this
// call. Nothing is caught here, so whatever Read throws reaches the test.
void ReadTheme(CTheme& theme, const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    Format(theme).Read(in, theme);
}

std::unique_ptr<CZip> ReadZip(const std::string& bytes)
{
    auto archive = std::make_unique<CZip>();
    wxMemoryInputStream in(bytes.data(), bytes.size());
    archive->Read(in);
    return archive;
}

// Members keep the order of the list, and names are taken as UTF-8. Repeated names are not
// filtered here.
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& members, const wxString& comment)
{
    CZip archive;
    for (const auto& [name, bytes] : members)
    {
        auto member = std::make_unique<CMemoryFile>();
        member->SetPathName(wxString::FromUTF8(name));
        member->SetData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        archive.push_back(member.release());
    }
    wxMemoryOutputStream out;
    archive.Write(out, comment);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// The explicit length keeps zero bytes, at which a plain C string would end.
std::string BytesOf(const CMemoryFile& file)
{
    return std::string(reinterpret_cast<const char*>(file.GetData()), file.GetSize());
}
} // namespace utz_test
