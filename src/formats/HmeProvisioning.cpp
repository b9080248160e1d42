// The provisioning document of ".hme" home-screen themes, written and read.
#include "formats/HmeProvisioning.h"

#include "formats/HmeColorScheme.h"
#include "formats/HmeFile.h"
#include "formats/TskFile.h"
#include "foundation/ArchiveFile.h"
#include "foundation/MemoryFile.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"

#include <cstring>
#include <string>

namespace
{
// Writes the document that tells which cabinet member is installed under which name, and follows
// it back when reading. The parser keeps one state per open element and, from the file operations,
// a map from installed names to members. Later parameters with the "install" translation are
// looked up in that map at once, so the file operations have to come before the registry values in
// the document. The colour scheme is read on the spot, while the wallpaper is only noted and
// imported by Finish, which the caller runs after a successful parse.
const int VALUE_ROOM = 1024;
const char* const DEFAULT_WALLPAPER_EXTENSION = ".jpg";

// The parts appended one after another into a value of at most VALUE_ROOM - 1 bytes.
std::string Value(std::initializer_list<wxString> parts)
{
    return CHmeFile::ComposeValue(parts, VALUE_ROOM);
}

// A null text counts as different, so the result of FindAttribute can be compared without a test
// for a missing attribute.
bool Equals(const char* text, const char* wanted)
{
    return text && std::strcmp(text, wanted) == 0;
}

// The part of text after its last separator; all of it when there is none.
wxString AfterLast(const wxString& text, wxUniChar separator)
{
    const int at = text.Find(separator, true);
    return at == wxNOT_FOUND ? text : text.Mid(at + 1);
}

// The extension of the theme's wallpaper from its last "." on; ".jpg" without a wallpaper.
wxString WallpaperExtension(const CTheme& theme)
{
    const CImageFile* wallpaper = theme.GetImageFile(0);
    if (!wallpaper)
        return DEFAULT_WALLPAPER_EXTENSION;
    const wxString& name = wallpaper->GetName();
    const int point = name.Find('.', true);
    // The dot stays part of the extension, so Create can append it directly to the theme name; a
    // wallpaper name without a dot gives an empty extension.
    return point == wxNOT_FOUND ? wxString() : name.Mid(point);
}
} // namespace

void CHmeWriter::Create(const CTheme& theme)
{
    using F = CHmeFile;
    const wxString name = theme.GetSaveName();
    const wxString extension = WallpaperExtension(theme);
    AddComment("Created with Morvane Vellumo");
    NewLine();
    OpenRoot();
    OpenCharacteristic(F::INSTALL_TYPE);
    Parm(F::INSTALL_PHASE_NAME, F::INSTALL_TRANSLATION);
    Parm(F::APP_NAME_NAME, Value({F::APP_NAME_VALUE_PREFIX, name}).c_str());
    Parm(F::NUM_DIRS_NAME, "1");
    Parm(F::NUM_FILES_NAME, "2");
    Parm(F::NUM_REG_KEYS_NAME, "0");
    Parm(F::NUM_REG_VALS_NAME, "0");
    Parm(F::NUM_SHORTCUTS_NAME, "0");
    CloseCharacteristic();

    OpenCharacteristic(F::FILE_OPERATION_TYPE);
    OpenCharacteristic(F::HOME_DIR_TYPE, F::INSTALL_TRANSLATION);
    Characteristic(F::MAKE_DIR_TYPE);
    // For a theme "Sea" with the wallpaper "beach.png" this installs "Sea.001" as "Sea.png" and
    // "Sea.002" as "Sea.scheme.xml".
    for (const auto& [installed, member] :
         {std::make_pair(extension, wxString(".001")),
          std::make_pair(wxString(F::SCHEME_XML_TYPE_SUFFIX), wxString(".002"))})
        Extract(Value({name, installed}).c_str(), Value({name, member}).c_str());
    CloseCharacteristic();
    CloseCharacteristic();

    Characteristic(F::REGISTRY_TYPE);
    OpenCharacteristic(F::HOME_TYPE);
    OpenCharacteristic(F::REG_KEY_TYPE);
    // The path has to end in the installed name used in the Extract entry above, because
    // CHmeParser looks the member up by it. The translation is needed too: TakeParm ignores such a
    // parameter without it.
    Parm(F::BG_IMAGE_NAME, Value({F::HOME_DIR_PREFIX, name, extension}).c_str(), nullptr,
         F::INSTALL_TRANSLATION);
    Parm(F::COLOR_SCHEME_NAME, Value({F::HOME_DIR_PREFIX, name, F::SCHEME_XML_TYPE_SUFFIX}).c_str(), nullptr,
         F::INSTALL_TRANSLATION);
    CloseCharacteristic();
    CloseCharacteristic();
    CloseRoot();
}

// Theme, format and cabinet are held by reference and used up to the end of Finish, so they have
// to outlive the parser.
CHmeParser::CHmeParser(CTheme& theme, CHmeFile& format, const CArchiveFile& cabinet)
    : CXmlParser(ARCHIVE_MODE, nullptr), m_theme(theme), m_format(format), m_cabinet(cabinet)
{
    CreateParser(XmlEncoding::UTF8, false);
}

