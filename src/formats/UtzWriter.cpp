/*
 * Turns a theme into the XML description text, in one of two layouts that the constructor picks
 * once from the theme. Create drives the work in document order: the root element is opened first
 * and stays open while the sections are appended, and the last Close ends it. The sections find
 * their content by scanning the theme's flat property list by index, with Passes filtering out
 * family properties. Elements kept from an earlier read are merged into the group of the same
 * name. Skins need more work, because the parts of one skin may lie scattered over the list and
 * have to be gathered by skin id.
 */
#include "formats/UtzWriter.h"

#include "formats/UtzFile.h"
#include "formats/UtzTables.h"
#include "foundation/Constants.h"
#include "foundation/Settings.h"
#include "foundation/Utf.h"
#include "foundation/XmlElement.h"
#include "host/DocumentState.h"
#include "host/Host.h"
#include "theme/Theme.h"
#include "theme/ThemeServices.h"

#include <wx/colour.h>

#include <cstdio>
#include <set>

using F = CUtzFile;

const wchar_t* const CUtzWriter::m_pszName = L"Theme.xml";

namespace
{
using namespace UtzTables;

const char* const ISO_8859_1 = "ISO-8859-1";
const char* const DOCTYPE = "<!DOCTYPE theme SYSTEM \"theme.dtd\">";
const char* const COMMENT = "Created with Morvane Vellumo";
// The theme namespace of the smartphone platform and the schema that describes it.
const char* const THEME_NAMESPACE = "http://www.keltoplatform.example/xml/theme";
const char* const SCHEMA_INSTANCE_NAMESPACE = "http://www.w3.org/2001/XMLSchema-instance";
const char* const SCHEMA_LOCATION = "http://www.keltoplatform.example/xml/theme theme.xsd";
const char* const NOT_DEFINED = "Not defined";
const char* const SYSTEM_COLORS_ID = "FcStandby";


std::string Number(int value)
{
    return std::to_string(value);
}

// The kept group of that name, or null.
VL::XmlElement* KeptGroup(const CTheme& theme, const char* name)
{
    // The pointer is not const although the theme is, because the skin code calls Check and
    // Uncheck on the elements it finds.
    return VL::XmlElement::GetByTag(theme.GetUnmappedElements(), name);
}

bool IsSkinPart(CTheme::types kind)
{
    // These are the kinds that can start a skin in WriteSkins. WriteSkin tests the same five, so a
    // new kind has to be added in both places; otherwise a skin made up of that kind alone would
    // not be written.
    return kind == CTheme::TYPE_SKIN_TEXT || kind == CTheme::TYPE_PATCH || kind == CTheme::TYPE_PATCH_COPY ||
           kind == CTheme::TYPE_SKIN_TEXT_COPY || kind == CTheme::TYPE_TRANSPARENT_PATCH;
}
} // namespace

// The base class is built before m_bVersioned has its value, so its arguments ask IsVersioned
// themselves instead of reading the member. Header encoding and document type exclude each other:
// a theme gets one or the other.
CUtzWriter::CUtzWriter(const CTheme& theme)
    : CXmlWriter(m_pszName, CUtzFile::IsVersioned(theme) ? ISO_8859_1 : nullptr,
                 CUtzFile::IsVersioned(theme) ? nullptr : DOCTYPE),
      m_bVersioned(CUtzFile::IsVersioned(theme))
{
    // The phones read every description as ISO-8859-1, whether its header says so or not.
    SetEncoding(XmlEncoding::ISO88591);
}

int CUtzWriter::FormatColor(char* buffer, unsigned long size, const wxColour& colour)
{
    // Two lower-case hex digits per channel, padded with zero: red 255, green 128, blue 0 gives
    // "#ff8000".
    return std::snprintf(buffer, size, "#%02x%02x%02x", colour.Red(), colour.Green(), colour.Blue());
}

std::string CUtzWriter::Color(const wxColour& colour)
{
    // Seven characters and the terminating null.
    char buffer[8];
    FormatColor(buffer, sizeof buffer, colour);
    return buffer;
}

