#pragma once

#include "theme/ImportUi.h"

// The program's windows for the theme's import layer: the crop-and-scale dialog and the busy cursor, and
// the message of a player that cannot start. The online publisher is not part of this program: uploads do
// nothing.
class CEditorImportUi : public CImportUi
{
public:
    // The crop-and-scale dialog, in front of the main window.
    bool CropPicture(const wxImage& picture, wxSize cropSize, wxImage& cropped, CCropState& state) override;
    void BeginBusyCursor() override;
    void EndBusyCursor() override;
    wxString GetFrameSourceFailure(const std::exception& failure) const override;
};
