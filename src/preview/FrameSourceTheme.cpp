/*
 * Ends a theme's tie to the animation clock, after the derived destructor has run.
 */
#include "preview/FrameSourceTheme.h"

#include "preview/ThemeAnimationTimer.h"

CFrameSourceTheme::~CFrameSourceTheme()
{
    CThemeAnimationTimer::ForgetTheme(this);
}
