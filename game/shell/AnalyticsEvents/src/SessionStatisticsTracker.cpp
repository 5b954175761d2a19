/*
 * Collects play statistics in one SessionStatistics record and reports a previously saved record
 * as a single event at start. SessionStatisticsTracker owns six trackers, each of which listens to
 * game messages or service events and updates its own part of the record through the raw pointer
 * m_Data. Initialize creates and subscribes them, OnStart loads or creates the record, hands it
 * out and then sends the event if a saved record was found. Before SetData and after DeInitialize
 * m_Data is null, and the handlers that write to the record check for that.
 */
#include "game/AnalyticsEvents/SessionStatisticsTracker.h"

#include "engine/core/MathCs.h"
#include "engine/text/TimeSpan.h"
#include "framework/Core/ITimeService.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Goals/GoalValue.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Battle/BattleResult.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/Players/Hero.h"
#include "game/Dungeons/IDungeonEvents.h"
#include "game/Events/ChannelId.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MapState.h"
#include "game/Player/IPlayerDetails.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Quests/ZelvanGoal.h"
#include "game/Quests/ZelvanQuestSystemService.h"
#include "game/Screens/IScreenChange.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/Spells/SpellCard.h"
#include "game/TimedEvents/ITimedEventsSystem.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <algorithm>
#include <cctype>

namespace Scripts::Runtime::AnalyticsEvents
{
    using Analytics::AnalyticsEvent;
    using Analytics::SessionStatistics;
    using Korvel::Framework::Core::Messages;
    using ChannelId = Events::ChannelId;
    using BattleResult = External_Assets::HexCombat::Scripts::Core::BattleResult;

    namespace
    {
        // Keeps two decimals, so 3.456 becomes 3.46. Rounding is done in double and narrowed to
        // float last.
        float Round2(double value)
        {
            return static_cast<float>(Engine::MathCs::Round(value, 2));
        }

        // Shared by the arena and map groups, which differ only in the prefix: "arena" gives
        // "arena_battle_won" and "map" gives "map_battle_won".
        void AddBattleParams(AnalyticsEvent& analyticsEvent, const std::string& prefix,
                             const Analytics::BattleSessionStatistics& battles)
        {
            analyticsEvent.AddParam(prefix + "_battle_loss_streak_current", battles.BattleLossStreakCurrent())
                .AddParam(prefix + "_battle_loss_streak_max", battles.BattleLossStreakMax)
                .AddParam(prefix + "_battle_lost", battles.BattlesLost)
                .AddParam(prefix + "_battle_played", battles.BattlesPlayed())
                .AddParam(prefix + "_battle_win_rate", battles.WinRate())
                .AddParam(prefix + "_battle_win_streak_current", battles.BattleWinStreakCurrent())
                .AddParam(prefix + "_battle_win_streak_max", battles.BattleWinStreakMax)
                .AddParam(prefix + "_battle_won", battles.BattlesWon);
        }

        // Adds to the entry with exactly this name or appends a new one, so each name occurs once
        // and entries stay in the order first seen. Counts of 50 and then 30 under one name leave
        // a single entry of 80.
        void AddNamed(std::vector<Analytics::NamedCountStatistic>& counts, const std::string& name, int32_t count)
        {
            for (Analytics::NamedCountStatistic& entry : counts)
                if (entry._name == name)
                {
                    entry._count += count;
                    return;
                }
            counts.push_back({name, count});
        }

        // Falls back to the reference key when the currency asset does not resolve, so the amount
        // is still counted under some name.
        std::string AssetName(const Korvel::Framework::Currencies::CurrencyChange& change)
        {
            const auto* currency = change.Currency.Get();
            return currency != nullptr ? currency->Name() : change.Currency.Key();
        }

