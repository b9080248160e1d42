// What the image property panel shows: the file name, the picture of the current image scaled for display,
// and the placeholders.
#include "editors/properties/ImagePropertyPanel.h"

#include "foundation/DisplayBitmap.h"
#include "editors/properties/PictureText.h"
#include "editors/properties/PlayerFailure.h"
#include "formats/UtzFile.h"
#include "foundation/ImageFile.h"
#include "foundation/TextIds.h"
#include "foundation/Texts.h"
#include "preview/FrameGrabberManager.h"
#include "theme/Theme.h"
#include "theme/ThemeFile.h"
#include "widgets/Button.h"
#include "widgets/StaticBitmap.h"
#include "widgets/StaticText.h"

#include <algorithm>

namespace
{

// Multiplies before dividing to lose less to integer division: 102 becomes 306 / 4 = 76, whereas
// dividing first would give 75.
wxSize ThreeQuarters(wxSize size)
{
    return wxSize(size.x * 3 / 4, size.y * 3 / 4);
}

VL::Size ToVlSize(wxSize size)
{
    return VL::Size{size.x, size.y};
}

// Compares addresses and never reads through file, so it can also be asked about a pointer whose
// object may be gone.
bool Holds(const std::list<CImageFile*>& list, const CImageFile* file)
{
    return std::find(list.begin(), list.end(), file) != list.end();
}
} // namespace

wxString CImagePropertyPanel::GetSizeString(const wxSize& size)
{
    // One negative dimension is enough to hide both, while zero is printed as a number. The
    // multiplication sign is given as UTF-8 bytes and decoded explicitly, so the text does not
    // depend on the source or system encoding.
    if (size.x < 0 || size.y < 0)
        return wxString::FromUTF8("- \xC3\x97 -");
    return wxString::Format(wxString::FromUTF8("%i\xC3\x97%i"), size.x, size.y);
}

// The reductions add up: with both model flags and a compact panel, 240 by 320 becomes 120 by 160
// and then 90 by 120.
wxSize CImagePropertyPanel::GetDisplaySize(wxSize size, wxSize required, unsigned int modelFlags,
                                           long options)
{
    if (modelFlags & MODEL_HALF_SIZE)
        size = wxSize(size.x / 2, size.y / 2);
    if ((modelFlags & MODEL_S60) && (options & OPTION_COMPACT))
        size = ThreeQuarters(size);
    // The tests for positive dimensions keep the divisions below from dividing by zero.
    if ((size.x > required.x || size.y > required.y) && size.x > 0 && size.y > 0)
    {
        // The larger factor lets the result cover the required size instead of fitting inside it:
        // 400 by 200 against 100 by 100 gives factors 0.25 and 0.5, so the picture becomes 200 by
        // 100.
        const float factor = std::max(static_cast<float>(required.x) / static_cast<float>(size.x),
                                      static_cast<float>(required.y) / static_cast<float>(size.y));
        size = wxSize(static_cast<int>(size.x * factor), static_cast<int>(size.y * factor));
    }
    return size;
}

wxBitmap CImagePropertyPanel::ResizeIfNeeded(const wxBitmap& bitmap) const
{
    const wxSize shown = GetDisplaySize(bitmap.GetSize(), m_requiredSize, GetTheme()->GetFlags(), m_nOptions);
    // A picture already at its display size is returned as it is, without the costly trip through
    // wxImage.
    if (shown == bitmap.GetSize())
        return bitmap;
    // A picture scaled to nothing in one direction keeps a pixel there, so it stays a valid bitmap.
    const wxImage scaled = bitmap.ConvertToImage().Scale(std::max(shown.x, 1), std::max(shown.y, 1));
    return DisplayBitmap(scaled);
}

wxBitmap CImagePropertyPanel::CreateBitmapWithText(const wxString& text, const wxSize& size,
                                                   const wxColour& foreground, const wxColour& background) const
{
    return PictureText::CreateBitmapWithText(*this, text, size, foreground, background,
                                             DEFAULT_BITMAP_FONT_NAME, DEFAULT_BITMAP_FONT_SIZE);
}

