#pragma once

// Constants shared by every part of the program: file types, configuration keys, identity.

#include "foundation/Values.h"

#include <wx/string.h>

// File-dialog filter names.
inline const wxString STR_FLT_IMG = wxS("Image");
inline const wxString STR_FLT_FLE = wxS("Files");
inline const wxString STR_FLT_GIF = wxS("GIF");
inline const wxString STR_FLT_JPG = wxS("JPEG");
inline const wxString STR_FLT_PNG = wxS("PNG");
inline const wxString STR_FLT_MNG = wxS("MNG");
inline const wxString STR_FLT_SVG = wxS("SVG");
inline const wxString STR_FLT_BMP = wxS("BMP");
inline const wxString STR_FLT_TIF = wxS("TIFF");
inline const wxString STR_FLT_SWF = wxS("SWF");
inline const wxString STR_FLT_AMR = wxS("AMR");
inline const wxString STR_FLT_MP3 = wxS("MP3");
inline const wxString STR_FLT_AAC = wxS("AAC");
inline const wxString STR_FLT_M4A = wxS("M4A");

// Image and sound extensions (lower case, no point).
inline const wxString STR_EXT_GIF = wxS("gif");
inline const wxString STR_EXT_JPG = wxS("jpg");
inline const wxString STR_EXT_JPEG = wxS("jpeg");
inline const wxString STR_EXT_PNG = wxS("png");
inline const wxString STR_EXT_MNG = wxS("mng");
inline const wxString STR_EXT_SVG = wxS("svg");
inline const wxString STR_EXT_SVGZ = wxS("svgz");
inline const wxString STR_EXT_BMP = wxS("bmp");
inline const wxString STR_EXT_TIF = wxS("tif");
inline const wxString STR_EXT_TIFF = wxS("tiff");
inline const wxString STR_EXT_SWF = wxS("swf");
inline const wxString STR_EXT_AMR = wxS("amr");
inline const wxString STR_EXT_MP3 = wxS("mp3");
inline const wxString STR_EXT_AAC = wxS("aac");
inline const wxString STR_EXT_M4A = wxS("m4a");

// Theme file extensions.
inline const wxString STR_THM = wxS("thm");
inline const wxString STR_UTZ = wxS("utz");
inline const wxString STR_TSK = wxS("tsk");
inline const wxString STR_CAB = wxS("cab");
inline const wxString STR_TDF = wxS("tdf");

// Window title: document name, product name.
inline const wxString STR_FRAMETITLE = wxS("%s - %s");
// The program's temporary folder in the user's home folder.
inline const wxString STR_TMPDIR = wxS(".vellumo");
// The maker's developer web page, opened by the bottom panel's logo button.
inline const wxString STR_ZORVURL = wxS("https://developer.morvane.example/");

// Configuration keys (section "/Default").
inline const wxString PROXY_HOST = wxS("Proxy Host");
inline const wxString PROXY_PORT = wxS("Proxy Port");
inline const wxString PROXY_USERNAME = wxS("Proxy Username");
inline const wxString PROXY_PASSWORD = wxS("Proxy Password");
inline const wxString USE_PROXY = wxS("Use Proxy");
inline const wxString VORN_USERNAME = wxS("Vellumo Username");
inline const wxString VORN_PASSWORD = wxS("Vellumo Password");
inline const wxString VORN_REMEMBER = wxS("Remember Vellumo");

// Keys of the application's in-memory settings.
inline const wxString KEEP_FAMILY_PROPERTIES_SETTING = wxS("KEEP_FAMILY_PROPERTIES");
inline const wxString COLOR_REDUCTION_SETTING = wxS("COLOR_REDUCTION");
inline const wxString USE_OUR_OWN_COLOR_PICKER_SETTING = wxS("USE_OUR_OWN_COLOR_PICKER");

// The background gradient of the program's windows, top to bottom.
inline constexpr uint32_t COLOR_BG_GRADIENT_TOP = VL::RGB(88, 120, 129);
inline constexpr uint32_t COLOR_BG_GRADIENT_BOTTOM = VL::RGB(255, 255, 255);

// Identity.
inline const wxString gCompanyName = wxS("Morvane");
inline const wxString gAppFullName = wxS("Vellumo");
inline const wxString gCompanyFullName = wxS("Morvane Mobile Communications AB");
inline const wxString gDisplayVersion = wxS("4.16.2.6");
