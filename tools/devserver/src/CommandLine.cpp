/*
 * Reads the program's arguments in one pass from left to right into a CommandLine. Problems are
 * not thrown or printed: one comes back as a fresh CommandLine with its Error set, and a help
 * request as one with ShowHelp, so values read before either are dropped. The first of them met
 * ends the pass, so an unknown option before "--help" is still refused.
 */
#include "tools/devserver/CommandLine.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace DevServer
{
    namespace
    {
        // "-x" or "--port" is never a value, so "--data-dir --port 1" is not a folder named "--port";
        // a negative number is left to the port's own check.
        bool LooksLikeOption(std::string_view text)
        {
            return text.size() > 1 && text[0] == '-' && (text[1] < '0' || text[1] > '9');
        }

        bool ParsePort(std::string_view text, int& port)
        {
            int value = 0;
            const auto* end = text.data() + text.size();
            // from_chars stops at the first character it cannot use, so ptr must have reached the
            // end: "80a" stops at "a" and is refused, while "-5" parses and then fails the range
            // check. The caller's port changes only on success.
            const auto [ptr, error] = std::from_chars(text.data(), end, value);
            if (text.empty() || error != std::errc() || ptr != end || value < 0 || value > 65535)
                return false;
            port = value;
            return true;
        }

        CommandLine Refused(std::string error)
        {
            CommandLine refused;
            refused.Error = std::move(error);
            return refused;
        }
    } // namespace

    CommandLine ParseCommandLine(const std::vector<std::string>& arguments, int defaultPort)
    {
        CommandLine line;
        line.Port = defaultPort;
        for (size_t i = 0; i < arguments.size(); ++i)
        {
            const std::string& option = arguments[i];
            if (option == "--help" || option == "-h")
            {
                CommandLine help;
                help.ShowHelp = true;
                return help;
            }
            if (option != "--port" && option != "--data-dir")
                return Refused("unknown option '" + option + "'");
            if (i + 1 >= arguments.size())
                return Refused(option + " needs a value");
            // Moves i past the value, so the loop does not read it as an option. A repeated option
            // overwrites the earlier one.
            const std::string& value = arguments[++i];
            if (LooksLikeOption(value))
                return Refused(option + " needs a value, not the option '" + value + "'");
            if (option == "--port")
            {
                if (!ParsePort(value, line.Port))
                    return Refused("--port needs a number from 0 to 65535, not '" + value + "'");
            }
            else
            {
                if (value.empty())
                    return Refused("--data-dir needs a folder, not an empty text");
                line.DataDir = value;
            }
        }
        return line;
    }
} // namespace DevServer
