/*
 * Gives access to the one shared registry and copies timer tables into lists.
 */
#include "game/Timers/TimeManager.h"

#include <stdexcept>

namespace Scripts::Runtime::Timers
{
    TimeManager& TimeManager::Instance()
    {
        // Callers that can do without a registry ask HasInstance first, because this throws
        // instead of returning null.
        if (s_Instance == nullptr)
            throw std::logic_error("aplikacia nieje z inicializovana");
        return *s_Instance;
    }

    std::vector<TimerInfoVO> TimeManager::Values(const std::map<std::string, TimerInfoVO>& timers)
    {
        std::vector<TimerInfoVO> values;
        values.reserve(timers.size());
        // The copies come out in the order of the map's keys.
        for (const auto& [id, timer] : timers)
            values.push_back(timer);
        return values;
    }
} // namespace Scripts::Runtime::Timers
