// Theme construction: a complete theme from the phone database's records of one model.
#include "foundation/Constants.h"
#include "foundation/TextIds.h"
#include "host/ProgressTracker.h"
#include "theme/PhoneModels.h"
#include "theme/ThemeBuilding.h"
#include "theme/ThemeFile.h"
#include "theme/ThemeFormats.h"
#include "theme/ThemeKinds.h"

using ThemeBuilding::Text;

namespace
{

int CountProperties(const Phones::CProperty* const* list)
{
    int count = 0;
    while (list && list[count])
        ++count;
    return count;
}

int CountScreens(const Phones::CScreen* records)
{
    int count = 0;
    while (records && records[count].textId)
        ++count;
    return count;
}

// Slot i is made from record i of the model's list, and index look-ups in that list serve for this
// vector too, so order and count must stay equal. A record with a kind above TYPE_ACTIVE_WALLPAPER
// therefore still takes a slot, as TYPE_NONE without a value; leaving it out would shift the
// properties after it.
std::vector<CTheme::CProperty> CreateProperties(const Phones::CModel& m, int count)
{
    std::vector<CTheme::CProperty> properties;
    properties.reserve(count);
    for (int i = 0; i < count; ++i)
    {
        const Phones::CProperty& record = *m.properties[i];
        const bool known = record.kind <= CTheme::TYPE_ACTIVE_WALLPAPER;
        properties.emplace_back(known ? static_cast<CTheme::types>(record.kind) : CTheme::TYPE_NONE,
                                GetTextString(record.nameId),
                                known ? ThemeBuilding::CreateValue(record, m.properties, count) : nullptr,
                                static_cast<int>(record.flags));
    }
    return properties;
}

// The main image property, considered among images, the preview picture and wallpapers only; 0 for none.
int MainImage(const Phones::CModel& m, const std::vector<CTheme::CProperty>& properties)
{
    using namespace ThemeKinds;
    for (size_t i = 0; i < properties.size(); ++i)
        if (m.properties[i] == m.mainImage && In(properties[i].m_type, Set(11, 25, 26, 31)))
            return static_cast<int>(i);
    return 0;
}

// Gives one entry for each id, with -1 where no preview screen has it, so that entry k still
// belongs to the k-th id. With previews of ids 7 and 9, the list 9, 5, 7 yields 1, -1, 0.
std::vector<int> PanelPreviews(const Phones::CModel& m, const std::vector<CTheme::CPreviewScreen>& previews)
{
    std::vector<int> panels;
    for (const unsigned long* id = m.panelPreviews; id && *id; ++id)
    {
        int found = -1;
        for (size_t p = 0; p < previews.size() && found < 0; ++p)
            if (previews[p].m_nTextId == static_cast<int>(*id))
                found = static_cast<int>(p);
        panels.push_back(found);
    }
    return panels;
}
} // namespace

wxSize ThemeBuilding::ScreenSize(const Phones::CModel& m, uint32_t selector)
{
    if (selector == 0)
        return wxSize(m.width, m.height);
    return selector == 1 ? wxSize(m.width2, m.height2) : wxSize(0, 0);
}

bool ThemeBuilding::IsHidden(const ArrayTextId& hidden, uint32_t textId)
{
    return hidden.Index(static_cast<int>(textId)) != wxNOT_FOUND;
}

