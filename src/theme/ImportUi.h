#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <exception>
#include <memory>

class CImageFile;
class CMemoryFile;

// The final state of the crop-and-scale dialog's tool, from which a crop made on a reduced copy of a
// picture is replayed on the full picture.
struct CCropState
{
    int m_angle = 0;      // degrees, a multiple of 90; negative for clockwise turns
    double m_fit = 1.0;   // the factor by which the dialog scaled up a picture smaller than the frame
    double m_zoom = 0.0;  // the shown picture is the fitted picture scaled by 1 + zoom
    wxPoint m_picturePos; // top left of the shown picture, in the dialog's coordinates
    wxPoint m_framePos;   // top left of the crop frame, in the dialog's coordinates
};

// What the file manager and the theme factory need of the editors' windows, the previews and the online
// service above the theme model (what they ask of the program comes through host/): the crop-and-scale
// dialog, the busy cursor, the message of a player that cannot start, and the publisher. The application
// installs its own at start-up; this base class answers as a program without those libraries would: no
// crop is confirmed, no player failure is known, nothing is uploaded.
class CImportUi
{
public:
    virtual ~CImportUi() = default;

    // Shows the picture under a crop frame of the size; true when the user confirms, with the picture
    // under the frame (of the frame's size) and the tool's final state.
    virtual bool CropPicture(const wxImage& picture, wxSize cropSize, wxImage& cropped, CCropState& state);

    virtual void BeginBusyCursor();
    virtual void EndBusyCursor();
    virtual bool IsBusy() const;

    // The message of a failure of a frame source whose player cannot start; empty for any other failure.
    virtual wxString GetFrameSourceFailure(const std::exception& failure) const;

    // Hand an imported file to the online publisher, which keeps it when a user is signed in.
    virtual void UploadImage(CImageFile* file);
    virtual void UploadSound(CMemoryFile* file);

private:
    int m_nBusy = 0;
};

// The windows in use: the base class until the application installs its own.
CImportUi& GetImportUi();
// Installs the windows; null goes back to the base class.
void SetImportUi(std::unique_ptr<CImportUi> ui);
