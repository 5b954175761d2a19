#pragma once
// libcurl's functions, reached through the library opened on the first request or address
// check, so a run's start does not load libcurl and the two dozen libraries behind it.

#include <curl/curl.h>

namespace Engine::Net
{
    struct CurlLibrary
    {
        decltype(&::curl_global_init) GlobalInit = nullptr;
        decltype(&::curl_easy_init) EasyInit = nullptr;
        decltype(&::curl_easy_cleanup) EasyCleanup = nullptr;
        decltype(&::curl_easy_setopt) EasySetopt = nullptr;
        decltype(&::curl_easy_getinfo) EasyGetinfo = nullptr;
        decltype(&::curl_easy_perform) EasyPerform = nullptr;
        decltype(&::curl_easy_strerror) EasyStrerror = nullptr;
        decltype(&::curl_slist_append) SlistAppend = nullptr;
        decltype(&::curl_slist_free_all) SlistFreeAll = nullptr;
        decltype(&::curl_multi_init) MultiInit = nullptr;
        decltype(&::curl_multi_cleanup) MultiCleanup = nullptr;
        decltype(&::curl_multi_add_handle) MultiAddHandle = nullptr;
        decltype(&::curl_multi_remove_handle) MultiRemoveHandle = nullptr;
        decltype(&::curl_multi_perform) MultiPerform = nullptr;
        decltype(&::curl_multi_info_read) MultiInfoRead = nullptr;
        decltype(&::curl_multi_strerror) MultiStrerror = nullptr;
        decltype(&::curl_url) Url = nullptr;
        decltype(&::curl_url_cleanup) UrlCleanup = nullptr;
        decltype(&::curl_url_set) UrlSet = nullptr;
        decltype(&::curl_url_get) UrlGet = nullptr;
        decltype(&::curl_free) Free = nullptr;

        // Opened and initialised once; throws std::runtime_error when libcurl is missing.
        static const CurlLibrary& Get();
    };
} // namespace Engine::Net
