// The advanced editor end to end: a colour panel asks for its hover preview; a colour changed through its
// panel shows in the previews, is saved with the theme and is there again when the theme is opened anew.
#include "DriverTest.h"

#include <wx/gdicmn.h>

#include <string>
#include <vector>

namespace
{
// A ".thm" model with real preview screens.
const char* const kEditorModelConfig = "[Default]\nPhoneID=19\n";
const std::vector<std::string> kSettle = {"title", "title", "title"};

class AdvancedEditorEndToEnd : public DriverTest
{
protected:
    void SetUp() override { WriteConfig(kEditorModelConfig); }

    static std::vector<std::string> Join(std::vector<std::string> steps, const std::vector<std::string>& more)
    {
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    }
};
} // namespace

TEST_F(AdvancedEditorEndToEnd, AColourChangedInItsPanelReachesThePreviewsAndTheSavedTheme)
{
    const std::string original = Work("original.thm");
    const std::string changed = Work("changed.thm");
    const std::string before = Work("before.png");
    const std::string after = Work("after.png");
    Drive({"saveas " + original, "quit"});

    const std::string seen = Drive({"open " + original, "editor 1", "shown 0 0", "hover 0 0", "quit"});
    const std::string shownBefore = LineAfter(seen, "shown ");
    ASSERT_FALSE(shownBefore.empty()) << seen;
    ASSERT_EQ(shownBefore.find("#FF0000"), std::string::npos) << "pick a colour the theme does not have";
    EXPECT_NE(LineAfter(seen, "hover ").find("preview asked for"), std::string::npos) << seen;

    const std::string edited =
        Drive(Join(Join({"open " + original, "editor 1", "page preview"}, kSettle),
                   Join({"screenshot " + before, "page 0", "colour 0 0 FF0000", "page preview"},
                        Join(kSettle, {"screenshot " + after, "saveas " + changed, "quit"}))));
    const std::string chosen = LineAfter(edited, "colour ");
    EXPECT_NE(chosen.find("#FF0000"), std::string::npos) << edited;
    EXPECT_NE(LineAfter(edited.substr(edited.find("\ncolour ")), "title ").find('*'), std::string::npos)
        << "the change marks the document";
    // Nothing on the previews was pure red; the element of the changed colour is.
    EXPECT_EQ(CountPixels(before, *wxRED), 0);
    EXPECT_GT(CountPixels(after, *wxRED), 200) << "the preview shows the new colour";

    const std::string reopened = Drive({"open " + changed, "editor 1", "shown 0 0", "quit"});
    EXPECT_EQ(LineAfter(reopened, "shown "), chosen) << reopened;
}
