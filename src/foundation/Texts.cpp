/*
 * Looks up texts by id in a table converted from UTF-8 literals on first use, and joins several on
 * request.
 */
#include "foundation/Texts.h"

#include "foundation/TextsData.h"

#include <vector>

namespace
{
const std::vector<wxString>& Table()
{
    // Built once, on first use; the C++ runtime makes this initialisation thread-safe.
    static const std::vector<wxString> table = [] {
        std::vector<wxString> texts(TEXT_COUNT);
        for (unsigned long id = 0; id < TEXT_COUNT; ++id)
            if (g_textsUtf8[id])
                texts[id] = wxString::FromUTF8(g_textsUtf8[id]);
        return texts;
    }();
    return table;
}
} // namespace

const wxString& GetTextString(unsigned long id)
{
    // Static because the function returns a reference, which must outlive the call for ids past
    // the table too.
    static const wxString empty;
    return id < TEXT_COUNT ? Table()[id] : empty;
}

wxString GetCompositeString(const unsigned long* ids)
{
    wxString text;
    for (; ids && *ids; ++ids)
        text += GetTextString(*ids);
    return text;
}
