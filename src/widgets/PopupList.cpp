/*
 * Keeps one program-wide flag, not a count: the last SetShown wins.
 */
#include "widgets/PopupList.h"

namespace
{
bool shown = false;
} // namespace

bool PopupList::IsShown()
{
    return shown;
}

void PopupList::SetShown(bool isShown)
{
    shown = isShown;
}
