#pragma once

#include "svgplayer/SvgPlayer.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

// Why the SVG player refused a document, for the user: the file's name and the limit it went past. Empty
// for a refusal without a cause of that kind (a document that is no SVG, a damaged one), which the plain
// message covers. refusedPicture is the size the host's decoding session saw declared for the picture it did
// not decode (SvgHostContext).
wxString DescribeSvgRefusal(const ZPRefusal& refusal, const wxString& fileName, const wxSize& refusedPicture);
// The message of an SVG picture that cannot be shown: "Error loading SVG animation", followed by the cause when
// there is one.
wxString SvgErrorMessage(const wxString& cause);
