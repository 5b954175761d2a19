/*
 * Writes user ids, log lines, custom keys and non-fatal errors to the debug log and, while a
 * Recording is alive, appends them to its lists. Each kind has its own list, so order is kept
 * within a kind but not between kinds.
 */
#include "engine/platform/CrashReporter.h"

#include "engine/log/Log.h"

#include <stdexcept>

namespace Engine::Platform
{
    namespace
    {
        CrashReporter::Recording*& Active()
        {
            static CrashReporter::Recording* recording = nullptr;
            return recording;
        }
    } // namespace

    void CrashReporter::SetUserId(const std::string& id)
    {
        // Qualified because plain Log would find this class's own Log method here.
        Engine::Log::Get("Engine.Platform.CrashReporter")
            .Debug("crash reports: the user id would be {} (stand-in)", id);
        if (Active() != nullptr)
            Active()->UserIds.push_back(id);
    }

    void CrashReporter::Log(const std::string& line)
    {
        Engine::Log::Get("Engine.Platform.CrashReporter").Debug("crash reports: {}", line);
        if (Active() != nullptr)
            Active()->Lines.push_back(line);
    }

    void CrashReporter::SetCustomKey(const std::string& key, const std::string& value)
    {
        Engine::Log::Get("Engine.Platform.CrashReporter").Debug("crash reports: custom key {} = {}", key, value);
        // Nothing is overwritten: setting key a to 1 and then to 2 leaves "a = 1" and "a = 2".
        if (Active() != nullptr)
            Active()->CustomKeys.push_back(key + " = " + value);
    }

    void CrashReporter::RecordException(const std::string& description)
    {
        Engine::Log::Get("Engine.Platform.CrashReporter")
            .Debug("crash reports: a non-fatal error would be recorded: {} (stand-in)", description);
        if (Active() != nullptr)
            Active()->Exceptions.push_back(description);
    }

    CrashReporter::Recording::Recording()
    {
        // A second recording fails without disturbing the first, which stays registered.
        if (Active() != nullptr)
            throw std::logic_error("Only one crash reporter recording at a time.");
        Active() = this;
    }

    CrashReporter::Recording::~Recording()
    {
        Active() = nullptr;
    }
} // namespace Engine::Platform
