/*
 * Turns the argument strings into one of three outcomes: filled options, an error text, or a
 * request for help. ParseOptions walks the list once, left to right, and stops at the first
 * problem, so a refused command line never yields partly filled options. Two lambdas in its loop
 * share the index and the option-like text found in place of a value: one takes the value, the
 * other words the refusal. The number helpers accept a text only as a whole.
 */
#include "Options.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

namespace Zelvan
{
    namespace
    {
        // Succeeds only if the digits run to the very end: "12" passes, "12x" stops at the x and
        // is refused, as are a leading space, a plus sign and a number too large for T. Since
        // "12x" still stores 12 before the refusal, callers parse into a local.
        template <typename T> bool ParseNumber(std::string_view text, T& value)
        {
            if (text.empty())
                return false;
            const auto* end = text.data() + text.size();
            auto [ptr, error] = std::from_chars(text.data(), end, value);
            return error == std::errc() && ptr == end;
        }

        // Splits at the first lowercase x: "540x960" gives 540 and 960, while "1x2x3" leaves "2x3"
        // as the height and is refused.
        bool ParseSize(std::string_view text, int& width, int& height)
        {
            const size_t x = text.find('x');
            if (x == std::string_view::npos)
                return false;
            int w = 0;
            int h = 0;
            if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h))
                return false;
            if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
                return false;
            // Assigned only once both halves have passed, so a refused size leaves the caller's
            // values as they were.
            width = w;
            height = h;
            return true;
        }

        // Leaves Parsed empty and ShowHelp false, which is how the caller tells a refusal from the
        // other outcomes.
        ParseResult Refused(std::string error)
        {
            ParseResult result;
            result.Error = std::move(error);
            return result;
        }

        // "-x" as much as "--frames" (a negative number is left to the option's own check): a
        // folder or file named like an option is far more likely a forgotten value than meant.
        bool LooksLikeOption(std::string_view text)
        {
            // A lone "-" and an empty text count as values; "-5" does too, but "-.5" does not.
            return text.size() > 1 && text[0] == '-' && (text[1] < '0' || text[1] > '9');
        }
    } // namespace

    std::string DefaultBakedDir()
    {
        return ZELVAN_BAKED_DIR;
    }

    ParseResult ParseOptions(const std::vector<std::string>& arguments)
    {
        Options options;
        for (size_t i = 0; i < arguments.size(); ++i)
        {
            const std::string& option = arguments[i];
            // A missing value, or another option where the value should be, is an error
            // rather than a value ("--screenshot --headless").
            std::string optionLike;
            // Advances the loop's own index past a value it takes, so the loop doesn't read that
            // value as the next option. On failure the index and `out` stay unchanged.
            auto value = [&](std::string& out) -> bool
            {
                if (i + 1 >= arguments.size())
                    return false;
                if (LooksLikeOption(arguments[i + 1]))
                {
                    optionLike = arguments[i + 1];
                    return false;
                }
                out = arguments[++i];
                return true;
            };
            // The refusal names the option found where the value belongs.
            auto refuse = [&](std::string error)
            {
                if (!optionLike.empty())
                    error += " '" + optionLike + "' looks like an option, not a value.";
                return Refused(std::move(error));
            };
            std::string text;
            if (option == "--help" || option == "-h")
            {
                // Help ends the parsing at once: later arguments are not looked at, but a mistake
                // before it has already been refused.
                ParseResult help;
                help.ShowHelp = true;
                return help;
            }
            if (option == "--headless")
            {
                options.Headless = true;
            }
            else if (option == "--frames")
            {
                int64_t frames = 0;
                // "-3" gets past the option check and parses, so the sign is tested here. The
                // value must be fetched first, as it fills the text being parsed.
                if (!value(text) || !ParseNumber(text, frames) || frames < 0)
                    return refuse("--frames needs a number of frames (0 or more).");
                options.Frames = frames;
            }
            else if (option == "--screenshot")
            {
                // An empty argument is accepted as a value, hence the second test.
                if (!value(options.Screenshot) || options.Screenshot.empty())
                    return refuse("--screenshot needs a file name.");
            }
            else if (option == "--data-dir")
            {
                if (!value(options.DataDir) || options.DataDir.empty())
                    return refuse("--data-dir needs a folder.");
            }
            else if (option == "--content")
            {
                if (!value(options.ContentDir) || options.ContentDir.empty())
                    return refuse("--content needs a folder.");
            }
            else if (option == "--seed")
            {
                uint64_t seed = 0;
                // "-1" is refused by the parse itself, because from_chars takes no minus sign for
                // an unsigned type.
                if (!value(text) || !ParseNumber(text, seed))
                    return refuse("--seed needs a non-negative whole number.");
                options.Seed = seed;
            }
            else if (option == "--size")
            {
                if (!value(text) || !ParseSize(text, options.Width, options.Height))
                    return refuse("--size needs WIDTHxHEIGHT in pixels, for example 540x960.");
            }
#ifndef NDEBUG
            // The console's commands are cheats: a release build knows no such option.
            else if (option == "--console-file")
            {
                if (!value(options.ConsoleFile) || options.ConsoleFile.empty())
                    return refuse("--console-file needs a file name.");
            }
            // Real players' saved data: a developer's tool, not a player's.
            else if (option == "--account-override")
            {
                if (!value(options.AccountOverrideFile) || options.AccountOverrideFile.empty())
                    return refuse("--account-override needs a file name.");
            }
#endif
            else
            {
                // Stray words that belong to no option end here too.
                return refuse("Unknown option: " + option);
            }
        }
        ParseResult result;
        // With no arguments this holds the defaults; an option given twice keeps its last value.
        result.Parsed = options;
        return result;
    }

    std::string UsageText()
    {
        return "Usage: zelvan [options]\n"
               "  --headless          run without a window\n"
               "  --frames N          quit after N frames\n"
               "  --screenshot FILE   save the last frame as PNG\n"
               "  --data-dir DIR      the persistent data folder\n"
               "  --content DIR       the content folder (default: content)\n"
               "  --seed N            seed of the global random source\n"
               "  --size WxH          window size in pixels (default: 540x960)\n"
#ifndef NDEBUG
               "  --console-file FILE developer console lines, one a frame once the game runs\n"
               "  --account-override FILE\n"
               "                      start at the debug start scene over the cloud records of FILE\n"
#endif
               "  -h, --help          print this text and exit\n";
    }
} // namespace Zelvan
