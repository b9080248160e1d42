/*
 * Stores each new colour before notifying, so observers reading it back see it.
 */
#include "color/ColorPickerData.h"

void ColorPickerData::SetCurrentColor(ColorUtil::Hsb colour)
{
    m_currentColor = colour;
    NotifyObservers();
}

void ColorPickerData::SetOriginalColor(ColorUtil::Hsb colour)
{
    m_originalColor = colour;
    NotifyObservers();
}
