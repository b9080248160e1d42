/*
 * Runs the palette filter over the images a format object owns, and tabulates what those images
 * would weigh after it. Both methods walk the same image list and leave it to PaletteToFilter to
 * turn a palette and a dithering choice into the filter they apply or measure.
 */
#include "foundation/TextIds.h"
#include "theme/ThemeFile.h"

#include "foundation/TextTable.h"
#include "foundation/Texts.h"
#include "host/Host.h"
#include "host/ProgressHost.h"
#include "host/ProgressTracker.h"

#include <vector>

namespace
{

// The size an image would have filtered to the palette. There is no filtered buffer yet, so until there
// is one the image's own size is the honest answer.
wxString FilteredSize(const CImageFile& image, CImageFile::Palette_t palette, bool dither)
{
    // A negative answer means there is no such buffer; zero still counts as a real size.
    const long filtered = image.GetAltBufferSize(image.PaletteToFilter(palette, dither));
    const long bytes = filtered >= 0 ? filtered : static_cast<long>(image.GetSize());
    return TextTable::GetFileSizeValue(static_cast<int>(bytes));
}
} // namespace

void CThemeFile::PerformColorReduction(CImageFile::Palette_t palette, bool apply)
{
    // The total has to match the steps the second loop takes. Three images, one of them dithered,
    // make 4 steps with apply and 3 without.
    int total = 0;
    for (const CImageFile* image : m_images)
        total += apply && image->m_bDither ? 2 : 1;

    const auto progress =
        Host::Get<IProgressHost>().OpenProgress(GetTextString(TextId::PERFORMING_COLOR_REDUCTION), total);
    int step = 0;
    for (CImageFile* image : m_images)
    {
        if (apply && image->m_bDither)
        {
            progress->UpdateProgress(step++, wxString());
            image->ApplyFilter(image->PaletteToFilter(palette, false));
        }
        progress->UpdateProgress(step++, wxString());
    }
}

wxString CThemeFile::GetSizeInfoString(CImageFile::Palette_t palette) const
{
    // The rows are collected first because the table takes its row count on construction.
    std::vector<const CImageFile*> rows;
    for (const CImageFile* image : m_images)
        if (image->ImageTypeSupportsDithering())
            rows.push_back(image);
    if (rows.empty())
        return wxString();

    TextTable table(3, static_cast<unsigned int>(rows.size()));
    for (unsigned int row = 0; row < rows.size(); ++row)
    {
        const CImageFile& image = *rows[row];
        table.SetValue(0, row, image.GetName());
        // Column 1 shows the size under the image's present dithering choice. Column 2 is filled
        // just for a dithered image, as the comparison; for the others it would repeat column 1.
        if (image.m_bDither)
        {
            table.SetValue(1, row, FilteredSize(image, palette, true));
            table.SetValue(2, row, FilteredSize(image, palette, false));
        }
        else
            table.SetValue(1, row, FilteredSize(image, palette, false));
    }
    table.SetHeader(0, GetTextString(TextId::FILE_NAME));
    table.SetHeader(1, GetTextString(TextId::FILE_SIZE));
    table.SetHeader(2, GetTextString(TextId::WITHOUT_DITHERING));
    table.SetColumnAlignment(0, TextTable::ALIGN_LEFT);
    table.SetColumnAlignment(1, TextTable::ALIGN_RIGHT);
    table.SetColumnAlignment(2, TextTable::ALIGN_RIGHT);
    return table.GetTableString();
}
