#include "preview/ThemePreviewManager.h"

#include "preview/PreviewFactory.h"
#include "preview/PropertyChangedEntry.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"

#include <wx/utils.h>

// clang-format off
wxBEGIN_EVENT_TABLE(CThemePreviewManager, wxEvtHandler)
    EVT_PROPERTY_CHANGED(CThemePreviewManager::OnPropertyChanged)
wxEND_EVENT_TABLE();
// clang-format on

CThemePreviewManager* CThemePreviewManager::Instance()
{
    static CThemePreviewManager* instance = new CThemePreviewManager;
    return instance;
}

CThemePreviewManager::CThemePreviewManager()
{
    CThemeEventHandler::Subscribe(this);
    // A picture that came after the screens were drawn shows on them.
    Bind(wxEVT_PICTURE_ARRIVED,
         [this](CPictureArrivedEvent& event)
         {
             if (m_pFactory && !m_bUnrendered)
                 UpdateAll();
             event.Skip();
         });
}

CThemePreviewManager::~CThemePreviewManager()
{
    CThemeEventHandler::Unsubscribe(this);
}

void CThemePreviewManager::SetTheme(CTheme* theme)
{
    CleanUp();
    m_pTheme = theme;
    if (!theme)
        return;
    // The cache has a renderer of its own: the theme's serves the theme.
    m_pFactory = std::make_unique<PreviewFactory>(theme, theme->GetUserIconData());
    {
        wxMutexLocker lock(m_mutex);
        m_images.resize(theme->GetMaxPreviewScreen());
        m_versions.assign(m_images.size(), 0);
    }
    m_bitmaps.resize(m_images.size());
    m_bUnrendered = true;
}

void CThemePreviewManager::UpdateAll(bool)
{
    if (!m_pFactory)
        return;
    wxBusyCursor busy;
    for (int i = 0; i < static_cast<int>(m_images.size()); ++i)
        Store(i, Render(i));
    m_bUnrendered = false;
}

void CThemePreviewManager::UpdateIfDirty()
{
    if (!m_bDirty)
        return;
    UpdateAll();
    m_bDirty = false;
}

wxBitmap CThemePreviewManager::GetBitmap(int i, bool render)
{
    if (i < 0 || i >= static_cast<int>(m_images.size()))
        return wxBitmap();
    if (!render && wxThread::IsMain() && m_bUnrendered)
        UpdateAll();
    if (render)
    {
        std::unique_ptr<wxImage> picture = Render(i);
        if (!picture)
            return wxBitmap();
        const wxBitmap bitmap(*picture);
        const unsigned version = Store(i, std::move(picture));
        if (wxThread::IsMain() && i < static_cast<int>(m_bitmaps.size()))
            m_bitmaps[i] = {version, bitmap};
        return bitmap;
    }
    // The bitmap copies the pixels while the lock keeps the picture in place.
    wxMutexLocker lock(m_mutex);
    const wxImage* picture = m_images[i].get();
    if (!picture)
        return wxBitmap();
    if (!wxThread::IsMain())
        return wxBitmap(*picture);
    return SharedBitmap(i, *picture, m_versions[i]);
}

wxBitmap CThemePreviewManager::SharedBitmap(int i, const wxImage& picture, unsigned version)
{
    if (i >= static_cast<int>(m_bitmaps.size()))
        return wxBitmap(picture);
    SharedPicture& shared = m_bitmaps[i];
    if (!shared.bitmap.IsOk() || shared.version != version)
        shared = {version, wxBitmap(picture)};
    return shared.bitmap;
}

void CThemePreviewManager::OnPropertyChanged(CPropertyChangedEvent& event)
{
    event.Skip();
}

void CThemePreviewManager::CleanUp()
{
    std::vector<std::unique_ptr<wxImage>> old;
    {
        wxMutexLocker lock(m_mutex);
        old.swap(m_images);
        m_versions.clear();
    }
    m_bitmaps.clear();
    m_pFactory.reset();
    m_pTheme = nullptr;
}

std::unique_ptr<wxImage> CThemePreviewManager::Render(int i) const
{
    auto picture = std::make_unique<wxImage>(m_pTheme->GetPreviewSize(i), true);
    m_pFactory->CreatePreview(i, *picture);
    if (!picture->IsOk())
        return nullptr;
    return picture;
}

unsigned CThemePreviewManager::Store(int i, std::unique_ptr<wxImage> picture)
{
    if (!picture)
        return 0;
    wxMutexLocker lock(m_mutex);
    m_images[i].swap(picture);
    // The replaced picture goes once the lock is released: nobody else holds it.
    return ++m_versions[i];
}
