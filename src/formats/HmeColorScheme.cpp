// The colour scheme of ".hme" home-screen themes, written and read.
#include "formats/HmeColorScheme.h"

#include "formats/HmeFile.h"
#include "formats/TskFile.h"
#include "formats/MobileThemeFiles.h"
#include "foundation/MemoryFile.h"
#include "theme/Theme.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <cctype>
#include <cstring>

namespace
{
// Turns a theme's colours into an XML colour scheme and sets them again from one. The writer emits
// the title, one color element per written colour and the wallpaper's display name, in a single
// pass of paired open and close calls. The parser works through callbacks: a color element goes
// straight into the theme, while the text of BackgroundDisplay is gathered between its start and
// the next end tag. That text is complete only after parsing, when CHmeParser fetches it to name
// the wallpaper.
const int NAME_ROOM = 100;
// "#rrggbb" and its terminator need 8 bytes, since a channel is one byte and prints as two digits.
const int COLOUR_ROOM = 20;

const char* const HEX_DIGITS = "0123456789abcdef";
} // namespace

const char* const CHmeColorSchemeWriter::COLORSCHEME_TAG = "colorscheme";
const char* const CHmeColorSchemeWriter::TITLE_TAG = "title";
const char* const CHmeColorSchemeWriter::LANG_ATTR = "lang";
const char* const CHmeColorSchemeWriter::SCHEME_TAG = "scheme";
const char* const CHmeColorSchemeWriter::COLOR_TAG = "color";
const char* const CHmeColorSchemeWriter::SPTHEMEINFO_TAG = "SPThemeInfo";
const char* const CHmeColorSchemeWriter::BACKGROUNDDISPLAY_TAG = "BackgroundDisplay";
const char* const CHmeColorSchemeWriter::BACKGROUNDPCT_TAG = "BackgroundPct";
const char* const CHmeColorSchemeWriter::BACKGROUNDLIGHT_TAG = "BackgroundLight";
const wchar_t* const CHmeColorSchemeWriter::FILE_NAME = L"tempName";
const wchar_t* const CHmeColorSchemeParser::COLOR_TAG = L"color";
const wchar_t* const CHmeColorSchemeParser::BACKGROUND_DISPLAY_TAG = L"BackgroundDisplay";

CHmeColorSchemeWriter::CHmeColorSchemeWriter() : CXmlWriter(FILE_NAME, nullptr, nullptr)
{
}

void CHmeColorSchemeWriter::AddColor(const wxString& tag, const wxColour& colour)
{
    // Has to start empty, because AppendToStr looks for the end of the existing text before it
    // appends.
    char name[NAME_ROOM] = "";
    CHmeFile::AppendToStr(name, tag, NAME_ROOM);
    char value[COLOUR_ROOM];
    // The colour (171, 228, 248) becomes "#abe4f8"; the zero padding keeps each channel at its
    // place when GetColor reads the digits as one number.
    snprintf(value, sizeof value, "#%02x%02x%02x", colour.Red(), colour.Green(), colour.Blue());
    AddTagEscaped(COLOR_TAG, {{CTskFile::NAME_ATTR_NAME, wxString::FromAscii(name)},
                              {CTskFile::VALUE_ATTR_NAME, wxString::FromAscii(value)}});
    NewLine();
}

void CHmeColorSchemeWriter::Create(const CTheme& theme)
{
    AddComment("Created with Morvane Vellumo");
    NewLine();
    OpenTag(COLORSCHEME_TAG, nullptr);
    NewLine();
    OpenTag(TITLE_TAG, LANG_ATTR, "0x0409", nullptr);
    AddData(theme.GetSaveName(), 0);
    CloseTag();
    NewLine();
    OpenTag(SCHEME_TAG, nullptr);
    MobileThemeFiles::ForEachWrittenColor(theme, [this](const wxString& tag, const wxColour& colour)
                                          { AddColor(tag, colour); });
    CloseTag();
    NewLine();
    OpenTag(SPTHEMEINFO_TAG, nullptr);
    NewLine();
    // Only the base name is stored, "beach" for "beach.png"; CHmeParser::Finish puts an extension
    // back. Without a wallpaper the element stays empty, which Finish answers with the name
    // "Wallpaper".
    if (const CImageFile* wallpaper = theme.GetImageFile(0))
    {
        OpenTag(BACKGROUNDDISPLAY_TAG, nullptr);
        AddData(wxFileName(wallpaper->GetName()).GetName(), 0);
        CloseTag();
    }
    else
        AddTag(BACKGROUNDDISPLAY_TAG, nullptr);
    NewLine();
    OpenTag(BACKGROUNDPCT_TAG, nullptr);
    AddData("0");
    CloseTag();
    NewLine();
    OpenTag(BACKGROUNDLIGHT_TAG, nullptr);
    AddData("256");
    CloseTag();
    NewLine();
    OpenTag(CHmeFile::APP_NAME_NAME, nullptr);
    AddData(theme.GetSaveName(), 0);
    CloseTag();
    NewLine();
    // Closes SPThemeInfo; the CloseTag after it closes the colorscheme element opened at the
    // start.
    CloseTag();
    NewLine();
    CloseTag();
    NewLine();
}

