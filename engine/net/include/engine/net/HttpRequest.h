#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine::Net
{
    struct HttpHeader
    {
        std::string Name;
        std::string Value;

        friend bool operator==(const HttpHeader&, const HttpHeader&) = default;
    };

    // One request. The URL is absolute, or relative to the client's base address. Headers
    // are sent in the given order, as given.
    struct HttpRequest
    {
        std::string Method = "GET";
        std::string Url;
        std::vector<HttpHeader> Headers;
        std::string Body;
        // Sent as the Content-Type header when not empty.
        std::string ContentType;
        // The client's time-out when absent.
        std::optional<double> TimeoutSeconds;
        // Complete as soon as the response headers have arrived; the body is not read.
        bool CompleteAtHeaders = false;

        static HttpRequest Get(std::string url)
        {
            HttpRequest request;
            request.Url = std::move(url);
            return request;
        }

        static HttpRequest Head(std::string url)
        {
            HttpRequest request;
            request.Method = "HEAD";
            request.Url = std::move(url);
            request.CompleteAtHeaders = true;
            return request;
        }
    };
} // namespace Engine::Net