std::string CUtzWriter::FileName(const CMemoryFile& file)
{
    // UTF-7 turns characters beyond ASCII into ASCII sequences, so file names do not go through
    // Text and its character references.
    return CUtf::EncodeUtf7(file.GetName());
}

bool CUtzWriter::Passes(const CTheme& theme, int index) const
{
    // With the setting on, everything passes; with it off, a property inherited from the family is
    // left out.
    return m_bKeepFamily || !theme.GetPropertyIsFromFamily(index);
}

void CUtzWriter::Close(bool blank)
{
    CloseTag();
    NewLine();
    if (blank)
        NewLine();
}

void CUtzWriter::Create(const CTheme& theme)
{
    // Read before any section is written, since Passes depends on it and the member starts out
    // false.
    m_bKeepFamily = GetThemeServices().GetSettings().ReadBool(KEEP_FAMILY_PROPERTIES_SETTING);
    AddComment(COMMENT);
    NewLine();
    WriteRoot(theme);
    WritePreview(theme);
    if (m_bVersioned)
        WriteScreenSaver(theme);
    WriteSystemColors(theme);
    WriteColorScheme(theme);
    WriteFileItems(theme, CTheme::TYPE_WALLPAPER, F::m_paszWallpapers, F::m_paszWallpaper);
    WriteFileItems(theme, CTheme::TYPE_SOUND, F::m_paszSounds, F::m_paszSound);
    WriteSkins(theme);
    // Ends the root element that WriteRoot left open.
    Close(false);
}

void CUtzWriter::WriteRoot(const CTheme& theme)
{
    // The start tag stays unfinished until EndOpenTag, so the calls in between can add attributes
    // in as many steps as the layout and the number of author properties require.
    StartOpenTag(F::m_paszMain, nullptr);
    if (m_bVersioned)
    {
        // A version override takes precedence over the theme's own version.
        const char* version = theme.GetVersionOverride() ? theme.GetVersionOverride() : theme.GetThemeVer();
        AddTagContent(nullptr, F::m_paszXmlns, THEME_NAMESPACE, F::m_paszXmlnsXsi, SCHEMA_INSTANCE_NAMESPACE,
                      F::m_paszSchemaLocation, SCHEMA_LOCATION, nullptr);
        AddTagContent(nullptr, F::m_paszTitle, Text(Host::Get<IDocumentState>().GetDocumentName()).c_str(),
                      F::m_paszVersion, Text(wxString::FromUTF8(version)).c_str(), nullptr);
    }
    else
        AddTagContent(nullptr, F::m_paszTitle, Text(Host::Get<IDocumentState>().GetDocumentName()).c_str(),
                      nullptr);
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        // Author details become attributes of the root, named by their tags. They are not filtered
        // by Passes, so family values appear here whatever the setting says.
        if (theme.GetPropertyType(i) != CTheme::TYPE_AUTHOR)
            continue;
        const wxString& value = theme.GetAuthorValue(i);
        // An empty value is replaced by a placeholder, so the attribute is present with some text
        // in it.
        AddTagContent(nullptr, Text(theme.GetAuthorTag(i)).c_str(),
                      value.empty() ? NOT_DEFINED : Text(value).c_str(), nullptr);
    }
    const wxSize& size = theme.GetMaxScreenSize();
    AddTagContent(nullptr, F::m_paszScreenWidth, std::to_string(static_cast<unsigned>(size.x)).c_str(),
                  F::m_paszScreenHeight, std::to_string(static_cast<unsigned>(size.y)).c_str(), nullptr);
    EndOpenTag(F::m_paszMain, nullptr);
    NewLine();
    NewLine();
}

// Writes at most one preview. The first property that passes and has an image or a text wins, and
// the return after it ends the search; properties with neither are passed over.
void CUtzWriter::WritePreview(const CTheme& theme)
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        if (theme.GetPropertyType(i) != CTheme::TYPE_UTZ_PREVIEW || !Passes(theme, i))
            continue;
        const CImageFile* image = theme.GetImageFile(i);
        const wxString& text = theme.GetPreviewText(i);
        if (!image && text.empty())
            continue;
        if (image)
            OpenTag(F::m_paszPreview, F::m_paszFile, FileName(*image).c_str(), nullptr);
        else
            OpenTag(F::m_paszPreview, nullptr);
        // The text is a nested element with its own Close; the Close after this block ends the
        // preview itself.
        if (!text.empty())
        {
            NewLine();
            OpenTag(F::m_paszPreviewText, nullptr);
            AddData(Text(text).c_str());
            Close(false);
        }
        Close(true);
        return;
    }
}

