/*
 * Looks up response headers by name without regard to case, recognises content headers, and tells
 * whether a stored exception is a timeout. The lookups scan Headers from the front, so repeated
 * names come out in stored order.
 */
#include "engine/net/HttpResponse.h"

#include "engine/net/HttpError.h"

#include <algorithm>
#include <cctype>

namespace Engine::Net
{
    namespace
    {
        bool EqualsIgnoreCase(std::string_view a, std::string_view b)
        {
            // The sizes are compared first because std::equal reads as much of b as a is long.
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                      [](char x, char y) {
                                                          return std::tolower(static_cast<unsigned char>(x)) ==
                                                                 std::tolower(static_cast<unsigned char>(y));
                                                      });
        }
    } // namespace

    std::vector<std::string> HttpResponse::GetValues(std::string_view name) const
    {
        std::vector<std::string> values;
        for (const auto& header : Headers)
            if (EqualsIgnoreCase(header.Name, name))
                values.push_back(header.Value);
        return values;
    }

    std::optional<std::string> HttpResponse::GetFirst(std::string_view name) const
    {
        for (const auto& header : Headers)
            if (EqualsIgnoreCase(header.Name, name))
                return header.Value;
        // No such header gives nullopt, which stays distinct from a header with an empty value.
        return std::nullopt;
    }

    bool HttpResponse::IsContentHeader(std::string_view lowerCaseName)
    {
        static constexpr std::string_view names[] = {
            "allow",
            "content-disposition",
            "content-encoding",
            "content-language",
            "content-length",
            "content-location",
            "content-md5",
            "content-range",
            "content-type",
            "expires",
            "last-modified",
        };
        // The match is exact, so "Content-Type" is not found; the caller has to lower the case
        // first.
        return std::find(std::begin(names), std::end(names), lowerCaseName) != std::end(names);
    }

    bool IsTimeout(const std::exception_ptr& error)
    {
        if (!error)
            return false;
        try
        {
            // Rethrowing is the way to learn the type behind an exception_ptr, and it needs a
            // non-null one, hence the check above.
            std::rethrow_exception(error);
        }
        catch (const HttpTimeout&)
        {
            return true;
        }
        catch (...)
        {
            return false;
        }
    }
} // namespace Engine::Net
