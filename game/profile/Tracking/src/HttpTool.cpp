/*
 * Sends form posts and gives each outcome to the request's callbacks. QueuePostRequest stores the
 * request and starts a detached TryDequeueAsync, which takes the oldest one, awaits HttpPost and
 * then starts another attempt; on an empty queue an attempt ends at once. HttpPost encodes the
 * fields, sends them through the one client and calls either the failure or the completion
 * callback. Nothing is returned to the caller, who learns the result from those callbacks.
 */
#include "game/Tracking/HttpTool.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <exception>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Tracking
{
    namespace
    {
        // Where a post went, for the log: the address without a query or fragment that may
        // carry a key.
        std::string Where(const std::string& url)
        {
            // With neither mark present the search gives npos and the whole address is kept;
            // "/gift?key=1" becomes "/gift".
            return url.substr(0, url.find_first_of("?#"));
        }

    } // namespace

    std::string HttpTool::PercentEncode(std::string_view text)
    {
        static constexpr char Hex[] = "0123456789ABCDEF";
        std::string out;
        out.reserve(text.size());
        // Read as unsigned, because a signed char above 0x7F would be negative and index Hex out
        // of range. The byte 0xC3 gives Hex[12] and Hex[3], so "%C3".
        for (const unsigned char c : text)
        {
            const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                    c == '-' || c == '.' || c == '_' || c == '~';
            if (unreserved)
                out += static_cast<char>(c);
            else
            {
                out += '%';
                out += Hex[c >> 4];
                out += Hex[c & 0x0F];
            }
        }
        return out;
    }

    HttpTool::HttpTool() : m_Client(std::make_unique<Engine::Net::HttpClient>()) {}

    // Posts still running are aborted with the client; their sends never resume.
    HttpTool::~HttpTool() = default;

    std::string HttpTool::EncodeForm(const std::map<std::string, std::string>& fields)
    {
        std::string body;
        for (const auto& [name, value] : fields)
        {
            // An empty body marks the first field, since even a field with an empty name adds "=".
            // The map is sorted by name, so equal fields give equal text.
            if (!body.empty())
                body += '&';
            body += PercentEncode(name);
            body += '=';
            body += PercentEncode(value);
        }
        return body;
    }

    void HttpTool::QueuePostRequest(HttpRequestData request)
    {
        m_Requests.push_back(std::move(request));
        TryDequeueAsync().Forget();
    }

    Engine::Task<> HttpTool::TryDequeueAsync()
    {
        if (m_Requests.empty())
            co_return;
        // Taken off the queue before the wait, so an attempt that runs while this post is under
        // way gets the next request and not this one again.
        HttpRequestData request = std::move(m_Requests.front());
        m_Requests.pop_front();
        co_await HttpPost(std::move(request));
        // One more attempt after each post, whatever became of it.
        TryDequeueAsync().Forget();
    }

    // The request is taken by value, so its callbacks and address stay alive in the coroutine
    // across the wait.
    Engine::Task<> HttpTool::HttpPost(HttpRequestData request)
    {
        Engine::Net::HttpRequest post;
        post.Method = "POST";
        post.Url = request.Url;
        post.ContentType = "application/x-www-form-urlencoded";
        post.Body = EncodeForm(request.PostData);
        // Both live outside the try block so that the callbacks can run after it; an exception
        // from a callback is then not mistaken for a failed send.
        std::string text;
        std::string failure;
        try
        {
            Engine::Net::HttpResponse response = co_await m_Client->Send(std::move(post));
            text = std::move(response.Body);
            // Checked on the body already received; a body of exactly the limit still passes.
            if (request.MaxResponseBytes > 0 && text.size() > request.MaxResponseBytes)
                failure = "the response of " + std::to_string(text.size()) + " bytes is longer than " +
                          std::to_string(request.MaxResponseBytes);
        }
        catch (const std::exception& error)
        {
            failure = error.what();
        }
        if (!failure.empty())
        {
            LoggingConfiguration::GetLogger<HttpTool>().Error("The form post to {} failed: {}", Where(request.Url),
                                                              failure);
            if (request.FailedAction)
            {
                try
                {
                    request.FailedAction(failure);
                }
                catch (const std::exception& error)
                {
                    LoggingConfiguration::GetLogger<HttpTool>().Error(
                        "The failure callback of the form post to {} failed: {}", Where(request.Url), error.what());
                }
            }
            co_return;
        }
        // Calling an empty std::function would throw, so a request without a callback just drops
        // its response here.
        if (!request.CompletedAction)
            co_return;
        try
        {
            request.CompletedAction(text);
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<HttpTool>().Error("The callback of the form post to {} failed: {}",
                                                              Where(request.Url), error.what());
        }
    }
} // namespace Korvel::Tracking
