/*
 * Creates the moods and their histogram together on the first call and hands them out through a
 * single instance.
 */
#include "color/scheme/ColorMoodManager.h"

#include "color/scheme/ColorMoods.h"

CColorMoodManager* CColorMoodManager::Instance()
{
    static CColorMoodManager instance;
    return &instance;
}

const CColorMoodManager::ColorMoodList& CColorMoodManager::List()
{
    return Instance()->m_colorMoodList;
}

CColorMood* CColorMoodManager::GetDefaultMood()
{
    // The constructor fills the list, so front always exists.
    return List().front().get();
}

CColorMoodManager::CColorMoodManager() : m_pHistogram(std::make_unique<HSVHistogram>())
{
    // The order matters: the first entry is the default mood. The moods borrow the histogram,
    // which the manager owns.
    m_colorMoodList.push_back(std::make_unique<CColorfulMood>(m_pHistogram.get()));
    m_colorMoodList.push_back(std::make_unique<CBrightMood>(m_pHistogram.get()));
    m_colorMoodList.push_back(std::make_unique<CMutedMood>(m_pHistogram.get()));
    m_colorMoodList.push_back(std::make_unique<CDeepMood>(m_pHistogram.get()));
    m_colorMoodList.push_back(std::make_unique<CDarkMood>(m_pHistogram.get()));
    m_colorMoodList.push_back(std::make_unique<CCustomMood>());
}
