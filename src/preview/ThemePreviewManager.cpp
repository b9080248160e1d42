#include "preview/ThemePreviewManager.h"

#include "foundation/DisplayBitmap.h"
#include "preview/PreviewFactory.h"
#include "preview/PropertyChangedEntry.h"
#include "preview/Resources.h"
#include "theme/Theme.h"
#include "theme/ThemeEventHandler.h"

#include <wx/utils.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>

#include <sched.h>

namespace
{
// The processors the program may run on.
int Processors()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

// Runs work on this thread and on as many threads beside it as there are processors more, but no more
// threads in all than jobs, and waits for all; the first exception any of them threw is thrown on.
void RunOnProcessors(int jobs, const std::function<void()>& work)
{
    std::vector<std::thread> helpers;
    std::vector<std::exception_ptr> failures(static_cast<size_t>(std::max(1, std::min(jobs, Processors()))));
    for (size_t k = 1; k < failures.size(); ++k)
        helpers.emplace_back(
            [&work, &failure = failures[k]]
            {
                try
                {
                    work();
                }
                catch (...)
                {
                    failure = std::current_exception();
                }
            });
    try
    {
        work();
    }
    catch (...)
    {
        failures[0] = std::current_exception();
    }
    for (std::thread& helper : helpers)
        helper.join();
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}
} // namespace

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
    // The pictures are made here, so that they stay in the main thread's heap; the renderings go to the
    // threads, each taking the next screen not yet taken.
    const int count = static_cast<int>(m_images.size());
    CResources::AwaitSheets();
    std::vector<std::unique_ptr<wxImage>> pictures;
    for (int i = 0; i < count; ++i)
        pictures.push_back(std::make_unique<wxImage>(m_pTheme->GetPreviewSize(i), true));
    std::atomic<int> next{0};
    RunOnProcessors(count,
                    [&]
                    {
                        for (int i = next++; i < count; i = next++)
                            pictures[i] = Render(i, std::move(pictures[i]));
                    });
    for (int i = 0; i < count; ++i)
        Store(i, std::move(pictures[i]));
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
        const wxBitmap bitmap = DisplayBitmap(*picture);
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
        return DisplayBitmap(*picture);
    return SharedBitmap(i, *picture, m_versions[i]);
}

wxBitmap CThemePreviewManager::SharedBitmap(int i, const wxImage& picture, unsigned version)
{
    if (i >= static_cast<int>(m_bitmaps.size()))
        return DisplayBitmap(picture);
    SharedPicture& shared = m_bitmaps[i];
    if (!shared.bitmap.IsOk() || shared.version != version)
        shared = {version, DisplayBitmap(picture)};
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
    return Render(i, std::make_unique<wxImage>(m_pTheme->GetPreviewSize(i), true));
}

std::unique_ptr<wxImage> CThemePreviewManager::Render(int i, std::unique_ptr<wxImage> picture) const
{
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
