#pragma once

#include "preview/PreviewFactory.h"
#include "preview/PreviewScreenClone.h"
#include "preview/Resources.h"

// What one drawing step of a rendering run works on: the renderer (frames, user-defined icons), the
// theme (the show-images flag, the model's flags, the draw criteria), the run's buffer and the step.
struct PreviewStep
{
    const PreviewFactory& factory;
    const CTheme& theme;
    tagwxRGBTRIP* buffer;
    int width;
    int height;
    const PreviewScreenClone::Element& element;
};

// The step's data as the element class its kind carries; null when it is another.
template <typename D> const D* Data(const PreviewStep& step)
{
    return dynamic_cast<const D*>(step.element.m_pData);
}

// The step's mask clip; null when it is not registered.
inline const CResourceMask* Mask(const PreviewStep& step)
{
    return CResources::GetMask(*step.element.m_pClipName);
}

// The drawing steps by kind. A step whose data is missing or of another class, or whose clip is not
// registered, paints nothing.
namespace PreviewSteps
{
// Kinds 1 to 10: colours through mask clips and image clips.
void PaintColorStep(const PreviewStep& step);
// Kind 15: the user's desktop icon of the position, else the phone's own ornament.
void PaintDecor(const PreviewStep& step);
// Kind 11: a picture, transformed as the model's flags ask, in the area of its mask clip.
void PaintImage(const PreviewStep& step);
// Kind 12: the picture of another property.
void PaintImageLink(const PreviewStep& step);
// Kind 13: one cell of a multi-bitmap, made transparent by its mask bitmap.
void PaintMbmbmp(const PreviewStep& step);
// Kind 14: one cell of a skin patch laid over an area: as it is, stretched, tiled or centred.
void PaintPatch(const PreviewStep& step);
} // namespace PreviewSteps
