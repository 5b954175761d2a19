/*
 * Parses the text of an HTTP request once, in the constructor, so that tests can look at its parts
 * and ask for headers by name.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace BackendTesting
{
    // A request as it came over the socket, split into its parts.
    struct RawRequest
    {
        std::string RequestLine;
        // A list of pairs rather than a map, so repeated headers and their order of arrival are
        // kept.
        std::vector<std::pair<std::string, std::string>> Headers;
        std::string Body;

        explicit RawRequest(const std::string& text)
        {
            // The first blank line ends the head. Without one, the npos length makes the whole
            // text the head and the body stays empty.
            const size_t headEnd = text.find("\r\n\r\n");
            const std::string head = text.substr(0, headEnd);
            Body = headEnd == std::string::npos ? std::string() : text.substr(headEnd + 4);
            size_t start = 0;
            bool first = true;
            // With "<=" an empty head still passes once and gives an empty request line. After the
            // last line, start is head.size() + 2, which ends the loop.
            while (start <= head.size())
            {
                size_t end = head.find("\r\n", start);
                if (end == std::string::npos)
                    end = head.size();
                const std::string line = head.substr(start, end - start);
                if (first)
                    RequestLine = line;
                else if (const size_t colon = line.find(':'); colon != std::string::npos)
                {
                    // Spaces after the colon are skipped, so "Host:  a" gives "a", and a value of
                    // spaces alone becomes an empty string. A header line without a colon is
                    // dropped.
                    const size_t value = line.find_first_not_of(' ', colon + 1);
                    Headers.emplace_back(line.substr(0, colon),
                                         value == std::string::npos ? std::string() : line.substr(value));
                }
                first = false;
                start = end + 2;
            }
        }

        // The values of a header, its name in any letter case.
        std::vector<std::string> Values(const std::string& name) const
        {
            std::vector<std::string> values;
            for (const auto& [key, value] : Headers)
                if (Lower(key) == Lower(name))
                    values.push_back(value);
            return values;
        }

        // Changes ASCII letters only, whatever the locale, and works on its own copy of the text.
        static std::string Lower(std::string text)
        {
            for (char& c : text)
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
            return text;
        }
    };
} // namespace BackendTesting
