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

// What the file manager and the theme factory need of the windows above the theme model and of the online
// service: the file dialog, the message boxes, the crop-and-scale dialog, the document's modified mark,
// the busy cursor and the publisher. The application installs its own at start-up; this base class answers as a program
// without those windows would: every question is cancelled, messages go to the widgets' message box,
// nothing is marked or uploaded.
class CImportUi
{
public:
    virtual ~CImportUi() = default;

    // Asks for a file to open with the wildcard filter; empty when the user cancels.
    virtual wxString AskForFile(const wxString& filter);
    // A modal error message with the product's caption and one OK button.
    virtual void ErrorBox(const wxString& message);
    // A modal warning with the product's caption and one OK button.
    virtual void WarningBox(const wxString& message);
    // Shows the picture under a crop frame of the size; true when the user confirms, with the picture
    // under the frame (of the frame's size) and the tool's final state.
    virtual bool CropPicture(const wxImage& picture, wxSize cropSize, wxImage& cropped, CCropState& state);
    // Sets or clears the modified mark of the open document.
    virtual void ModifyDocument(bool modified);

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
