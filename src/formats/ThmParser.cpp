// The element handling of the ".thm" description reader: the root and its version, property elements,
// attribute values and unknown elements. Bringing in the files they name is in ThmParserFiles.cpp.
#include "formats/ThmParser.h"

#include "formats/ThmFile.h"
#include "foundation/ArchiveFile.h"
#include "foundation/Texts.h"
#include "foundation/Utf.h"
#include "foundation/XmlElement.h"
#include "host/UserMessages.h"
#include "theme/ImportUi.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"

#include <wx/defs.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
enum : unsigned long
{
    TXT_OLD_THEME = 536,
    TXT_STANDARD_THEME = 537,
    TXT_ORGANIC_THEME = 538,
    TXT_VERSION_THEME = 539,
    TXT_NOT_COMPATIBLE = 540,
    TXT_MODEL_THEMES = 541,
    TXT_THEMES_USED_FOR = 542,
    TXT_VERSION_CONFLICT = 567,
    TXT_VERSION_MISMATCH = 720,
    TXT_MISSING_FILE_NAME = 721,
    TXT_UNKNOWN_TAG = 723,
    TXT_MISSING_ATTRIBUTE = 724,
    TXT_WRONG_COLOR = 725,
    TXT_CHARACTER_DATA = 727,
};

// The attributes an element may carry. The closing null ends each list, since no length is passed
// along with it.
const char* const COLOR_ATTRIBUTES[] = {CThmFile::m_paszColor, nullptr};
const char* const ICON_ATTRIBUTES[] = {CThmFile::m_paszID, CThmFile::m_paszSource, nullptr};

