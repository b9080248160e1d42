#include "color/ColorToolsHost.h"

#include "color/SavedColorsData.h"

namespace
{
// Serves the colour windows while no application is installed: its own saved colours, no document.
class StandAloneHost : public CColorToolsHost
{
public:
    SavedColorsData* GetSavedColors() override { return &m_savedColors; }
    bool IsDocumentModified() const override { return false; }
    void ModifyDocument(bool) override {}
    void UpdateAllPreviews() override {}

private:
    SavedColorsData m_savedColors{SAVED_COLOR_COUNT};
};

CColorToolsHost*& InstalledHost()
{
    static CColorToolsHost* host = nullptr;
    return host;
}
} // namespace

CColorToolsHost& CColorToolsHost::Get()
{
    static StandAloneHost standAlone;
    CColorToolsHost* host = InstalledHost();
    return host ? *host : standAlone;
}

void CColorToolsHost::Install(CColorToolsHost* host)
{
    InstalledHost() = host;
}
