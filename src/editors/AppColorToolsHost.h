#pragma once

#include "color/ColorToolsHost.h"

// What the colour windows get of the running program: its saved colours, its document's modified flag and
// the re-rendering of the preview cache, so that the previews show a colour once it is picked.
class CAppColorToolsHost : public CColorToolsHost
{
public:
    SavedColorsData* GetSavedColors() override;
    bool IsDocumentModified() const override;
    void ModifyDocument(bool modified) override;
    void UpdateAllPreviews() override;
};
