#include "widgets/TextMeasure.h"

#include <wx/window.h>

namespace
{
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
    int width = 0;
    int height = 0;
    window->GetTextExtent(text, &width, &height, nullptr, nullptr, font.IsOk() ? &font : nullptr);
    return wxSize(width, height);
}
