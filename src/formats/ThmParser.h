#pragma once

#include "foundation/XmlParser.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <list>

class CArchiveFile;
class CMemoryFile;
class CTheme;
class CThmFile;

// Reads the description "Theme.xml" of a ".thm" or ".tdf" theme into a theme: every element is matched
// against the theme's properties by its tag, the values are set and announced, the media it names are
// brought in, and the elements that map to no property are collected for the caller.
//
// Archive mode reads a theme file: media come only from the file's archive, problems are silent and a
// version conflict is shown in a message box. Text-only mode applies edited text: media come from the
// theme's files or from disk, and every problem becomes a numbered warning.
class CThmParser : public CXmlParser
{
public:
    // Archive mode.
    CThmParser(CTheme& theme, CThmFile& format, const CArchiveFile& archive,
               std::list<VL::XmlElement*>* unknownElements);
    // Text-only mode.
    CThmParser(CTheme* theme, std::list<VL::XmlElement*>* unknownElements);

    // The attribute readers; each warns in text-only mode when its attribute is absent.
    // "value" as UTF-8 text; empty when absent.
    wxString GetValue(const char** attributes, const wxString& element);
    // "Color" as a colour; invalid when absent or malformed.
    wxColour GetColor(const char** attributes, const wxString& element);
    // How a "Source" value is decoded: as the archive member names are (UTF-7), or as a path on disk.
    enum class SourceDecoding
    {
        UTF7,
        UTF8,
        ISO88591
    };
    // "Source" decoded as asked; empty when absent.
    wxString GetSource(const char** attributes, const wxString& element, SourceDecoding decoding);
    // "ID" as UTF-7; empty when absent.
    wxString GetID(const char** attributes, const wxString& element);

protected:
    void StartElementHandler(const char* name, const char** attributes) override;
    void EndElementHandler(const char* name) override;
    void CharacterDataHandler(const char* data, int length) override;

private:
    void CheckVersion(const char** attributes);
    void ShowVersionConflict(const char* fileVersion) const;
    // Handles the element with the property if the property takes it.
    bool HandleProperty(int index, const wxString& name, const char** attributes);
    bool HandleColor(int index, const wxString& name, const char** attributes);
    bool HandleFile(int index, const wxString& name, const char** attributes);
    void HandleUnknown(const char* name, const char** attributes, const wxString& element);
    // The name of the file that an unknown element names, brought into the theme when it is not there yet.
    void BringInUnknownFile(const wxString& fileName, const char** attributes, const wxString& element);
    // The theme's file of exactly that name, an image before a sound (only an image when asked); null when
    // there is none.
    const CMemoryFile* FindThemeFile(const wxString& name, bool imagesOnly = false) const;
    // Brings the file named source into the property, from the archive or from the theme's files and disk.
    void BringInFile(int index, const wxString& source, const char** attributes, const wxString& element);
    void BringInFromArchive(int index, const wxString& source);
    void BringInFromDisk(int index, const wxString& source, const char** attributes, const wxString& element);
    void WarnMissingAttribute(const char* attribute, const wxString& element);

    CTheme* m_pTheme;
    CThmFile* m_pFormat;
    const CArchiveFile* m_pArchive;
};
