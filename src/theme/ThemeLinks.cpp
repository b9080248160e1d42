// The links between the values of a new theme: contrasting colours, base colours, masters of slave colours
// and the member bitmaps of multi-bitmap files. A link the database names but the model lacks stays empty
// and is logged.
#include "theme/PhoneModels.h"
#include "theme/ThemeBuilding.h"
#include "theme/ThemeKinds.h"

#include <wx/log.h>

using P = CTheme::CProperty;

namespace
{
// A colour found by tag, with the conflict flag of its owner.
struct CFound
{
    // Both pointers lead into the value of the property that was found, and both stay null when
    // nothing matched.
    const tagwxRGBQUAD* color = nullptr;
    bool* conflict = nullptr;
    wxString lastCandidate; // the tag compared last, for the log
};

// The colour a conflict tag names: the colour of kinds 2, 6 and 8, colour A or B of kinds 7 and 9.
CFound ContrastSearch(std::vector<CTheme::CProperty>& properties, const wxString& tag)
{
    // The first match in property order wins, and within a pair colour A is tried before colour B.
    CFound found;
    for (CTheme::CProperty& property : properties)
    {
        CTheme::CData* data = property.m_pData.get();
        if (!data)
            continue;
        if (ThemeKinds::In(property.m_type, ThemeKinds::Set(2, 6, 8)))
        {
            // The conflict flag is handed out by address along with the colour, so the linked
            // value reaches the flag of the colour's owner and not a copy.
            auto* color = static_cast<P::CConColor*>(data);
            found.lastCandidate = color->m_tag;
            if (color->m_tag == tag)
                return {&color->m_color, &color->m_bConflict, found.lastCandidate};
        }
        else if (ThemeKinds::In(property.m_type, ThemeKinds::CON_COLOR_PAIR))
        {
            auto* pair = static_cast<P::CConColorPair*>(data);
            found.lastCandidate = pair->m_tagA;
            if (pair->m_tagA == tag)
                return {&pair->m_colorA, &pair->m_bConflictA, found.lastCandidate};
            found.lastCandidate = pair->m_tagB;
            if (pair->m_tagB == tag)
                return {&pair->m_colorB, &pair->m_bConflictB, found.lastCandidate};
        }
    }
    // Only lastCandidate can be set here; it is empty when the model has no colour of these kinds.
    return found;
}

// The colour a base tag names: the colour of kinds 3, 6 and 8, colour A or B of kinds 4, 7 and 9.
const tagwxRGBQUAD* BaseSearch(const std::vector<CTheme::CProperty>& properties, const wxString& tag)
{
    for (const CTheme::CProperty& property : properties)
    {
        const CTheme::CData* data = property.m_pData.get();
        if (!data)
            continue;
        // Kind 3 stands here where ContrastSearch takes kind 2, so a tag may be found by one
        // search and missed by the other.
        if (ThemeKinds::In(property.m_type, ThemeKinds::Set(3, 6, 8)))
        {
            const auto* color = static_cast<const P::CColor*>(data);
            if (color->m_tag == tag)
                return &color->m_color;
        }
        else if (ThemeKinds::In(property.m_type, ThemeKinds::COLOR_PAIR_TAGS))
        {
            const auto* pair = static_cast<const P::CColorPair*>(data);
            if (pair->m_tagA == tag)
                return &pair->m_colorA;
            if (pair->m_tagB == tag)
                return &pair->m_colorB;
        }
    }
    return nullptr;
}

// Resolves the links of one property at a time, searching all properties for the targets. It
// stores plain pointers: colours and flags are reached inside the values behind m_pData, member
// bitmaps as elements of the vector itself. The vector must therefore not grow or be reordered
// after linking, and linked values must not be replaced.
class CLinker
{
public:
    CLinker(std::vector<CTheme::CProperty>& properties, const Phones::CProperty* const* list)
        : m_properties(properties), m_list(list), m_count(static_cast<int>(properties.size()))
    {
    }

    // The record must be the one that describes this very property, since its words name the link
    // targets.
    void Link(CTheme::CProperty& property, const Phones::CProperty& record)
    {
        CTheme::CData* data = property.m_pData.get();
        if (!data)
            return;
        switch (property.m_type)
        {
        case CTheme::TYPE_BLEND_COLOR:
            // A blend colour's value is also a CConConColor, so it gets its base from word 9 and
            // its two contrasts from words 5 and 6.
            LinkBase(property, static_cast<P::CBlendColor*>(data), record);
            LinkConCon(property, static_cast<P::CConConColor*>(data), record);
            break;
        case CTheme::TYPE_CON_COLOR:
        {
            auto* color = static_cast<P::CConColor*>(data);
            Contrast(property, record.W(5), "ConColor", color->m_pConColor, color->m_pConConflict);
            break;
        }
        case CTheme::TYPE_CON_CON_COLOR:
            LinkConCon(property, static_cast<P::CConConColor*>(data), record);
            break;
        case CTheme::TYPE_CON_COLOR_PAIR:
        {
            auto* pair = static_cast<P::CConColorPair*>(data);
            Contrast(property, record.W(11), "ConColorPairA", pair->m_pConColorA, pair->m_pConConflictA);
            Contrast(property, record.W(12), "ConColorPairB", pair->m_pConColorB, pair->m_pConConflictB);
            break;
        }
        case CTheme::TYPE_CON_CON_COLOR_PAIR:
        {
            auto* pair = static_cast<P::CConConColorPair*>(data);
            // No label is passed, so a tag that finds nothing for colour A leaves the link empty
            // without a log entry; the other three are logged.
            Contrast(property, record.W(11), nullptr, pair->m_pConColorA, pair->m_pConConflictA);
            Contrast(property, record.W(12), "ConConColorPairB1", pair->m_pConColorB, pair->m_pConConflictB);
            Contrast(property, record.W(13), "ConConColorPairA2", pair->m_pConColorA2,
                     pair->m_pConConflictA2);
            Contrast(property, record.W(14), "ConConColorPairB2", pair->m_pConColorB2,
                     pair->m_pConConflictB2);
            break;
        }
        case CTheme::TYPE_MBM:
            LinkMembers(static_cast<P::CMbm*>(data), record);
            break;
        case CTheme::TYPE_SLAVE_COLOR:
            LinkMaster(static_cast<P::CSlaveColor*>(data), record);
            break;
        default:
            break;
        }
    }

private:
    // A contrast search for the tag of the word; a failure is logged under the label (none: silent).
    void Contrast(const CTheme::CProperty& property, const Phones::Word& word, const char* label,
                  const tagwxRGBQUAD*& color, bool*& conflict)
    {
        const wxString tag = ThemeBuilding::Text(word.text);
        // An empty tag means the record asks for no link; the pointers then keep the values they
        // had.
        if (tag.empty())
            return;
        const CFound found = ContrastSearch(m_properties, tag);
        // Assigned even after a failed search, so a tag that is not found sets both pointers to
        // null.
        color = found.color;
        conflict = found.conflict;
        // In the logged line the missing tag stands before COULD NOT FIND and the tag compared
        // last stands after it.
        if (!found.color && label)
            wxLogError("[conflict] %s '%s ': %s COULD NOT FIND %s!", label, property.m_name, tag,
                       found.lastCandidate);
    }

