#pragma once

// What the .utz reader, writer and archive share.
namespace UtzTables
{
// The product's name, the caption of the format's message boxes.
inline constexpr unsigned long PRODUCT_TEXT = 564;
// By text style 0 to 3 (skintextstyles) and by draw mode 0 to 2 (patchdrawmodes), as the description
// names them.
inline constexpr const char* TEXT_STYLES[] = {"Normal", "Shadow", "Outline", "ShadowOutline"};
inline constexpr const char* DRAW_MODES[] = {"Normal", "Stretch", "Tile"};
} // namespace UtzTables
