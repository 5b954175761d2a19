#pragma once

#include "engine/async/Task.h"
#include "engine/net/HttpClient.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Korvel::Tracking
{
    // One queued form post: the address (from the caller's settings), the form fields and the
    // callback that takes the response text.
    struct HttpRequestData
    {
        HttpRequestData() = default;
        HttpRequestData(std::string url, std::map<std::string, std::string> formData,
                        std::function<void(const std::string&)> onCompleteAction)
            : Url(std::move(url)), PostData(std::move(formData)), CompletedAction(std::move(onCompleteAction))
        {
        }

        std::string Url;
        std::map<std::string, std::string> PostData;
        // May be empty.
        std::function<void(const std::string&)> CompletedAction;
        // Told instead of CompletedAction when the post fails, times out or its response is too
        // long, with what went wrong (never the body); may be empty.
        std::function<void(const std::string&)> FailedAction;
        // A longer response counts as a failure; 0 takes any length.
        size_t MaxResponseBytes = 0;
    };

    // Sends queued form posts (URL-encoded fields as the body of a POST, http or https) and
    // hands each response text, whatever its status, to the request's callback. Every queued
    // request starts a send of its own, so requests queued together go out in parallel. A post
    // that fails, or whose callback throws, is logged (the address without its query, never
    // the body, which may carry a key), its failure callback is told, and the queue goes on.
    class HttpTool
    {
    public:
        HttpTool();
        ~HttpTool();
        HttpTool(const HttpTool&) = delete;
        HttpTool& operator=(const HttpTool&) = delete;

        void QueuePostRequest(HttpRequestData request);

        size_t QueuedCount() const { return m_Requests.size(); }

        // The form fields as application/x-www-form-urlencoded text.
        static std::string EncodeForm(const std::map<std::string, std::string>& fields);
        // Every byte outside the unreserved set (letters, digits, "-._~") as %XX, a space too: fit
        // for a path segment as well as a form field.
        static std::string PercentEncode(std::string_view text);

    private:
        Engine::Task<> TryDequeueAsync();
        Engine::Task<> HttpPost(HttpRequestData request);

        std::unique_ptr<Engine::Net::HttpClient> m_Client;
        std::deque<HttpRequestData> m_Requests;
    };
} // namespace Korvel::Tracking
