#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Settings/MapType.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::TimedEvents
{
    class DefaultTimedEventsSettingsCollection;

    // One running (or finished) timed event.
    class ITimedEvent
    {
    public:
        virtual ~ITimedEvent() = default;
        // The id of the event's setting.
        virtual int32_t Id() const = 0;
        // Whether the player picks the difficulty the event is played on.
        virtual bool HasChoosableDifficulty() const { return false; }
    };

    class ITimedEventsSystem : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ITimedEventsSystem, Korvel::Framework::Core::IService);

        Engine::Event<ITimedEvent*> OnEventStart;
        Engine::Event<ITimedEvent*> OnEventFinished;

        virtual std::vector<ITimedEvent*> ActiveEvents() const = 0;
        // Undefined until the player has chosen one for the event.
        virtual Scripts::Runtime::Map::MapDifficulty GetChosenDifficulty(int32_t) const
        {
            return Scripts::Runtime::Map::MapDifficulty::Undefined;
        }
    };

    // The timed events as far as the start needs them: the system exists over its settings.
    // Running the events on their schedule comes with the game modes; until then none runs.
    class TimedEventsSystem final : public ITimedEventsSystem
    {
    public:
        ENGINE_DECLARE_BASES(TimedEventsSystem, ITimedEventsSystem);

        explicit TimedEventsSystem(std::shared_ptr<DefaultTimedEventsSettingsCollection> settingsCollection);

        std::vector<ITimedEvent*> ActiveEvents() const override { return {}; }

    private:
        std::shared_ptr<DefaultTimedEventsSettingsCollection> m_SettingsCollection;
    };
} // namespace Scripts::Runtime::TimedEvents
