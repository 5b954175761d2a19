/*
 * Turns game messages about arenas, maps, gates, videos, interactions, quests, tutorial steps and
 * data resets into analytics events. Initialize fetches the services a class needs and subscribes
 * its handler, which filters the input and sends. Classes that register getters with AddDefinition
 * fill their fields first and then call SendEvent; the others build the parameters in a lambda
 * given to Send. The arena and map unlock classes also keep battle counts between events. They
 * save those counts as they change and load them in Initialize before subscribing, so that
 * counting carries on from the stored record.
 */
#include "game/AnalyticsEvents/ProgressionAnalyticsEvents.h"

#include "HighestProgress.h"

#include "engine/core/MathCs.h"
#include "engine/reflect/FieldJson.h"
#include "framework/Core/IContext.h"
#include "framework/Core/ITimeService.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Goals/GoalValue.h"
#include "framework/TutorialManager/ITutorialStep.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/Adventure/AdventureInfo.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Battle/BattleResult.h"
#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/GameResult.h"
#include "game/Events/ChannelId.h"
#include "game/Events/CinematicPlayedEventArgs.h"
#include "game/Events/InteractionEventArgs.h"
#include "game/Events/PremiumGateUnlockEventArgs.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/QuestFinishedArgs.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapInstance.h"
#include "game/MapGates/VipGateBehaviour.h"
#include "game/Merchant/MerchantBehaviour.h"
#include "game/Quests/ZelvanGoal.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/MapSettingsCollection.h"

#include <stdexcept>

namespace Scripts::Runtime::AnalyticsEvents
{
    using Analytics::AnalyticsEvent;
    using Analytics::AnalyticsValue;
    using Events::ChannelId;
    using External_Assets::HexCombat::Scripts::Core::BattleResult;

    namespace
    {
        // A result with no statistics or no entry for player one counts as a loss, because the
        // callers pass the answer straight to LogBattleResult. The tests run from the outside in,
        // so no null pointer is followed.
        bool IsWin(const BattleResult& result)
        {
            return result.BattleStats != nullptr && result.BattleStats->PlayerOneResult != nullptr &&
                   result.BattleStats->PlayerOneResult->Win;
        }

        // What a slot held, or a fresh record when it held nothing.
        template <typename Record> Record ReadSlot(const std::string& text)
        {
            return text.empty() ? Record{} : Engine::Reflect::FieldJson::FromJson<Record>(text);
        }
    } // namespace

