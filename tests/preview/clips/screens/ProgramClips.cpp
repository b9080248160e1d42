/*
 * Reads the clip tables on first use and answers sheets and rows by name. The references stay good
 * for the whole run, since the tables sit in a function-local static. Drawing needs the image
 * handlers and generated pictures registered first, which SheetImage sees to itself.
 */
#include "ProgramClips.h"

#include <stdexcept>

#include <wx/xrc/xmlres.h>

#include "preview/Resources.h"
#include "preview/clips/ClipTables.h"
#include "resources/Resources.h"

const std::vector<ClipSheet>& ProgramSheets()
{
    static const std::vector<ClipSheet> sheets = ReadClipSheets(VELLUMO_CLIP_DATA);
    return sheets;
}

const ClipSheet& ProgramSheet(const std::string& name)
{
    const ClipSheet* sheet = FindSheet(ProgramSheets(), name);
    if (!sheet)
        throw std::runtime_error("no sheet " + name);
    return *sheet;
}

const ClipRow& ProgramRow(const std::string& name)
{
    // The sheets are searched in table order, so a name held by two of them answers with the
    // first.
    for (const ClipSheet& sheet : ProgramSheets())
        for (const ClipRow& row : sheet.rows)
            if (row.name == name)
                return row;
    throw std::runtime_error("no clip " + name);
}

void RegisterSheetsAndClips()
{
    static const bool registered = []
    {
        wxInitAllImageHandlers();
        wxXmlResource::Get()->InitAllHandlers();
        InitGeneratedPreviews();
        // the Kelto 3.0 skin-image sets: the built-in pictures of those models' patches
        InitTarvel();
        InitOmbris();
        InitLunnor();
        InitFeldan();
        InitKestra();
        InitAllPreviewResources();
        return true;
    }();
    (void)registered;
}

wxImage SheetImage(const std::string& name)
{
    RegisterSheetsAndClips();
    return LoadEmbeddedImage(name);
}

std::string Narrow(const wchar_t* text)
{
    // A null text gives an empty string; the cast below is right for ASCII only.
    std::string narrow;
    for (; text && *text; ++text)
        narrow += static_cast<char>(*text);
    return narrow;
}

bool DrawsImageClip(uint32_t kind)
{
    return (kind >= 8 && kind <= 13) || kind == 23;
}