void CUtzWriter::WriteScreenSaver(const CTheme& theme)
{
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        if (theme.GetPropertyType(i) != CTheme::TYPE_SCREEN_SAVER || !Passes(theme, i))
            continue;
        // The first screen saver with an image is used and ends the search. Here the file name is
        // the element's content, not an attribute as in the preview.
        if (const CImageFile* image = theme.GetImageFile(i))
        {
            OpenTag(F::m_paszScreenSaver, nullptr);
            AddData(FileName(*image).c_str());
            Close(true);
            return;
        }
    }
}

void CUtzWriter::WriteSystemColors(const CTheme& theme)
{
    // The group is opened on first need, by either a colour of the theme or a kept element, so a
    // theme with neither gets no empty group.
    bool open = false;
    const auto openColors = [this, &open]
    {
        if (!open)
        {
            OpenTag(F::m_paszSystemColor, F::m_paszID, SYSTEM_COLORS_ID, nullptr);
            NewLine();
            open = true;
        }
    };
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        // Besides the family filter, system colours must also be enabled to be written.
        if (theme.GetPropertyType(i) != CTheme::TYPE_SYSTEM_COLOR || !theme.GetPropertyIsEnabled(i) ||
            !Passes(theme, i))
            continue;
        openColors();
        AddTag(F::m_paszTextColor, F::m_paszID, Text(theme.GetColorID(i)).c_str(), F::m_paszText,
               Color(theme.GetColorA(i)).c_str(), F::m_paszOutline, Color(theme.GetColorB(i)).c_str(),
               nullptr);
        NewLine();
    }
    if (const VL::XmlElement* kept = KeptGroup(theme, F::m_paszSystemColor))
    {
        openColors();
        kept->WriteSubElements(this);
    }
    if (open)
        Close(true);
}

void CUtzWriter::WriteColorScheme(const CTheme& theme)
{
    // Unlike the system colours, this group is opened unconditionally and so appears even when no
    // colour follows.
    OpenTag(F::m_paszColorScheme, nullptr);
    NewLine();
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        if (theme.GetPropertyType(i) != CTheme::TYPE_COLOR_SCHEME || !Passes(theme, i))
            continue;
        const std::string tag = Text(theme.GetColorSchemeTag(i));
        const std::string background = Color(theme.GetColorA(i));
        const std::string text = Color(theme.GetColorB(i));
        if (m_bVersioned)
            AddTag(tag.c_str(), F::m_paszBackground, background.c_str(), F::m_paszText, text.c_str(),
                   nullptr);
        else
        {
            // The unversioned layout opens and closes the element in two calls, with nothing
            // between them, where the versioned one uses AddTag.
            OpenTag(tag.c_str(), F::m_paszBackground, background.c_str(), F::m_paszText, text.c_str(),
                    nullptr);
            CloseTag();
        }
        NewLine();
    }
    if (const VL::XmlElement* kept = KeptGroup(theme, F::m_paszColorScheme))
        kept->WriteSubElements(this);
    Close(true);
}

