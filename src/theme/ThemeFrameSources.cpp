/*
 * Answers every request with an empty result, so the theme can call its frame sources without
 * asking whether there are any.
 */
#include "theme/ThemeFrameSources.h"

void CThemeFrameSources::SetData(const CFrameSourceTheme*)
{
}

FrameGrabberManager* CThemeFrameSources::GetFrameGrabberManager()
{
    return nullptr;
}

wxSize CThemeFrameSources::GetFrameSize(const CImageFile*)
{
    return wxSize(0, 0);
}

wxImage CThemeFrameSources::GetImage(const CImageFile*)
{
    return wxImage();
}

void CThemeFrameSources::ForceImageSize(const CImageFile*, wxSize)
{
}

bool CThemeFrameSources::HasImageFile(const CImageFile*) const
{
    // Makes CTheme::RemoveImageSource skip the removal.
    return false;
}

bool CThemeFrameSources::AwaitPicture(const CImageFile*)
{
    // True lets the caller carry on: with no source there is nothing to wait for.
    return true;
}

wxString CThemeFrameSources::TakeFailure(const CImageFile*)
{
    return wxString();
}

void CThemeFrameSources::RemoveImageFile(const CImageFile*)
{
}

void CThemeFrameSources::Clear()
{
}
