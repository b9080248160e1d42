// The reader's state machine: what each element sets, in which state, and where it leads.
#include "formats/UtzParser.h"
#include "formats/UtzTables.h"

#include "formats/UtzFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "foundation/Utf.h"
#include "host/UserMessages.h"
#include "theme/ThemeEventHandler.h"

#include <wx/defs.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <cstring>

using F = CUtzFile;

namespace
{
using namespace UtzTables;

// The comparison is exact and case-sensitive, so "Theme" does not match "theme".
bool Is(const char* name, const char* constant)
{
    return std::strcmp(name, constant) == 0;
}

// The index of the name in the table, or -1.
template <size_t N> int IndexIn(const char* const (&table)[N], const wxString& name)
{
    // The position found is used directly as the text style or cast to PatchDrawmode, so the order
    // of the tables has to follow those values.
    for (size_t i = 0; i < N; ++i)
        if (name == table[i])
            return static_cast<int>(i);
    return -1;
}

// The English text is itself the lookup key, so changing a literal at a call also detaches it from
// its existing translations.
wxString Translated(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}
} // namespace

// Only addresses are stored, so the theme, the format object and the archive must outlive the
// parser.
CUtzParser::CUtzParser(CTheme& theme, CUtzFile& file, const CArchiveFile& archive,
                       std::list<VL::XmlElement*>* kept)
    : CXmlParser(ARCHIVE_MODE, kept), m_pTheme(&theme), m_pFile(&file), m_pArchive(&archive)
{
    CreateParser(XmlEncoding::ISO88591, true);
}

// The format object and the archive stay null in this mode, so code that uses them has to branch
// on the mode first.
CUtzParser::CUtzParser(CTheme& theme, std::list<VL::XmlElement*>* kept)
    : CXmlParser(TEXT_MODE, kept), m_pTheme(&theme)
{
    CreateParser(XmlEncoding::ISO88591, true);
}

// Makes the parser reusable: a parse that broke off may have left it deep inside some element. The
// kept files are only forgotten here, not deleted.
void CUtzParser::Reset()
{
    m_fileVersion.clear();
    m_currentSkinId.clear();
    m_nState = STATE_START;
    m_nItemParent = STATE_THEME;
    m_nCurrentProperty = 0;
    m_bCollecting = false;
    m_collected.clear();
    m_pCurrentKeptPatch = nullptr;
    m_keptFiles.clear();
}

int CUtzParser::Parse(const CMemoryFile& file)
{
    // Must come before the base class starts parsing, because its callbacks read and change this
    // state from the first element on.
    Reset();
    return CXmlParser::Parse(file);
}

int CUtzParser::Parse(wxString text, wxArrayString* warnings)
{
    Reset();
    return CXmlParser::Parse(text, warnings);
}

wxString CUtzParser::GetTagName(int state)
{
    // Indexed by State, so the order must follow the enumerators: STATE_SKINS is 6 and gives
    // "skins", STATE_THEME is 10 and gives "theme". The end handler relies on these names to
    // recognise the closing tags of containers and items.
    static const char* const names[] = {"",
                                        F::m_paszColorScheme,
                                        F::m_paszPatch,
                                        F::m_paszPreview,
                                        F::m_paszScreenSaver,
                                        F::m_paszSkin,
                                        F::m_paszSkins,
                                        F::m_paszSound,
                                        F::m_paszSounds,
                                        F::m_paszSystemColor,
                                        F::m_paszMain,
                                        F::m_paszWallpaper,
                                        F::m_paszWallpapers};
    // The upper bound is the last enumerator, 12; a state added after it needs both a new entry in
    // the table and a new bound.
    return state >= 0 && state <= STATE_WALLPAPERS ? wxString(names[state]) : wxString();
}

// Switching off leaves the collected text in place, which lets the end handler stop collecting
// first and read the text afterwards.
void CUtzParser::SaveCharData(bool save)
{
    m_bCollecting = save;
    if (save)
        m_collected.clear();
}

void CUtzParser::CharacterDataHandler(const char* data, int length)
{
    // The text of one element can arrive in several calls, so the pieces are appended; the length
    // is given because the data need not end in a zero.
    if (m_bCollecting)
        m_collected.append(data, length);
}

