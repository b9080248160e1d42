#pragma once

#include "foundation/Margins.h"

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// A named skin image stretched by nine slices (with the margins the margins table holds for its name) into
// an off-screen buffer, kept until the size or the name changes, and handed out in rectangular parts.
class ImageMaker
{
public:
    ImageMaker() = default;
    // The margins argument is not used: the margins always come from the margins table by name.
    ImageMaker(const wxString& name, const wxSize& size, const VK::Rect& margins);
    virtual ~ImageMaker() = default;

    // Drops the buffer and sets the size to stretch to.
    void Initialize(const wxSize& size);
    // Sets the size; the old buffer stays until the next request rebuilds it.
    void SetImageSize(const wxSize& size);
    // Replaces the skin's name; an empty name is ignored.
    void SetResourceName(const wxString& name);

    // Whether a buffer has been generated since construction or the last Initialize.
    bool Ok() const { return m_pbmpBuffer.IsOk(); }
    const wxSize& GetImageSize() const { return m_size; }
    const wxString& GetResourceName() const { return m_resourceName; }
    // A rectangle of four zeros.
    wxRect GetInnerRect() const { return wxRect(0, 0, 0, 0); }

    // An opaque copy of the part of the stretched skin under rect (in the picture's coordinates). A request
    // reaching past the current size stretches the skin anew, grown to the request's right or bottom edge.
    // An empty rectangle gives an invalid bitmap.
    wxBitmap GetParticularRect(const wxRect& rect);
    // Lays the part of the stretched skin under rect over target's top-left corner, keeping the skin's
    // transparency, so that what target shows stays visible through it.
    void DrawParticularRect(wxBitmap& target, const wxRect& rect);

    // Makes sure the buffer is current and returns it. A rebuild draws the skin over supplied when that is a
    // valid bitmap (supplied then holds the skin as well), otherwise over a transparent bitmap of the size.
    virtual wxBitmap GenerateBuffer(wxBitmap& supplied);

private:
    void GrowTo(const wxRect& rect);

    wxBitmap m_pbmpBuffer;
    wxSize m_size{0, 0};
    wxString m_resourceName;
    bool m_bDirty = true;
};
