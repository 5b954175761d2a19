#pragma once

#include "engine/async/Task.h"
#include "engine/net/HttpClient.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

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
    };

    // Sends queued form posts (URL-encoded fields as the body of a POST, http or https) and
    // hands each response text, whatever its status, to the request's callback. Every queued
    // request starts a send of its own, so requests queued together go out in parallel. A post
    // that fails, or whose callback throws, is logged (the address without its query, never
    // the body, which may carry a key) and the queue goes on.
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

    private:
        Engine::Task<> TryDequeueAsync();
        Engine::Task<> HttpPost(HttpRequestData request);

        std::unique_ptr<Engine::Net::HttpClient> m_Client;
        std::deque<HttpRequestData> m_Requests;
    };
} // namespace Korvel::Tracking