// Each start tag pushes exactly one state, which its end tag pops. A parm inside an unknown
// element of a characteristic is therefore still taken, while one inside another parm is not.
void CHmeParser::StartElementHandler(const char* name, const char** attributes)
{
    using F = CHmeFile;
    const State current = m_states.empty() ? NONE : m_states.back();
    // An element that is not taken pushes nothing of its own: its children are judged by the state around.
    State pushed = current;
    if (Equals(name, CTskFile::MAIN_TAG) && current == NONE)
        pushed = IN_DOCUMENT;
    else if (Equals(name, CTskFile::CHARACTERISTIC_TAG) && (current == IN_DOCUMENT || current == IN_CHARACTERISTIC))
    {
        pushed = IN_CHARACTERISTIC;
        // The type is held until a "Source" parm uses it or another characteristic with this
        // translation replaces it; the end of the element does not drop it.
        if (Equals(FindAttribute(attributes, CTskFile::TRANSLATION_ATTR_NAME), F::INSTALL_TRANSLATION))
        {
            const char* type = FindAttribute(attributes, CTskFile::TYPE_ATTR_NAME);
            m_installTarget = type ? wxString::FromUTF8(type) : wxString();
        }
    }
    else if (Equals(name, CTskFile::PARM_TAG) && current == IN_CHARACTERISTIC)
    {
        pushed = IN_PARM;
        // Pushed before TakeParm, which can throw, so the stack already matches the element depth
        // while the parameter is handled.
        m_states.push_back(pushed);
        TakeParm(attributes);
        return;
    }
    m_states.push_back(pushed);
}

void CHmeParser::EndElementHandler(const char*)
{
    if (!m_states.empty())
        m_states.pop_back();
}

// A parameter without a name or a value is ignored.
void CHmeParser::TakeParm(const char** attributes)
{
    using F = CHmeFile;
    const char* name = FindAttribute(attributes, CTskFile::NAME_ATTR_NAME);
    const char* value = FindAttribute(attributes, CTskFile::VALUE_ATTR_NAME);
    if (!name || !value)
        return;
    if (Equals(name, F::SOURCE_NAME) && !m_installTarget.empty())
    {
        // The key is the installed name, the value the member. Clearing the target afterwards
        // keeps a second "Source" from replacing the entry.
        m_installMap[m_installTarget] = wxString::FromUTF8(value);
        m_installTarget.clear();
        return;
    }
    if (!Equals(FindAttribute(attributes, CTskFile::TRANSLATION_ATTR_NAME), F::INSTALL_TRANSLATION))
        return;
    if (Equals(name, F::COLOR_SCHEME_NAME))
        ImportColorScheme(value);
    else
        ImportImageFile(name, value);
}

// The folder is cut off and not compared: "%CE19%\Home\Sea.png" is looked up as "Sea.png" and
// gives "Sea.001". An empty result means that no file operation installs that name; installedName
// is set even then.
wxString CHmeParser::GetInstalledMember(const char* value, wxString* installedName) const
{
    const wxString installed = AfterLast(wxString::FromUTF8(value), '\\');
    if (installedName)
        *installedName = installed;
    const auto found = m_installMap.find(installed);
    return found == m_installMap.end() ? wxString() : found->second;
}

void CHmeParser::ImportColorScheme(const char* value)
{
    const wxString member = GetInstalledMember(value);
    // A scheme that no file operation installs is skipped without an error.
    if (member.empty())
        return;
    const CMemoryFile& scheme = m_cabinet.GetFile(member);
    CHmeColorSchemeParser parser(m_theme);
    {
        CPreviewUpdateSuspension suspension;
        if (!parser.Parse(scheme))
            throw new CXmlException(parser.GetError());
    }
    // Kept for Finish, since the wallpaper parameter may stand before or after this one.
    m_wallpaperDisplayName = parser.GetBackgroundDisplay();
}

void CHmeParser::ImportImageFile(const char* name, const char* value)
{
    int index = 0;
    while (index < m_theme.GetMaxProperty() && m_theme.GetPropertyType(index) != CTheme::TYPE_IMAGE)
        ++index;
    // Only the theme's first image property is considered, and only if its tag is the parameter's
    // name. The end of the list is tested first, so GetImageTag is not asked for an index past it.
    if (index == m_theme.GetMaxProperty() || m_theme.GetImageTag(index) != wxString::FromUTF8(name))
        return;
    wxString installed;
    const wxString member = GetInstalledMember(value, &installed);
    if (member.empty())
        return;
    // Any other image is imported at once under its installed name; "BgImage" waits for the
    // display name from the colour scheme.
    if (!Equals(name, CHmeFile::BG_IMAGE_NAME))
    {
        if (const CImageFile* image =
                m_format.ImportImageFile(member, m_cabinet, m_theme.GetImageFileLoadFlags(), installed))
            m_theme.SetImageFile(index, image, false);
        return;
    }
    m_wallpaperMember = member;
    const int point = installed.Find('.', true);
    // Stored without the dot, which Finish adds only when there is an extension.
    m_wallpaperExtension = point == wxNOT_FOUND ? wxString() : installed.Mid(point + 1);
}

// Without a noted wallpaper nothing is changed.
void CHmeParser::Finish()
{
    if (m_wallpaperMember.empty())
        return;
    // Restores the name the wallpaper had before saving: the display name "beach" and the
    // installed file "Sea.png" give "beach.png".
    wxString imageName = m_wallpaperDisplayName.empty() ? wxString("Wallpaper") : m_wallpaperDisplayName;
    if (!m_wallpaperExtension.empty())
        imageName += "." + m_wallpaperExtension;
    // A null result leaves the property as it is.
    if (const CImageFile* image = m_format.ImportImageFile(m_wallpaperMember, m_cabinet,
                                                           m_theme.GetImageFileLoadFlags(), imageName))
        m_theme.SetImageFile(0, image, false);
}
