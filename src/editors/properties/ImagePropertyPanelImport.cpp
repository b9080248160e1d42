// How an image enters and leaves the property of an image property panel: from a file chosen or dropped,
// from a dropped bitmap, from a phone, and by removal.
#include "editors/properties/ImagePropertyPanel.h"

#include "app/App.h"
#include "app/frame/ThemeFrame.h"
#include "editors/properties/GuardedImport.h"
#include "formats/ScalableTheme.h"
#include "phone/Obex.h"
#include "phone/PhoneTransfer.h"
#include "foundation/ImageFile.h"
#include "preview/FrameGrabberManager.h"
#include "preview/ThemeAnimationTimer.h"
#include "preview/ThemePreviewManager.h"
#include "preview/gui/FlashInfoWindow.h"
#include "theme/DocumentSettings.h"
#include "theme/FileManager.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"
#include "widgets/DropEvents.h"
#include "widgets/PopupPreviewHandler.h"

#include <wx/mstream.h>

namespace
{
// These tags are compared as exact strings against the tag of the property, so case and
// underscores matter.
const wxString STANDBY_IMAGE_TAG = wxS("Standby_image");
const wxString ACTIVE_WALLPAPER_TAG = wxS("active_wallpaper");
const wxString IDLE_SCREEN_TAG = wxS("qsn_bg_screen_idle");

// The main frame's Flash information window; null when the program runs without its frame.
FlashInfoWindow* GetFlashInfoWindow()
{
    auto* app = dynamic_cast<CApp*>(wxApp::GetInstance());
    CThemeFrame* frame = app ? app->GetFrame() : nullptr;
    return frame ? frame->GetFlashInfoWindow() : nullptr;
}

// The clock has one pause flag, not a counter: the first call with false ends the pause however
// many calls with true came before it.
void PauseAnimationClock(bool paused)
{
    CThemeAnimationTimer::Instance()->m_paused = paused;
}
} // namespace

void CImagePropertyPanel::OnImport(wxCommandEvent&)
{
    // No path is known yet, unlike on a drop, so an empty string goes through GuardedImport to the
    // file manager.
    ImportFile(wxString());
}

void CImagePropertyPanel::OnFileDropped(CDropFileEvent& event)
{
    ImportFile(event.GetPath());
}

void CImagePropertyPanel::OnBitmapDropped(CDropBitmapEvent& event)
{
    // ConvertToImage needs a valid bitmap, so a bad one goes on as an empty wxImage and the import
    // call decides what becomes of it.
    const wxImage picture = event.GetBitmap().IsOk() ? event.GetBitmap().ConvertToImage() : wxImage();
    PrepareForImport();
    CMemoryFile* file = GuardedImport(wxString(),
                                      [&]
                                      {
                                          return GetTheme()->GetFileManager()->ImportBitmap(
                                              GetIndex(), picture, (m_nOptions & OPTION_PUBLISH) != 0);
                                      });
    // The cast is unchecked and relies on the file manager returning a CImageFile for this
    // property. Null stays null, and FinishImport then only sets the animation going again.
    FinishImport(static_cast<CImageFile*>(file));
}

void CImagePropertyPanel::OnRemove(wxCommandEvent&)
{
    Remove();
}

// Stops the animations while the theme's file is exchanged. Each caller must reach FinishImport
// afterwards, also when nothing was imported, as that is where the clock and the popup preview
// start again.
void CImagePropertyPanel::PrepareForImport()
{
    PauseAnimationClock(true);
    if (GetPopupPreviewHandler())
        CPopupPreviewHandler::SuspendAnimation();
}

void CImagePropertyPanel::ImportFile(const wxString& path)
{
    PrepareForImport();
    CMemoryFile* file = GuardedImport(path,
                                      [&] {
                                          return GetTheme()->GetFileManager()->ImportFile(
                                              GetIndex(), path, (m_nOptions & OPTION_PUBLISH) != 0);
                                      });
    FinishImport(static_cast<CImageFile*>(file));
}

// Expects the caller to have called PrepareForImport and to pass the result, which may be null, to
// FinishImport.
CImageFile* CImagePropertyPanel::ImportStream(wxMemoryInputStream& stream, const wxString& name)
{
    return static_cast<CImageFile*>(
        GuardedImport(name, [&] { return GetTheme()->GetFileManager()->ImportFile(GetIndex(), name, stream); }));
}

void CImagePropertyPanel::OnImportPhone(wxCommandEvent&)
{
    CObex& obex = *CObex::GetInstance();
    // The port is opened before PrepareForImport, so that this early return does not leave the
    // animation clock paused.
    if (!PhoneTransfer::OpenPort(obex, this))
        return;
    PrepareForImport();
    const wxString name = PhoneTransfer::FetchFile(obex, this, GetTheme()->GetImageFilter(GetIndex()));
    CImageFile* file = nullptr;
    // An empty name means that nothing was fetched. The file then stays null, but FinishImport
    // still has to run to undo PrepareForImport.
    if (!name.empty())
    {
        wxMemoryInputStream fetched(*obex.GetFileStream());
        file = ImportStream(fetched, name);
    }
    FinishImport(file);
}

void CImagePropertyPanel::FinishImport(CImageFile* file)
{
    if (file)
    {
        ImportImageFile(file);
        CThemeEventHandler::NotifyPropertyChanged(GetIndex(), this);
    }
    // This stands outside the test for a file, because a failed import must restart the clock too.
    PauseAnimationClock(false);
    // The same condition as in PrepareForImport, so that a suspended popup animation is resumed.
    if (GetPopupPreviewHandler())
    {
        CPopupPreviewHandler::HidePopupPreview();
        CPopupPreviewHandler::ResumeAnimation();
    }
}

