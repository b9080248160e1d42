#pragma once

#include "DriverScript.h"

#include <functional>

class CImagePropertyPanel;
class wxString;
class wxWindow;

// The driver's steps with the image panels (see VellumoDriver.cpp for the script format):
//     import TAG PATH     the image panel of the property with that image tag (or display name) imports PATH,
//                         as a file dropped on it, once the step is over; a crop dialog that the import opens
//                         stays open for the next steps
//     image TAG           the name of the image that the image panel of that property shows goes into the
//                         transcript
//     hover TAG           the pointer enters the image panel of that property: its hover preview shows
//     modalshot PNG       the pixels of the open modal dialog on the screen, as PNG
//     dialogpress ID      the button with that window id in the open modal dialog is clicked
// Answers false for a step that is none of these. record writes a line into the transcript.
bool RunImageStep(wxWindow& frame, const DriverStep& step,
                   const std::function<void(const wxString&)>& record);

namespace ImageSteps
{
// The image panel of the property with that image tag or display name, preferably one on the screen; null
// when there is none.
CImagePropertyPanel* FindImagePanel(wxWindow& frame, const wxString& tag);
} // namespace ImageSteps