bool CImagePropertyPanel::IsCompactS60() const
{
    return (GetTheme()->GetFlags() & MODEL_S60) && (m_nOptions & OPTION_COMPACT);
}

// The first matching case wins and the reductions are not combined here. A required size of 240 by
// 320 gives 180 by 240 in a compact S60 panel, or 120 by 160 on a half-size model.
wxSize CImagePropertyPanel::GetPlaceholderSize() const
{
    if (IsCompactS60())
        return ThreeQuarters(m_requiredSize);
    if (GetTheme()->GetFlags() & MODEL_HALF_SIZE)
        return wxSize(m_requiredSize.x / 2, m_requiredSize.y / 2);
    return m_requiredSize;
}

// Draws the bitmap on demand and caches it in a mutable member, which ShowBitmap clears again. The
// returned reference is to that member, so it should not be kept across a call that shows another
// picture. The text names the full required size even when the rectangle is reduced.
const wxBitmap& CImagePropertyPanel::GetPlaceholder() const
{
    if (!m_placeholder.IsOk())
        m_placeholder = CreateBitmapWithText(GetSizeString(m_requiredSize), GetPlaceholderSize(),
                                             DEFAULT_BITMAP_FOREGROUND_COLOR, DEFAULT_BITMAP_BACKGROUND_COLOR);
    return m_placeholder;
}

const CImageFile* CImagePropertyPanel::GetImageFileFromTheme() const
{
    return m_bBitmapFlavour ? GetTheme()->GetBmpFile(GetIndex()) : GetTheme()->GetImageFile(GetIndex());
}

// Confirms a pointer by looking for it in the lists of the format object. BMP files exist only in
// a CUtzFile, so with any other format the cast yields null and so does the method.
const CImageFile* CImagePropertyPanel::GetImageFileFromTheme(const CImageFile* file) const
{
    const CThemeFile* format = GetTheme()->GetFormatFile();
    if (!file || !format)
        return nullptr;
    if (m_bBitmapFlavour)
    {
        const auto* utz = dynamic_cast<const CUtzFile*>(format);
        return utz && Holds(utz->GetBmpList(), file) ? file : nullptr;
    }
    return Holds(format->GetImageList(), file) ? file : nullptr;
}

// Derived panels can override this overload; the one taking an index is not virtual and does the
// actual choice between BMP and image files.
void CImagePropertyPanel::SetImageFileToTheme(const CImageFile* file)
{
    SetImageFileToTheme(GetIndex(), file);
}

void CImagePropertyPanel::SetImageFileToTheme(int index, const CImageFile* file)
{
    if (m_bBitmapFlavour)
        GetTheme()->SetBmpFile(index, file);
    else
        GetTheme()->SetImageFile(index, file, false);
}

void CImagePropertyPanel::RemoveImageFileFromTheme(const CImageFile* file)
{
    if (m_bBitmapFlavour)
        GetTheme()->RemoveBmpFile(file);
    else
        GetTheme()->RemoveImageFileIfNotReferenced(file);
}

void CImagePropertyPanel::UpdateFromTheme()
{
    // The inner call fetches the theme's pointer and the outer one checks that the format still
    // holds it. A stale pointer becomes null here, before anything below reads through it.
    m_pCurrentImageFile = GetImageFileFromTheme(GetImageFileFromTheme());
    wxString fileText;
    if (!m_pCurrentImageFile)
    {
        fileText = GetTextString(TextId::NO_IMAGE);
        GetRemoveButton()->Disable();
    }
    else if (!m_pCurrentImageFile->m_bFromStyle)
    {
        // A picture the style set made is the style's, not a file of the user's: it shows no name and
        // leaves the buttons as they are.
        fileText = GetTextString(TextId::FILE_LABEL) + m_pCurrentImageFile->GetName();
        GetRemoveButton()->Enable();
    }
    if (m_pFileNameText)
        m_pFileNameText->SetLabel(fileText);
    UpdateBitmap();
}

