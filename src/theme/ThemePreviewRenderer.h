#pragma once

class wxImage;

// The renderer of a theme's preview screens, made for the theme by the previews and owned by it.
class CThemePreviewRenderer
{
public:
    virtual ~CThemePreviewRenderer() = default;

    // Renders preview screen `screen` into the image, which the caller made with the screen's size.
    virtual void CreatePreview(int screen, wxImage& image) = 0;
};
