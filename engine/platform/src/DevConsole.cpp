/*
 * Keeps a list of named commands and runs lines of text against it. Execute splits a line into
 * words, looks up the first as a command name and passes the rest to that command, which reports
 * failure by returning false with an error text. Names are unique and matched exactly, including
 * case.
 */
#include "engine/platform/DevConsole.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <charconv>

namespace Engine::Platform
{
    namespace
    {
        constexpr const char* LOGGER = "Engine.Platform.DevConsole";

        // A run of blanks or line ends counts as one separator, and quotes have no special
        // meaning: "give  gold 5" yields give, gold and 5.
        std::vector<std::string> Words(std::string_view line)
        {
            std::vector<std::string> words;
            size_t i = 0;
            while (i < line.size())
            {
                while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r' || line[i] == '\n'))
                    ++i;
                size_t end = i;
                while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
                       line[end] != '\n')
                    ++end;
                // False only when the line ends in blanks, which must not add an empty word.
                if (end > i)
                    words.emplace_back(line.substr(i, end - i));
                i = end;
            }
            return words;
        }
    } // namespace

    DevConsole& DevConsole::Current()
    {
        static DevConsole s_Console;
        return s_Console;
    }

    // The console itself stays, so references to it stay good.
    void DevConsole::Reset()
    {
        Current().m_Commands.clear();
    }

    void DevConsole::Add(Command command)
    {
        // A command of the same name is replaced, and the new one goes to the end of the list.
        RemoveCommand(command.Info.Name);
        m_Commands.push_back(std::move(command));
    }

    void DevConsole::RemoveCommand(const std::string& name)
    {
        std::erase_if(m_Commands, [&](const Command& command) { return command.Info.Name == name; });
    }

    bool DevConsole::HasCommand(const std::string& name) const
    {
        return std::any_of(m_Commands.begin(), m_Commands.end(),
                           [&](const Command& command) { return command.Info.Name == name; });
    }

    std::vector<DevConsole::CommandInfo> DevConsole::Commands() const
    {
        std::vector<CommandInfo> infos;
        infos.reserve(m_Commands.size());
        for (const Command& command : m_Commands)
            infos.push_back(command.Info);
        return infos;
    }

    // Reads a whole decimal number and leaves value untouched on failure: "+5" gives 5 and "-7"
    // gives -7, while "5x", "+" and "2147483648" are refused.
    bool DevConsole::ParseWord(const std::string& word, int32_t& value)
    {
        int32_t parsed = 0;
        const char* first = word.data();
        const char* last = word.data() + word.size();
        // std::from_chars does not accept a leading plus sign, so it is skipped first.
        if (first != last && *first == '+')
            ++first;
        const auto [end, error] = std::from_chars(first, last, parsed);
        if (error != std::errc() || end != last || first == last)
            return false;
        value = parsed;
        return true;
    }

    bool DevConsole::Execute(std::string_view line)
    {
        std::vector<std::string> words = Words(line);
        // Blank lines and lines starting with # do nothing and count as success.
        if (words.empty() || words.front().starts_with("#"))
            return true;
        // Copied before the erase below removes that word from the list.
        const std::string name = words.front();
        words.erase(words.begin());
        auto found = std::find_if(m_Commands.begin(), m_Commands.end(),
                                  [&](const Command& command) { return command.Info.Name == name; });
        if (found == m_Commands.end())
        {
            Engine::Log::Get(LOGGER).Warning("Unknown console command '{}'.", name);
            return false;
        }
        // A copy: the command may add or remove commands while it runs.
        const auto invoke = found->Invoke;
        std::string error;
        if (!invoke(words, error))
        {
            // The error text completes the sentence after the name: "needs a number" reads as
            // "Console command 'x' needs a number."
            Engine::Log::Get(LOGGER).Warning("Console command '{}' {}.", name, error);
            return false;
        }
        Engine::Log::Get(LOGGER).Info("Console command '{}' ran.", std::string(line));
        return true;
    }
} // namespace Engine::Platform
