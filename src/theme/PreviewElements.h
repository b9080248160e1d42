#pragma once

#include "theme/PropertyValues.h"

// The objects of preview screen elements. Almost every field points into the value of a property, so a
// preview always shows the current values without being rebuilt. The element type stored beside each
// object in its preview screen selects the class.
class CTheme::CPreview
{
public:
    enum ElementType
    {
        ELEMENT_COLOR = 1,
        ELEMENT_BLEND_COLOR = 2,
        ELEMENT_BLEND_SHADOW = 3,
        ELEMENT_ILLUMINATION = 4,
        ELEMENT_COLORIZED_ICON = 5,
        ELEMENT_FADE_COLOR = 6,
        ELEMENT_SYMBIAN_OUTLINE = 7,
        ELEMENT_SYMBIAN_TEXT = 8,
        ELEMENT_SKIN_TEXT = 9,
        ELEMENT_SKIN_COLOR = 10,
        ELEMENT_IMAGE = 11,
        ELEMENT_IMAGE_LINK = 12,
        ELEMENT_MBMBMP = 13,
        ELEMENT_PATCH = 14,
        ELEMENT_DECOR = 15,
    };

    class CColor;
    class CBlendColor;
    class CBlendShadow;
    class CIllumination;
    class CColorizedIcon;
    class CFadeColor;
    class CSymbianOutline;
    class CSymbianText;
    class CSkinText;
    class CSkinColor;
    class CImage;
    class CImageLink;
    class CMbmbmp;
    class CPatch;
    class CDecor;
};

// A colour, or the image tied to it while that holds a picture.
class CTheme::CPreview::CColor : public CTheme::CData
{
public:
    const tagwxRGBQUAD* m_pColor = nullptr;
    const CImageFile* const* m_ppImageFile = nullptr;
};

// A translucent colour over its base colour.
class CTheme::CPreview::CBlendColor : public CTheme::CData
{
public:
    const tagwxRGBQUAD* m_pColor = nullptr;
    const CImageFile* const* m_ppImageFile = nullptr;
    const tagwxRGBQUAD* const* m_ppBaseColor = nullptr;
};

// A shadow: the linked colour, or the item's own, at the item's opacity and offset.
class CTheme::CPreview::CBlendShadow : public CTheme::CData
{
public:
    tagwxRGBQUAD m_color{}; // the fourth byte is the opacity
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    const tagwxRGBQUAD* m_pColor = nullptr;
};

// A colour blended into the element's picture.
class CTheme::CPreview::CIllumination : public CTheme::CData
{
public:
    const tagwxRGBQUAD* m_pColor = nullptr;
};

// A colour that tints the element's mask.
class CTheme::CPreview::CColorizedIcon : public CTheme::CData
{
public:
    const tagwxRGBQUAD* m_pColor = nullptr;
};

// A fade from colour A to colour B over a pixel range.
class CTheme::CPreview::CFadeColor : public CTheme::CData
{
public:
    int m_nVertical = 0; // bit 0: top to bottom, else left to right
    int m_nFadeStart = 0;
    int m_nFadeEnd = 0;
    const tagwxRGBQUAD* m_pColorA = nullptr;
    const tagwxRGBQUAD* m_pColorB = nullptr;
};

// A text and its outline in the pair's colours, chosen by the brightness of a reference colour.
class CTheme::CPreview::CSymbianOutline : public CTheme::CData
{
public:
    const tagwxRGBQUAD* m_pReferenceColor = nullptr;
    const tagwxRGBQUAD* m_pColorB = nullptr;
    const tagwxRGBQUAD* m_pColorA = nullptr;
    const CImageFile* const* m_ppImageFile = nullptr;
};

// The text form of CSymbianOutline.
class CTheme::CPreview::CSymbianText : public CTheme::CPreview::CSymbianOutline
{
};

// A skin text in its colours and style.
class CTheme::CPreview::CSkinText : public CTheme::CData
{
public:
    wxString m_outlineMask; // the clip drawn for the outline and shadow
    // 0: every text of the clip; n: its n-th line alone (a run of rows that hold the clip's pixels), with the
    // outline and shadow around that line, where one clip holds several sample texts of their own
    int m_nLine = 0;
    const tagwxRGBQUAD* m_pTextColor = nullptr;
    const tagwxRGBQUAD* m_pOutlineColor = nullptr;
    const tagwxRGBQUAD* m_pShadowColor = nullptr;
    const unsigned char* m_pTextStyle = nullptr;
};

