/*
 * Converts a colour to and from its fixed drag-and-drop block, marking the object empty before
 * each read so that a refused block leaves no colour on offer.
 */
#include "color/ColorDataObject.h"

#include <cmath>
#include <cstring>

ColorDataObject::ColorDataObject(const ColorUtil::Hsb& colour)
    : wxDataObjectSimple(wxDataFormat("Color")), m_color(colour)
{
}

bool ColorDataObject::GetDataHere(void* buf) const
{
    const double values[3] = {m_color.hue, m_color.saturation, m_color.brightness};
    std::memcpy(buf, values, DATA_SIZE);
    return true;
}

bool ColorDataObject::SetData(size_t len, const void* buf)
{
    m_bHasColor = false;
    if (buf == nullptr || len < DATA_SIZE)
        return false;
    double values[3];
    // Copied into a local array because buf need not be aligned for double.
    std::memcpy(values, buf, DATA_SIZE);
    for (double value : values)
    {
        if (!std::isfinite(value))
            return false;
    }
    m_color = ColorUtil::Hsb(values[0], values[1], values[2]);
    m_bHasColor = true;
    return true;
}
