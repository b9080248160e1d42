/*
 * Passes each theme being destroyed to one program-wide handler, if one is installed.
 */
#include "theme/FrameSourceTheme.h"

namespace
{
CFrameSourceTheme::GoneHandler s_goneHandler = nullptr;
} // namespace

CFrameSourceTheme::~CFrameSourceTheme()
{
    // The derived theme is already gone here, so the handler must not call its virtual methods.
    if (s_goneHandler)
        s_goneHandler(this);
}

void CFrameSourceTheme::SetGoneHandler(GoneHandler handler)
{
    s_goneHandler = handler;
}
