#pragma once

#include "theme/PreviewElements.h"
#include "theme/PropertyValues.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeServices.h"

#include <wx/image.h>

#include <memory>
#include <string>
#include <vector>

// A small phone model of the tests' own, with its own preview sheets and clips:
//
// Mask sheet (64 x 70), clips on an 8 x 6 screen unless said:
//   "t_full"    the whole 8 x 6 screen;
//   "t_box"     the 3 x 2 rectangle at (2, 1);
//   "t_text"    the row 2 from column 1 to 4 (a one-row text);
//   "t_outline" the 6 x 3 rectangle at (0, 1);
//   "t_big"     the whole of a 64 x 64 screen.
// Image sheet (4 x 2, with alpha), clips on the first row of the screen:
//   "t_tint" columns 0 to 3: white, black, grey 128 and red, all opaque;
//   "t_icon" columns 0 to 3: (200, 100, 50) opaque, (10, 20, 30) at alpha 128, black at alpha 0, white.
class TestModel
{
public:
    // Registers the sheets and clips once and makes them the current sheets.
    static void Load();
};

// The theme services of the tests: frame sources from the previews, the renderer of this library, and the
// embedded sheets and pictures.
class ComposeServices : public CThemeServices
{
public:
    std::unique_ptr<CThemeFrameSources> CreateFrameSources() override;
    std::unique_ptr<CThemePreviewRenderer> CreatePreviewRenderer(CTheme& theme,
                                                                 const int32_t* icons) override;
    void LoadPreviewSheets(const wxString& masks, const wxString& images) override;
    wxImage LoadResourcePicture(const wxString& name) override;
};

// Builds a theme of the test model: properties first, then preview screens whose elements point into the
// properties' values, as theme construction does.
class ThemeBuilder
{
public:
    ThemeBuilder();

    // Properties; each returns the property's index.
    int AddColor(const tagwxRGBQUAD& color, CTheme::types type = CTheme::TYPE_COLOR);
    int AddColorPair(const tagwxRGBQUAD& a, const tagwxRGBQUAD& b);
    int AddSkinText(const tagwxRGBQUAD& text, const tagwxRGBQUAD& outline, const tagwxRGBQUAD& shadow,
                    unsigned char style);
    int AddImage(const wxSize& size, const CImageFile* file = nullptr);
    int AddPatch(const wxSize& size, const CImageFile* file, PatchDrawmode mode, int margin);
    int AddMbmBitmap(const wxSize& size, const CImageFile* file, int columns, int rows);

    template <typename V> V& Value(int property)
    {
        return dynamic_cast<V&>(*m_setup.m_properties.at(property).m_pData);
    }

    // A preview screen of the size; returns its index.
    int AddScreen(const wxSize& size = wxSize(8, 6));
    // Adds a step to the screen, linked to the property (-1: none).
    template <typename D> D& AddStep(int screen, int type, const std::string& clip, int property = -1)
    {
        auto data = std::make_unique<D>();
        D& result = *data;
        AddElement(screen, type, clip, std::move(data), property);
        return result;
    }

    void SetFlags(unsigned int flags) { m_setup.m_flags = flags; }
    void SetUserIconData(const int32_t* data) { m_setup.m_pUserIconData = data; }
    void SetThemeFile(std::unique_ptr<CThemeFile> file) { m_setup.m_pThemeFile = std::move(file); }
    std::unique_ptr<CTheme> Build();

private:
    void AddElement(int screen, int type, const std::string& clip, std::unique_ptr<CTheme::CData> data,
                    int property);
    int AddProperty(CTheme::types type, std::unique_ptr<CTheme::CData> value);

    CTheme::Setup m_setup;
};

// A colour word from red, green, blue and alpha.
tagwxRGBQUAD Quad(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha = 255);
// A picture of the size, each pixel (x, y) coloured (x * 10, y * 10, 100 + x + y) unless filled in one
// colour.
wxImage PatternImage(int width, int height);
// The image's pixels as text, one row a line, for comparisons whose failures show the whole picture.
std::string Pixels(const wxImage& image);
// An image of the size, black, with the rectangles painted in their colours.
struct Paint
{
    wxRect rect;
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};
wxImage Expected(const wxSize& size, const std::vector<Paint>& paints);
