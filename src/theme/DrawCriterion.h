#pragma once

#include "foundation/ImageFile.h"

#include <wx/object.h>

class wxSize;

enum DrawCriterionType
{
    DRAW_CRITERION_END = 0,
    DRAW_CRITERION_SMALLER = 1,        // frame narrower or lower than the size
    DRAW_CRITERION_AT_LEAST = 2,       // frame at least as wide or as high as the size
    DRAW_CRITERION_NOT_IMAGE_TYPE = 3, // image not of the type
};

// Size parameter of a criterion.
class DrawCriterionSize : public wxObject
{
public:
    DrawCriterionSize() = default;
    DrawCriterionSize(int width, int height) : m_width(width), m_height(height) {}

    int m_width = -1;
    int m_height = -1;

private:
    wxDECLARE_DYNAMIC_CLASS(DrawCriterionSize);
};

// Image-type parameter of a criterion.
class DrawCriterionFileType : public wxObject
{
public:
    DrawCriterionFileType() = default;
    explicit DrawCriterionFileType(CImageFile::ImageType type) : m_type(type) {}

    CImageFile::ImageType m_type = CImageFile::IMAGE_NONE;

private:
    wxDECLARE_DYNAMIC_CLASS(DrawCriterionFileType);
};

// A condition on the image a preview element draws; lists of them end with a criterion of kind 0.
class DrawCriterion
{
public:
    explicit DrawCriterion(DrawCriterionType type) : m_type(type) {}
    DrawCriterion(DrawCriterionType type, wxObject* parameter) : m_type(type), m_pParameter(parameter) {}
    DrawCriterion(const DrawCriterion&) = delete;
    DrawCriterion& operator=(const DrawCriterion&) = delete;
    virtual ~DrawCriterion() { delete m_pParameter; }

    DrawCriterionType m_type;
    wxObject* m_pParameter = nullptr; // owned
};

// True when an image whose current frame has this size and which is of this type fulfils every criterion of
// the list. The theme asks this with the frame size of its frame source; a missing list or image answers
// false there.
bool DrawCriteriaFulfilled(const DrawCriterion* list, const wxSize& frameSize, CImageFile::ImageType type);

extern DrawCriterion image_size_less_than_176x176[2];
extern DrawCriterion image_size_larger_than_or_equal_to_176x176[2];
extern DrawCriterion do_not_draw_swf_files[2];
