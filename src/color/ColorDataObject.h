#pragma once

#include "color/ColorUtil.h"

#include <wx/dataobj.h>

// A colour dragged between colour controls, in the private format "Color": hue, saturation and
// brightness as three 8-byte doubles in the machine's byte order, 24 bytes with no header.
class ColorDataObject : public wxDataObjectSimple
{
public:
    static const size_t DATA_SIZE = 24;

    explicit ColorDataObject(const ColorUtil::Hsb& colour = ColorUtil::Hsb());

    using wxDataObjectSimple::GetDataHere;
    using wxDataObjectSimple::GetDataSize;
    using wxDataObjectSimple::SetData;

    size_t GetDataSize() const override { return DATA_SIZE; }
    bool GetDataHere(void* buf) const override;
    // Refuses a block shorter than 24 bytes or one that does not hold three finite numbers; the
    // object then carries no colour.
    bool SetData(size_t len, const void* buf) override;

    const ColorUtil::Hsb& GetColor() const { return m_color; }
    // False after Clear() or a refused block, until a good block arrives.
    bool HasColor() const { return m_bHasColor; }
    void Clear() { m_bHasColor = false; }

private:
    ColorUtil::Hsb m_color;
    bool m_bHasColor = true;
};
