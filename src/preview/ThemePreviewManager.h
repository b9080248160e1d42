#pragma once

#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/thread.h>

#include <memory>
#include <vector>

class CPropertyChangedEvent;
class CTheme;
class PreviewFactory;

// Keeps one rendered picture of every preview screen of the current theme, so that the editors and the
// preview panels show the phone screens without rendering them each time they paint. It renders all
// screens when an editor asks for it or first asks for a picture of a newly bound theme (the editors
// recolour a new theme before they show it, so it is drawn once), and one screen at a time when a
// preview panel or a preview worker thread asks for a fresh rendering. Every rendering goes into a new
// picture that replaces the cached one under the cache's lock, so no rendering ever paints a picture
// that another thread is reading or storing.
class CThemePreviewManager : public wxEvtHandler
{
public:
    // The program's cache, made on the first call and subscribed to theme changes; never destroyed.
    static CThemePreviewManager* Instance();

    CThemePreviewManager();
    ~CThemePreviewManager() override;
    CThemePreviewManager(const CThemePreviewManager&) = delete;
    CThemePreviewManager& operator=(const CThemePreviewManager&) = delete;

    // Binds the cache to the theme (null: none); its screens are rendered on first use. Main thread, while
    // no preview worker uses the cache.
    void SetTheme(CTheme* theme);
    // Renders every screen again, the screens shared among as many threads as the program has processors.
    // The argument has no effect. Main thread.
    void UpdateAll(bool all = true);
    // Renders every screen again when the dirty flag is set, and clears it. Main thread.
    void UpdateIfDirty();
    // False from binding a theme until all its screens are rendered (by UpdateAll, or the first picture
    // asked for on the main thread).
    bool IsRendered() const { return !m_bUnrendered; }
    // A bitmap of screen i, rendered afresh first when render is true (on the main thread, every screen is
    // rendered first when the theme's screens are not yet); the null bitmap for a screen the
    // cache does not have, and for a rendering stopped because its worker thread was asked to stop (the
    // cached picture then stays). Main thread and preview worker threads.
    wxBitmap GetBitmap(int i, bool render);
    // A theme change renders nothing: the editors ask for a rendering once their change is complete.
    void OnPropertyChanged(CPropertyChangedEvent& event);
    // Lets go of the theme, its renderer and the pictures.
    void CleanUp();

    // Set by whoever changed the theme's colours without rendering; UpdateIfDirty acts on it.
    bool m_bDirty = false;

private:
    // A new black picture of screen i, rendered.
    std::unique_ptr<wxImage> Render(int i) const;
    // Renders screen i into the new black picture; null when the rendering was stopped.
    std::unique_ptr<wxImage> Render(int i, std::unique_ptr<wxImage> picture) const;
    // Puts the picture in place of screen i's under the lock; returns the screen's new version.
    unsigned Store(int i, std::unique_ptr<wxImage> picture);
    // On the main thread: the bitmap of screen i's picture of this version, made once and handed to every
    // preview of that screen, so that the editors' previews of one screen share their pixels.
    wxBitmap SharedBitmap(int i, const wxImage& picture, unsigned version);

    CTheme* m_pTheme = nullptr;
    std::unique_ptr<PreviewFactory> m_pFactory;
    // Set when a theme is bound, cleared once all its screens are rendered.
    bool m_bUnrendered = false;
    // Each picture is held by the cache alone: no toolkit handle of it is ever handed out, so replacing it
    // is safe under the lock.
    std::vector<std::unique_ptr<wxImage>> m_images;
    // Counts the pictures stored for each screen, under the lock.
    std::vector<unsigned> m_versions;
    wxMutex m_mutex;
    // The bitmaps handed out on the main thread, each with the version of the picture it shows; only the
    // main thread touches them, as the toolkit's reference counts are not atomic.
    struct SharedPicture
    {
        unsigned version = 0;
        wxBitmap bitmap;
    };
    std::vector<SharedPicture> m_bitmaps;

    wxDECLARE_EVENT_TABLE();
};
