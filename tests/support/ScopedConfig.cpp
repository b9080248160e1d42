/*
 * Makes a configuration file in a temporary folder the global wxConfig, and restores the previous
 * one at the end.
 */
#include "support/ScopedConfig.h"

ScopedConfig::ScopedConfig()
    : m_pConfig(new wxFileConfig(wxS("test"), wxString(), wxString::FromUTF8(m_folder / "test.conf"),
                                 wxString(), wxCONFIG_USE_LOCAL_FILE)),
      m_pPrevious(wxConfigBase::Set(m_pConfig))
{
}

ScopedConfig::~ScopedConfig()
{
    // Set returns the object it replaces, here this test's own, so one step restores and deletes.
    // The folder is a member and still exists if the configuration saves as it goes.
    delete wxConfigBase::Set(m_pPrevious);
}

void ScopedConfig::Set(const wxString& key, const wxString& value)
{
    m_pConfig->SetPath(wxS("/Default"));
    m_pConfig->Write(key, value);
}

void ScopedConfig::Set(const wxString& key, long value)
{
    m_pConfig->SetPath(wxS("/Default"));
    m_pConfig->Write(key, value);
}

void ScopedConfig::SetIn(const wxString& section, const wxString& key, const wxString& value)
{
    m_pConfig->SetPath(section);
    m_pConfig->Write(key, value);
}

std::string ScopedConfig::Text() const
{
    m_pConfig->Flush();
    return ReadFileBytes(m_folder / "test.conf");
}
