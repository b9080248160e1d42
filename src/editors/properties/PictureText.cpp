#include "editors/properties/PictureText.h"

#include "widgets/GuiToolbox.h"

#include <wx/dcmemory.h>
#include <wx/module.h>
#include <wx/window.h>

#include <algorithm>
#include <deque>
#include <tuple>

namespace
{
// What a placeholder is drawn from: the panels of one page mostly ask for the same few.
using CPlaceholderKey = std::tuple<wxString, int, int, wxUint32, wxUint32, wxString, int>;

// The placeholders made last, newest at the back; a few, as a model's pictures come in a few sizes, and the
// bitmaps are large. Nothing draws on a placeholder once made, so the panels share one.
std::deque<std::pair<CPlaceholderKey, wxBitmap>>& MadePlaceholders()
{
    static std::deque<std::pair<CPlaceholderKey, wxBitmap>> made;
    return made;
}
constexpr size_t KEPT_PLACEHOLDERS = 4;

// The kept bitmaps go with the toolkit, not after it.
class CPlaceholdersModule : public wxModule
{
public:
    bool OnInit() override { return true; }
    void OnExit() override { MadePlaceholders().clear(); }

private:
    wxDECLARE_DYNAMIC_CLASS(CPlaceholdersModule);
};
wxIMPLEMENT_DYNAMIC_CLASS(CPlaceholdersModule, wxModule);

wxBitmap DrawBitmapWithText(const wxWindow& window, const wxString& text, const wxSize& size,
                            const wxColour& foreground, const wxColour& background, const wxString& fontName,
                            int fontSize)
{
    const wxFont font = GuiToolbox::MakeFont(fontSize, fontName);
    int textWidth = 0;
    int textHeight = 0;
    window.GetTextExtent(text, &textWidth, &textHeight, nullptr, nullptr, &font);
    const wxSize whole(std::max({size.x, textWidth, 1}), std::max({size.y, textHeight, 1}));
    wxBitmap bitmap(whole);
    wxMemoryDC dc(bitmap);
    dc.SetPen(*wxWHITE_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(wxPoint(0, 0), whole);
    dc.SetPen(wxPen(background));
    dc.SetBrush(wxBrush(background));
    const wxSize area(std::max(size.x, 0), std::max(size.y, 0));
    dc.DrawRectangle(wxPoint((whole.x - area.x) / 2, (whole.y - area.y) / 2), area);
    dc.SetFont(font);
    dc.SetTextForeground(foreground);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(text, (whole.x - textWidth) / 2, (whole.y - textHeight) / 2);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
} // namespace

wxBitmap PictureText::CreateBitmapWithText(const wxWindow& window, const wxString& text, const wxSize& size,
                                           const wxColour& foreground, const wxColour& background,
                                           const wxString& fontName, int fontSize)
{
    const CPlaceholderKey key(text, size.x, size.y, foreground.GetRGBA(), background.GetRGBA(), fontName,
                              fontSize);
    auto& made = MadePlaceholders();
    const auto found =
        std::find_if(made.begin(), made.end(), [&key](const auto& entry) { return entry.first == key; });
    if (found != made.end())
        return found->second;
    const wxBitmap bitmap = DrawBitmapWithText(window, text, size, foreground, background, fontName, fontSize);
    made.emplace_back(key, bitmap);
    if (made.size() > KEPT_PLACEHOLDERS)
        made.pop_front();
    return bitmap;
}
