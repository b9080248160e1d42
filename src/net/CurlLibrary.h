#pragma once

#include <curl/curl.h>

// libcurl's functions as the program calls them, each named as libcurl names it less "curl_": the library
// is opened by its name when it is first needed instead of linked, since it brings two dozen libraries of
// its own (HTTP/2, IDN, RTMP with a second TLS library, SSH, Kerberos, LDAP ...) whose loading would
// otherwise lengthen every start. Only this header is used at build time.
struct CCurl
{
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr; // variadic, as libcurl's own
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_cleanup) url_cleanup = nullptr;
    decltype(&curl_url_set) url_set = nullptr;
    decltype(&curl_url_get) url_get = nullptr;
    decltype(&curl_mime_init) mime_init = nullptr;
    decltype(&curl_mime_free) mime_free = nullptr;
    decltype(&curl_mime_addpart) mime_addpart = nullptr;
    decltype(&curl_mime_name) mime_name = nullptr;
    decltype(&curl_mime_filename) mime_filename = nullptr;
    decltype(&curl_mime_type) mime_type = nullptr;
    decltype(&curl_mime_data) mime_data = nullptr;
    decltype(&curl_mime_data_cb) mime_data_cb = nullptr;
};

namespace CurlLibrary
{
// The result of a transfer that was not made because libcurl could not be opened; none of libcurl's own.
constexpr int NOT_LOADED = -1000;

// libcurl, opened with its global set-up made on the first call, once, whichever thread makes it; null
// when it cannot be opened or set up (then on every call). The event thread leaves the first call to a
// background worker wherever it can: the opening takes milliseconds.
const CCurl* Open();

// The library opened already, for code that holds one of its handles (which only an opened library makes).
const CCurl& Opened();

// Whether the library has been opened and set up; never opens it.
bool IsOpen();
// Whether it was tried and could not be opened (or set up); never opens it.
bool IsMissing();

// The library's file name.
const char* Name();

// libcurl's global clean-up at the program's end, once its last transfer is over: only when it was opened.
void CleanUp();
} // namespace CurlLibrary
