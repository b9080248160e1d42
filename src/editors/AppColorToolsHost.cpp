#include "editors/AppColorToolsHost.h"

#include "app/App.h"
#include "color/SavedColorsData.h"
#include "preview/ThemePreviewManager.h"

namespace
{
// The running program, or null before it exists and in programs of another kind.
CApp* RunningApp()
{
    return dynamic_cast<CApp*>(wxTheApp);
}
} // namespace

SavedColorsData* CAppColorToolsHost::GetSavedColors()
{
    CApp* app = RunningApp();
    if (app && app->GetSavedColors())
        return app->GetSavedColors();
    // Before the program has its store, the pickers share one of their own.
    static SavedColorsData standAlone(SAVED_COLOR_COUNT);
    return &standAlone;
}

bool CAppColorToolsHost::IsDocumentModified() const
{
    CApp* app = RunningApp();
    return app && app->IsDocumentModified();
}

void CAppColorToolsHost::ModifyDocument(bool modified)
{
    if (CApp* app = RunningApp())
        app->ModifyDocument(modified);
}

void CAppColorToolsHost::UpdateAllPreviews()
{
    CThemePreviewManager::Instance()->UpdateAll();
}
