/*
 * Gives theme preview tests a small phone model, a way to build themes by hand and pictures to
 * compare results with. TestModel::Load puts the test sheets in place, and ThemeBuilder gathers
 * properties first, then screens whose elements point at those properties, until Build hands the
 * whole setup to a CTheme. ComposeServices connects such a theme with the frame sources, the
 * preview renderer and the embedded pictures. Pixels turns a rendered picture and one from
 * Expected into text, so that a failed comparison can be read.
 */
#include "support/ComposeTestSupport.h"

#include "preview/FrameGrabberSources.h"
#include "preview/PreviewFactory.h"
#include "preview/Resources.h"
#include "support/PreviewTestSupport.h"

#include <sstream>

namespace
{
// In the AddClip calls the numbers are the clip's place in the sheet, the screen size, then the
// clip's position and size on the screen. For t_text, sheet row 1 of a clip placed at screen row 1
// lands on screen row 2. A rectangle moved in a sheet must be moved in its clip too.
void RegisterSheets()
{
    // The small shapes share the first six rows side by side without overlapping, and t_big takes
    // the 64 rows below them, hence the height of 70.
    wxImage masks = SolidImage(64, 70, 0, 0, 0);
    masks.SetRGB(wxRect(0, 0, 8, 6), 255, 0, 0);   // t_full
    masks.SetRGB(wxRect(8, 0, 3, 2), 255, 0, 0);   // t_box
    masks.SetRGB(wxRect(11, 1, 4, 1), 255, 0, 0);  // t_text: the middle row of its 4 x 3 rectangle
    masks.SetRGB(wxRect(15, 0, 6, 3), 255, 0, 0);  // t_outline
    masks.SetRGB(wxRect(0, 6, 64, 64), 255, 0, 0); // t_big
    RegisterEmbeddedBitmap("compose_masks", masks);

    // Pixels (1, 0) and (2, 1) get no colour of their own: they keep the black of the fill, the
    // first opaque and the second at alpha 0.
    wxImage images = SolidImage(4, 2, 0, 0, 0, 255);
    images.SetRGB(0, 0, 255, 255, 255);
    images.SetRGB(2, 0, 128, 128, 128);
    images.SetRGB(3, 0, 255, 0, 0);
    images.SetRGB(0, 1, 200, 100, 50);
    images.SetRGB(1, 1, 10, 20, 30);
    images.SetAlpha(1, 1, 128);
    images.SetAlpha(2, 1, 0);
    images.SetRGB(3, 1, 255, 255, 255);
    RegisterEmbeddedBitmap("compose_images", images);

    const int mask = CResources::MASK_CLIP;
    const int image = CResources::IMAGE_CLIP;
    CResources::AddClip("t_full", 0, 0, 8, 6, 0, 0, 8, 6, mask, "compose_masks");
    CResources::AddClip("t_box", 8, 0, 8, 6, 2, 1, 3, 2, mask, "compose_masks");
    CResources::AddClip("t_text", 11, 0, 8, 6, 1, 1, 4, 3, mask, "compose_masks");
    CResources::AddClip("t_outline", 15, 0, 8, 6, 0, 1, 6, 3, mask, "compose_masks");
    CResources::AddClip("t_big", 0, 6, 64, 64, 0, 0, 64, 64, mask, "compose_masks");
    CResources::AddClip("t_tint", 0, 0, 8, 6, 0, 0, 4, 1, image, "compose_images");
    CResources::AddClip("t_icon", 0, 1, 8, 6, 0, 0, 4, 1, image, "compose_images");
}
} // namespace

void TestModel::Load()
{
    // The initialiser runs on the first call only, so the clips are added once. The two loads
    // below run on each call and come second, because they look the sheets up by the names
    // registered here.
    static const bool registered = (RegisterSheets(), true);
    (void)registered;
    CResources::LoadMaskResource("compose_masks");
    CResources::LoadImageResource("compose_images");
}

std::unique_ptr<CThemeFrameSources> ComposeServices::CreateFrameSources()
{
    return std::make_unique<FrameGrabberSources>();
}

std::unique_ptr<CThemePreviewRenderer> ComposeServices::CreatePreviewRenderer(CTheme& theme,
                                                                              const int32_t* icons)
{
    return std::make_unique<PreviewFactory>(&theme, icons);
}

void ComposeServices::LoadPreviewSheets(const wxString& masks, const wxString& images)
{
    CResources::LoadMaskResource(masks);
    CResources::LoadImageResource(images);
}

wxImage ComposeServices::LoadResourcePicture(const wxString& name)
{
    return LoadEmbeddedImage(name);
}

ThemeBuilder::ThemeBuilder()
{
    // Elements point at property records: the list never grows past this, so the records stay in place.
    m_setup.m_properties.reserve(64);
    m_setup.m_name = "Test phone";
    m_setup.m_screenSize = wxSize(8, 6);
}

int ThemeBuilder::AddProperty(CTheme::types type, std::unique_ptr<CTheme::CData> value)
{
    // At full capacity the next emplace_back would move the records and leave the m_pProperty of
    // earlier elements dangling.
    wxASSERT(m_setup.m_properties.size() < m_setup.m_properties.capacity());
    // Taken before the append, so it is the position the new record gets: 0 for the first
    // property.
    const int index = static_cast<int>(m_setup.m_properties.size());
    m_setup.m_properties.emplace_back(type, wxString::Format("property %d", index), std::move(value), 0);
    return index;
}

