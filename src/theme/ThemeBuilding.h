#pragma once

// The steps of building a theme from the phone database that theme construction shares between its sources.

#include "theme/PhoneDb.h"
#include "theme/Theme.h"

#include <memory>
#include <vector>

namespace ThemeBuilding
{
// A wide text of the database; null reads as the empty text.
wxString Text(const wchar_t* text);
// The main size (selector 0), the second size (1) or 0 x 0 (any other selector) of the model's screens.
wxSize ScreenSize(const Phones::CModel& model, uint32_t selector);
bool IsHidden(const ArrayTextId& hidden, uint32_t textId);
// The value of a property record, initialised from the record; null for kinds without a value. References
// resolve among the first count records of the model's list.
std::unique_ptr<CTheme::CData> CreateValue(const Phones::CProperty& record,
                                           const Phones::CProperty* const* list, int count);
// Links the contrasting colours, base colours, masters and member bitmaps of the values, logging every
// link the database names but the model does not have.
void LinkValues(std::vector<CTheme::CProperty>& properties, const Phones::CProperty* const* list);
} // namespace ThemeBuilding
