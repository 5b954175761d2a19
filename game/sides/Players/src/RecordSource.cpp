/*
 * Loads a designer record's text, parses it as JSON and reports faults as one kind of exception
 * that names the source, the field and the reason.
 */
#include "RecordSource.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace External_Assets::HexCombat::Scripts::Core
{
    std::string RecordSource::ReadFile(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        // Fail throws, so the read below runs only on an open stream; the temporary source exists
        // to put the file's name in the message.
        if (!in)
            RecordSource(file.string()).Fail("(file)", "cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void RecordSource::Fail(const std::string& path, const std::string& reason) const
    {
        throw std::invalid_argument(m_Name + ": " + (path.empty() ? "(text)" : path) + ": " + reason);
    }

    Engine::Reflect::Json::Any RecordSource::Parse(const std::string& text) const
    {
        try
        {
            return Engine::Reflect::FieldJson::FromJson<Engine::Reflect::Json::Any>(text);
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            Fail("", error.Reason());
        }
    }

    std::string RecordSource::Below(const std::string& path, const std::string& inner)
    {
        // With one part empty the other stands alone, so no stray dot appears.
        if (path.empty() || inner.empty())
            return path + inner;
        return inner.front() == '[' ? path + inner : path + "." + inner;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
