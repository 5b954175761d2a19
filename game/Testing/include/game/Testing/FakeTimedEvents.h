#pragma once

#include "game/TimedEvents/TimedEventsSystem.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Scripts::Testing
{
    // The timed events the test lists as running, with the difficulty chosen for each event id
    // (Undefined for one not listed).
    class FakeTimedEvents final : public Scripts::Runtime::TimedEvents::ITimedEventsSystem
    {
    public:
        ENGINE_DECLARE_BASES(FakeTimedEvents, ITimedEventsSystem);

        std::vector<Scripts::Runtime::TimedEvents::ITimedEvent*> Active;
        std::map<int32_t, Scripts::Runtime::Map::MapDifficulty> Chosen;

        std::vector<Scripts::Runtime::TimedEvents::ITimedEvent*> ActiveEvents() const override { return Active; }
        Scripts::Runtime::Map::MapDifficulty GetChosenDifficulty(int32_t eventId) const override
        {
            auto found = Chosen.find(eventId);
            return found != Chosen.end() ? found->second : Scripts::Runtime::Map::MapDifficulty::Undefined;
        }
    };
} // namespace Scripts::Testing
