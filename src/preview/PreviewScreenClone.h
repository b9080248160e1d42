#pragma once

#include "theme/RgbQuad.h"
#include "theme/Theme.h"

#include <wx/colour.h>

#include <deque>
#include <memory>
#include <vector>

// One rendering run's copy of a preview screen. The steps that paint colours get data objects of their
// own whose colours point at copies taken at one moment; the picture steps keep the screen's own data
// objects, whose pictures, flags and sizes every run reads live. The copy holds its colours for its own
// lifetime and shares no toolkit object with the theme, so a run may let it go on any thread.
class PreviewScreenClone
{
public:
    struct Element
    {
        int m_nType;
        const wxString* m_pClipName;     // the screen's own, which never changes
        const CTheme::CData* m_pData;    // the copy's, or the screen's own for the picture steps
        const wxColour* m_pColorization; // the picture step's copied colourisation colour, or null
    };

    PreviewScreenClone() = default;
    PreviewScreenClone(const PreviewScreenClone&) = delete;
    PreviewScreenClone& operator=(const PreviewScreenClone&) = delete;

    // Copies the screen; the caller holds the theme's mutex.
    explicit PreviewScreenClone(const CTheme::CPreviewScreen& screen);

    const std::vector<Element>& GetElements() const { return m_elements; }
    const wxSize& GetSize() const { return m_size; }

private:
    const CTheme::CData* CopyData(int type, const CTheme::CData* data);
    template <typename T> T* Own(const T& data);
    // A copy of the colour that lives as long as the clone; null for null.
    const tagwxRGBQUAD* Keep(const tagwxRGBQUAD* color);
    const wxColour* KeepColorization(const CTheme::CData* data);

    std::vector<Element> m_elements;
    wxSize m_size;
    std::vector<std::unique_ptr<CTheme::CData>> m_data;
    std::deque<tagwxRGBQUAD> m_colors;            // stable addresses
    std::deque<const tagwxRGBQUAD*> m_colorCells; // the replacement colour cells of blend colours
    std::deque<wxColour> m_colorizations;
};
