#include "ClipSheets.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "ClipChecks.h"
#include "ClipData.h"
#include "DecorArt.h"
#include "KeltoArt.h"
#include "MaskArt.h"
#include "ScreenLayers.h"
#include "TextPlan.h"

namespace
{
std::string& DataFolder()
{
    static std::string folder;
    return folder;
}

const std::vector<ClipSheet>& Sheets()
{
    static const std::vector<ClipSheet> sheets = []
    {
        if (DataFolder().empty())
            throw std::runtime_error("the sprite sheets need the clip data folder (--clips FOLDER)");
        std::vector<ClipSheet> read = ReadClipSheets(DataFolder());
        CheckClipSheets(read);
        return read;
    }();
    return sheets;
}

wxImage TransparentSheet(const ClipSheet& sheet)
{
    wxImage image(sheet.width, sheet.height);
    image.InitAlpha();
    ClearImage(image);
    return image;
}

void SetPixel(wxImage& image, int x, int y, unsigned char grey, unsigned char alpha)
{
    image.SetRGB(x, y, grey, grey, grey);
    image.SetAlpha(x, y, alpha);
}

// "grey=CLIP:VALUE,...": clips whose covered pixels are that grey rather than white.
std::map<std::string, unsigned char> CoveredGreys(const ArtEntry& entry)
{
    std::map<std::string, unsigned char> greys;
    std::string list = entry.Param("grey");
    while (!list.empty())
    {
        const auto comma = list.find(',');
        const std::string item = list.substr(0, comma);
        list = comma == std::string::npos ? "" : list.substr(comma + 1);
        const auto colon = item.find(':');
        if (colon == std::string::npos)
            throw std::invalid_argument("grey takes CLIP:VALUE, not '" + item + "'");
        greys[item.substr(0, colon)] = static_cast<unsigned char>(std::stoi(item.substr(colon + 1)));
    }
    return greys;
}

wxImage DrawMaskSheet(const ClipSheet& sheet, const ArtEntry& entry)
{
    wxImage image = TransparentSheet(sheet);
    MaskSheetArt art(sheet, FindSheet(Sheets(), sheet.Family() + "_images"));
    const auto greys = CoveredGreys(entry);
    for (const ClipRow& row : sheet.rows)
    {
        const ShapeGrid& shape = art.Shape(row);
        const auto grey = greys.find(row.name);
        const unsigned char covered = grey == greys.end() ? 255 : grey->second;
        for (int y = 0; y < row.height; ++y)
            for (int x = 0; x < row.width; ++x)
                SetPixel(image, row.sheetX + x, row.sheetY + y, shape.At(row.x + x, row.y + y) ? covered : 0,
                         255);
    }
    return image;
}

// On the 3.1 sheet the screens that draw a decor of the second prefix draw the first prefix's decor of the
// same element under it: the first's rectangle, whose picture the second one takes in its own colours, cut
// to its own rectangle, so that no sliver of the picture under it shows beside its icons and bars. Null for
// any other decor.
const ClipRow* DecorUnder(const ClipSheet& sheet, const ClipRow& row, const std::string& prefix)
{
    if (sheet.Family() != "zir_v31_176x220" || prefix == sheet.prefixes.front())
        return nullptr;
    return FindRow(sheet, sheet.prefixes.front(), row.Element(prefix));
}

// What a picture drawn in the rectangle `from` shows inside the rectangle `to`; transparent elsewhere.
wxImage CutTo(const wxImage& picture, const ClipRow& from, const ClipRow& to)
{
    wxImage cut(to.width, to.height);
    cut.InitAlpha();
    ClearImage(cut);
    for (int y = 0; y < to.height; ++y)
        for (int x = 0; x < to.width; ++x)
        {
            const int px = to.x + x - from.x, py = to.y + y - from.y;
            if (px < 0 || py < 0 || px >= from.width || py >= from.height)
                continue;
            cut.SetRGB(x, y, picture.GetRed(px, py), picture.GetGreen(px, py), picture.GetBlue(px, py));
            cut.SetAlpha(x, y, picture.GetAlpha(px, py));
        }
    return cut;
}

// The picture of an image clip at its size: the Kelto 3.0 family's cut from the whole picture on its canvas,
// the Windows Mobile screens' layers, or the decor of the other families.
wxImage ClipPicture(const ClipSheet& sheet, const ClipRow& row, const ClipSheet* masks, bool indicators)
{
    const std::string prefix = sheet.PrefixOf(row);
    if (IsKeltoFamily(sheet.Family()))
        return DrawKeltoPicture(row, prefix, row.Element(prefix), sheet.MonthOf(prefix),
                                WeekNumbersClip(sheet, prefix) == &row,
                                row.Element(prefix) == "lv_icons" ? FindRow(sheet, prefix, "listcheckboxes_decor")
                                                                  : nullptr)
            .GetSubImage(wxRect(row.x, row.y, row.width, row.height));
    wxImage picture;
    if (StacksScreenLayers(sheet) && DrawScreenLayer(row, row.Element(prefix), masks, picture))
        return picture;
    const int variant = static_cast<int>(std::find(sheet.prefixes.begin(), sheet.prefixes.end(), prefix) -
                                         sheet.prefixes.begin());
    const ClipRow* focusRing = FindRow(sheet, prefix, "desktop_decor_highlight");
    if (const ClipRow* under = DecorUnder(sheet, row, prefix))
        return CutTo(
            DrawDecor(*under, row.Element(prefix), masks, variant, sheet.tightBoxes, indicators, focusRing),
            *under, row);
    return DrawDecor(row, row.Element(prefix), masks, variant, sheet.tightBoxes, indicators, focusRing);
}

wxImage DrawImageSheet(const ClipSheet& sheet, bool binaryAlpha)
{
    wxImage image = TransparentSheet(sheet);
    const ClipSheet* masks = FindSheet(Sheets(), sheet.Family() + "_masks");
    const bool indicators =
        std::none_of(sheet.rows.begin(), sheet.rows.end(),
                     [&](const ClipRow& row)
                     {
                         const std::string element = row.Element(sheet.PrefixOf(row));
                         return element == "rssi_icon" || element == "status_signal_strength_unlimited";
                     });
    for (const ClipRow& row : sheet.rows)
    {
        const wxImage picture = ClipPicture(sheet, row, masks, indicators);
        for (int y = 0; y < row.height; ++y)
            for (int x = 0; x < row.width; ++x)
            {
                unsigned char alpha = picture.GetAlpha(x, y);
                if (binaryAlpha)
                    alpha = alpha >= 128 ? 255 : 0;
                image.SetRGB(row.sheetX + x, row.sheetY + y, alpha ? picture.GetRed(x, y) : 0,
                             alpha ? picture.GetGreen(x, y) : 0, alpha ? picture.GetBlue(x, y) : 0);
                image.SetAlpha(row.sheetX + x, row.sheetY + y, alpha);
            }
    }
    return image;
}

wxImage ClipSheetStyle(const ArtEntry& entry, ArtState)
{
    const ClipSheet* sheet = FindSheet(Sheets(), entry.name);
    if (!sheet)
        throw std::invalid_argument("no clip table data for the sheet '" + entry.name + "'");
    if (entry.format != "png")
        throw std::invalid_argument("a sprite sheet is an RGBA png");
    if (sheet->kind == ClipKind::Mask)
        return DrawMaskSheet(*sheet, entry);
    const std::string alpha = entry.Param("alpha", "soft");
    if (alpha != "soft" && alpha != "binary")
        throw std::invalid_argument("alpha is soft or binary, not '" + alpha + "'");
    return DrawImageSheet(*sheet, alpha == "binary");
}
// The image clip of that name in any table, with its sheet; nulls when there is none.
std::pair<const ClipSheet*, const ClipRow*> FindImageClip(const std::string& name)
{
    for (const ClipSheet& sheet : Sheets())
        if (const ClipRow* row = sheet.kind == ClipKind::Image ? sheet.Find(name) : nullptr)
        {
            if (!IsKeltoFamily(sheet.Family()))
                throw std::invalid_argument("'" + name + "' is no clip of a Kelto 3.0 image sheet");
            return {&sheet, row};
        }
    return {nullptr, nullptr};
}

// A picture of a model's skin-image set (the model is its name's first word): the whole picture of the
// image clip of the same name; with like=CLIP the picture of that clip in this model's colours; otherwise the
// element its name's other words give, filling the picture.
wxImage SkinPictureStyle(const ArtEntry& entry, ArtState)
{
    const std::string model = entry.name.substr(0, entry.name.find('_'));
    const std::string like = entry.Param("like", entry.name);
    const auto [sheet, row] = FindImageClip(like);
    if (row)
    {
        const std::string prefix = sheet->PrefixOf(*row);
        return DrawKeltoPicture(*row, like == entry.name ? prefix : model, row->Element(prefix),
                                sheet->MonthOf(prefix));
    }
    if (like != entry.name)
        throw std::invalid_argument("no image clip is named '" + like + "'");
    ClipRow whole;
    whole.name = entry.name;
    whole.screenWidth = whole.width = entry.width;
    whole.screenHeight = whole.height = entry.height;
    return DrawKeltoPicture(whole, model, entry.name.substr(model.size() + 1));
}
// A screen-sized picture of the image clips of a sheet whose names begin with `clips=`, each at its place on
// the screen: the desktop's icons as its grid shows them, for a preview that draws them as one picture.
wxImage SheetIconsStyle(const ArtEntry& entry, ArtState)
{
    const ClipSheet* sheet = FindSheet(Sheets(), entry.Param("sheet"));
    const std::string clips = entry.Param("clips");
    if (!sheet || sheet->kind != ClipKind::Image || clips.empty())
        throw std::invalid_argument("sheeticons needs sheet=IMAGE_SHEET and clips=NAME_START");
    const ClipSheet* masks = FindSheet(Sheets(), sheet->Family() + "_masks");
    wxImage picture(entry.width, entry.height);
    picture.InitAlpha();
    ClearImage(picture);
    for (const ClipRow& row : sheet->rows)
    {
        if (row.name.rfind(clips, 0) != 0)
            continue;
        const wxImage clip = ClipPicture(*sheet, row, masks, false);
        for (int y = 0; y < row.height; ++y)
            for (int x = 0; x < row.width; ++x)
                if (row.x + x < entry.width && row.y + y < entry.height && clip.GetAlpha(x, y) > 0)
                {
                    picture.SetRGB(row.x + x, row.y + y, clip.GetRed(x, y), clip.GetGreen(x, y), clip.GetBlue(x, y));
                    picture.SetAlpha(row.x + x, row.y + y, clip.GetAlpha(x, y));
                }
    }
    return picture;
}
} // namespace

void SetClipDataFolder(const std::string& folder)
{
    DataFolder() = folder;
}

void AddClipSheetStyles(StyleTable& table)
{
    table["clipsheet"] = ClipSheetStyle;
    table["skinpicture"] = SkinPictureStyle;
    table["sheeticons"] = SheetIconsStyle;
}
