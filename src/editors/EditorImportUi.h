#pragma once

#include "theme/ImportUi.h"

// The program's windows for the theme's import layer: the crop-and-scale dialog and the busy cursor, and
// the message of a player that cannot start; imported files go to the online publisher, which keeps them
// in the user's library while someone is signed in.
class CEditorImportUi : public CImportUi
{
public:
    // The crop-and-scale dialog, in front of the main window.
    bool CropPicture(const wxImage& picture, wxSize cropSize, wxImage& cropped, CCropState& state) override;
    void BeginBusyCursor() override;
    void EndBusyCursor() override;
    wxString GetFrameSourceFailure(const std::exception& failure) const override;
    void UploadImage(CImageFile* file) override;
    void UploadSound(CMemoryFile* file) override;
};