// Serves both kinds of file. The kind decides whether file and id come from the sound or the
// wallpaper getters, and a property without a file is skipped. In the versioned layout the
// container is opened at the first item found, so none is written for an empty list.
void CUtzWriter::WriteFileItems(const CTheme& theme, int kind, const char* container, const char* item)
{
    bool open = false;
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        if (theme.GetPropertyType(i) != kind || !Passes(theme, i))
            continue;
        const bool sound = kind == CTheme::TYPE_SOUND;
        const CMemoryFile* file = sound ? theme.GetSoundFile(i) : theme.GetImageFile(i);
        if (!file)
            continue;
        const std::string id = Text(sound ? theme.GetSoundTag(i) : theme.GetWallpaperID(i));
        if (!m_bVersioned)
        {
            OpenTag(item, F::m_paszID, id.c_str(), nullptr);
            AddData(FileName(*file).c_str());
            Close(false);
            // Leaves open false, so in this layout only kept items can cause a container to be
            // opened below.
            continue;
        }
        if (!open)
        {
            OpenTag(container, nullptr);
            NewLine();
            open = true;
        }
        AddTag(item, F::m_paszID, id.c_str(), F::m_paszFile, FileName(*file).c_str(), nullptr);
        NewLine();
    }
    if (!m_bVersioned)
        NewLine();
    // The unversioned layout has no containers of its own; its kept items stand in one all the same, where
    // the reader keeps them again.
    if (const VL::XmlElement* kept = KeptGroup(theme, container))
    {
        if (!open)
        {
            OpenTag(container, nullptr);
            NewLine();
            open = true;
        }
        kept->WriteSubElements(this);
    }
    if (open)
        Close(true);
}

// Walks the properties and calls WriteSkin once per skin id, at the id's first part. With the ids
// A, B, A, the calls are made at indices 0 and 1; the part at index 2 is picked up by the call for
// A. The output thus follows the order in which the ids first occur.
void CUtzWriter::WriteSkins(const CTheme& theme)
{
    m_bSkinsOpen = false;
    VL::XmlElement* keptSkins = KeptGroup(theme, F::m_paszSkins);
    std::set<wxString> written;
    for (int i = 0; i < theme.GetMaxProperty(); ++i)
    {
        if (!IsSkinPart(theme.GetPropertyType(i)) || !Passes(theme, i))
            continue;
        const wxString& skinId = theme.GetSkinID(i);
        // The second member of insert's result is true only when the id was not in the set yet.
        if (written.insert(skinId).second)
            WriteSkin(theme, i, skinId, keptSkins);
    }
    if (keptSkins)
    {
        // Reached whenever a kept group exists, so "skins" is opened even if no part of the theme
        // has opened it.
        OpenSkins();
        keptSkins->WriteSubElements(this);
        // Comes after the group has been written, because WriteSkin called Check on the kept skins
        // it merged and the marks belong to this one run.
        keptSkins->Uncheck();
        NewLine();
    }
    if (m_bSkinsOpen)
        Close(true);
}

void CUtzWriter::OpenSkins()
{
    if (!m_bSkinsOpen)
    {
        OpenTag(F::m_paszSkins, nullptr);
        NewLine();
        m_bSkinsOpen = true;
    }
}

void CUtzWriter::OpenSkin(const wxString& skinId)
{
    // The container has to be open before the skin's own element. Callers come here just before
    // writing a part, so a skin whose parts all drop out, such as patches without an image, leaves
    // no element behind.
    OpenSkins();
    if (!m_bSkinOpen)
    {
        OpenTag(F::m_paszSkin, F::m_paszID, Text(skinId).c_str(), nullptr);
        NewLine();
        m_bSkinOpen = true;
    }
}

// Collects one skin in three passes: its texts, then its patches, then the content of kept skins
// with the same id. The scans can start at first, since WriteSkins found no earlier part of this
// id that passes.
void CUtzWriter::WriteSkin(const CTheme& theme, int first, const wxString& skinId, VL::XmlElement* keptSkins)
{
    m_bSkinOpen = false;
    const auto member = [&](int index) { return theme.GetSkinID(index) == skinId && Passes(theme, index); };
    for (int i = first; i < theme.GetMaxProperty(); ++i)
    {
        const CTheme::types kind = theme.GetPropertyType(i);
        // A copy whose original is -1 has nothing to take its look from and is left out.
        const bool text = kind == CTheme::TYPE_SKIN_TEXT ||
                          (kind == CTheme::TYPE_SKIN_TEXT_COPY && theme.GetOriginalProperty(i) != -1);
        if (text && member(i))
        {
            OpenSkin(skinId);
            WriteSkinText(theme, i);
        }
    }
    for (int i = first; i < theme.GetMaxProperty(); ++i)
    {
        const CTheme::types kind = theme.GetPropertyType(i);
        // A copy takes its image from the original, while the skin id and the family filter are
        // tested on the copy itself.
        const int source = kind == CTheme::TYPE_PATCH_COPY ? theme.GetOriginalProperty(i) : i;
        const bool patch = kind == CTheme::TYPE_PATCH || kind == CTheme::TYPE_PATCH_COPY ||
                           kind == CTheme::TYPE_TRANSPARENT_PATCH;
        // The test for -1 comes before GetImageFile, so a copy without an original never reaches
        // it as an index.
        const CImageFile* image = patch && source != -1 ? theme.GetImageFile(source) : nullptr;
        if (image && member(i))
        {
            OpenSkin(skinId);
            WritePatch(theme, i, image);
        }
    }
    if (keptSkins)
        for (const auto& kept : keptSkins->GetChildren())
            if (kept->GetTag() == F::m_paszSkin && kept->GetValue(F::m_paszID) == skinId)
            {
                // Kept parts go into the element already open for this id, so the skin is not
                // split over two elements. If nothing has opened it yet, it is opened here.
                OpenSkin(skinId);
                kept->WriteSubElements(this);
                kept->Check();
            }
    if (m_bSkinOpen)
        Close(false);
    m_bSkinOpen = false;
}

