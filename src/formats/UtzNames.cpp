// The fixed names of the ".utz" format: members and the description's vocabulary.
#include "formats/UtzFile.h"

// The path ends in the bare file name held by the next constant, so the two have to change
// together.
const wchar_t* const CUtzFile::m_pszScreenSaverPath = L"System/ScreenSaver.gif";
const wchar_t* const CUtzFile::m_pszScreenSaverName = L"ScreenSaver.gif";
// The trailing slash belongs to the value, so a file name can be appended directly.
const wchar_t* const CUtzFile::m_pszShortcutDir = L"Standby/";

// The parser compares these names byte for byte with strcmp, so spelling and case decide whether
// an element is recognised at all.
const char* const CUtzFile::m_paszMain = "theme";
const char* const CUtzFile::m_paszPreview = "preview";
const char* const CUtzFile::m_paszPreviewText = "previewText";
const char* const CUtzFile::m_paszScreenSaver = "screenSaver";
// This is the container "colors"; the single entries inside it are "textColor" elements.
const char* const CUtzFile::m_paszSystemColor = "colors";
// Serves twice: as the element inside "colors" and as the attribute of "skinText" that gives its
// text colour.
const char* const CUtzFile::m_paszTextColor = "textColor";
const char* const CUtzFile::m_paszColorScheme = "condensedColorScheme";
const char* const CUtzFile::m_paszWallpapers = "wallpapers";
const char* const CUtzFile::m_paszWallpaper = "wallpaper";
const char* const CUtzFile::m_paszSounds = "systemSounds";
const char* const CUtzFile::m_paszSound = "systemSound";
const char* const CUtzFile::m_paszSkins = "skins";
const char* const CUtzFile::m_paszSkin = "skin";
const char* const CUtzFile::m_paszSkinText = "skinText";
const char* const CUtzFile::m_paszPatch = "patch";
const char* const CUtzFile::m_paszDrawProperties = "drawProperties";

const char* const CUtzFile::m_paszXmlns = "xmlns";
const char* const CUtzFile::m_paszXmlnsXsi = "xmlns:xsi";
const char* const CUtzFile::m_paszSchemaLocation = "xsi:schemaLocation";
const char* const CUtzFile::m_paszTitle = "title";
const char* const CUtzFile::m_paszVersion = "version";
const char* const CUtzFile::m_paszScreenWidth = "screenWidth";
const char* const CUtzFile::m_paszScreenHeight = "screenHeight";
const char* const CUtzFile::m_paszID = "id";
const char* const CUtzFile::m_paszFile = "file";
// The parser reads this attribute in two places: on a colour scheme element it sets colour B, on a
// system colour it sets colour A.
const char* const CUtzFile::m_paszText = "text";
const char* const CUtzFile::m_paszOutline = "outline";
const char* const CUtzFile::m_paszBackground = "background";
const char* const CUtzFile::m_paszOutlineColor = "outlineColor";
const char* const CUtzFile::m_paszShadowColor = "shadowColor";
const char* const CUtzFile::m_paszStyle = "style";
const char* const CUtzFile::m_paszDrawMode = "drawMode";
const char* const CUtzFile::m_paszLeftMargin = "leftMargin";
const char* const CUtzFile::m_paszRightMargin = "rightMargin";
const char* const CUtzFile::m_paszTopMargin = "topMargin";
const char* const CUtzFile::m_paszBottomMargin = "bottomMargin";
