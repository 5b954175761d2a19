/*
 * Fetches the beginning of a page over HTTP and judges from a marker in it whether the internet is
 * reachable. The blocking and the coroutine versions share the same helpers, so they agree on
 * which answers count and how a body is cut. A failed request or a refused status gives an empty
 * string, not an exception.
 */
#include "framework/Connectivity/WebHelper.h"

#include "engine/net/HttpClient.h"
#include "engine/text/Utf16.h"

namespace Korvel::Framework::Core::Helpers
{
    namespace
    {
        bool Answered(const Engine::Net::HttpResponse& response)
        {
            return response.StatusCode >= 200 && response.StatusCode <= 298;
        }

        bool HasMarker(const std::string& html)
        {
            // A failed fetch arrives as an empty string. An accepted answer with an empty body
            // arrives as 80 NUL characters instead, so there the search decides.
            return !html.empty() && html.find(WebHelper::ReachabilityMarker) != std::string::npos;
        }
    } // namespace

    std::string WebHelper::FirstCharacters(const std::string& body, int32_t lenght)
    {
        // Stops negative lengths too, which the cast below would turn into a huge size.
        if (lenght <= 0)
            return {};
        std::u16string units = Engine::Text::Utf16::FromUtf8(body);
        // Cuts or pads to exactly this many UTF-16 units: five letters with a length of 8 gain
        // three NULs.
        units.resize(static_cast<size_t>(lenght), u'\0');
        return Engine::Text::Utf16::ToUtf8(units);
    }

    std::string WebHelper::GetHtmlFromUri(const std::string& resource, int32_t lenght)
    {
        try
        {
            const Engine::Net::HttpClient client;
            const auto response = client.SendBlocking(Engine::Net::HttpRequest::Get(resource));
            return Answered(response) ? FirstCharacters(response.Body, lenght) : std::string();
        }
        catch (...)
        {
            return {};
        }
    }

    Engine::Task<std::string> WebHelper::GetHtmlFromUriAsync(std::string resource, int32_t lenght)
    {
        try
        {
            Engine::Net::HttpClient client;
            const auto response = co_await client.Send(Engine::Net::HttpRequest::Get(resource));
            co_return Answered(response) ? FirstCharacters(response.Body, lenght) : std::string();
        }
        catch (...)
        {
        }
        co_return std::string();
    }

    bool WebHelper::CheckInternetReachability()
    {
        return HasMarker(GetHtmlFromUri(ReachabilityPage, 80));
    }

    Engine::Task<bool> WebHelper::CheckInternetReachabilityAsync()
    {
        const std::string html = co_await GetHtmlFromUriAsync(ReachabilityPage, 80);
        co_return HasMarker(html);
    }
} // namespace Korvel::Framework::Core::Helpers
