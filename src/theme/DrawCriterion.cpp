/*
 * Decides whether an image may be drawn by testing its frame size and type against a list of
 * criteria, all of which must hold. Each list defined here closes with an end criterion, which
 * stops the walk in DrawCriteriaFulfilled, and its criteria own their parameters.
 */
#include "theme/DrawCriterion.h"

#include <wx/gdicmn.h>

wxIMPLEMENT_DYNAMIC_CLASS(DrawCriterionSize, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(DrawCriterionFileType, wxObject);

DrawCriterion image_size_less_than_176x176[2] = {
    DrawCriterion(DRAW_CRITERION_SMALLER, new DrawCriterionSize(176, 176)),
    DrawCriterion(DRAW_CRITERION_END)};
DrawCriterion image_size_larger_than_or_equal_to_176x176[2] = {
    DrawCriterion(DRAW_CRITERION_AT_LEAST, new DrawCriterionSize(176, 176)),
    DrawCriterion(DRAW_CRITERION_END)};
DrawCriterion do_not_draw_swf_files[2] = {
    DrawCriterion(DRAW_CRITERION_NOT_IMAGE_TYPE, new DrawCriterionFileType(CImageFile::IMAGE_FLASH)),
    DrawCriterion(DRAW_CRITERION_END)};

bool DrawCriteriaFulfilled(const DrawCriterion* list, const wxSize& frameSize, CImageFile::ImageType type)
{
    if (!list)
        return false;
    for (const DrawCriterion* c = list; c->m_type != DRAW_CRITERION_END; ++c)
    {
        // Null for a missing parameter or one of another class, and the size criteria below then
        // fail.
        const auto* size = wxDynamicCast(c->m_pParameter, DrawCriterionSize);
        switch (c->m_type)
        {
        case DRAW_CRITERION_SMALLER:
            // Fails only when both sides reach the size: against 176x176, a 100x300 frame passes
            // and a 176x176 one fails.
            if (!size || (frameSize.x >= size->m_width && frameSize.y >= size->m_height))
                return false;
            break;
        case DRAW_CRITERION_AT_LEAST:
            // Fails only when both sides are below the size, so a 100x300 frame passes here too.
            if (!size || (frameSize.x < size->m_width && frameSize.y < size->m_height))
                return false;
            break;
        case DRAW_CRITERION_NOT_IMAGE_TYPE:
        {
            const auto* fileType = wxDynamicCast(c->m_pParameter, DrawCriterionFileType);
            if (!fileType || fileType->m_type == type)
                return false;
            break;
        }
        default:
            break;
        }
    }
    return true;
}
