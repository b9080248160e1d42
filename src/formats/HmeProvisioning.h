#pragma once

#include "formats/TskWriter.h"
#include "foundation/XmlParser.h"

#include <wx/string.h>

#include <map>
#include <vector>

class CArchiveFile;
class CHmeFile;
class CTheme;

// The provisioning document of an ".hme" theme: it makes the home-screen folder, extracts the wallpaper
// (T.001) and the colour scheme (T.002) into it as T + the wallpaper's extension and T.scheme.xml, and
// points the home screen's registry values at them.
class CHmeWriter : public CTskWriter
{
public:
    // Writes the whole document; once, right after construction.
    void Create(const CTheme& theme);
};

// Reads the provisioning document of an ".hme" cabinet: learns which member is installed under which file
// name, takes the colours from the colour scheme it installs and the images it installs into the theme's
// first image property, and, at Finish, the wallpaper into property 0, named after the colour scheme's
// BackgroundDisplay text.
class CHmeParser : public CXmlParser
{
public:
    CHmeParser(CTheme& theme, CHmeFile& format, const CArchiveFile& cabinet);

    // Imports the wallpaper the document installs, once the whole document is read. A wallpaper member
    // that the cabinet lacks throws CArchiveException(1).
    void Finish();

protected:
    void StartElementHandler(const char* name, const char** attributes) override;
    void EndElementHandler(const char* name) override;

private:
    // What an element's start pushed on the state stack.
    enum State
    {
        NONE = 0,
        IN_DOCUMENT = 1,
        IN_CHARACTERISTIC = 2,
        IN_PARM = 3
    };

    void TakeParm(const char** attributes);
    // The cabinet member installed under the file named at the end of value (after its last "\"); empty
    // when the document installs none.
    wxString GetInstalledMember(const char* value, wxString* installedName = nullptr) const;
    void ImportColorScheme(const char* value);
    void ImportImageFile(const char* name, const char* value);

    CTheme& m_theme;
    CHmeFile& m_format;
    const CArchiveFile& m_cabinet;
    wxString m_installTarget;
    std::map<wxString, wxString> m_installMap;
    // One entry per open element: what its start pushed (NONE for an element not taken).
    std::vector<State> m_states;
    wxString m_wallpaperMember;
    wxString m_wallpaperDisplayName;
    wxString m_wallpaperExtension;
};
