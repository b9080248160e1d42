/*
 * Chooses the six starting colours by model: when the flags contain 0x8000 it returns a fixed set
 * of greys, and otherwise it lets the default colour rule fill the scheme from one green.
 */
#include "color/scheme/NewThemeScheme.h"

#include "color/ColorRuleManager.h"
#include "color/ColorRules.h"

namespace
{
const unsigned int WINDOWS_MOBILE_MODELS = 0x8000;
} // namespace

ColorScheme NewThemeSchemeColors(unsigned int modelFlags)
{
    if (modelFlags & WINDOWS_MOBILE_MODELS)
        return {wxColour(17, 17, 17),    wxColour(255, 255, 255), wxColour(221, 221, 221),
                wxColour(164, 163, 156), wxColour(240, 240, 240), wxColour(92, 90, 88)};
    ColorScheme colors;
    CColorRuleManager::Instance()->GetDefaultRule()->GetColors(wxColour(112, 201, 87), colors);
    return colors;
}
