#pragma once

#include "foundation/XmlParser.h"
#include "theme/Theme.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <string>
#include <vector>

class CArchiveFile;
class CMemoryFile;
class CUtzFile;

// Reads the description "Theme.xml" of a ".utz" theme into the theme's properties, announcing each change.
// It follows the document with a small nesting state machine and accepts both layouts: the version-3.0
// layout (wallpapers and sounds in containers, files in attributes) and the unversioned one (wallpapers
// and sounds directly under the root, holding their file names). Elements whose id matches no property are
// kept, grouped under their container, for the writer to store again.
//
// In archive mode, while a theme file is opened, named files come from the archive's members only, and
// problems are silent but for a version conflict, which is shown. In text mode, when the XML editor checks
// its text, named files come from the theme's files or from disk, and problems become warnings.
class CUtzParser : public CXmlParser
{
public:
    // The nesting states: the element the reader is inside.
    enum State
    {
        STATE_START = 0,
        STATE_COLOR_SCHEME = 1,
        STATE_PATCH = 2,
        STATE_PREVIEW = 3,
        STATE_SCREEN_SAVER = 4,
        STATE_SKIN = 5,
        STATE_SKINS = 6,
        STATE_SOUND = 7,
        STATE_SOUNDS = 8,
        STATE_COLORS = 9,
        STATE_THEME = 10,
        STATE_WALLPAPER = 11,
        STATE_WALLPAPERS = 12,
    };

    // Archive mode: files come from the archive into the format object.
    CUtzParser(CTheme& theme, CUtzFile& file, const CArchiveFile& archive, std::list<VL::XmlElement*>* kept);
    // Text mode.
    CUtzParser(CTheme& theme, std::list<VL::XmlElement*>* kept);

    int Parse(const CMemoryFile& file) override;
    int Parse(wxString text, wxArrayString* warnings) override;

    // The element name of a state; empty for any other value.
    static wxString GetTagName(int state);
    int GetState() const { return m_nState; }
    // The files that the last parse brought into the theme for kept elements only.
    const std::vector<const CMemoryFile*>& GetKeptFiles() const { return m_keptFiles; }

protected:
    void StartElementHandler(const char* name, const char** attributes) override;
    void EndElementHandler(const char* name) override;
    void CharacterDataHandler(const char* data, int length) override;

private:
    void Reset();
    void RealEndElementHandler(const char* name);
    void StartRoot(const char** attributes);
    void StartInTheme(const char* name, const char** attributes);
    void StartSchemeColor(const char* name, const char** attributes);
    void StartDrawProperties(const char* name, const char** attributes);
    void StartInSkin(const char* name, const char** attributes);
    void StartSystemColor(const char* name, const char** attributes);
    // A wallpaper or system sound inside its container (from the container's state).
    void StartFileItem(const char* name, const char** attributes, int container);
    void NotAllowed(const char* name);
    // Shows the version conflict (archive mode) or warns about it and adopts the file's version (text mode).
    void VersionConflict(const char* version);

    // Sets the collecting flag; setting it also empties the collected text.
    void SaveCharData(bool save);
    // The first property of the kind whose text from the getter equals the "id" attribute; for patches and
    // skin texts only in the current skin. -1 when there is none or no "id".
    int FindPrp(const char** attributes, CTheme::types kind,
                const wxString& (CTheme::*getter)(int) const) const;
    // Whether "id" names a copy or a transparent patch of the current skin, which take their values from
    // elsewhere.
    bool IsCopyProperty(const char** attributes) const;
    void Announce(int index) const;

    // An attribute decoded as the names and ids of the description are (UTF-7, or the text as it stands);
    // empty when absent.
    static wxString GetValue(const char** attributes, const char* name);
    static wxString GetAuthor(const char** attributes, const char* name);
    // A colour "#rrggbb"; an uninitialised colour when the attribute is absent or no such colour.
    static wxColour GetColor(const char** attributes, const char* name);

    // Give the current property the named image or sound.
    void ImportImage(const char* fileName, const char* element);
    void ImportSound(const char* fileName, const char* element);
    // Text mode: the name among the theme's files, else as a path on disk, for the property.
    bool LoadFileSystemFile(const char* fileName, int index);

    // Keeping unknown elements.
    void AddOtherElement(const char* name, const char** attributes);
    // The top-level kept element of that name, created when there is none.
    VL::XmlElement* GetOtherElement(const char* group);
    void AddAttribute(VL::XmlElement* element, const char* name, const char** attributes, bool required,
                      const wxString& group);
    // Brings the member that a kept element names into the theme (archive mode) or resolves it like an
    // edited file name without giving it to a property (text mode).
    void ResolveKeptFile(const char* value, const VL::XmlElement& element, const wxString& group);

    CTheme* m_pTheme;
    CUtzFile* m_pFile = nullptr;
    const CArchiveFile* m_pArchive = nullptr;

    int m_nState = STATE_START;
    // Where the wallpaper or system sound being read stands: the root or its container.
    int m_nItemParent = STATE_THEME;
    int m_nCurrentProperty = 0;
    std::string m_collected;
    bool m_bCollecting = false;
    wxString m_fileVersion;
    wxString m_currentSkinId;
    VL::XmlElement* m_pCurrentKeptPatch = nullptr;
    std::vector<const CMemoryFile*> m_keptFiles;
};
