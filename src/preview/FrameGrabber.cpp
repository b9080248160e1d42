/*
 * Supplies the defaults for a source that draws each frame on request and has no player. Bitmap,
 * size and grid picture all derive from the virtual GetImage, so a source that overrides it gets
 * matching answers, at the cost of fetching a whole frame per query.
 */
#include "preview/FrameGrabber.h"

#include "foundation/DisplayBitmap.h"
#include "preview/FrameGrabberUtils.h"

FrameGrabber::FrameGrabber(const CImageFile* file) : m_pImageFile(file)
{
}

const CImageFile* FrameGrabber::GetImageFile() const
{
    return m_pImageFile;
}

wxBitmap FrameGrabber::GetBitmap()
{
    const wxImage image = GetImage();
    return DisplayBitmap(image);
}

VL::Size FrameGrabber::GetFrameSize()
{
    const wxImage image = GetImage();
    return image.IsOk() ? VL::Size{image.GetWidth(), image.GetHeight()} : VL::Size{};
}

int FrameGrabber::GetFrameWidth()
{
    // Goes through the virtual GetFrameSize, so a source that overrides that one also changes its
    // width and height.
    return GetFrameSize().width;
}

int FrameGrabber::GetFrameHeight()
{
    return GetFrameSize().height;
}

wxBitmap FrameGrabber::GetBitmapWithTranspGrid()
{
    const wxImage grid = GetImageWithTranspGrid();
    return DisplayBitmap(grid);
}

wxImage FrameGrabber::GetImageWithTranspGrid()
{
    return FrameGrabberUtils::BlendOverTransparentGrid(GetImage(), m_forcedSize);
}

void FrameGrabber::ForceImageSize(VL::Size size)
{
    // Only stored here: it cuts the grid picture, while GetImage follows it only where a source
    // chooses to.
    m_forcedSize = size;
}

void FrameGrabber::UpdateTime(long)
{
}

bool FrameGrabber::OfferKeyEvent(int) const
{
    return false;
}

bool FrameGrabber::OfferMouseEvent(const wxMouseEvent&) const
{
    return false;
}

int FrameGrabber::GetHeapUsage() const
{
    return -1;
}

wxString FrameGrabber::TakeDrawingFailure()
{
    return wxString();
}

bool FrameGrabber::IsPicturePending()
{
    return false;
}

void FrameGrabber::WaitForPicture()
{
}

void FrameGrabber::SetArrivalHandler(std::function<void()>)
{
}
