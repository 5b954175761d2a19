#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Platform
{
    // The developer console: named text commands with a description and typed positional
    // arguments (32-bit integers or single words). A line names a command and its arguments,
    // separated by white space; an unknown command or an argument that does not fit is answered
    // in the log and runs nothing. A command's own error goes on to the caller of Execute.
    class DevConsole
    {
    public:
        struct CommandInfo
        {
            std::string Name;
            std::string Description;
            // "int" or "string", in argument order.
            std::vector<std::string> Arguments;
        };

        static DevConsole& Current();
        // Drops every command; for test fixtures.
        static void Reset();

        // A second command of the same name replaces the first.
        template <typename... Args>
        void AddCommand(std::string name, std::string description,
                        std::type_identity_t<std::function<void(Args...)>> action)
        {
            static_assert(((std::is_same_v<Args, int32_t> || std::is_same_v<Args, std::string>)&&...),
                          "console arguments are integers or words");
            Command command;
            command.Info = {std::move(name), std::move(description), {TypeName<Args>()...}};
            command.Invoke = [action = std::move(action)](const std::vector<std::string>& words, std::string& error)
            { return InvokeWith<Args...>(action, words, error, std::index_sequence_for<Args...>{}); };
            Add(std::move(command));
        }

        void RemoveCommand(const std::string& name);
        bool HasCommand(const std::string& name) const;
        std::vector<CommandInfo> Commands() const;

        // Runs one line; false when it named no command or its arguments did not fit (logged).
        // An empty line or one starting with "#" is skipped and counts as run.
        bool Execute(std::string_view line);

    private:
        struct Command
        {
            CommandInfo Info;
            // Parses the words and runs; false with the reason in error when they do not fit.
            std::function<bool(const std::vector<std::string>&, std::string&)> Invoke;
        };

        void Add(Command command);

        template <typename T> static std::string TypeName() { return std::is_same_v<T, int32_t> ? "int" : "string"; }

        static bool ParseWord(const std::string& word, int32_t& value);
        static bool ParseWord(const std::string& word, std::string& value)
        {
            value = word;
            return true;
        }

        template <typename... Args, size_t... I>
        static bool InvokeWith(const std::function<void(Args...)>& action, const std::vector<std::string>& words,
                               std::string& error, std::index_sequence<I...>)
        {
            if (words.size() != sizeof...(Args))
            {
                error =
                    "takes " + std::to_string(sizeof...(Args)) + " argument(s), got " + std::to_string(words.size());
                return false;
            }
            std::tuple<Args...> values;
            size_t bad = sizeof...(Args);
            // Stops at the first word that does not parse.
            (void)((ParseWord(words[I], std::get<I>(values)) || (bad = I, false)) && ...);
            if (bad != sizeof...(Args))
            {
                const std::array<std::string, sizeof...(Args)> types{TypeName<Args>()...};
                error = "argument " + std::to_string(bad + 1) + " '" + words[bad] + "' is not " +
                        (types[bad] == "int" ? "an integer" : "a word");
                return false;
            }
            action(std::get<I>(values)...);
            return true;
        }

        std::vector<Command> m_Commands;
    };
} // namespace Engine::Platform