// The theme is held by reference and changed during parsing, so it has to outlive the parser.
CHmeColorSchemeParser::CHmeColorSchemeParser(CTheme& theme)
    : CXmlParser(ARCHIVE_MODE, nullptr), m_theme(theme)
{
    CreateParser(XmlEncoding::UTF8, true);
}

// Reading stops at the first character that is no hexadecimal digit, and only the low 24 bits
// count. There is no short form: "#FFF" is 0x000FFF, that is red 0, green 15, blue 255.
wxColour CHmeColorSchemeParser::GetColor(const char** attributes)
{
    const char* value = FindAttribute(attributes, CTskFile::VALUE_ATTR_NAME);
    if (!value)
    {
        wxLogDebug("Error parsing color: ");
        return wxColour();
    }
    while (*value == ' ' || *value == '\t')
        ++value;
    // Without skipping "0x", the loop would stop at the "x" and yield black.
    if (*value == '#')
        ++value;
    else if (value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
        value += 2;
    uint32_t number = 0;
    for (; std::isxdigit(static_cast<unsigned char>(*value)); ++value)
    {
        const char digit = static_cast<char>(std::tolower(static_cast<unsigned char>(*value)));
        // The position in HEX_DIGITS is the digit's value, 12 for "c". The table holds lower case
        // only, hence the tolower; isxdigit has already made sure that strchr finds the digit.
        number = (number << 4) | static_cast<uint32_t>(std::strchr(HEX_DIGITS, digit) - HEX_DIGITS);
    }
    return wxColour((number >> 16) & 0xFF, (number >> 8) & 0xFF, number & 0xFF);
}

// The kind is tested before a tag is asked for, so each tag getter is called only for properties
// of its kind. When both halves of a pair carry the same tag, the first half is set.
void CHmeColorSchemeParser::SetNamedColor(const wxString& name, const char** attributes)
{
    for (int i = 0; i < m_theme.GetMaxProperty(); ++i)
    {
        const int kind = m_theme.GetPropertyType(i);
        const bool single = MobileThemeFiles::IsColorKind(kind) && m_theme.GetColorTag(i) == name;
        const bool pairA = MobileThemeFiles::IsPairKind(kind) && m_theme.GetColorTagA(i) == name;
        const bool pairB = MobileThemeFiles::IsPairKind(kind) && !pairA && m_theme.GetColorTagB(i) == name;
        if (!single && !pairA && !pairB)
            continue;
        // A missing value attribute ends the search with the property unchanged; later properties
        // of that name are not tried.
        const wxColour colour = GetColor(attributes);
        if (!colour.IsOk())
            return;
        if (single)
            m_theme.SetColor(i, colour);
        else if (pairA)
            m_theme.SetColorA(i, colour);
        else
            m_theme.SetColorB(i, colour);
        return;
    }
    wxLogDebug("Unknown name in color scheme: %s", name);
}

// Elements are recognised by name alone, at any depth. A second BackgroundDisplay clears the text
// of the first, so the last one counts.
void CHmeColorSchemeParser::StartElementHandler(const char* name, const char** attributes)
{
    const wxString element = wxString::FromUTF8(name);
    if (element == COLOR_TAG)
    {
        const char* tag = FindAttribute(attributes, CTskFile::NAME_ATTR_NAME);
        SetNamedColor(tag ? wxString::FromUTF8(tag) : wxString(), attributes);
    }
    else if (element == BACKGROUND_DISPLAY_TAG)
    {
        m_bInBackgroundDisplay = true;
        m_backgroundDisplay.clear();
    }
}

// Any end tag stops the gathering, so text that follows a nested element is dropped.
void CHmeColorSchemeParser::EndElementHandler(const char*)
{
    m_bInBackgroundDisplay = false;
}

// Expat's data has no terminating zero, so length has to bound the conversion.
void CHmeColorSchemeParser::CharacterDataHandler(const char* data, int length)
{
    // Expat may hand one text over in pieces (around an entity): they are joined.
    if (m_bInBackgroundDisplay)
        m_backgroundDisplay += wxString::FromUTF8(data, static_cast<size_t>(length));
}