void CUtzWriter::WriteSkinText(const CTheme& theme, int index)
{
    // A copy supplies its own tag as the id; style and colours come from the original. The caller
    // has already dropped copies without one.
    const int source = theme.GetPropertyType(index) == CTheme::TYPE_SKIN_TEXT_COPY
                           ? theme.GetOriginalProperty(index)
                           : index;
    const int style = theme.GetTextStyle(source);
    // Keeps the index within the four names of TEXT_STYLES.
    if (style >= 0 && style <= 3)
    {
        StartOpenTag(F::m_paszSkinText, F::m_paszID, Text(theme.GetSkinTag(index)).c_str(), F::m_paszStyle,
                     TEXT_STYLES[style], F::m_paszTextColor, Color(theme.GetTextColor(source)).c_str(),
                     nullptr);
        const std::string outline = Color(theme.GetOutlineColor(source));
        const std::string shadow = Color(theme.GetShadowColor(source));
        // The style decides which colours are named: 1 the shadow, 2 the outline, 3 both, and 0
        // neither.
        if (style == 1)
            AddTagContent(nullptr, F::m_paszShadowColor, shadow.c_str(), nullptr);
        else if (style == 2)
            AddTagContent(nullptr, F::m_paszOutlineColor, outline.c_str(), nullptr);
        else if (style == 3)
            AddTagContent(nullptr, F::m_paszOutlineColor, outline.c_str(), F::m_paszShadowColor,
                          shadow.c_str(), nullptr);
        // Ends the tag begun by StartOpenTag as an empty element, which is why neither EndOpenTag
        // nor Close follows.
        AddData("/>");
    }
    NewLine();
}

void CUtzWriter::WritePatch(const CTheme& theme, int index, const CMemoryFile* image)
{
    // The caller has already resolved the image; mode and margins need the same step from copy to
    // original, while the id stays the copy's own.
    const int source =
        theme.GetPropertyType(index) == CTheme::TYPE_PATCH_COPY ? theme.GetOriginalProperty(index) : index;
    OpenTag(F::m_paszPatch, F::m_paszID, Text(theme.GetSkinTag(index)).c_str(), F::m_paszFile,
            FileName(*image).c_str(), nullptr);
    NewLine();
    // Held unsigned so that one comparison covers both ends: -1 becomes a huge number, fails the
    // test against 3 and falls back to entry 0, "Normal".
    const unsigned mode = theme.GetDrawMode(source);
    AddTag(F::m_paszDrawProperties, F::m_paszDrawMode, DRAW_MODES[mode < 3 ? mode : 0], F::m_paszLeftMargin,
           Number(theme.GetLeftMargin(source)).c_str(), F::m_paszRightMargin,
           Number(theme.GetRightMargin(source)).c_str(), F::m_paszTopMargin,
           Number(theme.GetTopMargin(source)).c_str(), F::m_paszBottomMargin,
           Number(theme.GetBottomMargin(source)).c_str(), nullptr);
    NewLine();
    Close(false);
}