void CUtzParser::Announce(int index) const
{
    CThemeEventHandler::NotifyPropertyChanged(index, nullptr);
}

// The state stays as it was, so the children of a refused element are judged as if they stood
// directly in the enclosing one.
void CUtzParser::NotAllowed(const char* name)
{
    if (m_nMode == TEXT_MODE)
        Warn(wxString::Format(GetTextString(TextId::NOT_ALLOWED_WARNING), wxString::FromUTF8(name),
                              GetTagName(m_nState)));
}

// The current state alone decides which elements are acceptable. Handlers that enter an element
// change the state, and RealEndElementHandler leads back out on the matching closing tag.
void CUtzParser::StartElementHandler(const char* name, const char** attributes)
{
    switch (m_nState)
    {
    case STATE_START:
        if (Is(name, F::m_paszMain))
            StartRoot(attributes);
        else
            NotAllowed(name);
        break;
    case STATE_THEME:
        StartInTheme(name, attributes);
        break;
    case STATE_COLOR_SCHEME:
        StartSchemeColor(name, attributes);
        break;
    case STATE_PATCH:
        StartDrawProperties(name, attributes);
        break;
    case STATE_PREVIEW:
        // The preview text gets no state of its own; the end handler tells its closing tag from
        // that of the preview by name.
        if (Is(name, F::m_paszPreviewText))
            SaveCharData(true);
        else
            NotAllowed(name);
        break;
    case STATE_SKIN:
        StartInSkin(name, attributes);
        break;
    case STATE_SKINS:
        if (Is(name, F::m_paszSkin))
        {
            // FindPrp and IsCopyProperty limit their search to this skin, so it must be set before
            // any child of the skin is read.
            m_currentSkinId = GetValue(attributes, F::m_paszID);
            m_nState = STATE_SKIN;
        }
        else
            NotAllowed(name);
        break;
    case STATE_SOUNDS:
    case STATE_WALLPAPERS:
        // The current state is passed on as the container, to which the item returns when it
        // closes.
        StartFileItem(name, attributes, m_nState);
        break;
    case STATE_COLORS:
        StartSystemColor(name, attributes);
        break;
    default: // the screen saver, a wallpaper and a system sound hold text only
        NotAllowed(name);
        break;
    }
}

// Checks the version, fills in the author data and enters the theme state. A version conflict does
// not stop the reading; it goes on in either mode.
void CUtzParser::StartRoot(const char** attributes)
{
    const char* version = FindAttribute(attributes, F::m_paszVersion);
    m_fileVersion = version ? CUtf::DecodeArchiveText(version, std::strlen(version)) : wxString();
    const char* modelVersion = m_pTheme->GetThemeVer();
    // A model without a version counts as having an empty one, so a file without a version
    // attribute causes no conflict with it.
    if (m_fileVersion != wxString::FromUTF8(modelVersion ? modelVersion : ""))
        VersionConflict(version);
    // Every author property is written, also when the root lacks its attribute; it then becomes
    // empty instead of keeping the value from before the parse.
    for (int i = 0; i < m_pTheme->GetMaxProperty(); ++i)
        if (m_pTheme->GetPropertyType(i) == CTheme::TYPE_AUTHOR)
        {
            m_pTheme->SetAuthorValue(i, GetAuthor(attributes, m_pTheme->GetAuthorTag(i).utf8_str()));
            Announce(i);
        }
    m_nState = STATE_THEME;
}

