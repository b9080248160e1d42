// The skin's element tables and what the build reads of them from the theme: colours and sounds.
#include "foundation/MemoryFile.h"
#include "s60/SisPackager.h"
#include "s60/ThemeDescription.h"

#include <wx/ffile.h>

#include <cwchar>

// ReadColors and ReadAndCreateSounds fill in the colours and file names of these rows, and
// WriteThemePackageMBM walks m_elements to write the bitmaps.
void SisPackager::CreateElementTables()
{
    // The offsets in the skin template: "text"N at 17094 + 6 (N - 1), "icon"N at 17763 + 6 (N - 1).
    m_colorElements = {
        {L"text1", 17094},  {L"text2", 17100},  {L"text6", 17124},  {L"text7", 17130},  {L"text8", 17136},
        {L"text9", 17142},  {L"text10", 17148}, {L"text11", 17154}, {L"text12", 17160}, {L"text13", 17166},
        {L"text14", 17172}, {L"text19", 17202}, {L"text20", 17208}, {L"text39", 17322}, {L"text40", 17328},
        {L"text60", 17448}, {L"text65", 17478}, {L"text69", 17502}, {L"icon2", 17769},  {L"icon4", 17781},
        {L"icon5", 17787},  {L"icon20", 17877}, {L"icon22", 17889}, {L"icon30", 17937},
    };

    const uint32_t nine = TS60Element::NINE_SLICE;
    const uint32_t three = TS60Element::THREE_SLICE;
    // Nine bitmaps but only four masks: WriteSlices masks the first four slices, which SliceRects
    // lists as the corners.
    const uint32_t corners = TS60Element::NINE_SLICE | TS60Element::CORNER_MASKS_ONLY;
    // The order of the rows fixes the bitmap numbers, so a row added, removed or given another
    // kind shifts the numbers of the rows after it, while the command file for bmconv is read as
    // it stands. A plain row takes one number, a masked one 2, a three-slice row 6, a nine-slice
    // row 18 and a corners row 9 + 4 = 13. The five backgrounds are 1 to 5, so S60_2_6_qsn_fr_list
    // takes 6 to 23.
    m_elements = {
        {L"qsn_bg_screen", false, 0, 0, 0, 0, 0},
        {L"qsn_bg_screen_idle", false, 0, 0, 0, 0, 0},
        {L"qsn_bg_area_status_layer1", false, 0, 0, 0, 0, 0},
        {L"qsn_bg_area_status_idle_layer1", false, 0, 0, 0, 0, 0},
        {L"qsn_bg_area_control_layer1", false, 0, 0, 0, 0, 0},
        {L"S60_2_6_qsn_fr_list", true, nine, 8, 8, 8, 8},
        {L"S60_2_6_qsn_fr_grid", true, nine, 5, 5, 5, 5},
        {L"qsn_fr_popup", true, nine, 12, 12, 12, 12},
        {L"qsn_fr_popup_sub", true, nine, 7, 7, 7, 7},
        {L"qsn_fr_popup_preview", true, nine, 7, 7, 7, 7},
        {L"qsn_fr_function_button_normal", true, nine, 8, 8, 8, 8},
        {L"qsn_fr_function_button_inactive", true, nine, 7, 7, 7, 7},
        {L"qsn_fr_function_button_pressed", true, nine, 7, 7, 7, 7},
        {L"qgn_graf_tab_active", true, three, 24, 24, 0, 0},
        {L"qgn_graf_tab_passive", true, three, 24, 24, 0, 0},
        {L"qsn_cp_scroll_bg_top", true, 0, 0, 0, 0, 0},
        {L"qsn_cp_scroll_bg_middle", true, 0, 0, 0, 0, 0},
        {L"qsn_cp_scroll_bg_bottom", true, 0, 0, 0, 0, 0},
        {L"qsn_cp_scroll_handle_top", true, 0, 0, 0, 0, 0},
        {L"qsn_cp_scroll_handle_middle", true, 0, 0, 0, 0, 0},
        {L"qsn_cp_scroll_handle_bottom", true, 0, 0, 0, 0, 0},
        {L"qsn_cp_scroll_handle_top_pressed", true, 0, 0, 0, 0, 0},
        {L"qsn_cp_scroll_handle_middle_pressed", true, 0, 0, 0, 0, 0},
        {L"qsn_cp_scroll_handle_bottom_pressed", true, 0, 0, 0, 0, 0},
        {L"qsn_cp_scroll_bg_top_pressed", true, 0, 0, 0, 0, 0},
        {L"qsn_cp_scroll_bg_middle_pressed", true, 0, 0, 0, 0, 0},
        {L"qsn_cp_scroll_bg_bottom_pressed", true, 0, 0, 0, 0, 0},
        {L"qsn_fr_cale", true, corners, 10, 10, 10, 10},
        {L"qsn_fr_cale_heading", true, corners, 8, 8, 8, 8},
        {L"qsn_fr_cale_side", true, corners, 8, 8, 8, 8},
        {L"qsn_fr_set_opt_foc", true, nine, 5, 5, 5, 5},
    };

    // CreateThemePackageSKN looks for these names inside the work file names to pick the code of
    // each record, so both places must change together.
    m_soundElements = {TS60SoundElement(L"SoundRingingTone"), TS60SoundElement(L"SoundMessageAlert")};
}

