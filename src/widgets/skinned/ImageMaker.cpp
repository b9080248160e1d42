#include "widgets/skinned/ImageMaker.h"

#include "widgets/ImageFactory.h"
#include "widgets/skinned/MarginsProvider.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>

namespace
{
// Trace mask of the image maker's diagnostics (shown when the WXTRACE environment variable names it).
const char* const TRACE_MASK = "skinned";

// A fully transparent 32-bit bitmap, or an invalid one for an empty size.
wxBitmap TransparentBitmap(const wxSize& size)
{
    if (size.x <= 0 || size.y <= 0)
        return wxBitmap();
    wxImage image(size, true);
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), static_cast<size_t>(size.x) * size.y, 0);
    return wxBitmap(image, 32);
}
} // namespace

ImageMaker::ImageMaker(const wxString& name, const wxSize& size, const VK::Rect&)
    : m_size(size), m_resourceName(name)
{
}

void ImageMaker::Initialize(const wxSize& size)
{
    m_pbmpBuffer = wxBitmap();
    m_size = size;
    m_bDirty = true;
}

void ImageMaker::SetImageSize(const wxSize& size)
{
    m_size = size;
    m_bDirty = true;
}

void ImageMaker::SetResourceName(const wxString& name)
{
    if (name.empty())
        return;
    m_resourceName = name;
    m_bDirty = true;
}

void ImageMaker::GrowTo(const wxRect& rect)
{
    const int right = rect.x + rect.width;
    const int bottom = rect.y + rect.height;
    if (m_size.x < right || m_size.y < bottom)
    {
        // Only the dimension the request reaches past grows: a child reaching past a panel's right edge must
        // not squash the panel's skin to the child's height.
        m_size = wxSize(std::max(m_size.x, right), std::max(m_size.y, bottom));
        m_bDirty = true;
    }
}

wxBitmap ImageMaker::GetParticularRect(const wxRect& rect)
{
    GrowTo(rect);
    if (rect.width <= 0 || rect.height <= 0)
        return wxBitmap();
    wxBitmap part(rect.width, rect.height);
    wxMemoryDC dc(part);
    // Where no skin covers the buffer the part shows white.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    wxBitmap none;
    const wxBitmap buffer = GenerateBuffer(none);
    if (buffer.IsOk())
        dc.DrawBitmap(buffer, -rect.x, -rect.y, true);
    dc.SelectObject(wxNullBitmap);
    return part;
}

void ImageMaker::DrawParticularRect(wxBitmap& target, const wxRect& rect)
{
    GrowTo(rect);
    wxBitmap none;
    const wxBitmap buffer = GenerateBuffer(none);
    if (!buffer.IsOk() || !target.IsOk())
        return;
    wxMemoryDC dc(target);
    dc.DrawBitmap(buffer, -rect.x, -rect.y, true);
}

wxBitmap ImageMaker::GenerateBuffer(wxBitmap& supplied)
{
    if (!m_bDirty && m_pbmpBuffer.IsOk())
        return m_pbmpBuffer;
    const bool drawOverSupplied = supplied.IsOk();
    m_pbmpBuffer = drawOverSupplied ? supplied : TransparentBitmap(m_size);
    const wxBitmap skin = ImageFactory::LoadSkin(m_resourceName);
    if (skin.IsOk() && m_pbmpBuffer.IsOk())
    {
        const wxBitmap stretched =
            ImageFactory::CreateNineSlice(skin, m_size, MarginsProvider::GetMarginOf(m_resourceName));
        if (stretched.IsOk())
        {
            wxMemoryDC dc(m_pbmpBuffer);
            dc.DrawBitmap(stretched, 0, 0, true);
        }
    }
    if (drawOverSupplied)
        supplied = m_pbmpBuffer; // drawing may have given the buffer pixels of its own
    m_bDirty = false;
    if (!m_pbmpBuffer.IsOk())
        wxLogTrace(TRACE_MASK, "m_pbmpBuffer is NOT ok");
    return m_pbmpBuffer;
}