void CUtzParser::VersionConflict(const char* version)
{
    // The text mode hands the theme the attribute as it was read, which is a null pointer when the
    // root has no version.
    if (m_nMode == TEXT_MODE)
    {
        Warn(TextId::VERSION_WARNING);
        m_pTheme->OverrideVersion(version);
        return;
    }
    wxString message;
    // An empty version means the attribute was absent or blank, so there is no number to quote and
    // the message uses its other wording.
    if (!m_fileVersion.empty())
        message =
            wxString::Format(Translated("You are trying to load a version %s theme.\n"), m_fileVersion) +
            wxString::Format(Translated("Version %s themes are not compatible with\n"), m_fileVersion);
    else
        message = Translated("You are trying to load a Haldon/Brevik theme.\n") +
                  Translated("Haldon/Brevik themes are not compatible with\n");
    const char* modelVersion = m_pTheme->GetThemeVer();
    // A null or empty model version selects the sentence without a number.
    if (modelVersion && *modelVersion)
        message += wxString::Format(Translated("%s version %s themes.\n"), m_pTheme->GetName(),
                                    wxString::FromUTF8(modelVersion));
    else
        message += wxString::Format(Translated("%s themes.\n"), m_pTheme->GetName());
    message += wxString::Format(Translated("%s will import and try to convert the theme."),
                                GetTextString(PRODUCT_TEXT));

    // One level of the busy cursor is lifted while the message waits for an answer. The earlier
    // state is remembered so that the begin and end calls stay balanced, and nothing is started
    // when the cursor was not busy.
    const bool busy = wxIsBusy();
    if (busy)
        wxEndBusyCursor();
    Host::Ask(message, GetTextString(TextId::VERSION_CONFLICT_CAPTION), wxOK | wxICON_EXCLAMATION);
    if (busy)
        wxBeginBusyCursor();
}

void CUtzParser::StartInTheme(const char* name, const char** attributes)
{
    if (Is(name, F::m_paszPreview))
    {
        // -1 stands for "no such property" and also ends the search at the first match. The end
        // handler tests it again before it stores the preview text.
        m_nCurrentProperty = -1;
        for (int i = 0; i < m_pTheme->GetMaxProperty() && m_nCurrentProperty == -1; ++i)
            if (m_pTheme->GetPropertyType(i) == CTheme::TYPE_UTZ_PREVIEW)
                m_nCurrentProperty = i;
        const char* file = FindAttribute(attributes, F::m_paszFile);
        if (m_nCurrentProperty != -1 && file)
            ImportImage(file, name);
        // Entered even without a matching property, so that the children and the closing tag of
        // the preview are still read in the right state.
        m_nState = STATE_PREVIEW;
    }
    else if (Is(name, F::m_paszScreenSaver))
    {
        m_nCurrentProperty = -1;
        for (int i = 0; i < m_pTheme->GetMaxProperty() && m_nCurrentProperty == -1; ++i)
            if (m_pTheme->GetPropertyType(i) == CTheme::TYPE_SCREEN_SAVER)
                m_nCurrentProperty = i;
        m_nState = STATE_SCREEN_SAVER;
        // The file name is the text of this element, so collecting starts here and the image is
        // imported only at the closing tag.
        SaveCharData(true);
    }
    else if (Is(name, F::m_paszWallpapers) || Is(name, F::m_paszSounds))
    {
        m_nState = Is(name, F::m_paszWallpapers) ? STATE_WALLPAPERS : STATE_SOUNDS;
        SaveCharData(true);
    }
    else if (Is(name, F::m_paszWallpaper) || Is(name, F::m_paszSound))
    {
        // The unversioned layout: the item stands under the root and holds its file name.
        const bool wallpaper = Is(name, F::m_paszWallpaper);
        // The getter is passed as a member pointer, so one search serves wallpapers, which are
        // matched by their ID, and sounds, which are matched by their tag.
        const int index = wallpaper ? FindPrp(attributes, CTheme::TYPE_WALLPAPER, &CTheme::GetWallpaperID)
                                    : FindPrp(attributes, CTheme::TYPE_SOUND, &CTheme::GetSoundTag);
        // An unmatched item is passed over: the state remains the theme, where its closing tag has
        // no effect because only that of the root counts.
        if (index == -1)
            return;
        m_nCurrentProperty = index;
        // Tells the end handler to return to the root, since there is no container around the item
        // in this layout.
        m_nItemParent = STATE_THEME;
        m_nState = wallpaper ? STATE_WALLPAPER : STATE_SOUND;
        SaveCharData(true);
    }
    else if (Is(name, F::m_paszColorScheme))
        m_nState = STATE_COLOR_SCHEME;
    else if (Is(name, F::m_paszSystemColor))
        m_nState = STATE_COLORS;
    else if (Is(name, F::m_paszSkins))
        m_nState = STATE_SKINS;
    else
        NotAllowed(name);
}

