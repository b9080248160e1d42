#pragma once

#include <wx/colour.h>

class CScalableTheme;
class ThemeColorizer;

// Values shared by the editors, the colour schemes and the cabinet theme format for the document in
// use. The theme layers own what the pointers point at: whoever replaces the style set takes the old
// one off the theme and deletes it.
class CDocumentSettings
{
public:
    static CScalableTheme* m_pScalableTheme;  // the style set in use; null at start
    static ThemeColorizer* m_pThemeColorizer; // the colour-scheme tool in use; null at start
    static wxColour m_pColorizationColors[6]; // the colour scheme's colours; unset at start
    // Set while the editors are built for a theme read from a file: its colours are the user's, so the
    // colour-scheme tab shows its scheme without recolouring the theme.
    static bool m_bKeepThemeColors;
};