    void LinkConCon(const CTheme::CProperty& property, P::CConConColor* color,
                    const Phones::CProperty& record)
    {
        Contrast(property, record.W(5), "ConConColor1", color->m_pConColor, color->m_pConConflict);
        Contrast(property, record.W(6), "ConConColor2", color->m_pConColor2, color->m_pConConflict2);
    }

    void LinkBase(const CTheme::CProperty& property, P::CBlendColor* blend, const Phones::CProperty& record)
    {
        const wxString tag = ThemeBuilding::Text(record.W(9).text);
        if (tag.empty())
            return;
        // Only the colour is linked; a base has no conflict flag to go with it.
        blend->m_pBaseColor = BaseSearch(m_properties, tag);
        if (!blend->m_pBaseColor)
            wxLogError("[dep] BlendColor '%s ': COULD NOT FIND TAG %s!", property.m_name, tag);
    }

    // Each member bitmap (kind 15) whose name is one of the record's five names fills that slot.
    void LinkMembers(P::CMbm* mbm, const Phones::CProperty& record)
    {
        // Walks all properties, because the member bitmaps may stand before or after their
        // multi-bitmap file in the model.
        for (int i = 0; i < m_count; ++i)
        {
            CTheme::CProperty& member = m_properties[i];
            if (member.m_type != CTheme::TYPE_MBM_BMP || !member.m_pData)
                continue;
            const wxString& name = static_cast<const P::CMbmbmp*>(member.m_pData.get())->m_bmpName;
            for (int slot = 0; slot < P::CMbm::MAX_BITMAPS; ++slot)
            {
                // The names stand in consecutive words from word 6, so slot 2 is compared with
                // word 8. An empty bitmap name is ruled out first, as it would otherwise match a
                // slot whose word is empty.
                if (!name.empty() && ThemeBuilding::Text(record.W(6 + slot).text) == name)
                {
                    // The slot keeps both the property's address and its index. If two bitmaps
                    // bear the same name, the later one replaces the earlier.
                    mbm->m_bitmapProperties[slot] = &member;
                    mbm->m_nBitmapIndexes[slot] = i;
                    // A bitmap fills just the first slot that bears its name.
                    break;
                }
            }
        }
    }

    // The master's colour, or its colour B when the master is a pair.
    void LinkMaster(P::CSlaveColor* slave, const Phones::CProperty& record)
    {
        // The master is named by its property record and not by a tag. Its position in the list is
        // also its position in m_properties, which holds only while the two run in parallel. A
        // master that is not found leaves the slave unlinked, with no log entry.
        const int master = CPhoneModels::GetPropertyIndex(record.W(6).prop, m_list, m_count);
        if (master < 0 || !m_properties[master].m_pData)
            return;
        CTheme::CData* data = m_properties[master].m_pData.get();
        const int kind = m_properties[master].m_type;
        // A master of kind 6 gives its single colour, one of kind 7 its colour B. Any other kind,
        // another slave colour (22) among them, leaves the pointer as it was.
        if (ThemeKinds::In(kind, ThemeKinds::Set(3, 6, 8)))
            slave->m_pMasterColor = &static_cast<P::CColor*>(data)->m_color;
        else if (ThemeKinds::In(kind, ThemeKinds::COLOR_PAIR_TAGS))
            slave->m_pMasterColor = &static_cast<P::CColorPair*>(data)->m_colorB;
    }

    std::vector<CTheme::CProperty>& m_properties;
    // Runs parallel to m_properties: entry i is the record of property i.
    const Phones::CProperty* const* m_list;
    // Taken once on construction, so the properties must be complete by then.
    int m_count;
};
} // namespace

// Runs as a pass of its own over finished properties, because a link may lead to a property
// further on whose value must already exist. The list needs a non-null record for each property,
// in the same order, as every entry is dereferenced.
void ThemeBuilding::LinkValues(std::vector<CTheme::CProperty>& properties,
                               const Phones::CProperty* const* list)
{
    CLinker linker(properties, list);
    for (size_t i = 0; i < properties.size(); ++i)
        linker.Link(properties[i], *list[i]);
}
