#pragma once

#include "engine/async/Task.h"

#include <cstdint>
#include <string>

namespace Korvel::Framework::Core::Helpers
{
    // Fetches the beginning of a web page. Never throws: every failure is the empty text.
    class WebHelper
    {
    public:
        // The page the reachability test reads, and the text it looks for near its start.
        static constexpr const char* ReachabilityPage = "http://www.google.com";
        static constexpr const char* ReachabilityMarker = "schema.org/WebPage";

        // A GET of `resource`, blocking the calling thread. For a status from 200 to 298:
        // the first `lenght` characters (UTF-16 code units) of the body, padded with U+0000
        // to exactly that many; otherwise, and on any error, the empty text.
        static std::string GetHtmlFromUri(const std::string& resource, int32_t lenght);
        // The same without blocking.
        static Engine::Task<std::string> GetHtmlFromUriAsync(std::string resource, int32_t lenght);

        // Whether the first 80 characters of the reachability page carry its marker.
        static bool CheckInternetReachability();
        static Engine::Task<bool> CheckInternetReachabilityAsync();

        // The text GetHtmlFromUri makes of a body.
        static std::string FirstCharacters(const std::string& body, int32_t lenght);
    };
} // namespace Korvel::Framework::Core::Helpers
