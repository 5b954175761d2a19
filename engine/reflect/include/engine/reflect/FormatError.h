#pragma once

#include <stdexcept>
#include <string>

namespace Engine::Reflect
{
    // Text that cannot be read as the record asked for: a JSON syntax error or a value of
    // the wrong shape. Path() names where, e.g. "Levels[2].Health" (empty for the whole text).
    // The message never quotes the text, which may be saved data.
    class FormatError : public std::runtime_error
    {
    public:
        FormatError(std::string path, std::string reason);

        const std::string& Path() const { return m_Path; }
        const std::string& Reason() const { return m_Reason; }

    private:
        std::string m_Path;
        std::string m_Reason;
    };
} // namespace Engine::Reflect
