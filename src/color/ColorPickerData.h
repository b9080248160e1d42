#pragma once

#include "color/ColorUtil.h"
#include "color/Observable.h"

// What a colour picker dialog edits: the current colour and the colour the dialog was opened with.
// Every setter notifies the observers, also when the colour is unchanged.
class ColorPickerData : public Observable
{
public:
    // Both colours start as colour.
    explicit ColorPickerData(ColorUtil::Hsb colour) : m_currentColor(colour), m_originalColor(colour) {}

    ColorUtil::Hsb GetCurrentColor() const { return m_currentColor; }
    ColorUtil::Hsb GetOriginalColor() const { return m_originalColor; }
    void SetCurrentColor(ColorUtil::Hsb colour);
    void SetOriginalColor(ColorUtil::Hsb colour);

private:
    ColorUtil::Hsb m_currentColor;
    ColorUtil::Hsb m_originalColor;
};
