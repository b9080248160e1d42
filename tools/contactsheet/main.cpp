// Writes contact sheets of the embedded pictures: every picture of the manifest, loaded by name the way the
// program's windows load it, on a checkerboard that shows its transparency, with its name and size.
// One sheet per resource set, split into pages of at most 48 pictures: OUTDIR/<set>-<page>.png.
#include <algorithm>
#include <cstdio>
#include <iostream>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/xrc/xmlres.h>

#include "ArtManifest.h"
#include "resources/Resources.h"

namespace
{
// A sheet is 8 x 168 = 1344 by 6 x 150 = 900 pixels; the 38 rows of a cell that the thumbnail
// leaves free hold the two lines of text.
const int columns = 8, rows = 6, cellWidth = 168, cellHeight = 150, thumbHeight = 112;

void Checkerboard(wxDC& dc, const wxRect& area)
{
    // GetBottom and GetRight are the last pixel inside the area, hence the + 1 when a square is
    // cut at the edge: in a width of 20 the third square starts at 16 and is 19 - 16 + 1 = 4 wide.
    for (int y = area.y; y < area.GetBottom(); y += 8)
        for (int x = area.x; x < area.GetRight(); x += 8)
        {
            const bool dark = ((x - area.x) / 8 + (y - area.y) / 8) % 2;
            dc.SetBrush(wxBrush(dark ? wxColour(204, 204, 204) : wxColour(244, 244, 244)));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(x, y, std::min(8, area.GetRight() - x + 1),
                             std::min(8, area.GetBottom() - y + 1));
        }
}

// The picture scaled to fit its cell; small pictures are doubled so their pixels can be judged.
wxBitmap Thumbnail(const wxBitmap& bitmap)
{
    wxImage image = bitmap.ConvertToImage();
    // The largest factor that keeps the picture within 160 x 112 pixels.
    const double fit =
        std::min(double(cellWidth - 8) / image.GetWidth(), double(thumbHeight) / image.GetHeight());
    // A 32 x 32 picture has a fit of 3.5 and is doubled to 64 x 64; one of 320 x 100 has a fit of
    // 0.5 and becomes 160 x 50; one of 100 x 100 keeps its size.
    const double scale =
        std::max(image.GetWidth(), image.GetHeight()) <= 40 ? std::min(2.0, fit) : std::min(1.0, fit);
    // At least one pixel is kept each way, because a very flat picture would round to nothing:
    // 1000 x 2 at 0.16 gives a height of 0.
    if (scale != 1.0)
        image.Rescale(std::max(1, int(image.GetWidth() * scale)), std::max(1, int(image.GetHeight() * scale)),
                      scale > 1 ? wxIMAGE_QUALITY_NORMAL : wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}

// Returns whether the PNG was saved. A picture that does not load leaves the result alone and
// shows as a red name with 0x0 MISSING.
bool WritePage(const std::vector<const ArtEntry*>& page, const wxString& path)
{
    wxBitmap sheet(columns * cellWidth, rows * cellHeight, 24);
    wxMemoryDC dc(sheet);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS));
    for (size_t i = 0; i < page.size(); ++i)
    {
        const ArtEntry& entry = *page[i];
        // Cells fill row by row: picture 10 lands in column 2 of row 1, at 336, 150.
        const int x = int(i % columns) * cellWidth, y = int(i / columns) * cellHeight;
        const wxBitmap bitmap = wxXmlResource::Get()->LoadBitmap(entry.name);
        dc.SetTextForeground(*wxBLACK);
        if (bitmap.IsOk())
        {
            const wxBitmap thumb = Thumbnail(bitmap);
            const wxRect area(x + (cellWidth - thumb.GetWidth()) / 2,
                              y + 4 + (thumbHeight - thumb.GetHeight()) / 2, thumb.GetWidth(),
                              thumb.GetHeight());
            Checkerboard(dc, area);
            dc.DrawBitmap(thumb, area.GetTopLeft(), true);
        }
        else
            dc.SetTextForeground(*wxRED);
        dc.DrawText(wxString::FromUTF8(entry.name.substr(0, 30)), x + 3, y + thumbHeight + 8);
        dc.DrawText(wxString::Format("%dx%d%s", bitmap.IsOk() ? bitmap.GetWidth() : 0,
                                     bitmap.IsOk() ? bitmap.GetHeight() : 0, bitmap.IsOk() ? "" : " MISSING"),
                    x + 3, y + thumbHeight + 21);
    }
    // The bitmap has to be released from the device context before it is saved, or its drawing may
    // not be complete.
    dc.SelectObject(wxNullBitmap);
    return sheet.SaveFile(path, wxBITMAP_TYPE_PNG);
}

int WriteSheets(const wxString& folder)
{
    // The handlers come first: the image handlers decode the pictures and write the PNG files, and
    // the resource handlers let LoadBitmap find a bitmap by name.
    wxInitAllImageHandlers();
    wxXmlResource::Get()->InitAllHandlers();
    InitSplash();
    InitEmbeddedResources();
    int status = 0;
    const auto entries = ReadArtManifest(VELLUMO_ART_MANIFEST, ArtSets());
    for (const std::string& set : ArtSets())
    {
        // Holds pointers into entries, which must stay unchanged while the pages are written.
        std::vector<const ArtEntry*> inSet;
        for (const ArtEntry& entry : entries)
            if (entry.set == set)
                inSet.push_back(&entry);
        const size_t perPage = columns * rows;
        // Pages are numbered from 1: 100 pictures give pages of 48, 48 and 4, and a set without
        // pictures gives none.
        for (size_t first = 0, n = 1; first < inSet.size(); first += perPage, ++n)
        {
            const std::vector<const ArtEntry*> page(inSet.begin() + first,
                                                    inSet.begin() + std::min(inSet.size(), first + perPage));
            const wxString path = wxFileName(folder, wxString::Format("%s-%zu.png", set, n)).GetFullPath();
            // One failed page makes the exit status 1, but the remaining pages are still written.
            if (!WritePage(page, path))
                status = 1;
            std::cout << path << "\n";
        }
    }
    return status;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: contactsheet OUTDIR (needs a display)\n";
        return 2;
    }
    // Set before the toolkit starts, so that it uses this application object; the toolkit owns it
    // from then on and deletes it in wxEntryCleanup.
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::cerr << "contactsheet: the toolkit did not start (no display?)\n";
        return 1;
    }
    // Stays 1 if an exception cuts the work short; catching it here lets the cleanup below run all
    // the same.
    int status = 1;
    try
    {
        status = WriteSheets(wxString::FromUTF8(argv[1]));
    }
    catch (const std::exception& e)
    {
        std::cerr << "contactsheet: " << e.what() << "\n";
    }
    wxEntryCleanup();
    return status;
}