// Here the element's own name is the key, not an "id" attribute: it is compared with the scheme
// tag of each colour scheme property, and the first match takes the colours.
void CUtzParser::StartSchemeColor(const char* name, const char** attributes)
{
    const wxString tag = wxString::FromUTF8(name);
    for (int i = 0; i < m_pTheme->GetMaxProperty(); ++i)
    {
        if (m_pTheme->GetPropertyType(i) != CTheme::TYPE_COLOR_SCHEME ||
            m_pTheme->GetColorSchemeTag(i) != tag)
            continue;
        const wxColour background = GetColor(attributes, F::m_paszBackground);
        const wxColour text = GetColor(attributes, F::m_paszText);
        // A missing or malformed colour leaves the present one alone, so an element may change
        // just one of the two.
        if (background.IsOk())
            m_pTheme->SetColorA(i, background);
        if (text.IsOk())
            m_pTheme->SetColorB(i, text);
        Announce(i);
        return;
    }
    // Reached only when no property has this tag; the element is then kept for the writer.
    AddOtherElement(name, attributes);
}

void CUtzParser::StartDrawProperties(const char* name, const char** attributes)
{
    if (!Is(name, F::m_paszDrawProperties))
    {
        NotAllowed(name);
        return;
    }
    const int index = m_nCurrentProperty;
    // The enclosing patch matched no property. The call attaches these values to the kept patch,
    // or drops them when that patch was not kept.
    if (index == -1)
    {
        AddOtherElement(name, attributes);
        return;
    }
    const int mode = IndexIn(DRAW_MODES, GetValue(attributes, F::m_paszDrawMode));
    // An unknown or missing mode leaves the property's present draw mode unchanged.
    if (mode != -1)
        m_pTheme->SetDrawMode(index, static_cast<PatchDrawmode>(mode));
    // Pairs each attribute with its setter, so that the four margins share one conversion and one
    // range check.
    struct
    {
        const char* name;
        void (CTheme::*set)(int, int);
    } const margins[] = {{F::m_paszLeftMargin, &CTheme::SetLeftMargin},
                         {F::m_paszRightMargin, &CTheme::SetRightMargin},
                         {F::m_paszTopMargin, &CTheme::SetTopMargin},
                         {F::m_paszBottomMargin, &CTheme::SetBottomMargin}};
    for (const auto& margin : margins)
    {
        long value;
        // The whole text must be a decimal number: "12" is taken, "12px" is not. The range check
        // matters where long is wider than int: 3000000000 would otherwise be cut to a wrong int,
        // but here it leaves the margin as it was.
        if (GetValue(attributes, margin.name).ToLong(&value, 10) && value >= INT_MIN && value <= INT_MAX)
            (m_pTheme->*margin.set)(index, static_cast<int>(value));
    }
    Announce(index);
}

void CUtzParser::StartInSkin(const char* name, const char** attributes)
{
    if (Is(name, F::m_paszSkinText))
    {
        // The search covers only the skin being read, so the same id in another skin does not
        // match.
        m_nCurrentProperty = FindPrp(attributes, CTheme::TYPE_SKIN_TEXT, &CTheme::GetSkinTag);
        const int index = m_nCurrentProperty;
        if (index == -1)
        {
            // Copies and transparent patches are known to the model, so they are skipped without a
            // warning and are not kept as unknown elements.
            if (!IsCopyProperty(attributes))
                AddOtherElement(name, attributes);
            return;
        }
        const int style = IndexIn(TEXT_STYLES, GetValue(attributes, F::m_paszStyle));
        if (style != -1)
            m_pTheme->SetTextStyle(index, style);
        const wxColour text = GetColor(attributes, F::m_paszTextColor);
        const wxColour outline = GetColor(attributes, F::m_paszOutlineColor);
        const wxColour shadow = GetColor(attributes, F::m_paszShadowColor);
        if (text.IsOk())
            m_pTheme->SetTextColor(index, text);
        if (outline.IsOk())
            m_pTheme->SetOutlineColor(index, outline);
        if (shadow.IsOk())
            m_pTheme->SetShadowColor(index, shadow);
        Announce(index);
    }
    else if (Is(name, F::m_paszPatch))
    {
        m_nCurrentProperty = FindPrp(attributes, CTheme::TYPE_PATCH, &CTheme::GetSkinTag);
        const char* file = FindAttribute(attributes, F::m_paszFile);
        // A matched patch without a file attribute keeps its present image but still takes the
        // draw properties that follow.
        if (m_nCurrentProperty != -1 && file)
            ImportImage(file, name);
        else if (m_nCurrentProperty == -1 && !IsCopyProperty(attributes))
            AddOtherElement(name, attributes);
        // Must come after AddOtherElement, which picks the group and the attributes by the state
        // and needs to see STATE_SKIN. It is set for unmatched patches too, so that their draw
        // properties and closing tag are read in the right place.
        m_nState = STATE_PATCH;
    }
    else
        NotAllowed(name);
}

