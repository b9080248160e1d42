#pragma once

#include "theme/ImportUi.h"

// The program's windows for the theme's import layer: the open-file dialog, the program's message boxes,
// the crop-and-scale dialog, the document's modified mark and the busy cursor. The online publisher is
// not part of this program: uploads do nothing.
class CEditorImportUi : public CImportUi
{
public:
    wxString AskForFile(const wxString& filter) override;
    // The crop-and-scale dialog, in front of the main window.
    bool CropPicture(const wxImage& picture, wxSize cropSize, wxImage& cropped, CCropState& state) override;
    void ModifyDocument(bool modified) override;
    void BeginBusyCursor() override;
    void EndBusyCursor() override;
    wxString GetFrameSourceFailure(const std::exception& failure) const override;
};
