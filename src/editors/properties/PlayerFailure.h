#pragma once

class CImageFile;
class FrameGrabberManager;
class wxWindow;

// Says, once and after the current event, why the player of a panel's picture could not start (an SVG picture
// past a limit): the panel is where the person looks at the picture, and whoever asked for its source first
// may have had no way to say it.
void ReportPlayerFailure(wxWindow& panel, FrameGrabberManager& sources, const CImageFile* file);