void CUtzParser::StartSystemColor(const char* name, const char** attributes)
{
    if (!Is(name, F::m_paszTextColor))
    {
        NotAllowed(name);
        return;
    }
    // An id is looked up among the system colours only; the skins play no part here.
    const int index = FindPrp(attributes, CTheme::TYPE_SYSTEM_COLOR, &CTheme::GetColorID);
    if (index == -1)
    {
        AddOtherElement(name, attributes);
        return;
    }
    const wxColour text = GetColor(attributes, F::m_paszText);
    const wxColour outline = GetColor(attributes, F::m_paszOutline);
    // Colour A is the text and colour B the outline here, whereas a colour scheme element uses A
    // for the background and B for the text.
    if (text.IsOk())
        m_pTheme->SetColorA(index, text);
    if (outline.IsOk())
        m_pTheme->SetColorB(index, outline);
    Announce(index);
}

void CUtzParser::StartFileItem(const char* name, const char** attributes, int container)
{
    const bool wallpapers = container == STATE_WALLPAPERS;
    // Each container accepts only its own kind of item, so a sound among the wallpapers is
    // refused.
    if (!Is(name, wallpapers ? F::m_paszWallpaper : F::m_paszSound))
    {
        NotAllowed(name);
        return;
    }
    const int index = wallpapers ? FindPrp(attributes, CTheme::TYPE_WALLPAPER, &CTheme::GetWallpaperID)
                                 : FindPrp(attributes, CTheme::TYPE_SOUND, &CTheme::GetSoundTag);
    if (index == -1)
    {
        // The state remains that of the container, so the closing tag of the unmatched item is
        // ignored there.
        AddOtherElement(name, attributes);
        return;
    }
    m_nCurrentProperty = index;
    m_nItemParent = container;
    m_nState = wallpapers ? STATE_WALLPAPER : STATE_SOUND;
    // Without this attribute the item keeps its present file, unless the file has no version; the
    // end handler then takes the name from the text.
    if (const char* file = FindAttribute(attributes, F::m_paszFile))
    {
        if (wallpapers)
            ImportImage(file, name);
        else
            ImportSound(file, name);
    }
}

void CUtzParser::EndElementHandler(const char* name)
{
    RealEndElementHandler(name);
}

// Closing tags arrive for refused and unmatched elements as well, so the state changes only when
// the name fits the element that opened it.
void CUtzParser::RealEndElementHandler(const char* name)
{
    switch (m_nState)
    {
    case STATE_COLOR_SCHEME:
    case STATE_COLORS:
    case STATE_SKINS:
    case STATE_SOUNDS:
    case STATE_WALLPAPERS:
        // The container's expected closing tag comes from the state's own name, so one branch
        // serves all five.
        if (Is(name, GetTagName(m_nState).utf8_str()))
            m_nState = STATE_THEME;
        break;
    case STATE_PATCH:
        if (Is(name, F::m_paszPatch))
        {
            // Forgotten here so that a later patch which is skipped cannot add its draw properties
            // to this one.
            m_pCurrentKeptPatch = nullptr;
            m_nState = STATE_SKIN;
        }
        break;
    case STATE_PREVIEW:
        if (Is(name, F::m_paszPreview))
            m_nState = STATE_THEME;
        else if (Is(name, F::m_paszPreviewText) && m_nCurrentProperty != -1)
        {
            // The text is decoded and stored only now, when all its pieces have been collected.
            m_pTheme->SetPreviewText(m_nCurrentProperty, wxString::FromUTF8(m_collected));
            Announce(m_nCurrentProperty);
            SaveCharData(false);
        }
        break;
    case STATE_SCREEN_SAVER:
        if (!Is(name, F::m_paszScreenSaver))
            break;
        if (m_nCurrentProperty != -1)
        {
            // Stops the collecting but keeps the text, which the next line uses as the file name.
            SaveCharData(false);
            ImportImage(m_collected.c_str(), name);
        }
        m_nState = STATE_THEME;
        break;
    case STATE_SKIN:
        if (Is(name, F::m_paszSkin))
            m_nState = STATE_SKINS;
        break;
    case STATE_SOUND:
    case STATE_WALLPAPER:
        if (!Is(name, GetTagName(m_nState).utf8_str()))
            break;
        // A file without a version names its item's file in the item's text.
        if (m_fileVersion.empty())
        {
            SaveCharData(false);
            // The state still tells the kind of the item here, so it may be changed only after the
            // import.
            if (m_nState == STATE_WALLPAPER)
                ImportImage(m_collected.c_str(), name);
            else
                ImportSound(m_collected.c_str(), name);
        }
        // Leads back to the container, or to the root in the layout without containers.
        m_nState = m_nItemParent;
        break;
    case STATE_THEME:
        if (Is(name, F::m_paszMain))
            m_nState = STATE_START;
        break;
    default:
        break;
    }
}