// The first colour of a skin text.
class CTheme::CPreview::CSkinColor : public CTheme::CData
{
public:
    const tagwxRGBQUAD* m_pColor = nullptr;
};

// An image property's picture.
class CTheme::CPreview::CImage : public CTheme::CData
{
public:
    const CImageFile* const* m_ppImageFile = nullptr;
    unsigned short m_nAlign = 0; // 1 centre horizontally, 2 right, 4 centre vertically, 8 bottom
    const wxSize* m_pSize = nullptr;
    wxPoint m_position;
    const bool* m_pCheckSize = nullptr;          // null for image kinds without a size check
    const DrawCriterion* m_pCriterion = nullptr; // null: always drawn
    const bool* m_pUseColorIfNoImage = nullptr;
    const tagwxRGBQUAD* m_pColorIfNoImage = nullptr;
    bool m_bHasDefault = false;
    wxImage m_defaultImage; // drawn while no image is set
    const wxColour* m_pColorizationColor = nullptr;
    const bool* m_pColorize = nullptr;
    bool m_bDrawSize = false;
    wxSize m_drawSize;
};

// The picture of the image property that an image link shows.
class CTheme::CPreview::CImageLink : public CTheme::CData
{
public:
    CTheme::CData* const* m_ppLinked = nullptr;
    unsigned short m_nAlign = 0;
    wxPoint m_position;
};

// One cell of a multi-bitmap member, made transparent by a mask bitmap.
class CTheme::CPreview::CMbmbmp : public CTheme::CData
{
public:
    const CImageFile* const* m_ppImageFile = nullptr;
    const CImageFile* const* m_ppMaskFile = nullptr;
    const wxSize* m_pSize = nullptr;
    wxPoint m_position;
    const DrawCriterion* m_pCriterion = nullptr;
    int m_nColumn = 0;
    int m_nRow = 0;
    const CTheme::CProperty::CGrid* m_pGrid = nullptr;
};

// A patch filling an area, or a compiled-in default picture while the patch has no image.
class CTheme::CPreview::CPatch : public CTheme::CData
{
public:
    const CImageFile* const* m_ppImageFile = nullptr;
    const PatchDrawmode* m_pDrawMode = nullptr;
    const int* m_pLeftMargin = nullptr;
    const int* m_pRightMargin = nullptr;
    const int* m_pTopMargin = nullptr;
    const int* m_pBottomMargin = nullptr;
    const wxSize* m_pSize = nullptr;
    unsigned long m_nAreaWidth = 0;
    unsigned long m_nAreaHeight = 0;
    wxPoint m_position;
    const DrawCriterion* m_pCriterion = nullptr;
    wxString m_defaultName;
    wxImage m_defaultImage;
    bool m_bHasDefault = false;
    int m_nDefaultDrawMode = 0;
    int m_nDefaultTopMargin = 0;
    int m_nDefaultLeftMargin = 0;
    int m_nDefaultRightMargin = 0;
    int m_nDefaultBottomMargin = 0;
    int m_nColumn = 0;
    int m_nRow = 0;
    const CTheme::CProperty::CGrid* m_pGrid = nullptr;
    const bool* m_pUseColorIfNoImage = nullptr;
    const tagwxRGBQUAD* m_pColorIfNoImage = nullptr;
    const wxColour* m_pColorizationColor = nullptr;
    const bool* m_pColorize = nullptr;
};

// A decoration clip, with the picture of the property it names and the user-defined icon of its position.
class CTheme::CPreview::CDecor : public CTheme::CData
{
public:
    const CImageFile* const* m_ppImageFile = nullptr;
    const bool* m_pUseColorIfNoImage = nullptr;
    const tagwxRGBQUAD* m_pColorIfNoImage = nullptr;
    int m_nIconPosition = 0; // 2 to 13 grid cells, 14 signal strength, 15 battery
};
