#include "net/CurlLibrary.h"

#include <wx/debug.h>

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace
{
struct COpened
{
    CCurl functions;              // filled before open turns true, and not changed after
    std::atomic<bool> open{false};
    std::atomic<bool> missing{false};
    std::once_flag cleanUp;
};

COpened& Library()
{
    static COpened* const library = new COpened; // never destroyed: workers may outlive the statics
    return *library;
}

template <typename Function> bool Find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

bool FindAll(void* handle, CCurl* curl)
{
    return Find(handle, "curl_global_init", curl->global_init) &&
           Find(handle, "curl_global_cleanup", curl->global_cleanup) && Find(handle, "curl_free", curl->free) &&
           Find(handle, "curl_easy_init", curl->easy_init) && Find(handle, "curl_easy_cleanup", curl->easy_cleanup) &&
           Find(handle, "curl_easy_setopt", curl->easy_setopt) &&
           Find(handle, "curl_easy_getinfo", curl->easy_getinfo) &&
           Find(handle, "curl_easy_strerror", curl->easy_strerror) &&
           Find(handle, "curl_multi_init", curl->multi_init) &&
           Find(handle, "curl_multi_cleanup", curl->multi_cleanup) &&
           Find(handle, "curl_multi_add_handle", curl->multi_add_handle) &&
           Find(handle, "curl_multi_remove_handle", curl->multi_remove_handle) &&
           Find(handle, "curl_multi_perform", curl->multi_perform) &&
           Find(handle, "curl_multi_poll", curl->multi_poll) &&
           Find(handle, "curl_multi_wakeup", curl->multi_wakeup) &&
           Find(handle, "curl_multi_info_read", curl->multi_info_read) &&
           Find(handle, "curl_slist_append", curl->slist_append) &&
           Find(handle, "curl_slist_free_all", curl->slist_free_all) && Find(handle, "curl_url", curl->url) &&
           Find(handle, "curl_url_cleanup", curl->url_cleanup) && Find(handle, "curl_url_set", curl->url_set) &&
           Find(handle, "curl_url_get", curl->url_get) && Find(handle, "curl_mime_init", curl->mime_init) &&
           Find(handle, "curl_mime_free", curl->mime_free) &&
           Find(handle, "curl_mime_addpart", curl->mime_addpart) &&
           Find(handle, "curl_mime_name", curl->mime_name) &&
           Find(handle, "curl_mime_filename", curl->mime_filename) &&
           Find(handle, "curl_mime_type", curl->mime_type) && Find(handle, "curl_mime_data", curl->mime_data) &&
           Find(handle, "curl_mime_data_cb", curl->mime_data_cb);
}
} // namespace

const CCurl* CurlLibrary::Open()
{
    static std::once_flag once;
    COpened& library = Library();
    std::call_once(once, [&library] {
        void* handle = dlopen(VELLUMO_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        CCurl found;
        if (!handle || !FindAll(handle, &found) || found.global_init(CURL_GLOBAL_ALL) != CURLE_OK)
        {
            if (handle)
                dlclose(handle);
            library.missing.store(true, std::memory_order_release);
            return;
        }
        library.functions = found;
        library.open.store(true, std::memory_order_release);
    });
    return library.open.load(std::memory_order_acquire) ? &library.functions : nullptr;
}

const CCurl& CurlLibrary::Opened()
{
    const CCurl* curl = Open();
    wxASSERT_MSG(curl, "a libcurl handle without libcurl");
    return *curl;
}

bool CurlLibrary::IsOpen()
{
    return Library().open.load(std::memory_order_acquire);
}

bool CurlLibrary::IsMissing()
{
    return Library().missing.load(std::memory_order_acquire);
}

const char* CurlLibrary::Name()
{
    return VELLUMO_CURL_LIBRARY;
}

void CurlLibrary::CleanUp()
{
    COpened& library = Library();
    if (library.open.load(std::memory_order_acquire))
        std::call_once(library.cleanUp, [&library] { library.functions.global_cleanup(); });
}