int CUtzParser::FindPrp(const char** attributes, CTheme::types kind,
                        const wxString& (CTheme::*getter)(int) const) const
{
    const char* id = FindAttribute(attributes, F::m_paszID);
    if (!id)
        return -1;
    const wxString value = wxString::FromUTF8(id);
    const bool inSkin = kind == CTheme::TYPE_PATCH || kind == CTheme::TYPE_SKIN_TEXT;
    // The kind is tested first, so the getter is called only for properties of that kind. The
    // first match wins if several share the id.
    for (int i = 0; i < m_pTheme->GetMaxProperty(); ++i)
        if (m_pTheme->GetPropertyType(i) == kind && (m_pTheme->*getter)(i) == value &&
            (!inSkin || m_pTheme->GetSkinID(i) == m_currentSkinId))
            return i;
    return -1;
}

bool CUtzParser::IsCopyProperty(const char** attributes) const
{
    const char* id = FindAttribute(attributes, F::m_paszID);
    if (!id)
        return false;
    const wxString value = wxString::FromUTF8(id);
    // The properties tested here are of other kinds than those FindPrp looks for in a skin, which
    // is why the callers ask this only after that search has failed.
    for (int i = 0; i < m_pTheme->GetMaxProperty(); ++i)
    {
        const CTheme::types kind = m_pTheme->GetPropertyType(i);
        if ((kind == CTheme::TYPE_PATCH_COPY || kind == CTheme::TYPE_SKIN_TEXT_COPY ||
             kind == CTheme::TYPE_TRANSPARENT_PATCH) &&
            m_pTheme->GetSkinID(i) == m_currentSkinId && m_pTheme->GetSkinTag(i) == value)
            return true;
    }
    return false;
}

wxString CUtzParser::GetValue(const char** attributes, const char* name)
{
    const char* value = FindAttribute(attributes, name);
    return value ? CUtf::DecodeArchiveText(value, std::strlen(value)) : wxString();
}

wxString CUtzParser::GetAuthor(const char** attributes, const char* name)
{
    const char* value = FindAttribute(attributes, name);
    // Author texts are read as plain UTF-8, without the decoding that GetValue applies to names
    // and ids.
    return value ? wxString::FromUTF8(value) : wxString();
}

wxColour CUtzParser::GetColor(const char** attributes, const char* name)
{
    // Exactly "#" and six hexadecimal digits: anything else is no colour.
    const char* value = FindAttribute(attributes, name);
    // The digits are checked before the conversion because strtoul alone accepts more: "#0x12ab"
    // has seven characters and would convert, but only one leading digit is counted, so it is
    // refused.
    if (!value || std::strlen(value) != 7 || value[0] != '#' ||
        std::strspn(value + 1, "0123456789abcdefABCDEF") != 6)
        return wxColour();
    const unsigned long rgb = std::strtoul(value + 1, nullptr, 16);
    // For example "#FF8000" gives red 255, green 128 and blue 0.
    return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
