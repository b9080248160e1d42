// The contrast check: colours that the phone must be able to tell apart are flagged while they are too
// similar. A flag belongs to one colour (a single colour, or colour A or B of a pair) and says whether that
// colour conflicts in any of the checks it takes part in, its own or its partners'.
#include "theme/ThemeKinds.h"

#include <algorithm>

using P = CTheme::CProperty;

void CTheme::BuildContrastChecks()
{
    const auto add = [this](const tagwxRGBQUAD& colour, bool& flag, const tagwxRGBQUAD* first,
                            bool* firstFlag, const tagwxRGBQUAD* second, bool* secondFlag, int mode)
    {
        CContrastCheck check{{&colour, &flag}, {{first, firstFlag}, {second, secondFlag}}, 0, mode};
        const bool hasFirst = first && firstFlag;
        const bool hasSecond = second && secondFlag;
        if (hasFirst && hasSecond)
            check.nPartners = 2;
        else if (hasFirst || hasSecond)
        {
            check.partners[0] = hasFirst ? check.partners[0] : check.partners[1];
            check.nPartners = 1;
        }
        else
            return;
        m_contrastChecks.push_back(check);
    };

    for (CProperty& property : m_properties)
    {
        CData* data = property.m_pData.get();
        if (!data)
            continue;
        switch (property.m_type)
        {
        case TYPE_CON_COLOR:
        {
            auto* v = static_cast<P::CConColor*>(data);
            add(v->m_color, v->m_bConflict, v->m_pConColor, v->m_pConConflict, nullptr, nullptr, 0);
            break;
        }
        case TYPE_CON_CON_COLOR:
        {
            auto* v = static_cast<P::CConConColor*>(data);
            add(v->m_color, v->m_bConflict, v->m_pConColor, v->m_pConConflict, v->m_pConColor2,
                v->m_pConConflict2, v->m_nConMode);
            break;
        }
        case TYPE_CON_COLOR_PAIR:
        {
            auto* v = static_cast<P::CConColorPair*>(data);
            add(v->m_colorA, v->m_bConflictA, v->m_pConColorA, v->m_pConConflictA, nullptr, nullptr, 0);
            add(v->m_colorB, v->m_bConflictB, v->m_pConColorB, v->m_pConConflictB, nullptr, nullptr, 0);
            break;
        }
        case TYPE_CON_CON_COLOR_PAIR:
        {
            auto* v = static_cast<P::CConConColorPair*>(data);
            add(v->m_colorA, v->m_bConflictA, v->m_pConColorA, v->m_pConConflictA, v->m_pConColorA2,
                v->m_pConConflictA2, v->m_nConModeA);
            add(v->m_colorB, v->m_bConflictB, v->m_pConColorB, v->m_pConConflictB, v->m_pConColorB2,
                v->m_pConConflictB2, v->m_nConModeB);
            break;
        }
        default:
            break;
        }
    }
}

bool CTheme::Conflict(const tagwxRGBQUAD& a, const tagwxRGBQUAD& b) const
{
    const int dr = a.red - b.red;
    const int dg = a.green - b.green;
    const int db = a.blue - b.blue;
    const int t = m_conThreshold;
    return dr * dr + dg * dg + db * db <= 3 * t * t;
}

bool CTheme::CheckVerdict(const CContrastCheck& check, const bool* flag, bool& verdict) const
{
    const tagwxRGBQUAD& colour = *check.own.color;
    const tagwxRGBQUAD& first = *check.partners[0].color;
    bool own;
    bool partner1;
    bool partner2 = false;
    if (check.nPartners == 1)
        own = partner1 = Conflict(colour, first);
    else
    {
        const tagwxRGBQUAD& second = *check.partners[1].color;
        const bool withFirst = Conflict(colour, first);
        const bool withSecond = Conflict(colour, second);
        const bool partners = Conflict(first, second);
        switch (check.mode)
        {
        case 0: // all three too close to each other
            own = partner1 = partner2 = withFirst && withSecond && partners;
            break;
        case 1: // the first partner alone decides
            own = partner1 = partner2 = withFirst;
            break;
        case 2: // each partner against the colour
            own = withFirst || withSecond;
            partner1 = withFirst;
            partner2 = withSecond;
            break;
        case 3: // the colour against the first partner, and the partners against each other
            own = withFirst;
            partner1 = withFirst || partners;
            partner2 = partners;
            break;
        default: // a mode that checks nothing
            return false;
        }
    }

    bool says = false;
    verdict = false;
    const bool verdicts[3] = {own, partner1, partner2};
    const bool* flags[3] = {check.own.conflict, check.partners[0].conflict,
                            check.nPartners == 2 ? check.partners[1].conflict : nullptr};
    for (int i = 0; i < 3; ++i)
    {
        if (flags[i] == flag)
        {
            says = true;
            verdict = verdict || verdicts[i];
        }
    }
    return says;
}

bool CTheme::RecheckContrast(const bool* own)
{
    const auto involves = [](const CContrastCheck& check, const bool* flag)
    {
        return check.own.conflict == flag || check.partners[0].conflict == flag ||
               (check.nPartners == 2 && check.partners[1].conflict == flag);
    };

    std::vector<bool*> affected;
    std::vector<std::pair<bool*, bool>> watched; // the flags the answer is about, with their values before
    for (const CContrastCheck& check : m_contrastChecks)
    {
        if (!involves(check, own))
            continue;
        bool* participants[3] = {check.own.conflict, check.partners[0].conflict,
                                 check.nPartners == 2 ? check.partners[1].conflict : nullptr};
        for (bool* flag : participants)
        {
            if (!flag)
                continue;
            if (std::find(affected.begin(), affected.end(), flag) == affected.end())
                affected.push_back(flag);
            // A check against one colour answers for own's flag alone, a check against two for all three.
            if (check.own.conflict == own && (check.nPartners == 2 || flag == own))
                watched.emplace_back(flag, *flag);
        }
    }

    for (bool* flag : affected)
    {
        bool any = false;
        bool conflict = false;
        for (const CContrastCheck& check : m_contrastChecks)
        {
            bool verdict;
            if (involves(check, flag) && CheckVerdict(check, flag, verdict))
            {
                any = true;
                conflict = conflict || verdict;
            }
        }
        if (any)
            *flag = conflict;
    }

    return std::all_of(watched.begin(), watched.end(),
                       [](const std::pair<bool*, bool>& before) { return *before.first == before.second; });
}
