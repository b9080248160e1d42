#include "preview/clips/ClipRows.h"

#include "preview/Resources.h"

void RegisterClipRows(const ClipTableRow* rows, size_t count, int kind, const char* sheetName)
{
    // The tables are the program's own static data: they stay while the program runs.
    CResources::AddClipsWhenAsked([rows, count, kind, sheetName] {
        const wxString sheet = wxString::FromAscii(sheetName);
        for (size_t i = 0; i < count; ++i)
        {
            const ClipTableRow& row = rows[i];
            CResources::AddClip(wxString::FromAscii(row.name), row.sheetX, row.sheetY, row.screenWidth,
                                row.screenHeight, row.x, row.y, row.width, row.height, kind, sheet);
        }
    });
}
