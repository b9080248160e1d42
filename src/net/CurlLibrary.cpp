/*
 * Loads libcurl at run time and hands out one shared table of its functions. The first Open does
 * the loading, the symbol look-up and the global set-up under a once flag; later calls just read
 * the outcome. That outcome is published through two atomic flags, which IsOpen and IsMissing read
 * without starting a load. CleanUp undoes the global set-up at most once and must come after the
 * last use of the library.
 */
#include "net/CurlLibrary.h"

#include "foundation/LibraryFunction.h"

#include <wx/debug.h>

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace
{
struct COpened
{
    CCurl functions; // filled before open turns true, and not changed after
    std::atomic<bool> open{false};
    // Both flags start false, which means not tried yet; a finished try turns exactly one of them
    // true.
    std::atomic<bool> missing{false};
    std::once_flag cleanUp;
};

COpened& Library()
{
    static COpened* const library = new COpened; // never destroyed: workers may outlive the statics
    return *library;
}

// The chain ends at the first function not found, so one absent name, say curl_multi_wakeup,
// rejects the whole library. The table may then be partly filled, which is why the caller passes a
// local one.
bool FindAll(void* handle, CCurl* curl)
{
    return FindLibraryFunction(handle, "curl_global_init", curl->global_init) &&
           FindLibraryFunction(handle, "curl_global_cleanup", curl->global_cleanup) &&
           FindLibraryFunction(handle, "curl_free", curl->free) &&
           FindLibraryFunction(handle, "curl_easy_init", curl->easy_init) &&
           FindLibraryFunction(handle, "curl_easy_cleanup", curl->easy_cleanup) &&
           FindLibraryFunction(handle, "curl_easy_setopt", curl->easy_setopt) &&
           FindLibraryFunction(handle, "curl_easy_getinfo", curl->easy_getinfo) &&
           FindLibraryFunction(handle, "curl_easy_strerror", curl->easy_strerror) &&
           FindLibraryFunction(handle, "curl_multi_init", curl->multi_init) &&
           FindLibraryFunction(handle, "curl_multi_cleanup", curl->multi_cleanup) &&
           FindLibraryFunction(handle, "curl_multi_add_handle", curl->multi_add_handle) &&
           FindLibraryFunction(handle, "curl_multi_remove_handle", curl->multi_remove_handle) &&
           FindLibraryFunction(handle, "curl_multi_perform", curl->multi_perform) &&
           FindLibraryFunction(handle, "curl_multi_poll", curl->multi_poll) &&
           FindLibraryFunction(handle, "curl_multi_wakeup", curl->multi_wakeup) &&
           FindLibraryFunction(handle, "curl_multi_info_read", curl->multi_info_read) &&
           FindLibraryFunction(handle, "curl_slist_append", curl->slist_append) &&
           FindLibraryFunction(handle, "curl_slist_free_all", curl->slist_free_all) &&
           FindLibraryFunction(handle, "curl_url", curl->url) &&
           FindLibraryFunction(handle, "curl_url_cleanup", curl->url_cleanup) &&
           FindLibraryFunction(handle, "curl_url_set", curl->url_set) &&
           FindLibraryFunction(handle, "curl_url_get", curl->url_get) &&
           FindLibraryFunction(handle, "curl_mime_init", curl->mime_init) &&
           FindLibraryFunction(handle, "curl_mime_free", curl->mime_free) &&
           FindLibraryFunction(handle, "curl_mime_addpart", curl->mime_addpart) &&
           FindLibraryFunction(handle, "curl_mime_name", curl->mime_name) &&
           FindLibraryFunction(handle, "curl_mime_filename", curl->mime_filename) &&
           FindLibraryFunction(handle, "curl_mime_type", curl->mime_type) &&
           FindLibraryFunction(handle, "curl_mime_data", curl->mime_data) &&
           FindLibraryFunction(handle, "curl_mime_data_cb", curl->mime_data_cb);
}
} // namespace

const CCurl* CurlLibrary::Open()
{
    static std::once_flag once;
    COpened& library = Library();
    std::call_once(once,
                   [&library]
                   {
                       // RTLD_NOW makes unresolved symbols fail here rather than in the middle of
                       // a transfer; RTLD_LOCAL keeps libcurl's symbols from serving libraries
                       // loaded later.
                       void* handle = dlopen(VELLUMO_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
                       CCurl found;
                       // The order matters: global_init is a null pointer until FindAll has
                       // succeeded.
                       if (!handle || !FindAll(handle, &found) ||
                           found.global_init(CURL_GLOBAL_ALL) != CURLE_OK)
                       {
                           if (handle)
                               dlclose(handle);
                           // Returning normally completes the once flag, so a failed try is final
                           // for this run of the program.
                           library.missing.store(true, std::memory_order_release);
                           return;
                       }
                       // The table is copied before the release store; a thread whose acquire load
                       // sees open as true therefore sees every pointer filled.
                       library.functions = found;
                       library.open.store(true, std::memory_order_release);
                   });
    return library.open.load(std::memory_order_acquire) ? &library.functions : nullptr;
}

const CCurl& CurlLibrary::Opened()
{
    // The caller must hold a libcurl handle, which implies that an earlier Open succeeded; the
    // assertion checks this in debug builds.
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
    // Without a successful Open there is no global set-up to undo and the table's pointers are
    // null. The library itself stays loaded.
    if (library.open.load(std::memory_order_acquire))
        std::call_once(library.cleanUp, [&library] { library.functions.global_cleanup(); });
}
