#pragma once

#include "color/ColorUtil.h"

// One colour channel as a range from 0 to its maximum: renders the channel's gradient strip for a
// colour, turns a position along the strip (a fraction from 0 to 1) into a colour and a colour into
// its position. Each channel slider and spin field owns one.
class ColorRangeManager
{
public:
    explicit ColorRangeManager(int maximum) : m_maximum(maximum) {}
    virtual ~ColorRangeManager() = default;

    // Fills width x height RGB pixels (rows top to bottom) with the channel's whole range at the
    // colour's other channels: left to right when horizontal, else bottom to top.
    virtual void Render(bool horizontal, int width, int height, ColorUtil::Hsb colour,
                        unsigned char* pixels) const = 0;
    // The colour at that fraction of the channel, the other channels taken from colour.
    virtual ColorUtil::Hsb GetColor(ColorUtil::Hsb colour, double fraction) const = 0;
    // Where the colour lies on the channel, from 0 to 1.
    virtual double GetValueFraction(ColorUtil::Hsb colour) const = 0;

    // position x maximum / length.
    double GetValue(int position, int length) const;
    int GetMaximum() const { return m_maximum; }

private:
    int m_maximum;
};

// The red, green and blue channels of the colour's RGB form.
class RgbColorRangeManager : public ColorRangeManager
{
public:
    using ColorRangeManager::ColorRangeManager;
    using ColorRangeManager::Render;

protected:
    // Fills the strip with rgb, *channel (one of rgb's members) running over the range.
    void Render(bool horizontal, int width, int height, ColorUtil::Rgb* rgb, double* channel,
                unsigned char* pixels) const;
};

// The hue, saturation and brightness channels.
class HsbColorRangeManager : public ColorRangeManager
{
public:
    using ColorRangeManager::ColorRangeManager;
    using ColorRangeManager::Render;

protected:
    // Fills the strip with hsb, *channel (one of hsb's members) running over the range.
    void Render(bool horizontal, int width, int height, ColorUtil::Hsb* hsb, double* channel,
                unsigned char* pixels) const;
};

class RedColorRangeManager : public RgbColorRangeManager
{
public:
    RedColorRangeManager() : RgbColorRangeManager(255) {}
    void Render(bool horizontal, int width, int height, ColorUtil::Hsb colour,
                unsigned char* pixels) const override;
    ColorUtil::Hsb GetColor(ColorUtil::Hsb colour, double fraction) const override;
    double GetValueFraction(ColorUtil::Hsb colour) const override;
};

class GreenColorRangeManager : public RgbColorRangeManager
{
public:
    GreenColorRangeManager() : RgbColorRangeManager(255) {}
    void Render(bool horizontal, int width, int height, ColorUtil::Hsb colour,
                unsigned char* pixels) const override;
    ColorUtil::Hsb GetColor(ColorUtil::Hsb colour, double fraction) const override;
    double GetValueFraction(ColorUtil::Hsb colour) const override;
};

class BlueColorRangeManager : public RgbColorRangeManager
{
public:
    BlueColorRangeManager() : RgbColorRangeManager(255) {}
    void Render(bool horizontal, int width, int height, ColorUtil::Hsb colour,
                unsigned char* pixels) const override;
    ColorUtil::Hsb GetColor(ColorUtil::Hsb colour, double fraction) const override;
    double GetValueFraction(ColorUtil::Hsb colour) const override;
};

// Hue in whole degrees from 0 to 359.
class HueColorRangeManager : public HsbColorRangeManager
{
public:
    HueColorRangeManager() : HsbColorRangeManager(359) {}
    void Render(bool horizontal, int width, int height, ColorUtil::Hsb colour,
                unsigned char* pixels) const override;
    ColorUtil::Hsb GetColor(ColorUtil::Hsb colour, double fraction) const override;
    double GetValueFraction(ColorUtil::Hsb colour) const override;
};

class SaturationColorRangeManager : public HsbColorRangeManager
{
public:
    SaturationColorRangeManager() : HsbColorRangeManager(100) {}
    void Render(bool horizontal, int width, int height, ColorUtil::Hsb colour,
                unsigned char* pixels) const override;
    ColorUtil::Hsb GetColor(ColorUtil::Hsb colour, double fraction) const override;
    double GetValueFraction(ColorUtil::Hsb colour) const override;
};

class BrightnessColorRangeManager : public HsbColorRangeManager
{
public:
    BrightnessColorRangeManager() : HsbColorRangeManager(100) {}
    void Render(bool horizontal, int width, int height, ColorUtil::Hsb colour,
                unsigned char* pixels) const override;
    ColorUtil::Hsb GetColor(ColorUtil::Hsb colour, double fraction) const override;
    double GetValueFraction(ColorUtil::Hsb colour) const override;
};