// Ends in one of three displays: the placeholder when there is no picture of the user's or it is
// still being drawn, the "not previewed" text when no bitmap could be had, or the scaled picture.
void CImagePropertyPanel::UpdateBitmap()
{
    if (!m_pCurrentImageFile || m_pCurrentImageFile->m_bFromStyle)
    {
        ShowBitmap(GetPlaceholder());
        return;
    }
    const wxSize target = GetTheme()->GetImageSize(GetIndex());
    const CImageFile::ImageType type = m_pCurrentImageFile->GetImageType();
    wxBitmap bitmap;
    bool pending = false;
    if (FrameGrabberManager* sources = GetTheme()->GetFrameGrabberManager())
    {
        try
        {
            const auto source =
                sources->GetFrameGrabberAndForceFrameSize(m_pCurrentImageFile, ToVlSize(target), false);
            // SVG and Flash pictures are taken as their source draws them; the other types come
            // with the transparency grid.
            const bool drawsItself = type == CImageFile::IMAGE_SVG || type == CImageFile::IMAGE_FLASH;
            bitmap = drawsItself ? source->GetBitmap() : source->GetBitmapWithTranspGrid();
            // A source that already has a bitmap is never treated as pending. After an exception
            // the flag is still false, so the failure leads to the "not previewed" text.
            pending = !bitmap.IsOk() && source->IsPicturePending();
        }
        catch (const FrameGrabber::init_failed&)
        {
            // A player that cannot start shows the picture as not previewed.
            bitmap = wxNullBitmap;
        }
        // Stands after the try block so that it runs whether or not the source could start.
        ReportPlayerFailure(*this, *sources, m_pCurrentImageFile);
    }
    // The arrival handler bound in the constructor calls UpdateBitmap again for this file.
    if (pending)
    {
        // Shown once it comes.
        ShowBitmap(GetPlaceholder());
        return;
    }
    if (!bitmap.IsOk())
    {
        const wxSize size = IsCompactS60() ? ThreeQuarters(m_requiredSize) : m_requiredSize;
        ShowBitmap(CreateBitmapWithText(GetTextString(TextId::NOT_PREVIEWED), size,
                                        ERROR_BITMAP_FOREGROUND_COLOR, ERROR_BITMAP_BACKGROUND_COLOR));
        return;
    }
    ShowBitmap(ResizeIfNeeded(bitmap));
}

// Does nothing for still pictures. When a frame is missing or the player fails, the last picture
// stays, so the display does not flash to a placeholder between frames.
void CImagePropertyPanel::UpdateAnimation()
{
    if (!m_pCurrentImageFile)
        return;
    const CImageFile::ImageType type = m_pCurrentImageFile->GetImageType();
    if (type != CImageFile::IMAGE_ANIMATED_GIF && type != CImageFile::IMAGE_SVG &&
        type != CImageFile::IMAGE_FLASH)
        return;
    FrameGrabberManager* sources = GetTheme()->GetFrameGrabberManager();
    if (!sources)
        return;
    try
    {
        const wxSize size = GetTheme()->GetImageSize(GetIndex());
        const wxBitmap bitmap =
            sources->GetFrameGrabberAndForceFrameSize(m_pCurrentImageFile, ToVlSize(size), false)
                ->GetBitmap();
        if (bitmap.IsOk())
            ShowBitmap(ResizeIfNeeded(bitmap));
    }
    catch (const FrameGrabber::init_failed&)
    {
        // The picture stays as UpdateBitmap left it.
    }
}

void CImagePropertyPanel::ShowBitmap(const wxBitmap& bitmap)
{
    // IsSameAs tests whether both objects share the same bitmap data, not whether the pixels
    // match. The argument may be m_placeholder itself, which must then be kept. Otherwise the
    // cached placeholder is released once the picture control has its new bitmap, and
    // GetPlaceholder redraws it when needed.
    const bool placeholder = m_placeholder.IsOk() && bitmap.IsSameAs(m_placeholder);
    m_pPicture->SetBitmap(bitmap);
    if (!placeholder)
        m_placeholder = wxNullBitmap;
    m_pPicture->Refresh();
}