int ThemeBuilder::AddColor(const tagwxRGBQUAD& color, CTheme::types type)
{
    auto value = std::make_unique<CTheme::CProperty::CColor>();
    value->m_color = color;
    return AddProperty(type, std::move(value));
}

int ThemeBuilder::AddColorPair(const tagwxRGBQUAD& a, const tagwxRGBQUAD& b)
{
    auto value = std::make_unique<CTheme::CProperty::CColorPair>();
    value->m_colorA = a;
    value->m_colorB = b;
    return AddProperty(CTheme::TYPE_COLOR_PAIR, std::move(value));
}

int ThemeBuilder::AddSkinText(const tagwxRGBQUAD& text, const tagwxRGBQUAD& outline,
                              const tagwxRGBQUAD& shadow, unsigned char style)
{
    auto value = std::make_unique<CTheme::CProperty::CSkinText>();
    value->m_textColor = text;
    value->m_outlineColor = outline;
    value->m_shadowColor = shadow;
    value->m_nTextStyle = style;
    return AddProperty(CTheme::TYPE_SKIN_TEXT, std::move(value));
}

int ThemeBuilder::AddImage(const wxSize& size, const CImageFile* file)
{
    auto value = std::make_unique<CTheme::CProperty::CImage>();
    value->m_size = size;
    value->m_pFile = file;
    return AddProperty(CTheme::TYPE_IMAGE, std::move(value));
}

// One margin serves all four sides, and the grid is a single cell.
int ThemeBuilder::AddPatch(const wxSize& size, const CImageFile* file, PatchDrawmode mode, int margin)
{
    auto value = std::make_unique<CTheme::CProperty::CPatch>();
    value->m_size = size;
    value->m_pFile = file;
    value->m_drawMode = mode;
    value->m_nLeftMargin = value->m_nRightMargin = value->m_nTopMargin = value->m_nBottomMargin = margin;
    value->m_grid = CTheme::CProperty::CGrid{1, 1};
    return AddProperty(CTheme::TYPE_PATCH, std::move(value));
}

int ThemeBuilder::AddMbmBitmap(const wxSize& size, const CImageFile* file, int columns, int rows)
{
    auto value = std::make_unique<CTheme::CProperty::CMbmbmp>();
    value->m_size = size;
    value->m_pFile = file;
    value->m_grid = CTheme::CProperty::CGrid{columns, rows};
    return AddProperty(CTheme::TYPE_MBM_BMP, std::move(value));
}

int ThemeBuilder::AddScreen(const wxSize& size)
{
    CTheme::CPreviewScreen screen;
    screen.m_size = size;
    m_setup.m_previewScreens.push_back(std::move(screen));
    return static_cast<int>(m_setup.m_previewScreens.size()) - 1;
}

// The property must have been added before the element that uses it: at() throws for an unknown
// property or screen index, while a negative property leaves the element unlinked.
void ThemeBuilder::AddElement(int screen, int type, const std::string& clip,
                              std::unique_ptr<CTheme::CData> data, int property)
{
    CTheme::CPreviewScreen::CElement element;
    element.m_nType = type;
    element.m_clipName = clip;
    element.m_pObject = std::move(data);
    element.m_pProperty = property >= 0 ? &m_setup.m_properties.at(property) : nullptr;
    m_setup.m_previewScreens.at(screen).m_elements.push_back(std::move(element));
}

// The setup is moved, not copied, because its elements hold addresses inside its own property
// list. The builder is spent after this call.
std::unique_ptr<CTheme> ThemeBuilder::Build()
{
    return std::make_unique<CTheme>(std::move(m_setup));
}

// The structure starts with blue, so the arguments are turned round: Quad(255, 0, 0) becomes {0,
// 0, 255, 255}.
tagwxRGBQUAD Quad(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha)
{
    return tagwxRGBQUAD{blue, green, red, alpha};
}

// Pixel (3, 2) is (30, 20, 105). The casts keep the low eight bits, so red starts over at column
// 26, where 260 becomes 4.
wxImage PatternImage(int width, int height)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 10), static_cast<unsigned char>(y * 10),
                         static_cast<unsigned char>(100 + x + y));
    return image;
}

// Alpha is left out, so pictures that differ only in alpha give the same text. A red pixel beside
// a black one reads "255,0,0 0,0,0".
std::string Pixels(const wxImage& image)
{
    if (!image.IsOk())
        return "(no image)";
    std::ostringstream text;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
            text << (x ? " " : "") << int(image.GetRed(x, y)) << ',' << int(image.GetGreen(x, y)) << ','
                 << int(image.GetBlue(x, y));
        text << '\n';
    }
    return text.str();
}

wxImage Expected(const wxSize& size, const std::vector<Paint>& paints)
{
    wxImage image(size, true);
    // Paints are applied in order, so a later rectangle covers an earlier one where they overlap.
    for (const Paint& paint : paints)
        image.SetRGB(paint.rect, paint.red, paint.green, paint.blue);
    return image;
}
