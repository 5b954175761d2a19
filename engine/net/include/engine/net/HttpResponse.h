#pragma once

#include "engine/net/HttpRequest.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Net
{
    // A received response. Header names are lower case; the headers keep the order they
    // arrived in, repeats included.
    struct HttpResponse
    {
        int StatusCode = 0;
        // As the status line gave it ("No Content"); empty when the server sent none.
        std::string ReasonPhrase;
        std::vector<HttpHeader> Headers;
        std::string Body;

        bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode <= 299; }

        // Every value of the header, in order; the name in any letter case.
        std::vector<std::string> GetValues(std::string_view name) const;
        // The first value, if the header is there.
        std::optional<std::string> GetFirst(std::string_view name) const;
        bool Has(std::string_view name) const { return GetFirst(name).has_value(); }

        // The headers that describe the body rather than the response (Content-Type,
        // Content-Length, Expires...), kept apart where a response separates the two.
        static bool IsContentHeader(std::string_view lowerCaseName);
    };
} // namespace Engine::Net
