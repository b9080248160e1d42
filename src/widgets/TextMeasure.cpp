#include "widgets/TextMeasure.h"

#include <wx/window.h>

#include <unordered_map>

namespace
{
// Measuring makes the toolkit build a text layout (and, for a window that has none yet, its text context),
// which costs far more than a look-up: a phone change builds hundreds of labels, mostly of the same texts.
// Windows all measure on the one display, so the extent of a text in a font is kept; the texts of the user
// interface are few, and the cache starts again should it ever fill.
constexpr size_t MAX_KEPT_EXTENTS = 8192;

std::unordered_map<wxString, wxSize, wxStringHash>& KeptExtents()
{
    static std::unordered_map<wxString, wxSize, wxStringHash> extents;
    return extents;
}

TextMeasure::ExtentFunction& ExtentHook()
{
    static TextMeasure::ExtentFunction hook;
    return hook;
}
} // namespace

void TextMeasure::SetExtentFunction(ExtentFunction function)
{
    ExtentHook() = std::move(function);
}

wxSize TextMeasure::GetTextExtent(const wxWindow* window, const wxString& text, const wxFont& font)
{
    const ExtentFunction& hook = ExtentHook();
    if (hook)
        return hook(window, text, font);
    wxCHECK_MSG(window, wxSize(0, 0), "text is measured with a window's font");
    const wxFont& used = font.IsOk() ? font : window->GetFont();
    const wxString key = used.GetNativeFontInfoDesc() + wxS('\n') + text;
    auto& kept = KeptExtents();
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    int width = 0;
    int height = 0;
    window->GetTextExtent(text, &width, &height, nullptr, nullptr, &used);
    if (kept.size() >= MAX_KEPT_EXTENTS)
        kept.clear();
    kept.emplace(key, wxSize(width, height));
    return wxSize(width, height);
}