        // Most used first; equal counts keep their order.
        std::vector<Analytics::CardUsedCountStatistic> Top(std::vector<Analytics::CardUsedCountStatistic> list)
        {
            // The list is a copy, so sorting and cutting it leaves the order in the record
            // untouched. Counts 2, 5, 2 become 5, 2, 2, with the earlier of the two equal cards
            // still first.
            std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Count > b.Count; });
            // Without this test resize would lengthen a shorter list to five with blank entries,
            // and those would be reported as cards.
            if (list.size() > 5)
                list.resize(5);
            return list;
        }

        // Matches "dungeon" anywhere in the name whatever its case. The name is taken by value
        // because it is lowercased in place.
        bool IsDungeon(std::string name)
        {
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return name.find("dungeon") != std::string::npos;
        }

        // Puts n in place of the first "{0}", so "top_{0}_unit_played" with 2 gives
        // "top_2_unit_played". The format must contain "{0}", otherwise find returns npos and
        // replace throws std::out_of_range.
        std::string Numbered(const char* format, size_t n)
        {
            std::string text = format;
            text.replace(text.find("{0}"), 3, std::to_string(n));
            return text;
        }

        // --- the six groups ---

        class ArenaStatisticsTracker final : public StatisticsTrackerBase
        {
        public:
            void Initialize(Boothstrap::IZelvanGameContext& context) override
            {
                m_Player = context.ServiceLocator().Get<Player::IPlayerDetails>();
                m_Messages.Add(ChannelId::Combat::BATTLE_RESULTED, {this, &ArenaStatisticsTracker::OnBattleResulted});
            }
            void AppendEventData(AnalyticsEvent& analyticsEvent, const SessionStatistics& data) override
            {
                AddBattleParams(analyticsEvent, "arena", data.Arena);
                analyticsEvent.AddParam("arena_progress", data.Arena.Progress);
            }

        private:
            // Counts only battles whose source says it is an arena; a result without a source
            // cannot be assigned and is skipped.
            void OnBattleResulted(BattleResult* result)
            {
                if (m_Data == nullptr || result == nullptr || result->Source == nullptr || !result->Source->IsArena())
                    return;
                m_Data->Arena.LogBattleResult(result->Won());
                // Progress is a snapshot that each arena battle overwrites, not a sum. Rank 3 with
                // progress 0.25 is stored as 3.25. Without player details the battle still counts
                // and the previous snapshot stays.
                if (m_Player != nullptr)
                    m_Data->Arena.Progress =
                        Round2(static_cast<double>(m_Player->CurrentArenaProgress()) + m_Player->CurrentArenaRank());
            }

            Player::IPlayerDetails* m_Player = nullptr;
        };

        // Keeps three separate lists of totals per currency: earned, spent and spent on healing.
        // Amounts are merged by name through AddNamed.
        class CurrencyStatisticsTracker final : public StatisticsTrackerBase
        {
        public:
            void Initialize(Boothstrap::IZelvanGameContext&) override
            {
                m_Messages.Add(ChannelId::CURRENCY_CHANGE, {this, &CurrencyStatisticsTracker::OnChange});
                m_Messages.Add(ChannelId::CURRENCY_SPENT_ON_HEAL, {this, &CurrencyStatisticsTracker::OnHeal});
            }
            void AppendEventData(AnalyticsEvent& analyticsEvent, const SessionStatistics& data) override
            {
                const auto add = [&](const std::vector<Analytics::NamedCountStatistic>& counts, const char* suffix)
                {
                    for (const auto& entry : counts)
                    {
                        std::string name = entry._name;
                        // Spaces are replaced only in the copy used for the parameter, so the
                        // stored name keeps matching in AddNamed. A currency stored as "Red Gem"
                        // is reported as "currency_Red_Gem_earned".
                        std::replace(name.begin(), name.end(), ' ', '_');
                        analyticsEvent.AddParam("currency_" + name + suffix, entry._count);
                    }
                };
                add(data.Currency.CurrencyAcquired, "_earned");
                add(data.Currency.CurrencySpent, "_spent");
                add(data.Currency.CurrencySpendToHeal, "_spent_to_heal");
            }

        private:
            // The sign of the change picks the list, and spending is stored as a positive amount:
            // -30 adds 30 to CurrencySpent. Zero is dropped so that it does not create an entry.
            void OnChange(Korvel::Framework::Currencies::CurrencyChange* change)
            {
                if (m_Data == nullptr || change == nullptr || change->Value == 0)
                    return;
                if (change->Value > 0)
                    AddNamed(m_Data->Currency.CurrencyAcquired, AssetName(*change), change->Value);
                else
                    AddNamed(m_Data->Currency.CurrencySpent, AssetName(*change), -change->Value);
            }
            // Adds the value exactly as the message carries it, without the sign handling of
            // OnChange, and does not touch CurrencySpent.
            void OnHeal(Korvel::Framework::Currencies::CurrencyChange* change)
            {
                if (m_Data != nullptr && change != nullptr)
                    AddNamed(m_Data->Currency.CurrencySpendToHeal, AssetName(*change), change->Value);
            }
        };

        // Counts claimed goals for the daily, weekly and monthly quests. It subscribes to the
        // quest service directly rather than through m_Messages, so it has to undo those
        // subscriptions itself.
        class QuestStatisticsTracker final : public StatisticsTrackerBase
        {
        public:
            void Initialize(Boothstrap::IZelvanGameContext& context) override
            {
                m_Quests = context.ServiceLocator().Get<Quests::IZelvanQuestSystemService>();
                // Without the service the counters simply stop growing; AppendEventData still
                // reports whatever the record holds.
                if (m_Quests == nullptr)
                    return;
                m_Quests->DailyQuests().OnGoalClaimed().Add({this, &QuestStatisticsTracker::OnDaily});
                m_Quests->WeeklyQuests().OnGoalClaimed().Add({this, &QuestStatisticsTracker::OnWeekly});
                m_Quests->MonthlyQuest().OnGoalClaimed().Add({this, &QuestStatisticsTracker::OnMonthly});
            }
            // Each Add in Initialize needs its matching Remove here, or the service would keep
            // calling a tracker that may already be destroyed. The pointer is cleared only after
            // the removals have used it.
            void DeInitialize() override
            {
                if (m_Quests != nullptr)
                {
                    m_Quests->DailyQuests().OnGoalClaimed().Remove({this, &QuestStatisticsTracker::OnDaily});
                    m_Quests->WeeklyQuests().OnGoalClaimed().Remove({this, &QuestStatisticsTracker::OnWeekly});
                    m_Quests->MonthlyQuest().OnGoalClaimed().Remove({this, &QuestStatisticsTracker::OnMonthly});
                }
                m_Quests = nullptr;
                StatisticsTrackerBase::DeInitialize();
            }
            void AppendEventData(AnalyticsEvent& analyticsEvent, const SessionStatistics& data) override
            {
                analyticsEvent.AddParam("daily_quest_claim_total", data.Quests.DailyQuestsClaimTotal)
                    .AddParam("weekly_quest_claim_total", data.Quests.WeeklyQuestsClaimTotal)
                    .AddParam("monthly_quest_claim_total", data.Quests.MonthlyQuestsClaimTotal);
            }

        private:
            using Claimed = Korvel::Framework::Goals::GoalValue<Quests::ZelvanGoal>;
            // The claimed goal itself is ignored: each claim raises the total by one, whichever
            // goal it was. The weekly and monthly handlers work the same way.
            void OnDaily(const void*, Claimed&)
            {
                if (m_Data != nullptr)
                    ++m_Data->Quests.DailyQuestsClaimTotal;
            }
            void OnWeekly(const void*, Claimed&)
            {
                if (m_Data != nullptr)
                    ++m_Data->Quests.WeeklyQuestsClaimTotal;
            }
            void OnMonthly(const void*, Claimed&)
            {
                if (m_Data != nullptr)
                    ++m_Data->Quests.MonthlyQuestsClaimTotal;
            }

            Quests::IZelvanQuestSystemService* m_Quests = nullptr;
        };

        // Tracks battle results and progress per map. Deriving from IStarteable is what makes
        // SessionStatisticsTracker::OnStart call this class, which it finds with a dynamic_cast.
        class MapsStatisticsTracker final : public StatisticsTrackerBase, public Korvel::Framework::Core::IStarteable
        {
        public:
            // Every map but the dungeons gets its entry, so a report names the maps not played
            // since the record was made too.
            void OnStart() override
            {
                // The cast gives null when the settings are absent or of another type, and then no
                // entries are prepared.
                const auto* folder =
                    dynamic_cast<const Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings());
                if (m_Data == nullptr || m_MapService == nullptr || folder == nullptr)
                    return;
                for (const Map::MapDefinition* definition : folder->AllMaps())
                {
                    if (definition == nullptr || IsDungeon(definition->Name()))
                        continue;
                    Update(*definition, m_MapService->GetMap(definition->Id));
                }
            }
            void Initialize(Boothstrap::IZelvanGameContext& context) override
            {
                m_MapService = context.ServiceLocator().Get<Map::IMapService>();
                m_Messages.Add(ChannelId::Map::EXHAUST_INTERACTABLE, {this, &MapsStatisticsTracker::OnExhausted});
                m_Messages.Add(ChannelId::Combat::BATTLE_RESULTED, {this, &MapsStatisticsTracker::OnBattleResulted});
            }
            void AppendEventData(AnalyticsEvent& analyticsEvent, const SessionStatistics& data) override
            {
                AddBattleParams(analyticsEvent, "map", data.Maps);
                // The stored name already contains the id, so a scene "Forest" with id 7 is
                // reported as "map_Forest_Id_7".
                for (const Analytics::MapProgressStatistic& map : data.Maps.MapsStatistics)
                    analyticsEvent.AddParam("map_" + map.Map, map.Progress);
            }

        private:
            // The message argument is not used. The map is taken from the service as the current
            // one, and its state is read afresh so that the stored progress reflects the change.
            void OnExhausted(int32_t)
            {
                if (m_Data == nullptr || m_MapService == nullptr || m_MapService->CurrentMap() == nullptr)
                    return;
                const Map::MapState state = m_MapService->GetMap(m_MapService->CurrentMap()->MapId());
                if (state.Definition != nullptr)
                    Update(*state.Definition, state);
            }
            // Finds the entry by map id, or creates it, then overwrites name and progress. m_Data
            // must not be null here; both callers check it first.
            void Update(const Map::MapDefinition& definition, const Map::MapState& state)
            {
                const int32_t id = definition.Id;
                auto& maps = m_Data->Maps.MapsStatistics;
                auto found = std::find_if(maps.begin(), maps.end(), [id](const auto& map) { return map.MapId == id; });
                if (found == maps.end())
                {
                    maps.push_back({});
                    // push_back may move the vector's storage and invalidate found, so the
                    // iterator is taken again from the new end.
                    found = maps.end() - 1;
                    found->MapId = id;
                }
                // Rewritten on every update, so an entry from a loaded record takes on the scene
                // name now in the settings. The id keeps two maps sharing a scene name apart.
                found->Map = definition.SceneName + "_Id_" + std::to_string(id);
                found->Progress = Round2(state.Progress());
            }
            void OnBattleResulted(BattleResult* result)
            {
                if (m_Data == nullptr || result == nullptr || result->Source == nullptr || !result->Source->IsMap())
                    return;
                m_Data->Maps.LogBattleResult(result->Won());
            }

            Map::IMapService* m_MapService = nullptr;
        };

        // Units and the hero are logged when a battle starts, spells when its result arrives,
        // because the spells come from the battle statistics. The report lists at most five of
        // each, most used first.
        class CardsUsedStatisticsTracker final : public StatisticsTrackerBase
        {
        public:
            void Initialize(Boothstrap::IZelvanGameContext& context) override
            {
                m_Heroes = context.ServiceLocator().Get<Player::IPlayerHeroes>();
                m_Messages.Add(ChannelId::Combat::BATTLE_STARTED, {this, &CardsUsedStatisticsTracker::OnStarted});
                m_Messages.Add(ChannelId::Combat::BATTLE_RESULTED, {this, &CardsUsedStatisticsTracker::OnResulted});
            }
            void AppendEventData(AnalyticsEvent& analyticsEvent, const SessionStatistics& data) override
            {
                const auto& used = data.CardUsed;
                const auto units = Top(used.UnitsUsed);
                // The index starts at 0 but the reported places start at 1. With fewer than five
                // cards the remaining places are left out of the event.
                for (size_t i = 0; i < units.size(); ++i)
                    analyticsEvent.AddParam(Numbered("top_{0}_unit_played", i + 1), units[i].CardName);
                const auto spells = Top(used.SpellsUsed);
                for (size_t i = 0; i < spells.size(); ++i)
                    analyticsEvent.AddParam(Numbered("top_{0}_spell_played", i + 1), spells[i].CardName);
                const auto heroes = Top(used.HerosUsed);
                for (size_t i = 0; i < heroes.size(); ++i)
                {
                    const size_t n = i + 1;
                    analyticsEvent.AddParam(Numbered("top_{0}_hero_played", n), heroes[i].CardName);
                    std::shared_ptr<::Scripts::Cards::CardsPlayerHero> owned;
                    // The record holds only id, name and count, so rank and skills are looked up
                    // at report time and show the hero as it is then. If the lookup fails, only
                    // the name is reported for that place.
                    if (m_Heroes == nullptr || !m_Heroes->TryToGetHero(heroes[i].CardId, owned) || owned == nullptr)
                        continue;
                    analyticsEvent.AddParam(Numbered("top_{0}_hero_played_rank", n), owned->Rank());
                    // Only the first hero gets one parameter per skill, numbered from 0 as in
                    // "top_1_hero_played_skill0_level". The continue below keeps it from also
                    // getting the sum.
                    if (n == 1)
                    {
                        for (size_t a = 0; a < owned->Abilities.size(); ++a)
                            analyticsEvent.AddParam("top_1_hero_played_skill" + std::to_string(a) + "_level",
                                                    owned->Abilities[a].AbilityLevel);
                        continue;
                    }
                    // Places two to five report one number for all skills: levels 3, 2 and 4 give
                    // 9.
                    int32_t sum = 0;
                    for (const auto& ability : owned->Abilities)
                        sum += ability.AbilityLevel;
                    analyticsEvent.AddParam(Numbered("top_{0}_hero_played_skill_level_sum", n), sum);
                }
            }

        private:
            // The battle context is ignored; the army and the hero are read from the player's
            // heroes service at this moment.
            void OnStarted(External_Assets::HexCombat::Scripts::Core::BattleContext*)
            {
                if (m_Data == nullptr || m_Heroes == nullptr)
                    return;
                auto& used = m_Data->CardUsed;
                // LogUse is called once per stack, without regard to how many units it holds. A
                // card lacking its definition is logged by id with an empty name.
                for (const auto& stack : m_Heroes->GetHeroCardArmy())
                    if (stack.Card != nullptr)
                        Analytics::CardsUsedSessionStatistics::LogUse(
                            used.UnitsUsed, stack.Card->Id(),
                            stack.Card->Card() != nullptr ? stack.Card->Card()->Name() : std::string());
                const ::Scripts::Cards::CardsPlayerHero* hero = m_Heroes->PlayerHero();
                if (hero != nullptr)
                    Analytics::CardsUsedSessionStatistics::LogUse(
                        used.HerosUsed, hero->CardId(), hero->Hero() != nullptr ? hero->Hero()->Name() : std::string());
            }
            void OnResulted(BattleResult* result)
            {
                if (m_Data == nullptr || result == nullptr || result->BattleStats == nullptr)
                    return;
                // A spell that occurs several times in the list is logged each time, so the count
                // follows its occurrences rather than the number of battles.
                for (const auto& spell : result->BattleStats->SpellsUsed)
                    if (spell != nullptr)
                        Analytics::CardsUsedSessionStatistics::LogUse(m_Data->CardUsed.SpellsUsed, spell->Id(),
                                                                      spell->Name());
            }

            Player::IPlayerHeroes* m_Heroes = nullptr;
        };

        // Adds up time from two sources: clock differences between entering and leaving screens,
        // dungeons and events, and the durations delivered with battle results. The totals
        // overlap, so they do not add up to the session length.
        class TimeSpentStatisticsTracker final : public StatisticsTrackerBase
        {
        public:
            void Initialize(Boothstrap::IZelvanGameContext& context) override
            {
                auto& locator = context.ServiceLocator();
                m_Time = locator.Get<Korvel::Framework::Core::ITimeService>();
                m_Dungeons = locator.Get<Dungeons::IDungeonEvents>();
                m_Events = locator.Get<TimedEvents::ITimedEventsSystem>();
                m_Screens = locator.Get<Screens::IScreenChange>();
                // Each source is optional, and a missing one leaves only its own totals unchanged.
                if (m_Dungeons != nullptr)
                {
                    m_Dungeons->OnDungeonEnter().Add({this, &TimeSpentStatisticsTracker::OnDungeonEnter});
                    m_Dungeons->OnDungeonExit().Add({this, &TimeSpentStatisticsTracker::OnDungeonExit});
                }
                if (m_Events != nullptr)
                {
                    m_Events->OnEventEnter.Add({this, &TimeSpentStatisticsTracker::OnEventEnter});
                    m_Events->OnEventExit.Add({this, &TimeSpentStatisticsTracker::OnEventExit});
                }
                if (m_Screens != nullptr)
                    m_Screens->OnScreenChange().Add({this, &TimeSpentStatisticsTracker::OnScreenChange});
                m_Messages.Add(ChannelId::Combat::BATTLE_RESULTED, {this, &TimeSpentStatisticsTracker::OnResulted});
            }
            // Mirrors the service subscriptions made in Initialize. The pointers are cleared only
            // after the removals, and the base class is closed down last.
            void DeInitialize() override
            {
                if (m_Dungeons != nullptr)
                {
                    m_Dungeons->OnDungeonEnter().Remove({this, &TimeSpentStatisticsTracker::OnDungeonEnter});
                    m_Dungeons->OnDungeonExit().Remove({this, &TimeSpentStatisticsTracker::OnDungeonExit});
                }
                if (m_Events != nullptr)
                {
                    m_Events->OnEventEnter.Remove({this, &TimeSpentStatisticsTracker::OnEventEnter});
                    m_Events->OnEventExit.Remove({this, &TimeSpentStatisticsTracker::OnEventExit});
                }
                if (m_Screens != nullptr)
                    m_Screens->OnScreenChange().Remove({this, &TimeSpentStatisticsTracker::OnScreenChange});
                m_Dungeons = nullptr;
                m_Events = nullptr;
                m_Screens = nullptr;
                StatisticsTrackerBase::DeInitialize();
            }
            void AppendEventData(AnalyticsEvent& analyticsEvent, const SessionStatistics& data) override
            {
                const auto& times = data.Times;
                analyticsEvent.AddParam("total_time_spent_in_arenas", times.TimeSpentInArenas.TotalSeconds())
                    .AddParam("total_time_spent_in_map", times.TimeSpentInMap.TotalSeconds())
                    .AddParam("total_time_spent_in_questscreen", times.TimeSpentInQuestScreen.TotalSeconds())
                    .AddParam("total_time_spent_in_shop", times.TimeSpentInShop.TotalSeconds())
                    .AddParam("total_total_time_spent_in_battles", times.TimeSpentInBattles.TotalSeconds())
                    .AddParam("total_time_spent_in_events", times.TimeSpentInEvents.TotalSeconds())
                    .AddParam("total_time_spent_in_dungeons", times.TimeSpentInDungeons.TotalSeconds());
            }

            // Seconds as a span of whole milliseconds.
            static Engine::TimeSpan Seconds(double seconds)
            {
                // For example, 1.2346 seconds is 1234.6 milliseconds and becomes 1235.
                return Engine::TimeSpan::FromMilliseconds(Engine::MathCs::Round(seconds * 1000.0));
            }

        private:
            using TimeSpan = Analytics::TimeSessionStatistics::TimeSpan;

            // Without a time service the clock stays at 0, so measured differences are 0 and add
            // nothing.
            double Now() const { return m_Time != nullptr ? static_cast<double>(m_Time->Time()) : 0.0; }
            void Add(TimeSpan& total, double seconds) { total = total + Seconds(seconds); }
            // Compares only the part after the last "::", so a type named "Screens::ShopScreen"
            // matches "ShopScreen". A null type, as when there is no previous screen, matches
            // nothing.
            static bool Is(const Engine::TypeInfo* type, const char* name)
            {
                if (type == nullptr)
                    return false;
                const std::string& full = type->Name();
                const size_t colon = full.rfind("::");
                return (colon == std::string::npos ? full : full.substr(colon + 2)) == name;
            }

            // Time is credited to the screen being left, since its length is known only then. A
            // MapScreen shown from 10 to 25 adds 15 seconds to the map total; the screen still
            // open has not been counted yet.
            void OnScreenChange(const Engine::TypeInfo* previous, const Engine::TypeInfo*)
            {
                const double now = Now();
                if (m_Data != nullptr)
                {
                    if (Is(previous, "QuestsPopup"))
                        Add(m_Data->Times.TimeSpentInQuestScreen, now - m_ScreenStart);
                    else if (Is(previous, "ShopScreen"))
                        Add(m_Data->Times.TimeSpentInShop, now - m_ScreenStart);
                    else if (Is(previous, "MapScreen"))
                        Add(m_Data->Times.TimeSpentInMap, now - m_ScreenStart);
                }
                // Updated on every change, even for screens that are not tracked or while there is
                // no record; otherwise the next tracked screen would be credited with their time
                // too.
                m_ScreenStart = now;
            }
            void OnDungeonEnter(Dungeons::DungeonData*) { m_DungeonStart = Now(); }
            void OnDungeonExit(Dungeons::DungeonData*)
            {
                const double now = Now();
                // The clock must have advanced since the enter event, so an exit at the same
                // reading adds nothing. Events are handled the same way below.
                if (m_Data != nullptr && m_DungeonStart < now)
                    Add(m_Data->Times.TimeSpentInDungeons, now - m_DungeonStart);
            }
            void OnEventEnter(TimedEvents::ITimedEvent*) { m_EventStart = Now(); }
            void OnEventExit(TimedEvents::ITimedEvent*)
            {
                const double now = Now();
                if (m_Data != nullptr && m_EventStart < now)
                    Add(m_Data->Times.TimeSpentInEvents, now - m_EventStart);
            }
            void OnResulted(BattleResult* result)
            {
                if (m_Data == nullptr || result == nullptr || result->BattleStats == nullptr)
                    return;
                // An arena battle of 90 seconds adds 90 to the arena total and 90 to the battle
                // total. A battle without a source counts only towards the battle total.
                const Engine::TimeSpan duration = result->BattleStats->Duration;
                auto& times = m_Data->Times;
                if (result->Source != nullptr && result->Source->IsArena())
                    times.TimeSpentInArenas = times.TimeSpentInArenas + duration;
                if (result->Source != nullptr && result->Source->IsMap())
                    times.TimeSpentInMap = times.TimeSpentInMap + duration;
                times.TimeSpentInBattles = times.TimeSpentInBattles + duration;
            }

            Korvel::Framework::Core::ITimeService* m_Time = nullptr;
            Dungeons::IDungeonEvents* m_Dungeons = nullptr;
            TimedEvents::ITimedEventsSystem* m_Events = nullptr;
            Screens::IScreenChange* m_Screens = nullptr;
            // Clock readings in seconds from Now, taken when the current screen, dungeon or event
            // began. They belong to this object and are not saved with the record.
            double m_ScreenStart = 0;
            double m_DungeonStart = 0;
            double m_EventStart = 0;
        };
    } // namespace

    SessionStatisticsTracker::SessionStatisticsTracker() = default;
    SessionStatisticsTracker::~SessionStatisticsTracker() = default;

    // Builds the trackers, registers for persistence if a manager exists, then lets each tracker
    // subscribe. The order of the list is also the order in which the groups add their parameters
    // to the event.
    void SessionStatisticsTracker::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_EventProvider = locator.Get<Analytics::IAnalyticsService>();
        // Keeps a repeated call from doubling the trackers. Clearing destroys the old ones, and
        // those remove their service subscriptions only in DeInitialize, so that has to run first.
        m_Trackers.clear();
        m_Trackers.push_back(std::make_unique<ArenaStatisticsTracker>());
        m_Trackers.push_back(std::make_unique<CurrencyStatisticsTracker>());
        m_Trackers.push_back(std::make_unique<QuestStatisticsTracker>());
        m_Trackers.push_back(std::make_unique<MapsStatisticsTracker>());
        m_Trackers.push_back(std::make_unique<CardsUsedStatisticsTracker>());
        m_Trackers.push_back(std::make_unique<TimeSpentStatisticsTracker>());
        if (auto* manager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>())
            RegisterToManager(*manager);
        for (const auto& tracker : m_Trackers)
            tracker->Initialize(context);
    }

    // The load has to call back before Load returns: the trackers receive a raw pointer to the
    // record right after it, and m_LogSession is read at the end of this method.
    void SessionStatisticsTracker::OnStart()
    {
        m_LogSession = false;
        if (m_PresistenceManager != nullptr)
            Load();
        // Covers the case where no load took place, so the trackers and SendEvent can rely on a
        // record from here on.
        if (m_Data == nullptr)
            m_Data = std::make_shared<SessionStatistics>();
        for (const auto& tracker : m_Trackers)
        {
            // The record must be set before OnStart, because the map tracker does nothing while
            // m_Data is null.
            tracker->SetData(m_Data.get());
            if (auto* startable = dynamic_cast<Korvel::Framework::Core::IStarteable*>(tracker.get()))
                startable->OnStart();
        }
        // Sent after all trackers have started, so the map entries refreshed by OnStart are part
        // of the report. A newly created record is not reported.
        if (m_LogSession)
            SendEvent();
    }

    void SessionStatisticsTracker::DeInitialize()
    {
        for (const auto& tracker : m_Trackers)
        {
            // Handlers are unsubscribed before the data pointer is withdrawn. The trackers
            // themselves stay in the list, and the record stays alive through m_Data.
            tracker->DeInitialize();
            tracker->SetData(nullptr);
        }
    }

    // The loaded record becomes the live one, so new counts are added to it. A load that succeeds
    // with null is treated like having no saved record.
    void SessionStatisticsTracker::OnLoadSuccessful(std::shared_ptr<SessionStatistics> loadedData)
    {
        // The flag must be set first, because std::move on the next line leaves loadedData empty.
        m_LogSession = loadedData != nullptr;
        m_Data = loadedData != nullptr ? std::move(loadedData) : std::make_shared<SessionStatistics>();
    }

    // Starts from an empty record and suppresses the report, which would otherwise consist of
    // blank statistics.
    void SessionStatisticsTracker::OnLoadUnSuccessful()
    {
        m_Data = std::make_shared<SessionStatistics>();
        m_LogSession = false;
    }

    // Needs a non-null m_Data, which OnStart guarantees before calling. Without an analytics
    // service nothing is sent and the record is left as it is.
    void SessionStatisticsTracker::SendEvent()
    {
        if (m_EventProvider == nullptr)
            return;
        AnalyticsEvent analyticsEvent = m_EventProvider->Event("last_session_statistics");
        // All groups write into the same event, so their parameter names must not clash; prefixes
        // such as "arena", "map_" and "currency_" keep them apart.
        for (const auto& tracker : m_Trackers)
            tracker->AppendEventData(analyticsEvent, *m_Data);
        analyticsEvent.Track();
    }
} // namespace Scripts::Runtime::AnalyticsEvents
