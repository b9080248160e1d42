#pragma once

#include <wx/string.h>

// The configuration's section and keys. Every key lives in "/Default".
inline const wxString REG_SECTION = wxS("/Default");
inline const wxString PHONE_ID_KEY = wxS("PhoneID");
inline const wxString KEEP_FAMILY_PROPERTIES_KEY = wxS("KeepFamilyProperties");
inline const wxString STARTUP_MODE_KEY = wxS("StartupMode");
inline const wxString FINISHED_INITIALIZATION_KEY = wxS("FinishedInitialization");
inline const wxString PORT_CONNECTION_KEY = wxS("PortConnection");
inline const wxString DONT_SHOW_SIS_WARNING_KEY = wxS("DontShowSisWarning");
inline const wxString DONT_SHOW_TDF_WARNING_KEY = wxS("DontShowTdfWarning");
// The pass phrase handed to signing with an own key pair when the user gives none.
inline const wxString SIS_BLANK_PASS_PHRASE_KEY = wxS("SisBlankPassPhrase");
inline const wxString SIS_BLANK_PASS_PHRASE_DEFAULT = wxS("blank_keyvalue");
// The signing service's web site, which the notice after a signed package links to.
inline const wxString SIS_SIGNING_URL = wxS("https://signing.s60.example/");
