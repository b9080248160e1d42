#pragma once

#include "theme/Theme.h"

// The values of theme properties, one class per property kind. They hold data only: the theme's accessors
// read and write them by property index, chosen by the property's kind. A value never owns a file; the
// pointers between values are fixed when the theme is built.

// Author datum (kind 1).
class CTheme::CProperty::CAuthor : public CTheme::CData
{
public:
    wxString m_tag;
    wxString m_value;
    unsigned char m_nAuthorType = 0; // 1 last name, 2 e-mail address, 3 URL, 0 any other
};

// A single colour (kinds 3 and 28).
class CTheme::CProperty::CColor : public CTheme::CData
{
public:
    wxString m_tag;
    tagwxRGBQUAD m_color{};
};

// A colour that must stay distinguishable from another colour (kind 6).
class CTheme::CProperty::CConColor : public CTheme::CProperty::CColor
{
public:
    const tagwxRGBQUAD* m_pConColor = nullptr;
    bool* m_pConConflict = nullptr; // the conflict flag of m_pConColor's owner
    bool m_bConflict = false;
};

// A colour that must stay distinguishable from two colours (kind 8).
class CTheme::CProperty::CConConColor : public CTheme::CProperty::CConColor
{
public:
    const tagwxRGBQUAD* m_pConColor2 = nullptr;
    bool* m_pConConflict2 = nullptr;
    unsigned char m_nConMode = 0;
};

// A translucent colour over a base colour (kind 2); the fourth byte of m_color is its alpha.
class CTheme::CProperty::CBlendColor : public CTheme::CProperty::CConConColor
{
public:
    const tagwxRGBQUAD* m_pBaseColor = nullptr;
};

// A colour written under a second tag as well, following its master's colour (kind 22).
class CTheme::CProperty::CSlaveColor : public CTheme::CProperty::CColor
{
public:
    wxString m_slaveTag;
    const tagwxRGBQUAD* m_pMasterColor = nullptr;
};

// Two colours with display names.
class CTheme::CProperty::CColorAB : public CTheme::CData
{
public:
    wxString m_nameA;
    wxString m_nameB;
    tagwxRGBQUAD m_colorA{};
    tagwxRGBQUAD m_colorB{};
};

// A colour pair (kind 4).
class CTheme::CProperty::CColorPair : public CTheme::CProperty::CColorAB
{
public:
    wxString m_tagA;
    wxString m_tagB;
};

// A colour pair whose colours must stay distinguishable from other colours (kind 7).
class CTheme::CProperty::CConColorPair : public CTheme::CProperty::CColorPair
{
public:
    const tagwxRGBQUAD* m_pConColorA = nullptr;
    const tagwxRGBQUAD* m_pConColorB = nullptr;
    bool* m_pConConflictA = nullptr;
    bool* m_pConConflictB = nullptr;
    bool m_bConflictA = false;
    bool m_bConflictB = false;
};

// A colour pair whose colours each have two colours to stay distinguishable from (kind 9).
class CTheme::CProperty::CConConColorPair : public CTheme::CProperty::CConColorPair
{
public:
    const tagwxRGBQUAD* m_pConColorA2 = nullptr;
    const tagwxRGBQUAD* m_pConColorB2 = nullptr;
    bool* m_pConConflictA2 = nullptr;
    bool* m_pConConflictB2 = nullptr;
    unsigned char m_nConModeA = 0;
    unsigned char m_nConModeB = 0;
};

// A colour-scheme entry (kind 5): background and text.
class CTheme::CProperty::CColorScheme : public CTheme::CProperty::CColorAB
{
public:
    wxString m_tag;
};

// A system colour (kind 24): text and outline.
class CTheme::CProperty::CSystemColor : public CTheme::CProperty::CColorAB
{
public:
    wxString m_tag;
};

// The colour of another property written again under m_tag (kind 29).
class CTheme::CProperty::CColorCopy : public CTheme::CData
{
public:
    wxString m_tag;
    wxString m_originalTag;
};

// The image of a wallpaper written again under m_tag (kind 12).
class CTheme::CProperty::CWallpaperCopy : public CTheme::CData
{
public:
    wxString m_tag;
    wxString m_originalTag;
};

// A patch written again under another tag and skin id (kind 17).
class CTheme::CProperty::CPatchCopy : public CTheme::CData
{
public:
    wxString m_tag;
    wxString m_skinID;
    wxString m_originalTag;
    wxString m_originalSkinID;
};

