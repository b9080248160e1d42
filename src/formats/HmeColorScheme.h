#pragma once

#include "foundation/XmlParser.h"
#include "foundation/XmlWriter.h"

#include <wx/colour.h>

class CTheme;

// The colour scheme of an ".hme" theme: the theme's colours under their colour tags ("#rrggbb") and the
// home-screen settings that name the wallpaper.
class CHmeColorSchemeWriter : public CXmlWriter
{
public:
    static const char* const COLORSCHEME_TAG;
    static const char* const TITLE_TAG;
    static const char* const LANG_ATTR;
    static const char* const SCHEME_TAG;
    static const char* const COLOR_TAG;
    static const char* const SPTHEMEINFO_TAG;
    static const char* const BACKGROUNDDISPLAY_TAG;
    static const char* const BACKGROUNDPCT_TAG;
    static const char* const BACKGROUNDLIGHT_TAG;
    // The writer's name until its caller names the member.
    static const wchar_t* const FILE_NAME;

    CHmeColorSchemeWriter();
    // Writes the whole document; once, right after construction.
    void Create(const CTheme& theme);
    // One color element: the tag (at most 99 characters) and the colour.
    void AddColor(const wxString& tag, const wxColour& colour);
};

// Reads a colour scheme into a theme: every color element sets the first colour property carrying its
// name; the text of BackgroundDisplay is kept for the provisioning reader. Errors are silent: what was set
// before a syntax error stays set.
class CHmeColorSchemeParser : public CXmlParser
{
public:
    static const wchar_t* const COLOR_TAG;
    static const wchar_t* const BACKGROUND_DISPLAY_TAG;

    explicit CHmeColorSchemeParser(CTheme& theme);

    const wxString& GetBackgroundDisplay() const { return m_backgroundDisplay; }
    // The colour of the value attribute: an optional "#" or "0x", then hexadecimal digits, red in bits
    // 16-23; black when there are none; invalid when there is no value attribute.
    static wxColour GetColor(const char** attributes);

protected:
    void StartElementHandler(const char* name, const char** attributes) override;
    void EndElementHandler(const char* name) override;
    void CharacterDataHandler(const char* data, int length) override;

private:
    void SetNamedColor(const wxString& name, const char** attributes);

    CTheme& m_theme;
    bool m_bInBackgroundDisplay = false;
    wxString m_backgroundDisplay;
};