// Neither text may be null. The order of the arguments counts: "3.1" starts with "3", but "3" does
// not start with "3.1".
bool StartsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Takes both letter cases, so 'c' and 'C' both give 12; -1 lies outside the range of a digit and
// marks any other character.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Six hexadecimal digits red, green, blue; invalid unless all six are digits.
wxColour ParseRgb(const char* digits)
{
    unsigned long rgb = 0;
    for (int i = 0; i < 6; ++i)
    {
        const int digit = HexDigit(digits[i]);
        // Stopping at the first bad character also keeps the loop from reading past the end of a
        // shorter string.
        if (digit < 0)
            return wxColour();
        // Each digit moves the earlier ones up four bits: "1A" gives 1, then 16 + 10 = 26.
        rgb = rgb << 4 | static_cast<unsigned long>(digit);
    }
    // "FF8000" has become 0xFF8000 here and splits into 255, 128 and 0.
    return wxColour(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

void Notify(int index)
{
    CThemeEventHandler::NotifyPropertyChanged(index, nullptr);
}
} // namespace

// Reads a description that lies in an archive. Theme, format and archive are kept as plain
// pointers and must outlive the parser; the elements put in the list become the caller's to
// delete.
CThmParser::CThmParser(CTheme& theme, CThmFile& format, const CArchiveFile& archive,
                       std::list<VL::XmlElement*>* unknownElements)
    : CXmlParser(ARCHIVE_MODE, unknownElements), m_pTheme(&theme), m_pFormat(&format), m_pArchive(&archive)
{
    CreateParser(XmlEncoding::UTF8, true);
}

// Reads a description given as text alone. Format and archive stay null, so code that uses either
// must first make sure that it is not in this mode.
CThmParser::CThmParser(CTheme* theme, std::list<VL::XmlElement*>* unknownElements)
    : CXmlParser(TEXT_MODE, unknownElements), m_pTheme(theme), m_pFormat(nullptr), m_pArchive(nullptr)
{
    CreateParser(XmlEncoding::UTF8, true);
}

void CThmParser::StartElementHandler(const char* name, const char** attributes)
{
    const wxString element = wxString::FromUTF8(name);
    if (element == CThmFile::m_pszMain || element == CThmFile::m_pszOldMain)
    {
        CheckVersion(attributes);
        return;
    }
    // Properties are tried in index order and the first to accept the element ends the search, so
    // one element sets at most one property. HandleUnknown gets only what every property turned
    // down.
    for (int i = 0; i < m_pTheme->GetMaxProperty(); ++i)
        if (HandleProperty(i, element, attributes))
            return;
    HandleUnknown(name, attributes, element);
}

// Nothing is pending at an end tag, because an element is dealt with in full at its start tag.
void CThmParser::EndElementHandler(const char*)
{
}

void CThmParser::CharacterDataHandler(const char* data, int length)
{
    // Stray text is reported only to someone working on the description as text; when reading an
    // archive it is passed over.
    if (m_nMode != TEXT_MODE)
        return;
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Indentation and line breaks between elements pass without a warning. The parser may deliver
    // one stretch of text in several calls, so each call is judged by itself.
    if (!std::all_of(data, data + length, isSpace))
        Warn(TXT_CHARACTER_DATA);
}

// The file's version agrees with the model's when both are absent, or when the file's version is a
// leading part of the model's ("3" agrees with "3.1").
void CThmParser::CheckVersion(const char** attributes)
{
    const char* fileVersion = FindAttribute(attributes, CThmFile::m_paszVersion);
    const char* modelVersion = m_pTheme->GetThemeVer();
    if (!fileVersion && !modelVersion)
        return;
    // The model's version comes first: a file marked "3.1" does not agree with a model marked "3",
    // though the reverse does.
    if (fileVersion && modelVersion && StartsWith(modelVersion, fileVersion))
        return;
    // In text mode the description's version wins and is put on the theme, as null when the root
    // carries none. In archive mode the theme keeps its version and the user is told of the
    // conflict.
    if (m_nMode == TEXT_MODE)
    {
        Warn(TXT_VERSION_MISMATCH);
        m_pTheme->OverrideVersion(fileVersion);
        return;
    }
    ShowVersionConflict(fileVersion);
}

// Joins two sentences, the first chosen by the file's version and the second by the model's. A
// file of "3.2" on a model of "2.0" gives TXT_ORGANIC_THEME followed by TXT_THEMES_USED_FOR.
void CThmParser::ShowVersionConflict(const char* fileVersion) const
{
    const wxString file = wxString::FromUTF8(fileVersion ? fileVersion : "");
    wxString message;
    // The null test has to come first, since StartsWith would pass a null on to strncmp.
    if (!fileVersion)
        message = GetTextString(TXT_OLD_THEME);
    else if (StartsWith(fileVersion, "3.1"))
        message = wxString::Format(GetTextString(TXT_STANDARD_THEME), file);
    else if (StartsWith(fileVersion, "3.2"))
        message = wxString::Format(GetTextString(TXT_ORGANIC_THEME), file);
    else
        message = wxString::Format(GetTextString(TXT_VERSION_THEME), file);

    const char* modelVersion = m_pTheme->GetThemeVer();
    const wxString model = wxString::FromUTF8(modelVersion ? modelVersion : "");
    const wxString& name = m_pTheme->GetName();
    if (!modelVersion)
        message += wxString::Format(GetTextString(TXT_NOT_COMPATIBLE), file, name);
    else if (StartsWith(modelVersion, "3.1") || StartsWith(modelVersion, "3.2"))
        message += wxString::Format(GetTextString(TXT_MODEL_THEMES), name, model, model);
    else
        message += wxString::Format(GetTextString(TXT_THEMES_USED_FOR), model, name, model);

    // The box is a question to the user: no busy cursor over it.
    CImportUi& ui = GetImportUi();
    // Remembered so that the busy cursor comes back only if it was showing before the box.
    const bool busy = ui.IsBusy();
    if (busy)
        ui.EndBusyCursor();
    // The box has just an OK button, so its answer is not used, and parsing goes on afterwards.
    Host::Ask(message, GetTextString(TXT_VERSION_CONFLICT), wxOK | wxICON_EXCLAMATION);
    if (busy)
        ui.BeginBusyCursor();
}

// True means that the element belongs to this property, even if its value was missing or
// malformed; that ends the search in StartElementHandler and keeps the element from being treated
// as unknown. False lets the next property try.
bool CThmParser::HandleProperty(int index, const wxString& name, const char** attributes)
{
    switch (m_pTheme->GetPropertyType(index))
    {
    case CTheme::TYPE_AUTHOR:
        if (name != m_pTheme->GetAuthorTag(index))
            return false;
        // A missing value attribute sets an empty text, unlike a bad colour, which leaves its
        // property alone.
        m_pTheme->SetAuthorValue(index, GetValue(attributes, name));
        Notify(index);
        LookForInvalidAttributes(attributes, CThmFile::m_paszValue, name);
        return true;
    case CTheme::TYPE_COLOR:
    case CTheme::TYPE_CON_COLOR:
    case CTheme::TYPE_CON_CON_COLOR:
    case CTheme::TYPE_COLOR_PAIR:
    case CTheme::TYPE_CON_COLOR_PAIR:
    case CTheme::TYPE_CON_CON_COLOR_PAIR:
    case CTheme::TYPE_SLAVE_COLOR:
    case CTheme::TYPE_ILLUMINATION_COLOR:
        return HandleColor(index, name, attributes);
    case CTheme::TYPE_ICON:
    case CTheme::TYPE_IMAGE:
    case CTheme::TYPE_ACTIVE_WALLPAPER:
    case CTheme::TYPE_SOUND:
        return HandleFile(index, name, attributes);
    default:
        return false;
    }
}

// The two halves of a colour pair arrive as separate elements, and each call sets just the half
// whose tag matches.
bool CThmParser::HandleColor(int index, const wxString& name, const char** attributes)
{
    const int kind = m_pTheme->GetPropertyType(index);
    const bool pair = kind == CTheme::TYPE_COLOR_PAIR || kind == CTheme::TYPE_CON_COLOR_PAIR ||
                      kind == CTheme::TYPE_CON_CON_COLOR_PAIR;
    // Chosen by tag below, so that reading the colour, setting it and notifying are written once
    // for single colours and both halves.
    bool (CTheme::*setter)(int, const wxColour&) = &CTheme::SetColor;
    if (pair && name == m_pTheme->GetColorTagA(index))
        setter = &CTheme::SetColorA;
    else if (pair && name == m_pTheme->GetColorTagB(index))
        setter = &CTheme::SetColorB;
    else if (pair || name != m_pTheme->GetColorTag(index))
    {
        // The slave colour follows its master: its element is accepted and not read.
        if (kind != CTheme::TYPE_SLAVE_COLOR || name != m_pTheme->GetColorTagS(index))
            return false;
        LookForInvalidAttributes(attributes, COLOR_ATTRIBUTES, name);
        return true;
    }

    const wxColour colour = GetColor(attributes, name);
    // A missing or malformed colour leaves the property as it was and sends no notification, yet
    // the element still counts as handled.
    if (colour.IsOk())
    {
        if (kind == CTheme::TYPE_ILLUMINATION_COLOR)
            m_pTheme->SetIlluminationColor(index, colour);
        else
            (m_pTheme->*setter)(index, colour);
        Notify(index);
    }
    LookForInvalidAttributes(attributes, COLOR_ATTRIBUTES, name);
    return true;
}

bool CThmParser::HandleFile(int index, const wxString& name, const char** attributes)
{
    const int kind = m_pTheme->GetPropertyType(index);
    if (kind == CTheme::TYPE_SOUND)
    {
        if (name != m_pTheme->GetSoundTag(index))
            return false;
        const wxString source = GetSource(attributes, name, SourceDecoding::UTF7);
        LookForInvalidAttributes(attributes, CThmFile::m_paszSource, name);
        // A sound without a file name is accepted but changes nothing.
        if (!source.empty())
            BringInFile(index, source, attributes, name);
        return true;
    }
    // The comparison uses the tag as it is written in XML: a tag "A%B" is matched by the element
    // "A_B".
    if (name != CThmFile::ImageElementName(m_pTheme->GetImageTag(index)))
        return false;
    // An icon with another id is turned down here, so the search goes on to the next icon of the
    // same tag.
    if (kind == CTheme::TYPE_ICON)
    {
        // Icons share their tag; the id tells them apart.
        if (GetID(attributes, name) != m_pTheme->GetIconID(index))
            return false;
        const wxString source = GetSource(attributes, name, SourceDecoding::UTF7);
        LookForInvalidAttributes(attributes, ICON_ATTRIBUTES, name);
        if (!source.empty())
            BringInFile(index, source, attributes, name);
        return true;
    }
    const wxString source = GetSource(attributes, name, SourceDecoding::UTF7);
    LookForInvalidAttributes(attributes, CThmFile::m_paszSource, name);
    if (source.empty())
    {
        // In archive mode an image without a file name is skipped silently and its property stays
        // untouched.
        if (m_nMode == TEXT_MODE)
            Warn(wxString::Format(GetTextString(TXT_MISSING_FILE_NAME), name));
    }
    else
        BringInFile(index, source, attributes, name);
    return true;
}

void CThmParser::HandleUnknown(const char* name, const char** attributes, const wxString& element)
{
    if (m_nMode == TEXT_MODE)
        Warn(wxString::Format(GetTextString(TXT_UNKNOWN_TAG), element));
    // Held by a unique_ptr so that the element is freed if bringing in its file throws, or if
    // there is no list to take it.
    auto kept = std::make_unique<VL::XmlElement>(name, attributes);
    const wxString source = GetSource(attributes, element, SourceDecoding::UTF7);
    if (!source.empty())
    {
        // The file travels as a flat member beside the description, so only its name is kept.
        const wxString fileName = SafeBaseName(source);
        if (!fileName.empty())
            BringInUnknownFile(fileName, attributes, element);
        // Replaces the path with the name the member goes by, so the kept element and its file
        // still agree. A source without a usable name becomes empty, and no file is brought in for
        // it.
        kept->SetValue(CThmFile::m_pszSource, fileName);
    }
    // Ownership passes to the list here. Unknown elements are added in document order, nested ones
    // as entries of their own.
    if (m_pKeptElements)
        m_pKeptElements->push_back(kept.release());
}

// Silent in archive mode, so the getters below can call it without checking the mode.
void CThmParser::WarnMissingAttribute(const char* attribute, const wxString& element)
{
    if (m_nMode == TEXT_MODE)
        Warn(wxString::Format(GetTextString(TXT_MISSING_ATTRIBUTE), attribute, element));
}

wxString CThmParser::GetValue(const char** attributes, const wxString& element)
{
    const char* value = FindAttribute(attributes, CThmFile::m_paszValue);
    if (!value)
    {
        WarnMissingAttribute(CThmFile::m_paszValue, element);
        return wxString();
    }
    // Bytes that are not valid UTF-8 give an empty string, which the caller cannot tell from a
    // missing attribute.
    return wxString::FromUTF8(value);
}

// "0x" and six hexadecimal digits; in text-only mode also "#" and six digits.
wxColour CThmParser::GetColor(const char** attributes, const wxString& element)
{
    const char* value = FindAttribute(attributes, CThmFile::m_paszColor);
    if (!value)
    {
        WarnMissingAttribute(CThmFile::m_paszColor, element);
        return wxColour();
    }
    const size_t length = std::strlen(value);
    wxColour colour;
    // The length is checked before the prefix is skipped, so ParseRgb gets exactly six characters:
    // "0x1A2B3C" has 8 and passes on "1A2B3C". The prefix must be a lower-case "0x".
    if (length == 8 && StartsWith(value, "0x"))
        colour = ParseRgb(value + 2);
    else if (m_nMode == TEXT_MODE && length == 7 && value[0] == '#')
        colour = ParseRgb(value + 1);
    // The colour is still invalid if neither form fitted or a digit was wrong, so one test covers
    // both cases.
    if (!colour.IsOk() && m_nMode == TEXT_MODE)
        Warn(wxString::Format(GetTextString(TXT_WRONG_COLOR), element));
    return colour;
}

// Gives an empty string when the attribute is missing, which the callers treat as no file named.
wxString CThmParser::GetSource(const char** attributes, const wxString& element, SourceDecoding decoding)
{
    const char* value = FindAttribute(attributes, CThmFile::m_paszSource);
    if (!value)
    {
        WarnMissingAttribute(CThmFile::m_paszSource, element);
        return wxString();
    }
    switch (decoding)
    {
    case SourceDecoding::UTF8:
        return wxString::FromUTF8(value);
    case SourceDecoding::ISO88591:
        return wxString(value, wxConvISO8859_1);
    case SourceDecoding::UTF7:
    default:
    {
        wxString decoded;
        // UTF-7 spells other characters in plain ASCII: "caf+AOk-" stands for "caf" followed by
        // U+00E9. Reading it as UTF-8 would leave the "+AOk-" in the file name.
        CUtf::Utf7ToString(decoded, value);
        return decoded;
    }
    }
}

wxString CThmParser::GetID(const char** attributes, const wxString& element)
{
    const char* value = FindAttribute(attributes, CThmFile::m_paszID);
    if (!value)
    {
        WarnMissingAttribute(CThmFile::m_paszID, element);
        return wxString();
    }
    wxString decoded;
    // Decoded in the same way as a file name, so that HandleFile compares readable text with the
    // icon's id.
    CUtf::Utf7ToString(decoded, value);
    return decoded;
}
