/*
 * Gives the shared document settings their storage and start values, with no logic.
 */
#include "theme/DocumentSettings.h"

CScalableTheme* CDocumentSettings::m_pScalableTheme = nullptr;
ThemeColorizer* CDocumentSettings::m_pThemeColorizer = nullptr;
wxColour CDocumentSettings::m_pColorizationColors[6];
bool CDocumentSettings::m_bKeepThemeColors = false;
