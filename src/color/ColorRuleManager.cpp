/*
 * Fills the rule list in the constructor, which runs on the first Instance() call; the default
 * rule is instead made anew for each request.
 */
#include "color/ColorRuleManager.h"

#include "color/AnalogousColorRule.h"
#include "color/ColorRules.h"

CColorRuleManager* CColorRuleManager::Instance()
{
    // A function-local static is initialised once, even if several threads arrive together.
    static CColorRuleManager instance;
    return &instance;
}

CColorRuleManager::CColorRuleManager()
{
    // The order of these calls fixes each rule's index.
    m_colorRuleList.push_back(std::make_unique<CCustomColorRule>());
    m_colorRuleList.push_back(std::make_unique<CAnalogousColorRule>());
    m_colorRuleList.push_back(std::make_unique<CMonochromaticColorRule>());
    m_colorRuleList.push_back(std::make_unique<CTriadColorRule>());
    m_colorRuleList.push_back(std::make_unique<CComplementaryColorRule>());
    m_colorRuleList.push_back(std::make_unique<CCompoundColorRule>());
    m_colorRuleList.push_back(std::make_unique<CShadesColorRule>());
}

std::unique_ptr<CDefaultColorRule> CColorRuleManager::GetDefaultRule() const
{
    return std::make_unique<CDefaultColorRule>();
}