// A skin text written again under another tag and skin id (kind 21).
class CTheme::CProperty::CSkinTextCopy : public CTheme::CData
{
public:
    wxString m_tag;
    wxString m_skinID;
    wxString m_originalTag;
    wxString m_originalSkinID;
};

// Shows the value of an image property (kind 13).
class CTheme::CProperty::CImageLink : public CTheme::CData
{
public:
    CTheme::CData* m_pLinked = nullptr;
};

// The colours and style of a text on a screen element (kind 20).
class CTheme::CProperty::CSkinText : public CTheme::CData
{
public:
    tagwxRGBQUAD m_textColor{};
    tagwxRGBQUAD m_shadowColor{};
    tagwxRGBQUAD m_outlineColor{};
    wxString m_tag;
    wxString m_skinID;
    unsigned char m_nTextStyle = 0; // 0 normal, 1 shadow, 2 outline, 3 shadow and outline
    int m_nSkinNameId = 0;
};

// A value that holds a file of the format object.
class CTheme::CProperty::CFileGeneric : public CTheme::CData
{
public:
    const CMemoryFile* m_pFile = nullptr;
};

// A sound (kind 23).
class CTheme::CProperty::CSound : public CTheme::CProperty::CFileGeneric
{
public:
    wxString m_tag;
};

// A multi-bitmap file and the properties of its member bitmaps (kind 14).
class CTheme::CProperty::CMbm : public CTheme::CProperty::CFileGeneric
{
public:
    static const int MAX_BITMAPS = 5;

    CMbm()
    {
        for (int& index : m_nBitmapIndexes)
            index = -1;
    }

    wxString m_fileName;
    CTheme::CProperty* m_bitmapProperties[MAX_BITMAPS] = {};
    int m_nBitmapIndexes[MAX_BITMAPS];
    int m_nMaxBmps = 0;
};

// The grid of sub-images in a bitmap or patch image; a preview element draws one cell.
struct CTheme::CProperty::CGrid
{
    int m_nColumns = 0;
    int m_nRows = 0;
};

// A value that holds an image file of the format object.
class CTheme::CProperty::CFileImage : public CTheme::CData
{
public:
    wxSize m_size; // what the phone requires
    const CImageFile* m_pFile = nullptr;
    wxString m_filter;
    wxColour m_colorizationColor;
    bool m_bColorize = false;
    int m_nColorProperty = -1; // the colour property shown with the image, or -1
    bool m_bUseColorIfNoImage = false;
    tagwxRGBQUAD m_colorIfNoImage{}; // read only while m_bUseColorIfNoImage is set
};

// An image (kind 11).
class CTheme::CProperty::CImage : public CTheme::CProperty::CFileImage
{
public:
    wxString m_tag;
    bool m_bCheckSize = false;
    bool m_bNotify = false;
};

// An icon (kind 10); its size is never checked.
class CTheme::CProperty::CIcon : public CTheme::CProperty::CImage
{
public:
    wxString m_iconID;
    int m_nIconFlag = 0;
};

// An active wallpaper (kind 31).
class CTheme::CProperty::CActiveWallpaper : public CTheme::CProperty::CImage
{
public:
    wxString m_skinItemID;
};

// A wallpaper (kind 26).
class CTheme::CProperty::CWallpaper : public CTheme::CProperty::CFileImage
{
public:
    wxString m_tag;
    bool m_bCheckSize = false;
};

// The theme's preview picture and text (kind 25).
class CTheme::CProperty::CUtzPreview : public CTheme::CProperty::CFileImage
{
public:
    wxString m_previewText;
    bool m_bCheckSize = false;
};

// A screen saver (kind 18).
class CTheme::CProperty::CScreenSaver : public CTheme::CProperty::CFileImage
{
};

// A shortcut image stored under a fixed file name (kind 19).
class CTheme::CProperty::CShortcut : public CTheme::CProperty::CFileImage
{
public:
    wxString m_fileName;
};

// A bitmap of a multi-bitmap file (kind 15).
class CTheme::CProperty::CMbmbmp : public CTheme::CProperty::CFileImage
{
public:
    wxString m_bmpName;
    CGrid m_grid;
};

// A skin patch (kinds 16 and 30).
class CTheme::CProperty::CPatch : public CTheme::CProperty::CFileImage
{
public:
    wxString m_tag;
    wxString m_skinID;
    PatchDrawmode m_drawMode = PATCH_DRAW_NORMAL;
    CGrid m_grid;
    int m_nLeftMargin = 0;
    int m_nRightMargin = 0;
    int m_nTopMargin = 0;
    int m_nBottomMargin = 0;
    unsigned char m_nEnableParam = 0;
    int m_nSkinNameId = 0;
};