// Searches only the given node and the siblings after it, not their children. The name must match
// in case, the first match wins, and a null node gives null.
wxXmlNode* SisPackager::GetNode(wxXmlNode* node, const wxString& name)
{
    for (; node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == name)
            return node;
    return nullptr;
}

wxString SisPackager::GetProperty(wxXmlNode* node, const wxString& name)
{
    return node ? node->GetAttribute(name) : wxString();
}

wxString SisPackager::GetSource(wxXmlNode* node, const wxString& name)
{
    return GetProperty(GetNode(node, name), wxS("Source"));
}

wxColour SisPackager::GetColor(wxXmlNode* node, const wxString& name)
{
    const wxXmlNode* element = GetNode(node, name);
    if (!element)
        return wxColour();
    // The last six characters leave out a leading # and any alpha digits: #FF102030 gives 102030,
    // which is red 16, green 32 and blue 48. An element without the attribute gives 0, a valid
    // black, unlike a missing element, whose colour is not IsOk.
    const wxString value = element->GetAttribute(wxS("Color")).Right(6);
    const unsigned long rgb = std::wcstoul(value.wc_str(), nullptr, 16);
    return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Has to run before CreateThemePackageSKN, which copies these colours into the skin file.
void SisPackager::ReadColors()
{
    ThemeDescription theme;
    if (!theme.Open(m_strThemeFile))
        return;
    for (TS60ColorElement& element : m_colorElements)
        element.m_colour = GetColor(theme.GetFirstNode(), element.m_pszName);
}

void SisPackager::ReadAndCreateSounds()
{
    // A file name left from an earlier run would otherwise still get its record in the skin file.
    for (TS60SoundElement& element : m_soundElements)
        element.m_strFile.clear();
    ThemeDescription theme;
    if (!theme.Open(m_strThemeFile))
        return;
    for (TS60SoundElement& element : m_soundElements)
    {
        const wxString source = GetSource(theme.GetFirstNode(), element.m_pszName);
        if (source.empty())
            continue;
        const wxString name = DecodeSource(source);
        // The member first: a sound the archive lacks ends the build before any file is made for it.
        const CMemoryFile& sound = theme.GetMember(name);
        // Sounds/tone.mp3 becomes SoundRingingTone.mp3: only the extension comes from the theme,
        // cut down to letters and digits.
        element.m_strFile = wxString(element.m_pszName) + wxS(".") + FilterExtension(ExtensionOf(name));
        WriteWorkFile(element.m_strFile, sound.GetData(), sound.GetSize());
    }
}
