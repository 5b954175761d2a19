#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/Core/IService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Conditions/ConditionInstances.h"
#include "game/TimedEvents/GameModes/EventGameBase.h"
#include "game/TimedEvents/GameModes/GameModeDefinition.h"
#include "game/TimedEvents/TimedEventSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::TimedEvents
{
    class TimedGameEvent;
}

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // One sub-event's saved state inside its parent's record.
    struct EventGameData
    {
        int32_t GameId = 0;
        std::string GameData;
        float Progress = 0;
    };

    // The saved state of an event made of sub-events: the sub-events running at the last save.
    struct MultipleEventData
    {
        std::vector<EventGameData> GamesData;
    };

    class MultipleEventGameMode;
    class MultipleTimedEventGameModeDefinition;

    // Makes the multiple event's visual: its panel shows the other modes' tiles, which live
    // above this module.
    class IMultipleEventVisualFactory : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IMultipleEventVisualFactory, Korvel::Framework::Core::IService);

        virtual std::unique_ptr<ITimedEventVisual> CreateVisual(MultipleEventGameMode& mode,
                                                                Boothstrap::IZelvanGameContext& context) = 0;
    };

    // An event made of sub-events, each with its own schedule and game, started once its
    // conditions hold and its schedule is due. The sub-events are this mode's own, not the timed
    // events system's: it updates, plays, saves and finishes them inside its own record. A
    // started sub-event runs until the parent ends.
    class MultipleEventGameMode final : public EventGameBase, public Boothstrap::IInitializableContext
    {
    public:
        struct UnlockableEvent
        {
            ::Scripts::Runtime::Conditions::ConditionInstances Conditions;
            // Null when its link gives none.
            const TimedEventSetting* Event = nullptr;
        };

        // Loads the sub-events' settings now, so each is there when the event starts.
        explicit MultipleEventGameMode(const MultipleTimedEventSetting& setting);
        ~MultipleEventGameMode() override;

        // Takes the clock and keeps the context for the sub-events' games; the visual comes from
        // the registered factory (none without one).
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        ITimedEventVisual* EventVisual() const override { return m_Visual.get(); }
        // Engine::Reflect::FormatError for a saved record that does not parse (nothing is
        // changed then); starts every unlocked sub-event that is due.
        void EventStart(ITimedEvent& timedEvent, TimedEventData& data) override;
        // Plays the selected sub-event, then clears the selection and tells the game has
        // finished; without a selection only tells it has finished.
        Engine::Task<> StartGame() override;
        void OnUpdate() override;
        // Finishes every running sub-event.
        void EventFinish() override;
        // Writes the running sub-events, each with its game's state and progress.
        void SaveData(TimedEventData& data) override;

        int32_t Count() const { return static_cast<int32_t>(m_Events.size()); }
        // The sub-event's setting at the index (null when its link gives none); std::out_of_range
        // for an index outside the list.
        const TimedEventSetting* Item(int32_t index) const;
        const TimedEventSetting* operator[](int32_t index) const { return Item(index); }

        // True for an id no sub-event carries, and for one without conditions.
        bool IsGameUnlocked(int32_t gameId) const;
        // Running, or unlocked and due now, in which case it starts here.
        bool IsGameRunning(int32_t gameId);
        // -1 when not running.
        int32_t GetRunningGame(int32_t gameId) const;
        // Null when not running.
        TimedGameEvent* GetGame(int32_t gameId) const;
        // The running sub-event's data with its game's state written in; null when not running.
        const TimedEventData* GetGameData(int32_t gameId) const;
        void SetGameId(int32_t gameId);
        int32_t SelectedGame() const { return m_SelectedGame; }
        const std::vector<std::shared_ptr<TimedGameEvent>>& RunningGames() const { return m_Running; }
        const MultipleTimedEventSetting& Setting() const { return *m_Setting; }
        const MultipleTimedEventGameModeDefinition* Definition() const;

    private:
        const UnlockableEvent* Find(int32_t gameId) const;
        bool CheckAndRun(const UnlockableEvent& unlockable);
        std::shared_ptr<TimedGameEvent> CreateSubEvent(const TimedEventSetting& setting, Engine::DateTime scheduledIn);

        const MultipleTimedEventSetting* m_Setting;
        std::unique_ptr<ITimedEventVisual> m_Visual;
        MultipleEventData m_Data;
        std::vector<UnlockableEvent> m_Events;
        std::vector<std::shared_ptr<TimedGameEvent>> m_Running;
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        const Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        int32_t m_SelectedGame = -1;
    };

    // Designer asset: an event made of sub-events; it serves only such settings.
    class MultipleTimedEventGameModeDefinition final
        : public Engine::DataAssetOf<MultipleTimedEventGameModeDefinition, GameModeDefinition>
    {
    public:
        // The template of the event's panel.
        Engine::AssetRef EventPrefab;

        std::unique_ptr<IEventGame> GetEventGame(const TimedEventSetting& setting) const override;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::TimedEvents::GameModes::MultipleTimedEventGameModeDefinition>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::MultipleTimedEventGameModeDefinition;
    return Record<T>("MultipleTimedEventGameModeDefinition")
        .Field("EventGraphicPrefab", &T::EventGraphicPrefab)
        .Field("EventPrefab", &T::EventPrefab);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::EventGameData>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::EventGameData;
    return Record<T>("EventGameData")
        .Field("GameId", &T::GameId)
        .Field("GameData", &T::GameData)
        .Field("Progress", &T::Progress);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::MultipleEventData>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::MultipleEventData;
    return Record<T>("MultipleEventData").Field("GamesData", &T::GamesData);
}
