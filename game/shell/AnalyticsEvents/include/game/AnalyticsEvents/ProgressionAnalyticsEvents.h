/*
 * Declares the analytics events for the player's progress: arenas, maps, gates, quests, tutorials,
 * cinematics and a wipe of progress. An event is built with a provider, gets the game context in
 * Initialize, and has private On... handlers that react to what happened in the game. The arena
 * and map unlock events also take a repository, because the battles they count between two unlocks
 * have to outlive the application. The others hold their working values in plain members, which
 * last only as long as the object. The event classes do not refer to one another.
 */
#pragma once

#include "game/Analytics/SessionStatistics.h"
#include "game/AnalyticsEvents/DirectAnalyticsEvent.h"
#include "game/Map/MapState.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleResult;
}

namespace Scripts::Events
{
    class PlayerMovedArenaArgs;
}

namespace Scripts::Runtime::Events
{
    class CinematicPlayedEventArgs;
    class InteractionEventArgs;
    class PremiumGateUnlockEventArgs;
    class QuestFinishedArgs;
} // namespace Scripts::Runtime::Events

namespace Korvel::Framework::TutorialManager
{
    class ITutorialStep;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Tutorials
{
    class ITutorialManager;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
    class MapInstance;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Interaction
{
    class IInteractionBehaviour;
}

namespace Scripts::Runtime::AnalyticsEvents
{
    // The newest map and the battles fought on it since it was reached.
    struct MapUnlockStatistics
    {
        Analytics::BattleSessionStatistics MapStatistics;
        std::string Map;
    };

    // "arena_unlock": a new arena was reached, with the arena battles fought since the last one
    // (kept in slot "arena_unlock" across runs).
    class ArenaUnlockAnalyticEvent final
        : public Analytics::AnalyticsEventWithStorageBase<Boothstrap::IZelvanGameContext>
    {
    public:
        ArenaUnlockAnalyticEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                 Analytics::IAnalyticsRepository* repository, std::string eventName);