std::unique_ptr<CTheme> CPhoneModels::NewTheme(int model, ArrayTextId hidden, CProgressTracker* tracker) const
{
    const Phones::CModel& m = Phones::models[model];
    const int n = CountProperties(m.properties);
    const int s = CountScreens(m.screens);

    CTheme::Setup setup;
    setup.m_properties = CreateProperties(m, n);
    setup.m_nMainImgID = MainImage(m, setup.m_properties);
    ThemeBuilding::LinkValues(setup.m_properties, m.properties);
    // This is the one step that GetNbrProgressSteps adds to the number of preview screens.
    if (tracker)
        tracker->Step(1, GetTextString(TextId::PREPARE_THEME));

    // BuildScreens assigns by index and does not grow the vector, so the slots must exist first.
    // Nothing is skipped here, so each of the s records fills one.
    setup.m_screens.resize(s);
    // From here on the screens hold pointers to elements of setup.m_properties; reallocating that
    // vector would leave them dangling.
    BuildScreens(m, m.screens, setup.m_screens, s, setup.m_properties, hidden, false);
    BuildPreviews(m, m.previews ? m.previews : m.screens, setup.m_previewScreens, setup.m_properties, hidden,
                  tracker);
    // Searches the finished preview screens for their text ids, so it has to come after
    // BuildPreviews.
    setup.m_panelPreviews = PanelPreviews(m, setup.m_previewScreens);
    setup.m_pThemeFile = ThemeFormats::Create(*m.fileType);

    setup.m_name = GetName(model);
    setup.m_extension = Text(m.fileType->name);
    setup.m_imageFilter = GetFilterString(0);
    setup.m_bmpFilter =
        wxString::Format("%s %s (*.%s)|*.%s", STR_FLT_BMP, STR_FLT_FLE, STR_EXT_BMP, STR_EXT_BMP);
    setup.m_mbmFilter = GetCompositeString(m.mbmFilter);
    setup.m_soundFilter = GetCompositeString(m.soundFilter);
    setup.m_screenSize = wxSize(m.width, m.height);
    setup.m_screenSize2 = wxSize(m.width2, m.height2);
    setup.m_nFamilyCount = static_cast<int>(m.nbrModelSpecific);
    setup.m_pszThemeVer = m.version;
    setup.m_resolutionClass = Text(m.resolution);
    setup.m_conThreshold = static_cast<unsigned char>(m.threshold);
    setup.m_flags = m.flags;
    setup.m_pUserIconData = m.userIcons;
    setup.m_platformTag = m.platform;
    setup.m_hiddenTextIds = hidden;
    setup.m_dbProperties = m.properties;

    // Moving a vector keeps its elements at their addresses, so the screens' property pointers
    // stay good; a copied vector would leave them pointing at the old elements.
    auto theme = std::make_unique<CTheme>(std::move(setup));
    ManipulatePropertiesInPropertyGroups(model, *theme, hidden, n);
    return theme;
}

// Fills slots from the front and stops at the record with text id 0 or when count screens are
// made. The answer includes skipped records, so it may exceed the screens made: with skipHidden,
// count 2 and the second of three records hidden, two slots are filled and 3 is returned.
int CPhoneModels::BuildScreens(const Phones::CModel& m, const Phones::CScreen* records,
                               std::vector<CTheme::CScreen>& screens, int count,
                               std::vector<CTheme::CProperty>& properties, const ArrayTextId& hidden,
                               bool skipHidden) const
{
    const int n = static_cast<int>(properties.size());
    int made = 0;
    int walked = 0;
    for (const Phones::CScreen* r = records; r && r->textId && made < count; ++r, ++walked)
    {
        if (skipHidden && ThemeBuilding::IsHidden(hidden, r->textId))
            continue;
        CTheme::CScreen& screen = screens[made++];
        screen.m_nTextId = static_cast<int>(r->textId);
        screen.m_name = GetTextString(r->textId);
        screen.m_nSizeSelector = static_cast<int>(r->sizeSelector);
        screen.m_properties.clear();
        for (const Phones::CProperty* const* ref = r->properties; ref && *ref; ++ref)
        {
            // The position in the model's record list is also the position in properties; a record
            // the model does not list is left out of the screen.
            const int index = GetPropertyIndex(*ref, m.properties, n);
            if (index >= 0)
                screen.m_properties.push_back(&properties[index]);
        }
        // A hidden record gets here only without skipHidden: its screen stays in the list, but its
        // properties are switched off, including those that a visible screen shares.
        if (ThemeBuilding::IsHidden(hidden, r->textId))
            for (CTheme::CProperty* property : screen.m_properties)
                property->m_bEnabled = false;

        CTheme::CPreviewScreen own;
        own.m_size = ThemeBuilding::ScreenSize(m, r->sizeSelector);
        screen.m_previews.clear();
        screen.m_previews.push_back(std::move(own));
        screen.m_bPreviewEmpty = true;
    }
    return walked;
}

// Runs on the finished theme, since it switches the properties off through it. The count bounds
// the search in the model's list; groups of another kind or with a visible feature leave their
// properties as they are.
void CPhoneModels::ManipulatePropertiesInPropertyGroups(int model, CTheme& theme, ArrayTextId hidden,
                                                        int count) const
{
    const Phones::CModel& m = Phones::models[model];
    for (const Phones::CPropertyGroup* const* group = m.groups; group && *group; ++group)
    {
        if ((*group)->kind != 1 || !ThemeBuilding::IsHidden(hidden, (*group)->featureTextId))
            continue;
        for (const Phones::CProperty* const* ref = (*group)->properties; ref && *ref; ++ref)
        {
            const int index = GetPropertyIndex(*ref, m.properties, count);
            if (index >= 0)
                theme.SetPropertyEnabled(false, index);
        }
    }
}
