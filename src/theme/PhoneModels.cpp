/*
 * Answers questions about the constant phone tables: names, groups, dialog filters, model searches
 * and the length of a theme build. The constructor walks the model and file type tables up to
 * their null ends and caches strings and groups, so that the getters can hand out references. The
 * static methods work without an object and read what they need directly. Model numbers are
 * positions in the model table, so a -1 from the model search must be tested before it is used as
 * one.
 */
#include "theme/PhoneModels.h"

#include "foundation/Constants.h"
#include "theme/PhoneDb.h"

namespace
{
struct FormatBit
{
    unsigned int bit;
    const char* name;
    const char* extensions[2];
};

// The order in which filters list the formats.
const FormatBit g_formatBits[] = {
    {0x1, "GIF", {"gif", nullptr}},     {0x2, "JPEG", {"jpg", "jpeg"}},
    {0x4, "PNG", {"png", nullptr}},     {0x8, "MNG", {"mng", nullptr}},
    {0x10, "SVG", {"svg", "svgz"}},     {0x20, "BMP", {"bmp", nullptr}},
    {0x40, "TIFF", {"tif", "tiff"}},    {0x80, "SWF", {"swf", nullptr}},
    {0x10000, "AMR", {"amr", nullptr}}, {0x20000, "MP3", {"mp3", nullptr}},
    {0x40000, "AAC", {"aac", nullptr}}, {0x80000, "M4A", {"m4a", nullptr}},
};

wxString DbText(const wchar_t* text)
{
    return text ? wxString(text) : wxString();
}
} // namespace

CPhoneModels::CPhoneModels()
{
    while (Phones::models[m_nModels].name)
        ++m_nModels;
    while (Phones::filetypes[m_nFileTypes])
        ++m_nFileTypes;
    m_pGroups.reset(new int[m_nModels]);
    m_pNames.reset(new wxString[m_nModels]);
    m_pFileTypes.reset(new wxString[m_nFileTypes]);
    for (int i = 0; i < m_nModels; ++i)
    {
        m_pGroups[i] = Phones::models[i].group;
        m_pNames[i] = Phones::models[i].name;
    }
    for (int i = 0; i < m_nFileTypes; ++i)
        m_pFileTypes[i] = Phones::filetypes[i]->extension;
}

CPhoneModels::~CPhoneModels() = default;

wxArrayString CPhoneModels::GetPhoneNames()
{
    wxArrayString names;
    for (const Phones::CModel* m = Phones::models; m->name; ++m)
        names.Add(m->name);
    return names;
}

bool CPhoneModels::IsSoundFile(const wxString& extension)
{
    for (const char* sound : {"amr", "mp3", "aac", "m4a"})
        if (extension.IsSameAs(sound, false))
            return true;
    return false;
}

// Collects three texts in one pass over the formats: the label of the combined entry, its
// patterns, and one entry per format. For 0x2 the label gains "*.jpg; *.jpeg; ", the patterns gain
// "*.jpg;*.jpeg;", and a single JPEG entry covers both.
wxString CPhoneModels::GetFilterString(unsigned int formats)
{
    const wxString files = STR_FLT_FLE;
    wxString summary = wxString::Format("%s %s (", STR_FLT_IMG, files);
    wxString combined;
    wxString perType;
    for (const FormatBit& f : g_formatBits)
    {
        if (!(formats & f.bit))
            continue;
        for (const char* ext : f.extensions)
        {
            if (!ext)
                continue;
            summary << "*." << ext << "; ";
            combined << "*." << ext << ";";
        }
        if (f.extensions[1])
            perType << wxString::Format("%s %s (%s%s; %s%s)|%s%s;%s%s|", f.name, files, "*.", f.extensions[0],
                                        "*.", f.extensions[1], "*.", f.extensions[0], "*.", f.extensions[1]);
        else
            perType << wxString::Format("%s %s (%s%s)|%s%s|", f.name, files, "*.", f.extensions[0], "*.",
                                        f.extensions[0]);
    }
    // Cuts the "; " that the last extension left in the label.
    return summary.Left(summary.length() - 2) + ")|" + combined + "|" + perType;
}

int CPhoneModels::GetNewestMatchingPhoneIndex(const wxString& format, const wxString& resolution,
                                              const wxString& version)
{
    int count = 0;
    while (Phones::models[count].name)
        ++count;
    // Runs from the end so that the first hit is the highest index. A model without a version
    // matches only an empty version text.
    for (int i = count - 1; i >= 0; --i)
    {
        const Phones::CModel& m = Phones::models[i];
        const wxString modelVersion = m.version ? wxString::FromUTF8(m.version) : wxString();
        if (format.IsSameAs(DbText(m.fileType->name), false) &&
            resolution.IsSameAs(DbText(m.resolution), false) && version.IsSameAs(modelVersion, false))
            return i;
    }
    return -1;
}

wxString CPhoneModels::GetFormat(int model)
{
    return DbText(Phones::models[model].fileType->name);
}

int CPhoneModels::GetPropertyIndex(const Phones::CProperty* property, const Phones::CProperty* const* list,
                                   int count)
{
    if (!property || !list)
        return -1;
    // Compares addresses, not contents, so the property must be the very record that the list
    // points at.
    for (int i = 0; i < count; ++i)
        if (list[i] == property)
            return i;
    return -1;
}

int CPhoneModels::CountPreviewScreens(const Phones::CScreen* screens, const ArrayTextId& hidden)
{
    int count = 0;
    // A hidden screen drops all its entries; otherwise each entry is tested by its own id and must
    // have an item before the end mark of its array.
    for (const Phones::CScreen* s = screens; s && s->textId; ++s)
    {
        if (!s->previews || hidden.Index(static_cast<int>(s->textId)) != wxNOT_FOUND)
            continue;
        for (const Phones::CPreviewEntry* e = s->previews; e->items; ++e)
            if (hidden.Index(static_cast<int>(e->textId)) == wxNOT_FOUND && e->items[0].kind != 0)
                ++count;
    }
    return count;
}

int CPhoneModels::GetNbrProgressSteps(int model, ArrayTextId hidden) const
{
    const Phones::CModel& m = Phones::models[model];
    // Counts over the same record list that NewTheme hands to BuildPreviews; the 1 is its
    // preparation step.
    return CountPreviewScreens(m.previews ? m.previews : m.screens, hidden) + 1;
}
