// The image key tables of the ".cab" phone model.
#include "formats/BrennImageKeys.h"

namespace BRENN_IMAGE_KEYS
{
namespace
{
// The same name that the null file of MessageBoxCaptionThemeImage stands for, so the bubble and
// toast titles share that picture but keep margins of their own: 15, 2, 15, 15 against 13, 4, 13,
// 13.
const char* const CAPTION_FILE = "vl_MessageBoxCaptionThemeImage.png";
} // namespace

// key, file, margins flag, top, bottom, left, right, tiled, paddings flag, top, bottom, left, right
const ImageKeyElement SoftKeyBarElements[] = {
    {"SoftKeyBarThemeImage", nullptr, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"SoftKeyBarThemeHighlight", nullptr, 1, 24, 24, 60, 60, 0, 0, 0, 0, 0, 0},
    {"SoftKeyBarThemeSipHighlight", nullptr, 1, 24, 24, 40, 40, 0, 0, 0, 0, 0, 0},
    {},
};

// The highlight has to name its file, for null would stand for "vl_TaskBarThemeHighlight.png". The
// empty last row leaves the key null, which ends the inner loop of GetMargins; without it the loop
// would run past the table.
const ImageKeyElement TaskBarElements[] = {
    {"TaskBarThemeImage", nullptr, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"TaskBarThemeHighlight", "black_taskbarHighlight.png", 1, 24, 24, 40, 40, 0, 0, 0, 0, 0, 0},
    {},
};

// A margins flag of 1 with four zeros states margins of 0, which is not the same as a flag of 0,
// where the numbers have no meaning.
const ImageKeyElement ScrollBarElements[] = {
    {"ScrollBarTrackThemeImage", nullptr, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"ScrollBarThumbThemeImage", nullptr, 1, 34, 34, 8, 8, 0, 0, 0, 0, 0, 0},
    {"ScrollBarUpArrowButtonThemeImage", nullptr, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"ScrollBarUpArrowButtonSelectedThemeImage", nullptr, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"ScrollBarUpArrowButtonDisabledThemeImage", nullptr, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {},
};

const ImageKeyElement BubbleElements[] = {
    {"BubbleBorderThemeImage", "black_msgboxBorder.png", 1, 32, 32, 35, 35, 0, 1, 11, 32, 15, 22},
    {"BubbleTitleThemeImage", CAPTION_FILE, 1, 15, 2, 15, 15, 0, 1, 6, 0, 13, 20},
    {},
};

const ImageKeyElement ToastElements[] = {
    {"ToastBorderThemeImage", nullptr, 1, 32, 0, 35, 35, 0, 1, 15, 0, 16, 16},
    {"ToastTitleThemeImage", CAPTION_FILE, 1, 15, 2, 15, 15, 0, 1, 6, 0, 14, 14},
    {"ToastLeftArrowSpinnerThemeImage", "black_toastLeftArrowSpinner.png", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {},
};

const ImageKeyElement MessageBoxElements[] = {
    {"MessageBoxBorderThemeImage", nullptr, 1, 40, 38, 40, 41, 0, 1, 11, 21, 13, 20},
    {"MessageBoxCaptionThemeImage", nullptr, 1, 13, 4, 13, 13, 0, 1, 8, 8, 8, 8},
    {},
};

const ImageKeyElement MenuElements[] = {
    {"MenuBorderThemeImage", nullptr, 1, 32, 33, 34, 49, 0, 1, 13, 21, 22, 43},
    {"MenuUpArrowThemeImage", nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"MenuUpArrowDisabledThemeImage", nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"MenuUpArrowBackgroundThemeImage", nullptr, 1, 0, 0, 115, 122, 0, 1, 0, 11, 15, 36},
    {"MenuDownArrowBackgroundThemeImage", nullptr, 1, 0, 0, 115, 122, 0, 1, 11, 0, 15, 36},
    {"MenuSelectorThemeImage", nullptr, 1, 40, 16, 15, 15, 0, 1, 10, 10, 6, 6},
    {},
};

// The numbers equal those of MenuSelectorThemeImage, but the key, and so the file, is another; a
// change to one row does not reach the other.
const ImageKeyElement ListViewElements[] = {
    {"ListViewSelectorThemeImage", nullptr, 1, 40, 16, 15, 15, 0, 1, 10, 10, 6, 6},
    {},
};

// These keys do not carry their group's name, and GetMargins searches by key alone, so the same
// key in another group would compete with them.
const ImageKeyElement UpDownControlElements[] = {
    {"Bitmap", nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"PushedBitmap", nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"RightBitmap", nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {"RightPushedBitmap", nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {},
};

const ImageKeyGroup ImageKeys[] = {
    {"SoftKeyBar", SoftKeyBarElements},
    {"TaskBar", TaskBarElements},
    {"ScrollBar", ScrollBarElements},
    {"Bubble", BubbleElements},
    {"Toast", ToastElements},
    {"MessageBox", MessageBoxElements},
    {"Menu", MenuElements},
    {"ListView", ListViewElements},
    {"UpDownControl", UpDownControlElements},
    {nullptr, nullptr},
};

// Rows hold top, bottom, left, right, while the rectangle takes left, top, right, bottom:
// MenuBorderThemeImage with 32, 33, 34, 49 gives {34, 32, 49, 33}. The search goes on after a
// match, so a later duplicate would win; the keys in the present tables are all different.
VK::Rect GetMargins(const wxString& tag)
{
    VK::Rect margins = VK::NullRect;
    for (const ImageKeyGroup* group = ImageKeys; group->name; ++group)
        for (const ImageKeyElement* element = group->elements; element->key; ++element)
            if (tag == element->key)
                margins = {element->leftMargin, element->topMargin, element->rightMargin,
                           element->bottomMargin};
    return margins;
}
} // namespace BRENN_IMAGE_KEYS
