#include "support/GuiFixture.h"

#include "widgets/TextMeasure.h"

#include <wx/panel.h>

// The extents the toolkit gives are kept by text and font: whatever was measured before, a text measures
// as the toolkit measures it in the font asked for, or else in the window's font of the moment.
TEST_F(GuiTest, TextMeasuresAsTheToolkitDoesInTheFontOfTheMoment)
{
    auto* window = new wxPanel(m_pFrame);
    const wxString text = wxS("Measured text");
    const wxFont small(wxFontInfo(8));
    const wxFont large(wxFontInfo(20).Bold());
    const auto toolkit = [&](const wxFont& font)
    {
        int width = 0, height = 0;
        window->GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
        return wxSize(width, height);
    };
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass == 0 ? "measured" : "kept");
        EXPECT_EQ(TextMeasure::GetTextExtent(window, text, small), toolkit(small));
        EXPECT_EQ(TextMeasure::GetTextExtent(window, text, large), toolkit(large));
        window->SetFont(large);
        EXPECT_EQ(TextMeasure::GetTextExtent(window, text), toolkit(large));
        window->SetFont(small);
        EXPECT_EQ(TextMeasure::GetTextExtent(window, text), toolkit(small));
        EXPECT_GT(TextMeasure::GetTextExtent(window, text + wxS("!"), small).x, toolkit(small).x);
    }
    EXPECT_GT(toolkit(large).x, toolkit(small).x);
}
