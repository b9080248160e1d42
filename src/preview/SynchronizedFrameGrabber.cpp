#include "preview/FrameGrabberManager.h"

using Guard = std::lock_guard<std::recursive_mutex>;
using Wrapper = FrameGrabberManager::SynchronizedFrameGrabber;

Wrapper::SynchronizedFrameGrabber(std::shared_ptr<FrameGrabber> source)
    : FrameGrabber(source->GetImageFile()), m_pSource(std::move(source))
{
}

const CImageFile* Wrapper::GetImageFile() const
{
    Guard guard(m_lock);
    return m_pSource->GetImageFile();
}

wxImage Wrapper::GetImage()
{
    Guard guard(m_lock);
    return m_pSource->GetImage();
}

wxBitmap Wrapper::GetBitmap()
{
    Guard guard(m_lock);
    return m_pSource->GetBitmap();
}

VL::Size Wrapper::GetFrameSize()
{
    Guard guard(m_lock);
    return m_pSource->GetFrameSize();
}

int Wrapper::GetFrameWidth()
{
    Guard guard(m_lock);
    return m_pSource->GetFrameWidth();
}

int Wrapper::GetFrameHeight()
{
    Guard guard(m_lock);
    return m_pSource->GetFrameHeight();
}

wxBitmap Wrapper::GetBitmapWithTranspGrid()
{
    Guard guard(m_lock);
    return m_pSource->GetBitmapWithTranspGrid();
}

wxImage Wrapper::GetImageWithTranspGrid()
{
    Guard guard(m_lock);
    return m_pSource->GetImageWithTranspGrid();
}

void Wrapper::ForceImageSize(VL::Size size)
{
    Guard guard(m_lock);
    m_pSource->ForceImageSize(size);
}

bool Wrapper::NaturalSizeDiffer() const
{
    Guard guard(m_lock);
    return m_pSource->NaturalSizeDiffer();
}

void Wrapper::UpdateTime(long ms)
{
    Guard guard(m_lock);
    m_pSource->UpdateTime(ms);
}

bool Wrapper::OfferKeyEvent(int key) const
{
    Guard guard(m_lock);
    return m_pSource->OfferKeyEvent(key);
}

bool Wrapper::OfferMouseEvent(const wxMouseEvent& event) const
{
    Guard guard(m_lock);
    return m_pSource->OfferMouseEvent(event);
}

int Wrapper::GetHeapUsage() const
{
    Guard guard(m_lock);
    return m_pSource->GetHeapUsage();
}