    // The getters capture this and read the fields when they are called, not when they are
    // registered. The battle figures describe the time before the unlock, while "arena_id" names
    // the arena just unlocked, so OnArenaMoved has to set ArenaId before it sends.
    ArenaUnlockAnalyticEvent::ArenaUnlockAnalyticEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                       Analytics::IAnalyticsRepository* repository,
                                                       std::string eventName)
        : AnalyticsEventWithStorageBase(eventProvider, repository, {}), m_EventName(std::move(eventName))
    {
        AddDefinition("last_arena_battle_lost", [this] { return AnalyticsValue(LastArena.BattlesLost); });
        AddDefinition("last_arena_battle_played", [this] { return AnalyticsValue(LastArena.BattlesPlayed()); });
        AddDefinition("last_arena_battle_winrate", [this] { return AnalyticsValue(LastArena.WinRate()); });
        AddDefinition("last_arena_battle_won", [this] { return AnalyticsValue(LastArena.BattlesWon); });
        AddDefinition("arena_id", [this] { return AnalyticsValue(ArenaId); });
    }

    void ArenaUnlockAnalyticEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        // The stored counts are read before the handlers are added. In the opposite order, a
        // battle result arriving in between would be counted and then overwritten by the loaded
        // record.
        SendLogged(m_EventName, [&] { LastArena = ReadSlot<Analytics::BattleSessionStatistics>(Load()); });
        m_Messages.Add(ChannelId::ARENA_UNLOCKED, {this, &ArenaUnlockAnalyticEvent::OnArenaUnlocked});
        m_Messages.Add(ChannelId::ARENA_MOVED, {this, &ArenaUnlockAnalyticEvent::OnArenaMoved});
        m_Messages.Add(ChannelId::Combat::BATTLE_RESULTED, {this, &ArenaUnlockAnalyticEvent::OnBattleResulted});
    }

    // Treats the unlocking of arenas as a move into arena 1 that is new, so the first arena takes
    // the same path as later ones. The arguments live on the stack and are valid only during the
    // call.
    void ArenaUnlockAnalyticEvent::OnArenaUnlocked()
    {
        Scripts::Events::PlayerMovedArenaArgs first;
        first.MovedTo = 1;
        first.IsNewArena = true;
        OnArenaMoved(&first);
    }

    // ArenaId holds -1 while there is nothing to report. For example, a new move to arena 3 sets
    // it to 3, sends the counts gathered so far, clears them and puts -1 back. A later move to
    // arena 2 that is not new leaves -1 in place and returns without sending or clearing anything.
    void ArenaUnlockAnalyticEvent::OnArenaMoved(Scripts::Events::PlayerMovedArenaArgs* args)
    {
        if (args != nullptr && args->IsNewArena)
            ArenaId = args->MovedTo;
        // ArenaId starts at 0, so the first move of a run reports even when it is not new.
        if (ArenaId == -1)
            return;
        // The getters read LastArena and ArenaId, so both must keep their values until SendEvent
        // has run. Clearing the record first would report zero battles.
        SendEvent();
        LastArena = {};
        // The cleared record is saved as well; otherwise the next Initialize would load the counts
        // that were just reported and they would be sent a second time.
        Store();
        ArenaId = -1;
    }

    void ArenaUnlockAnalyticEvent::OnBattleResulted(BattleResult* result)
    {
        // Battles outside an arena are ignored, as is a result with no source, since its kind
        // cannot be told.
        if (result == nullptr || result->Source == nullptr || !result->Source->IsArena())
            return;
        LastArena.LogBattleResult(IsWin(*result));
        // Saved after every counted battle, so at most the battle in progress is missing from the
        // slot if the game stops.
        Store();
    }

    void ArenaUnlockAnalyticEvent::Store()
    {
        Save(Engine::Reflect::FieldJson::ToJson(LastArena));
    }

    // These getters call value() on LastMap, which throws when the optional is empty. SendEvent
    // may therefore run only while a record exists, and OnMapLoaded checks that first. "map_name"
    // is the map the counts belong to, not the one being loaded.
    MapUnlockAnalyticsEvent::MapUnlockAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                     Analytics::IAnalyticsRepository* repository, std::string eventName)
        : AnalyticsEventWithStorageBase(eventProvider, repository, {}), m_EventName(std::move(eventName))
    {
        AddDefinition("map_name", [this] { return AnalyticsValue(LastMap.value().Map); });
        AddDefinition("last_map_battle_lost",
                      [this] { return AnalyticsValue(LastMap.value().MapStatistics.BattlesLost); });
        AddDefinition("last_map_battle_played",
                      [this] { return AnalyticsValue(LastMap.value().MapStatistics.BattlesPlayed()); });
        AddDefinition("last_map_battle_winrate",
                      [this] { return AnalyticsValue(LastMap.value().MapStatistics.WinRate()); });
        AddDefinition("last_map_battle_won",
                      [this] { return AnalyticsValue(LastMap.value().MapStatistics.BattlesWon); });
    }

    void MapUnlockAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        SendLogged(m_EventName,
                   [&]
                   {
                       const std::string text = Load();
                       // An empty slot leaves LastMap without a value, which means that no map has
                       // been recorded yet. This differs from a record with zero battles, which
                       // already carries a map name and can be reported.
                       if (!text.empty())
                           LastMap = Engine::Reflect::FieldJson::FromJson<MapUnlockStatistics>(text);
                   });
        m_MapService = context.ServiceLocator().Get<Map::IMapService>();
        m_Messages.Add(ChannelId::Map::MAP_LOADED, {this, &MapUnlockAnalyticsEvent::OnMapLoaded});
        m_Messages.Add(ChannelId::Combat::BATTLE_RESULTED, {this, &MapUnlockAnalyticsEvent::OnBattleResulted});
    }

    // Closes the record of the previous newest map when a new one loads. For example, with 5 wins
    // and 2 losses stored for map A, loading a new visible map B sends A with those figures and
    // then starts B at zero. Loading a map that is not new sends nothing and keeps the record.
    void MapUnlockAnalyticsEvent::OnMapLoaded(int32_t mapId, Map::MapInstance* map)
    {
        if (m_MapService == nullptr)
            return;
        const Map::MapState state = m_MapService->GetMap(mapId);
        // The loaded instance takes precedence over the service's state, both here and for the
        // IsNew flag below. The state is used only when the message carries no instance.
        const Map::MapDefinition* definition = map != nullptr ? map->Definition() : state.Definition;
        if (definition == nullptr)
            return;
        const bool isNew = map != nullptr ? map->State().IsNew : state.IsNew;
        if (isNew)
        {
            // Reports the previous newest map; a hidden map starts its record silently.
            if (LastMap.has_value() && !LastMap->Map.empty() && !definition->Hidden)
                SendEvent();
            // The record is replaced only after SendEvent, because the getters still need the old
            // name and counts. The empty braces start the battle statistics from their defaults.
            LastMap = MapUnlockStatistics{{}, definition->SceneName};
            Store();
        }
        // Worked out after the record may have changed, so it is true for a map that has just
        // become the newest and also when that map is opened again. On an older map it is false,
        // and OnBattleResulted then skips the battles fought there.
        m_HasLatestMapLoaded = LastMap.has_value() && LastMap->Map == definition->SceneName;
    }

    void MapUnlockAnalyticsEvent::OnBattleResulted(BattleResult* result)
    {
        // A map battle counts only while the map in the record is the one loaded. Without this
        // flag, wins on an older map would be credited to the newest one.
        if (result == nullptr || result->Source == nullptr || !result->Source->IsMap() || !LastMap.has_value() ||
            !m_HasLatestMapLoaded)
            return;
        LastMap->MapStatistics.LogBattleResult(IsWin(*result));
        Store();
    }

    void MapUnlockAnalyticsEvent::Store()
    {
        if (LastMap.has_value())
            Save(Engine::Reflect::FieldJson::ToJson(*LastMap));
    }

    // The map getters rely on m_CurrentMap holding a state with a definition. OnMapEnter stores
    // only such states, and OnMapLeft tests for a value before sending.
    MapPlayAnalyticsEvent::MapPlayAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                 std::string eventName)
        : AnalyticsEventBase(eventProvider, {}), m_EventName(std::move(eventName))
    {
        AddDefinition("map_name", [this] { return AnalyticsValue(m_CurrentMap.value().Definition->SceneName); });
        // Progress is widened to double and rounded to two decimals, so 0.4567 is reported as
        // 0.46.
        AddDefinition(
            "progress", [this]
            { return AnalyticsValue(Engine::MathCs::Round(static_cast<double>(m_CurrentMap.value().Progress()), 2)); });
        AddDefinition("time_spent_in_map",
                      [this]
                      {
                          // Without a time service the open time was set to 0 on entry and no
                          // duration can be worked out, so the getter throws rather than report a
                          // made-up number.
                          if (m_Time == nullptr)
                              throw std::logic_error("There is no time service.");
                          return AnalyticsValue(m_Time->Time() - m_MapOpenTime);
                      });
    }

    void MapPlayAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Time = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
        m_MapService = context.ServiceLocator().Get<Map::IMapService>();
        m_Messages.Add(ChannelId::Map::MAP_ENTER, {this, &MapPlayAnalyticsEvent::OnMapEnter});
        m_Messages.Add(ChannelId::Map::MAP_LEFT, {this, &MapPlayAnalyticsEvent::OnMapLeft});
    }

    void MapPlayAnalyticsEvent::OnMapEnter(int32_t, int32_t mapId)
    {
        // The old map is dropped before the lookup. If the service is missing or the new map has
        // no definition, the following exit then finds nothing to report, instead of reporting the
        // earlier map with its old start time.
        m_CurrentMap.reset();
        if (m_MapService == nullptr)
            return;
        Map::MapState state = m_MapService->GetMap(mapId);
        if (state.Definition == nullptr)
            return;
        m_CurrentMap = state;
        // Taken from the same clock as the "time_spent_in_map" getter, which subtracts it:
        // entering at 100 and leaving at 160 gives 60.
        m_MapOpenTime = m_Time != nullptr ? m_Time->Time() : 0.0f;
    }

    // Sends only when the map being left is the one recorded on entry and is not hidden. The
    // record is dropped in every case, so a second exit message for the same map sends nothing.
    void MapPlayAnalyticsEvent::OnMapLeft(int32_t mapId)
    {
        if (m_CurrentMap.has_value() && m_CurrentMap->Id() == mapId && !m_CurrentMap->Definition->Hidden)
            SendEvent();
        m_CurrentMap.reset();
    }

    void MapPremiumGateUnlockAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::Map::PREMIUM_ZONE_OPENED, {this, &MapPremiumGateUnlockAnalyticsEvent::OnOpened});
    }

    void MapPremiumGateUnlockAnalyticsEvent::OnOpened(Events::PremiumGateUnlockEventArgs* args)
    {
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                // The chain tests outer objects before the ones they hold, so args comes before
                // its members and Price before its currency. It stands ahead of the first AddParam
                // because the lines below follow these pointers without further tests.
                if (args == nullptr || args->MapDefinition == nullptr || args->AdventureInfo == nullptr ||
                    args->Price == nullptr || args->Price->Currency.Get() == nullptr)
                    throw std::invalid_argument("The premium gate opening is incomplete.");
                analyticsEvent.AddParam("map_name", args->MapDefinition->SceneName);
                analyticsEvent.AddParam("adventure_uid", args->AdventureInfo->AdventureGuid);
                analyticsEvent.AddParam("price_name", args->Price->Currency.Get()->Name());
                analyticsEvent.AddParam("price_amount", args->Price->Value);
                analyticsEvent.AddParam("arena_id", args->AdventureInfo->ArenaRank);
                // The progress is passed on as the message gives it, without the rounding to two
                // decimals that the map play and VIP gate events apply.
                analyticsEvent.AddParam("current_map_progress", args->MapProgress);
            });
    }

    void VideoWatchedEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_MapService = context.ServiceLocator().Get<Map::IMapService>();
        m_Messages.Add(ChannelId::Cinematic::CINEMATIC_PLAYED, {this, &VideoWatchedEvent::OnPlayed});
    }

    // Gives whole percent, cut off rather than rounded: 50 of 60 seconds is 0.8333 and gives 83.
    // Above the threshold the video counts as fully watched, so 59.5 of 60 seconds, about 0.9917,
    // gives 100 instead of 99.
    int32_t VideoWatchedEvent::PercentageWatched(double secondsWatched, double secondsTotal)
    {
        const double watched = secondsWatched / secondsTotal;
        // The threshold is the single-precision 0.99, widened.
        if (watched > static_cast<double>(0.99f))
            return 100;
        return Engine::MathCs::TruncToInt(watched * 100.0);
    }

    void VideoWatchedEvent::OnPlayed(Events::CinematicPlayedEventArgs* args)
    {
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                if (args == nullptr)
                    throw std::invalid_argument("The played cinematic is missing.");
                // Stays null unless a case below matches. A source added to the enum without a
                // case here ends in the out_of_range exception, so a new source needs its own
                // trigger text.
                const char* trigger = nullptr;
                switch (args->CinematicSource)
                {
                case Events::CinematicSource::FirstStartIntroAutoplay:
                    trigger = "first_start_intro_autoplay";
                    break;
                case Events::CinematicSource::MapFirstEntryAutoplay:
                    trigger = "map_entry_autoplay";
                    break;
                case Events::CinematicSource::MapObjectInteraction:
                    trigger = "map_object_interaction";
                    break;
                case Events::CinematicSource::MapInfoPopup:
                    trigger = "map_info_popup";
                    break;
                case Events::CinematicSource::CampaignInfoPopup:
                    trigger = "campaign_info_popup";
                    break;
                }
                if (trigger == nullptr)
                    throw std::out_of_range("source");
                const Map::MapInstance* map = m_MapService != nullptr ? m_MapService->CurrentMap() : nullptr;
                analyticsEvent.AddParam("video_clip", args->VideoName);
                // The parameter is added even when no map is current, with a null value, so the
                // event has the same set of parameters in both cases.
                analyticsEvent.AddParam("map_name", map != nullptr && map->Definition() != nullptr
                                                        ? AnalyticsValue(map->Definition()->SceneName)
                                                        : AnalyticsValue(nullptr));
                analyticsEvent.AddParam("trigger", trigger);
                analyticsEvent.AddParam("skipped", args->CinematicSkipped);
                analyticsEvent.AddParam("seconds_watched", args->WatchedSeconds);
                analyticsEvent.AddParam("seconds_total", args->CinematicLengthSeconds);
                analyticsEvent.AddParam("frames_watched", args->WatchedFrames);
                analyticsEvent.AddParam("frames_total", args->CinematicFramesCount);
                analyticsEvent.AddParam("percentage_watched",
                                        PercentageWatched(args->WatchedSeconds, args->CinematicLengthSeconds));
            });
    }

    void InteractionEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_MapService = context.ServiceLocator().Get<Map::IMapService>();
        m_Messages.Add(ChannelId::Map::OBJECT_INTERACTED, {this, &InteractionEvent::OnInteracted});
    }

    // The tests run on the object's dynamic type, so a class derived from the merchant or the gate
    // gets the same name as its base. A VIP gate has two names, chosen by its variant. Other types
    // throw, as does null, because a dynamic_cast of a null pointer gives null.
    std::string InteractionEvent::GetObjectName(const Interaction::IInteractionBehaviour* behaviour)
    {
        using namespace Interaction::Behaviours;
        if (dynamic_cast<const MerchantBehaviour*>(behaviour) != nullptr)
            return "merchant";
        if (const auto* gate = dynamic_cast<const VipGateBehaviour*>(behaviour))
            return gate->IsPremiumZoneVariant() ? "premium_zone" : "vip_zone";
        throw std::invalid_argument("The tapped object is neither a merchant nor a VIP gate.");
    }

    void InteractionEvent::OnInteracted(Events::InteractionEventArgs* args)
    {
        // Only the merchant and the gates are reported; a tap on a chest or an army is no fault.
        using namespace Interaction::Behaviours;
        // Missing arguments become a null behaviour, which fails both casts below and returns
        // quietly. The two casts must match the types GetObjectName knows: a type let through here
        // but unknown there would throw.
        const Interaction::IInteractionBehaviour* behaviour = args != nullptr ? args->InteractionBehaviour : nullptr;
        if (dynamic_cast<const MerchantBehaviour*>(behaviour) == nullptr &&
            dynamic_cast<const VipGateBehaviour*>(behaviour) == nullptr)
            return;
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                // Past the filter the tap is one that should be reported, so a missing map is
                // treated as an error and not skipped.
                if (args == nullptr || args->MapDefinition == nullptr)
                    throw std::invalid_argument("The tapped object is on no map.");
                const std::string object = GetObjectName(args->InteractionBehaviour);
                // The collection is looked up through the map's id. With no service or no
                // collection, "place_type" is sent as null while "place_id" still names the map.
                const Settings::MapSettingsCollection* collection =
                    m_MapService != nullptr ? m_MapService->GetMapCollection(args->MapDefinition->Id) : nullptr;
                analyticsEvent.AddParam("object", object);
                analyticsEvent.AddParam("place_type", collection != nullptr
                                                          ? AnalyticsValue(collection->AnalyticsName())
                                                          : AnalyticsValue(nullptr));
                analyticsEvent.AddParam("place_id", args->MapDefinition->SceneName);
            });
    }

    MapVipGateUnlockAnalyticsEvent::MapVipGateUnlockAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                                   std::string eventName)
        : AnalyticsEventBase(eventProvider, {}), m_EventName(std::move(eventName))
    {
        AddDefinition("map_name", [this] { return AnalyticsValue(m_Map); });
        AddDefinition("current_map_progress", [this] { return AnalyticsValue(m_Progress); });
    }

    void MapVipGateUnlockAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_MapService = context.ServiceLocator().Get<Map::IMapService>();
        m_Messages.Add(ChannelId::Map::EXHAUST_INTERACTABLE, {this, &MapVipGateUnlockAnalyticsEvent::OnExhausted});
    }

    void MapVipGateUnlockAnalyticsEvent::OnExhausted(int32_t objectId)
    {
        // The message carries only an object id and is not limited to gates, so the map service
        // decides whether the id belongs to a VIP gate. Without the service this cannot be told,
        // and nothing is sent.
        if (m_MapService == nullptr || !m_MapService->IsVipGate(objectId))
            return;
        const Map::MapInstance* map = m_MapService->CurrentMap();
        if (map == nullptr || map->Definition() == nullptr)
            return;
        // The id does not say which map the object is on, so the current map supplies the name and
        // the progress. Both are copied into fields before SendEvent because the getters read them
        // there. A progress of 0.333 is stored as 0.33.
        m_Map = map->Definition()->SceneName;
        m_Progress = static_cast<float>(Engine::MathCs::Round(static_cast<double>(map->State().Progress()), 2));
        SendEvent();
    }

    QuestCompletedAnalyticsEvent::QuestCompletedAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                               std::string eventName)
        : AnalyticsEventBase(eventProvider, {}), m_EventName(std::move(eventName))
    {
        AddDefinition("quest_type", [this] { return AnalyticsValue(m_Type); });
        // The capitals are the event's own.
        AddDefinition("quest_ID", [this] { return AnalyticsValue(m_Quest); });
    }

    void QuestCompletedAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext&)
    {
        m_Messages.Add(ChannelId::QUEST_FINISHED, {this, &QuestCompletedAnalyticsEvent::OnQuestFinished});
    }

    void QuestCompletedAnalyticsEvent::OnQuestFinished(Events::QuestFinishedArgs* args)
    {
        // A finished quest without a goal has no name to report and is skipped. This comes before
        // the fields are touched, so they keep the values of the last quest that was sent.
        if (args == nullptr || args->Quest == nullptr || args->Quest->Goal == nullptr)
            return;
        m_Quest = args->Quest->Goal->Name();
        m_Type = args->QuestType;
        SendEvent();
    }

    TutorialStepCompletedAnalyticsEvent::TutorialStepCompletedAnalyticsEvent(
        Analytics::IAnalyticsEventProvider* eventProvider, std::string eventName)
        : AnalyticsEventBase(eventProvider, {}), m_EventName(std::move(eventName))
    {
        AddDefinition("step_number", [this] { return AnalyticsValue(m_Step); });
        AddDefinition("step_id", [this] { return AnalyticsValue(m_Tutorial); });
    }

    void TutorialStepCompletedAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_TutorialManager = context.ServiceLocator().Get<Tutorials::ITutorialManager>();
        // This event comes from the tutorial manager itself and not through m_Messages, so
        // DeInitialize has to remove the handler by hand.
        if (m_TutorialManager != nullptr)
            m_TutorialManager->OnTutorialStepCompleted().Add(
                {this, &TutorialStepCompletedAnalyticsEvent::OnStepCompleted});
    }

    void TutorialStepCompletedAnalyticsEvent::DeInitialize()
    {
        // Remove is given the same object and method pair that Initialize added. Clearing the
        // pointer afterwards makes a second call do nothing.
        if (m_TutorialManager != nullptr)
            m_TutorialManager->OnTutorialStepCompleted().Remove(
                {this, &TutorialStepCompletedAnalyticsEvent::OnStepCompleted});
        m_TutorialManager = nullptr;
    }

    void TutorialStepCompletedAnalyticsEvent::OnStepCompleted(Korvel::Framework::TutorialManager::ITutorialStep& step)
    {
        // The step's name comes from its tutorial, so a step that belongs to none is ignored. The
        // id sent is the tutorial's name, and the index tells its steps apart.
        if (step.Tutorial() == nullptr)
            return;
        m_Tutorial = step.Tutorial()->Name();
        m_Step = step.Index();
        SendEvent();
    }

    void ProgressResetEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_BattleProgress = context.ServiceLocator().Get<Arena::IBattleProgressService>();
        m_MapService = context.ServiceLocator().Get<Map::IMapService>();
        m_Messages.Add(ChannelId::User::CLEAR_USER_DATA, {this, &ProgressResetEvent::OnCleared});
    }

    void ProgressResetEvent::OnCleared()
    {
        // The highest arena and map are read when the message arrives, not at Initialize, so the
        // event shows what the services hold at that moment. A missing progress service makes
        // AddHighestProgress throw, while a missing map service only drops the map name.
        Send([&](AnalyticsEvent& analyticsEvent)
             { AddHighestProgress(analyticsEvent, m_BattleProgress, m_MapService); });
    }
} // namespace Scripts::Runtime::AnalyticsEvents
