/*
 * Orders entries by text for sort routines that pass untyped pointers; both must point to
 * CListItem objects.
 */
#include "widgets/ListItem.h"

int CListItem::Compare(const void* a, const void* b)
{
    return static_cast<const CListItem*>(a)->text.CmpNoCase(static_cast<const CListItem*>(b)->text);
}