// Puts the file into the theme's property and then brings the previews, the Flash window and the
// idle screen into line with it. The file must not be null, since its type is read below;
// FinishImport checks that.
void CImagePropertyPanel::ImportImageFile(CImageFile* file)
{
    UpdateFromTheme();
    SetImageFileToTheme(file);
    CThemePreviewManager::Instance()->UpdateAll(false);
    const CTheme::types kind = GetTheme()->GetPropertyType(GetIndex());
    const wxString tag = GetImageTag(*GetTheme(), GetIndex());
    // Only these two tags touch the Flash window. A picture that is not Flash passes null, so the
    // window does not go on with the Flash file shown before it.
    if ((kind == CTheme::TYPE_IMAGE || kind == CTheme::TYPE_ACTIVE_WALLPAPER || kind == CTheme::TYPE_ICON) &&
        (tag == STANDBY_IMAGE_TAG || tag == ACTIVE_WALLPAPER_TAG))
        ShowFlashInfo(file->GetImageType() == CImageFile::IMAGE_FLASH ? file : nullptr);
    if (IsActiveWallpaper())
        MirrorActiveWallpaper(file);
    CThemeEventHandler::NotifyPropertyChanged(GetIndex(), this);
}

// Empties the property first and takes the file out of the theme last, so that neither this
// property nor the mirrored one is still set to the file when it goes.
void CImagePropertyPanel::Remove()
{
    const unsigned int flags = GetTheme()->GetFlags();
    PauseAnimationClock(true);
    // Either of the two flags is enough to enter this block.
    if (flags & (MODEL_S60 | MODEL_ACTIVE_WALLPAPER))
    {
        if (GetPopupPreviewHandler())
            CPopupPreviewHandler::HidePopupPreview();
        // An index of -1 means that the panel has no colour to go with its image.
        if (m_nColorIndex != -1)
            GetTheme()->SetImageColorizationColor(GetIndex(), GetTheme()->GetColor(m_nColorIndex));
    }
    // Must be read before the property is emptied, as the old file is needed for the Flash test,
    // the removal and the comparisons below.
    const CImageFile* old = GetImageFileFromTheme();
    SetImageFileToTheme(nullptr);
    UpdateFromTheme();
    int mirror = -1;
    if (IsActiveWallpaper())
    {
        mirror = FindIdleScreenBackground();
        if (mirror != -1)
            SetImageFileToTheme(mirror, nullptr);
    }
    CThemePreviewManager::Instance()->UpdateAll(false);
    // The type is read here because the file may no longer exist after RemoveImageFileFromTheme.
    if (old && old->GetImageType() == CImageFile::IMAGE_FLASH)
        ShowFlashInfo(nullptr);
    // The file may be gone after this: only its address is compared below.
    RemoveImageFileFromTheme(old);
    // On these models the change is told before the style set is applied, and once more at the
    // end, when its picture may be in place.
    if (flags & MODEL_HALF_SIZE)
    {
        if (old != m_pCurrentImageFile)
            CThemeEventHandler::NotifyPropertyChanged(GetIndex(), this);
        // The style set gives the property its own picture back in place of the one removed.
        if (CDocumentSettings::m_pScalableTheme)
            CDocumentSettings::m_pScalableTheme->Apply(GetTheme());
    }
    PauseAnimationClock(false);
    // The mirrored property changed too; the windows that show it must hear of it.
    if (mirror != -1)
        CThemeEventHandler::NotifyPropertyChanged(mirror, this);
    if (old != m_pCurrentImageFile)
        CThemeEventHandler::NotifyPropertyChanged(GetIndex(), this);
}

bool CImagePropertyPanel::IsActiveWallpaper() const
{
    return (GetTheme()->GetFlags() & MODEL_ACTIVE_WALLPAPER) &&
           GetImageTag(*GetTheme(), GetIndex()) == ACTIVE_WALLPAPER_TAG;
}

// Returns the index of the first image property with the idle screen's tag, or -1 when the theme
// has none; callers must test for -1 before using it.
int CImagePropertyPanel::FindIdleScreenBackground() const
{
    for (int i = 0; i < GetTheme()->GetMaxProperty(); ++i)
    {
        if (GetTheme()->GetPropertyType(i) == CTheme::TYPE_IMAGE &&
            GetTheme()->GetImageTag(i) == IDLE_SCREEN_TAG)
            return i;
    }
    return -1;
}

// Gives the idle screen a picture rendered from the active wallpaper at the idle screen's own
// image size.
void CImagePropertyPanel::MirrorActiveWallpaper(const CImageFile* file)
{
    const int idle = FindIdleScreenBackground();
    if (idle == -1)
        return;
    // Stays null when there is no grabber manager, when the rendered image is not valid or when
    // the grabber cannot start. The idle screen is then emptied instead of keeping the picture of
    // an earlier wallpaper.
    const CImageFile* mirrored = nullptr;
    if (FrameGrabberManager* sources = GetTheme()->GetFrameGrabberManager())
    {
        try
        {
            const wxSize size = GetTheme()->GetImageSize(idle);
            const auto source =
                sources->GetFrameGrabberAndForceFrameSize(file, VL::Size{size.x, size.y}, false);
            if (source->GetImage().IsOk())
                mirrored = source->GetImageFile();
        }
        catch (const FrameGrabber::init_failed&)
        {
            // Content that cannot be rendered leaves the idle screen without a picture.
        }
    }
    SetImageFileToTheme(idle, mirrored);
    CThemeEventHandler::NotifyPropertyChanged(idle, this);
}

void CImagePropertyPanel::ShowFlashInfo(const CImageFile* file) const
{
    if (FlashInfoWindow* window = GetFlashInfoWindow())
        window->SetFileInfo(file);
}
