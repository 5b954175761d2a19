#include "game/BoothstrapCore/StandIns.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <mutex>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        struct Spoken
        {
            std::mutex Mutex;
            std::vector<std::string> Services;
        };

        Spoken& State()
        {
            static Spoken spoken;
            return spoken;
        }
    } // namespace

    void StandIns::Say(std::string_view service, std::string_view what)
    {
        {
            // The lock covers only the list and ends with this block, so other callers do not wait
            // for the logging below.
            Spoken& state = State();
            std::lock_guard lock(state.Mutex);
            // Reports from A, B and A again leave the list as A, B, yet all three are logged.
            if (std::find(state.Services.begin(), state.Services.end(), service) == state.Services.end())
                state.Services.emplace_back(service);
        }
        LoggingConfiguration::GetLogger<StandIns>().Debug("{}: {}", service, what);
    }

    std::vector<std::string> StandIns::InUse()
    {
        Spoken& state = State();
        std::lock_guard lock(state.Mutex);
        // The returned copy is made before the lock is released, so the caller can read it freely.
        return state.Services;
    }

    void StandIns::Reset()
    {
        Spoken& state = State();
        std::lock_guard lock(state.Mutex);
        state.Services.clear();
    }
} // namespace Scripts::Runtime::Boothstrap
