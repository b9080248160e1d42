#pragma once

#include "color/ColorRule.h"

// The six colours the colour-scheme tab gives a theme when it first shows it: the default rule's scheme
// around a fresh green; on the Windows Mobile model, whose pictures come in greys, fixed greys.
ColorScheme NewThemeSchemeColors(unsigned int modelFlags);
