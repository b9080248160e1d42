/*
 * Checks three ready-made lists of draw criteria and the function that holds them against an
 * image's size and type. A list is an array closed by an entry of type DRAW_CRITERION_END; the
 * entries before it point to a parameter object whose class has to suit the criterion's type. The
 * tests start with the contents of the lists and the creation of the parameter classes by name, go
 * on to evaluation with real sizes and types, and end with empty, null and ill-formed lists.
 */
#include "theme/DrawCriterion.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

TEST(DrawCriteria, TheThreeListsHoldOneCriterionEach)
{
    const struct
    {
        DrawCriterion* list;
        DrawCriterionType type;
        const wxChar* parameterClass;
    } lists[] = {
        {image_size_less_than_176x176, DRAW_CRITERION_SMALLER, wxT("DrawCriterionSize")},
        {image_size_larger_than_or_equal_to_176x176, DRAW_CRITERION_AT_LEAST, wxT("DrawCriterionSize")},
        {do_not_draw_swf_files, DRAW_CRITERION_NOT_IMAGE_TYPE, wxT("DrawCriterionFileType")},
    };
    for (const auto& l : lists)
    {
        EXPECT_EQ(l.type, l.list[0].m_type);
        // Asserted rather than expected, because the next line dereferences the parameter.
        ASSERT_NE(nullptr, l.list[0].m_pParameter);
        EXPECT_STREQ(l.parameterClass, l.list[0].m_pParameter->GetClassInfo()->GetClassName());
        EXPECT_EQ(DRAW_CRITERION_END, l.list[1].m_type);
        EXPECT_EQ(nullptr, l.list[1].m_pParameter);
    }
    const auto* size = wxDynamicCast(image_size_less_than_176x176[0].m_pParameter, DrawCriterionSize);
    ASSERT_NE(nullptr, size);
    EXPECT_EQ(176, size->m_width);
    EXPECT_EQ(176, size->m_height);
    const auto* type = wxDynamicCast(do_not_draw_swf_files[0].m_pParameter, DrawCriterionFileType);
    ASSERT_NE(nullptr, type);
    EXPECT_EQ(CImageFile::IMAGE_FLASH, type->m_type);
}

TEST(DrawCriteria, ParameterClassesAreCreatedByName)
{
    for (const wxChar* name : {wxT("DrawCriterionSize"), wxT("DrawCriterionFileType")})
    {
        // wxWidgets finds the class in its run-time class table, so this returns null for a
        // parameter class that is not registered there as dynamic.
        std::unique_ptr<wxObject> object(wxCreateDynamicObject(name));
        ASSERT_NE(nullptr, object) << name;
        EXPECT_TRUE(object->IsKindOf(wxClassInfo::FindClass("wxObject")));
    }
    std::unique_ptr<wxObject> size(wxCreateDynamicObject("DrawCriterionSize"));
    EXPECT_EQ(-1, static_cast<DrawCriterionSize*>(size.get())->m_width);
}

TEST(DrawCriteria, Evaluation)
{
    // One side is enough for either size list. 176x100 is smaller because 100 < 176, and also at
    // least 176x176 because its width reaches 176, so the two lists are not opposites. Only with
    // both sides on the same side of the limit, as in 100x100 or 176x176, does just one of them
    // accept.
    const struct
    {
        int w, h;
        CImageFile::ImageType type;
        bool smaller, atLeast, notFlash;
    } cases[] = {
        {176, 100, CImageFile::IMAGE_PNG, true, true, true},
        {200, 200, CImageFile::IMAGE_GIF, false, true, true},
        {100, 100, CImageFile::IMAGE_JPEG, true, false, true},
        {176, 176, CImageFile::IMAGE_SVG, false, true, true},
        {175, 500, CImageFile::IMAGE_ANIMATED_GIF, true, true, true},
        {100, 100, CImageFile::IMAGE_FLASH, true, false, false},
    };
    for (const auto& c : cases)
    {
        const wxSize size(c.w, c.h);
        EXPECT_EQ(c.smaller, DrawCriteriaFulfilled(image_size_less_than_176x176, size, c.type))
            << c.w << "x" << c.h;
        EXPECT_EQ(c.atLeast, DrawCriteriaFulfilled(image_size_larger_than_or_equal_to_176x176, size, c.type))
            << c.w << "x" << c.h;
        EXPECT_EQ(c.notFlash, DrawCriteriaFulfilled(do_not_draw_swf_files, size, c.type)) << c.type;
    }
}

TEST(DrawCriteria, EmptyMissingAndMismatchedLists)
{
    // A list that starts with its end mark has no criterion that could fail, so it accepts the
    // image, whereas a null list refuses it.
    DrawCriterion empty[] = {DrawCriterion(DRAW_CRITERION_END)};
    EXPECT_TRUE(DrawCriteriaFulfilled(empty, wxSize(1, 1), CImageFile::IMAGE_PNG));
    EXPECT_FALSE(DrawCriteriaFulfilled(nullptr, wxSize(1, 1), CImageFile::IMAGE_PNG));
    // a type criterion whose parameter is a size, and criteria without parameters, answer false
    DrawCriterion wrongParameter[] = {
        DrawCriterion(DRAW_CRITERION_NOT_IMAGE_TYPE, new DrawCriterionSize(1, 1)),
        DrawCriterion(DRAW_CRITERION_END)};
    EXPECT_FALSE(DrawCriteriaFulfilled(wrongParameter, wxSize(1, 1), CImageFile::IMAGE_PNG));
    DrawCriterion noParameter[] = {DrawCriterion(DRAW_CRITERION_SMALLER), DrawCriterion(DRAW_CRITERION_END)};
    EXPECT_FALSE(DrawCriteriaFulfilled(noParameter, wxSize(1, 1), CImageFile::IMAGE_PNG));
    // unknown kinds are passed over
    DrawCriterion unknown[] = {DrawCriterion(static_cast<DrawCriterionType>(7)),
                               DrawCriterion(DRAW_CRITERION_END)};
    EXPECT_TRUE(DrawCriteriaFulfilled(unknown, wxSize(1, 1), CImageFile::IMAGE_PNG));
}
