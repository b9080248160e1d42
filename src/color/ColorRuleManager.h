#pragma once

#include "color/ColorRule.h"

#include <memory>
#include <vector>

class CDefaultColorRule;

// The one list of harmony rules that the colour tools offer, in the order they show them: custom,
// analogous, monochromatic, triad, complementary, compound, shades. The rules are shared by every
// user of the list and live until the process ends.
class CColorRuleManager
{
public:
    using ColorRuleList = std::vector<std::unique_ptr<CColorRule>>;

    // The manager, created on first use.
    static CColorRuleManager* Instance();

    const ColorRuleList& List() const { return m_colorRuleList; }
    // A new default rule, owned by the caller; it is not in the list.
    std::unique_ptr<CDefaultColorRule> GetDefaultRule() const;

private:
    CColorRuleManager();

    ColorRuleList m_colorRuleList;
};
