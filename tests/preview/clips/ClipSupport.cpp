#include "ClipSupport.h"

#include <stdexcept>

#include <gtest/gtest.h>
#include <wx/xrc/xmlres.h>

#include "ClipChecks.h"
#include "support/TempDir.h"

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

std::string ClipDataErrorOf(const std::map<std::string, std::string>& files)
{
    TempDir dir;
    for (const auto& [name, text] : files)
        WriteFileBytes(dir / name, text);
    try
    {
        CheckClipSheets(ReadClipSheets(dir.Path()));
    }
    catch (const ClipDataError& e)
    {
        // The folder's name changes from run to run; the message keeps what follows it.
        const std::string message = e.what();
        return message.substr(std::min(message.size(), dir.Path().size() + 1));
    }
    return "";
}

std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

const ClipRow& ProgramRow(const std::string& name)
{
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
        // the Kelto 3.0 models' patches lay the pictures of their skin sets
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
    std::string narrow;
    for (; text && *text; ++text)
        narrow += static_cast<char>(*text);
    return narrow;
}

bool DrawsImageClip(uint32_t kind)
{
    return (kind >= 8 && kind <= 13) || kind == 23;
}