        std::string EventName() const override { return m_EventName; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override { m_Messages.Stop(); }

        int32_t ArenaId = 0;
        Analytics::BattleSessionStatistics LastArena;

    private:
        void OnArenaUnlocked();
        // The namespace is spelled out on purpose: inside Scripts::Runtime a bare Events:: finds
        // Scripts::Runtime::Events first, as the gate, interaction and quest handlers below rely
        // on, and PlayerMovedArenaArgs is not declared there.
        void OnArenaMoved(Scripts::Events::PlayerMovedArenaArgs* args);
        void OnBattleResulted(External_Assets::HexCombat::Scripts::Core::BattleResult* result);
        void Store();

        std::string m_EventName;
        // Declared last, so it is destroyed before the name and the counts that the handlers work
        // with. Keep it last when adding members.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };

    // "map_unlock": a new map was reached, reporting the battles fought on the newest map before
    // it (kept in slot "map_unlock").
    class MapUnlockAnalyticsEvent final
        : public Analytics::AnalyticsEventWithStorageBase<Boothstrap::IZelvanGameContext>
    {
    public:
        MapUnlockAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                Analytics::IAnalyticsRepository* repository, std::string eventName);

        std::string EventName() const override { return m_EventName; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override { m_Messages.Stop(); }

        // Empty means that no map has been recorded yet, which differs from a recorded map on
        // which no battle has been fought.
        std::optional<MapUnlockStatistics> LastMap;

    private:
        void OnMapLoaded(int32_t mapId, Map::MapInstance* map);
        void OnBattleResulted(External_Assets::HexCombat::Scripts::Core::BattleResult* result);
        void Store();

        std::string m_EventName;
        Map::IMapService* m_MapService = nullptr;
        // OnBattleResulted is handed a result without a map, so whether a battle belongs to the
        // newest map has to be remembered from an earlier call. It starts false, which means not
        // on the newest map.
        bool m_HasLatestMapLoaded = false;
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };

    // "map_left": how far the map got and how long the player stayed.
    class MapPlayAnalyticsEvent final : public GameAnalyticsEventBase
    {
    public:
        MapPlayAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName);

        std::string EventName() const override { return m_EventName; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override { m_Messages.Stop(); }

    private:
        // The campaign comes first and the map second. Both are int32_t, so swapped arguments
        // would compile without a warning.
        void OnMapEnter(int32_t campaignId, int32_t mapId);
        void OnMapLeft(int32_t mapId);

        std::string m_EventName;
        Korvel::Framework::Core::ITimeService* m_Time = nullptr;
        Map::IMapService* m_MapService = nullptr;
        // Has to be kept from the entry on, since OnMapLeft receives only the map id and the
        // length of the stay needs both ends.
        float m_MapOpenTime = 0;
        // The optional holds the MapState by value, which needs the complete type. That is why
        // MapState.h is included while the other map types are only forward declared.
        std::optional<Map::MapState> m_CurrentMap;
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };

    // A premium gate on the map was opened.
    class MapPremiumGateUnlockAnalyticsEvent final : public DirectAnalyticsEvent
    {
    public:
        using DirectAnalyticsEvent::DirectAnalyticsEvent;
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnOpened(Events::PremiumGateUnlockEventArgs* args);
    };

    // A merchant or a VIP gate on the map was tapped.
    class InteractionEvent final : public DirectAnalyticsEvent
    {
    public:
        using DirectAnalyticsEvent::DirectAnalyticsEvent;
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

        // "merchant", "vip_zone" or "premium_zone"; std::invalid_argument for any other object.
        static std::string GetObjectName(const Interaction::IInteractionBehaviour* behaviour);

    private:
        // GetObjectName throws for objects it has no name for, so interactions with other kinds of
        // object have to be sorted out before it is called.
        void OnInteracted(Events::InteractionEventArgs* args);
        Map::IMapService* m_MapService = nullptr;
    };

    // A cinematic ended: how much of it was watched and what started it.
    class VideoWatchedEvent final : public DirectAnalyticsEvent
    {
    public:
        using DirectAnalyticsEvent::DirectAnalyticsEvent;
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

        // Watched over length, in whole percent; 100 from just above 99 %.
        static int32_t PercentageWatched(double secondsWatched, double secondsTotal);

    private:
        // By the rule of PercentageWatched, 30 seconds of a 120 second cinematic give 25, and 99.5
        // of 100 seconds already give 100.
        void OnPlayed(Events::CinematicPlayedEventArgs* args);
        Map::IMapService* m_MapService = nullptr;
    };

    // "vip_unlock": a VIP gate on the loaded map was opened.
    class MapVipGateUnlockAnalyticsEvent final : public GameAnalyticsEventBase
    {
    public:
        MapVipGateUnlockAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName);

        std::string EventName() const override { return m_EventName; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override { m_Messages.Stop(); }

    private:
        // The id alone says neither which map is loaded nor whether the object is a VIP gate, so
        // both have to be looked up when the call arrives.
        void OnExhausted(int32_t objectId);

        std::string m_EventName;
        std::string m_Map;
        float m_Progress = 0;
        Map::IMapService* m_MapService = nullptr;
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };

    // "quest_completed": a quest reached its goal.
    class QuestCompletedAnalyticsEvent final : public GameAnalyticsEventBase
    {
    public:
        QuestCompletedAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName);

        std::string EventName() const override { return m_EventName; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override { m_Messages.Stop(); }

    private:
        void OnQuestFinished(Events::QuestFinishedArgs* args);

        std::string m_EventName;
        // This string and the type below own their text, so they stay valid after the arguments of
        // OnQuestFinished are gone.
        std::string m_Quest;
        std::string m_Type;
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };

    // "tutorial_step": a step of a tutorial was completed.
    class TutorialStepCompletedAnalyticsEvent final : public GameAnalyticsEventBase
    {
    public:
        TutorialStepCompletedAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName);

        std::string EventName() const override { return m_EventName; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Unlike the quest and map events, this class has no m_Messages of its own to stop, so its
        // clean-up is not the usual inline one.
        void DeInitialize() override;

    private:
        void OnStepCompleted(Korvel::Framework::TutorialManager::ITutorialStep& step);

        std::string m_EventName;
        std::string m_Tutorial;
        int32_t m_Step = 0;
        Tutorials::ITutorialManager* m_TutorialManager = nullptr;
    };

    // The player's progress was wiped.
    class ProgressResetEvent final : public DirectAnalyticsEvent
    {
    public:
        using DirectAnalyticsEvent::DirectAnalyticsEvent;
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        // Nothing is passed in, so anything reported about the player's position has to come from
        // the services held below.
        void OnCleared();
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Map::IMapService* m_MapService = nullptr;
    };
} // namespace Scripts::Runtime::AnalyticsEvents

// The return type is deduced, so the body must be visible before the first use and therefore stays
// in the header; constexpr makes it inline, so several sources may include it. The quoted names
// are independent of the members: renaming a member does not change them, and changing one changes
// the name the field is described under.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::AnalyticsEvents::MapUnlockStatistics>()
{
    using T = Scripts::Runtime::AnalyticsEvents::MapUnlockStatistics;
    return Record<T>("MapUnlockStatistics").Field("MapStatistics", &T::MapStatistics).Field("Map", &T::Map);
}
