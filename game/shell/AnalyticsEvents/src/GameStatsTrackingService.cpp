/*
 * Counts what the player does in battles, cards, chests, currency, quests and score, and keeps the
 * counts in two TrackingStatistics objects: m_Stats, which loading can replace, and
 * m_CurrentSessionStats, which starts empty on each OnStart. Initialize must run first to look up
 * the services, then OnStart loads and subscribes, and DeInitialize unsubscribes. From then on
 * each event handler checks its input, works out an id or amount, and usually applies it to both
 * objects through Both. A few values go to one object only: arena and map battle results and map
 * resets to m_Stats, and ScoreEarned to the session.
 */
#include "game/AnalyticsEvents/GameStatsTrackingService.h"

#include "framework/Core/Messages.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Goals/GoalValue.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Battle/BattleResult.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/CombatEventArgs.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/ICombatController.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Player/IPlayerDetails.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Quests/ZelvanGoal.h"
#include "game/Quests/ZelvanQuestSystemService.h"
#include "game/Shop/IShopCardOffersService.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <algorithm>
#include <cmath>

namespace Scripts::Runtime::AnalyticsEvents
{
    using Analytics::TrackingStatistics;
    using Korvel::Framework::Core::Messages;
    using ChannelId = Events::ChannelId;

    namespace
    {
        // Keeps one entry per id by searching the list from the front and appending only when the
        // id is new. With {7, 2} in the list, adding id 7 with count 1 gives {7, 3}, while adding
        // id 9 appends {9, 1}.
        void AddCount(std::vector<Analytics::IdCount>& counts, int32_t id, int32_t count)
        {
            for (Analytics::IdCount& entry : counts)
                if (entry.Id == id)
                {
                    entry.Count += count;
                    return;
                }
            counts.push_back({id, count});
        }

        // The returned text is the key under which OnCurrencyChange groups spending. It falls back
        // in steps: the reference's key if the currency does not resolve, the caption if there is
        // one, and otherwise the currency's name. A currency whose caption changes therefore
        // starts a new entry.
        std::string CurrencyCaption(const Korvel::Framework::Currencies::CurrencyChange& change)
        {
            const auto* currency = change.Currency.Get();
            if (currency == nullptr)
                return change.Currency.Key();
            const std::string caption = currency->GetCaption();
            return caption.empty() ? currency->Name() : caption;
        }
    } // namespace

    // Both objects exist from construction, because Both and several handlers dereference them
    // without a null check.
    GameStatsTrackingService::GameStatsTrackingService()
        : m_Stats(std::make_shared<TrackingStatistics>()), m_CurrentSessionStats(std::make_shared<TrackingStatistics>())
    {
    }

    GameStatsTrackingService::~GameStatsTrackingService() = default;

    // Runs the same update twice, on m_Stats first and then on the session object. The callable
    // must take its argument by reference and must not move from or alter what it captured, or the
    // second run would see different data.
    template <typename F> void GameStatsTrackingService::Both(F&& update)
    {
        update(*m_Stats);
        update(*m_CurrentSessionStats);
    }

    // Has to come before OnStart, which subscribes only to the services that were found here and
    // sets m_Subscribed even if some are null. The lookups may yield null, so each later use of
    // these members is guarded.
    void GameStatsTrackingService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_CombatEvents = locator.Get<External_Assets::HexCombat::Scripts::Core::ICombatEvents>();
        m_PlayerHeroes = locator.Get<Player::IPlayerHeroes>();
        m_Player = locator.Get<Player::IPlayerDetails>();
        m_ShopCardOffers = locator.Get<Shop::IShopCardOffersService>();
        m_QuestSystem = locator.Get<Quests::IZelvanQuestSystemService>();
        m_ProgressService = locator.Get<Arena::IBattleProgressService>();
        m_Configuration = locator.Get<Configuration::IZelvanConfiguration>();
        if (auto* manager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>())
            RegisterToManager(*manager);
    }

    void GameStatsTrackingService::OnStart()
    {
        if (m_PresistenceManager != nullptr)
            Load();
        // The session starts from zero on every call, even a repeated one, which returns just
        // below without subscribing again.
        m_CurrentSessionStats = std::make_shared<TrackingStatistics>();
        if (m_Subscribed)
            return;
        // Guards against double registration, which would make each event count twice.
        m_Subscribed = true;
        m_Messages.Add(ChannelId::Combat::BATTLE_STARTED, {this, &GameStatsTrackingService::OnBattleStarted});
        m_Messages.Add(ChannelId::Combat::BATTLE_RESULTED, {this, &GameStatsTrackingService::OnBattleResulted});
        m_Messages.Add(ChannelId::Cards::UNIT_CARD_CHANGED, {this, &GameStatsTrackingService::OnUnitCardChanged});
        m_Messages.Add(ChannelId::Cards::SPELL_CARD_CHANGED, {this, &GameStatsTrackingService::OnSpellCardChanged});
        m_Messages.Add(ChannelId::CHEST_OPENED, {this, &GameStatsTrackingService::OnChestOpened});
        m_Messages.Add(ChannelId::CURRENCY_CHANGE, {this, &GameStatsTrackingService::OnCurrencyChange});
        m_Messages.Add(ChannelId::ARENA_MOVED, {this, &GameStatsTrackingService::OnArenaMoved});
        m_Messages.Add(ChannelId::Map::MAP_LOADED, {this, &GameStatsTrackingService::OnMapLoaded});
        m_Messages.Add(ChannelId::HERO_LEVELED_UP, {this, &GameStatsTrackingService::OnHeroLeveledUp});
        m_Messages.Add(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED,
                       {this, &GameStatsTrackingService::OnAdventureCastleDefeated});
        if (m_CombatEvents != nullptr)
            m_CombatEvents->SpellCast().Add({this, &GameStatsTrackingService::OnSpellCast});
        if (m_Player != nullptr)
            m_Player->OnScoreChange().Add({this, &GameStatsTrackingService::OnScoreChange});
        if (m_ShopCardOffers != nullptr)
            m_ShopCardOffers->OnOfferBought.Add({this, &GameStatsTrackingService::OnOfferBought});
        if (m_QuestSystem != nullptr)
        {
            m_QuestSystem->DailyQuests().OnGoalClaimed().Add({this, &GameStatsTrackingService::OnDailyClaimed});
            m_QuestSystem->MonthlyQuest().OnGoalClaimed().Add({this, &GameStatsTrackingService::OnMonthlyClaimed});
            m_QuestSystem->WeeklyQuests().OnGoalClaimed().Add({this, &GameStatsTrackingService::OnWeeklyClaimed});
        }
    }

    // Each Remove names the same object and method pair that OnStart added, so a subscription
    // added there needs its counterpart here. Clearing m_Subscribed lets a later OnStart subscribe
    // again. The collected statistics are left as they are.
    void GameStatsTrackingService::DeInitialize()
    {
        m_Messages.Stop();
        if (m_Subscribed)
        {
            if (m_CombatEvents != nullptr)
                m_CombatEvents->SpellCast().Remove({this, &GameStatsTrackingService::OnSpellCast});
            if (m_Player != nullptr)
                m_Player->OnScoreChange().Remove({this, &GameStatsTrackingService::OnScoreChange});
            if (m_ShopCardOffers != nullptr)
                m_ShopCardOffers->OnOfferBought.Remove({this, &GameStatsTrackingService::OnOfferBought});
            if (m_QuestSystem != nullptr)
            {
                m_QuestSystem->DailyQuests().OnGoalClaimed().Remove({this, &GameStatsTrackingService::OnDailyClaimed});
                m_QuestSystem->MonthlyQuest().OnGoalClaimed().Remove(
                    {this, &GameStatsTrackingService::OnMonthlyClaimed});
                m_QuestSystem->WeeklyQuests().OnGoalClaimed().Remove(
                    {this, &GameStatsTrackingService::OnWeeklyClaimed});
            }
        }
        m_Subscribed = false;
    }

    void GameStatsTrackingService::OnLoadSuccessful(std::shared_ptr<TrackingStatistics> loadedData)
    {
        // Null data is replaced by an empty object, which keeps m_Stats non-null for the handlers.
        // The session statistics are not touched.
        m_Stats = loadedData != nullptr ? std::move(loadedData) : std::make_shared<TrackingStatistics>();
    }

    void GameStatsTrackingService::OnLoadUnSuccessful()
    {
        // After a failed load counting restarts from an empty object, and anything gathered in the
        // previous one is dropped.
        m_Stats = std::make_shared<TrackingStatistics>();
    }

    float GameStatsTrackingService::BandProgress(int32_t score, int32_t from, int32_t to)
    {
        // An empty or reversed band would divide by zero or a negative width, so it counts as
        // either finished or not begun. For a band of 400 to 400, a score of 400 gives 1 and 399
        // gives 0.
        if (to <= from)
            return score >= to ? 1.0f : 0.0f;
        // The casts keep the fraction that integer division would drop: a score of 450 in a band
        // of 400 to 600 gives 50 / 200 = 0.25. Nothing is clamped, so a score outside the band
        // gives a value below 0 or above 1.
        return static_cast<float>(score - from) / static_cast<float>(to - from);
    }

    void GameStatsTrackingService::OnBattleStarted(External_Assets::HexCombat::Scripts::Core::BattleContext*)
    {
        if (m_PlayerHeroes == nullptr)
            return;
        for (const auto& stack : m_PlayerHeroes->GetHeroCardArmy())
        {
            // A stack without a resolved card is still counted, under the id held by the stack
            // itself.
            const int32_t cardId = stack.Card != nullptr ? stack.Card->Id() : stack.Id;
            // Counting is per stack, not per battle: two stacks with the same card id add 2 to
            // that entry.
            Both(
                [cardId](TrackingStatistics& stats)
                {
                    for (Analytics::UnitUsedCount& entry : stats.UnitsUsed)
                        if (entry.CardId == cardId)
                        {
                            ++entry.Count;
                            return;
                        }
                    stats.UnitsUsed.push_back({cardId, 1});
                });
        }
        const auto* hero = m_PlayerHeroes->PlayerHero();
        // The units above are already counted at this point, so a missing hero only skips the hero
        // count.
        if (hero == nullptr || hero->Hero() == nullptr)
            return;
        const std::string name = hero->Hero()->Name();
        Both(
            [&name](TrackingStatistics& stats)
            {
                for (Analytics::HeroUsedCount& entry : stats.HerosUsed)
                    if (entry.Hero == name)
                    {
                        ++entry.Count;
                        return;
                    }
                stats.HerosUsed.push_back({name, 1});
            });
    }

    void GameStatsTrackingService::OnBattleResulted(External_Assets::HexCombat::Scripts::Core::BattleResult* result)
    {
        if (result == nullptr)
            return;
        const bool won = result->Won();
        // The dead units are collected once, before Both, so that both objects receive the same
        // list. An id appears once per dead unit, and a unit without a template goes in as 0 so
        // that it still counts towards the total.
        std::vector<int32_t> wipedOut;
        if (result->BattleStats != nullptr && result->BattleStats->PlayerTwoResult != nullptr)
            for (const auto& unit : result->BattleStats->PlayerTwoResult->UnitState)
                if (unit != nullptr && unit->Dead())
                    wipedOut.push_back(unit->UnitTemplate() != nullptr ? unit->UnitTemplate()->Id() : 0);
        Both(
            [&](TrackingStatistics& stats)
            {
                // The conditional yields a reference to the chosen field, so the increment lands
                // in the statistics object itself.
                ++(won ? stats.BattlesWon : stats.BattlesLost);
                // With dead units of templates 5, 5 and 8, UnitsKilled grows by 3, and
                // SpecificUnitsKilled gains 2 for id 5 and 1 for id 8.
                stats.UnitsKilled += static_cast<int32_t>(wipedOut.size());
                for (const int32_t templateId : wipedOut)
                    AddCount(stats.SpecificUnitsKilled, templateId, 1);
            });
        // A result without a source still counts in the general totals above; only the arena and
        // map breakdown is skipped.
        if (result->Source == nullptr)
            return;
        if (result->Source->IsArena())
        {
            // The arena breakdown is kept in m_Stats alone, unlike the totals above.
            Analytics::ArenaStatistics& arena = m_Stats->CurrentArenaProgress;
            ++(won ? arena.BattlesWon : arena.BattlesLost);
            const Configuration::ArenaConfiguration* config =
                m_Configuration != nullptr ? m_Configuration->ArenaConfig() : nullptr;
            const Arena::ArenaRankConfiguration* ranks = config != nullptr ? config->RankConfiguration() : nullptr;
            // If the ranks or either service is missing, the win or loss is still counted and
            // Progress keeps its earlier value.
            if (ranks != nullptr && m_ProgressService != nullptr && m_Player != nullptr)
            {
                // The band belongs to the current arena rank, and BandProgress turns the player's
                // score into a fraction of the way through it.
                const auto& band = ranks->GetRange(m_ProgressService->ArenaRank());
                arena.Progress = BandProgress(m_Player->Score(), band.TrophiesFrom, band.TrophiesTo);
            }
        }
        else if (result->Source->IsMap())
        {
            Analytics::MapStatistics& map = m_Stats->CurrentMapStatistics;
            ++(won ? map.BattlesWon : map.BattlesLost);
        }
    }

    void GameStatsTrackingService::OnUnitCardChanged(::Scripts::Events::CardChangeArgs args)
    {
        Both(
            [&args](TrackingStatistics& stats)
            {
                // The two checks are independent, so one event can count as both an upgrade and an
                // acquisition. A rise of several levels adds one upgrade, whereas a CountChange of
                // 5 adds 5 cards. Drops in either value are ignored.
                if (args.LevelChange > 0)
                    ++stats.UnitsUpgraded;
                if (args.CountChange >= 1)
                    stats.UnitsAcquired += args.CountChange;
            });
    }

    void GameStatsTrackingService::OnSpellCardChanged(::Scripts::Events::CardChangeArgs args)
    {
        // Follows the same counting rules as OnUnitCardChanged, but writes to the spell totals.
        Both(
            [&args](TrackingStatistics& stats)
            {
                if (args.LevelChange > 0)
                    ++stats.SpellsUpgraded;
                if (args.CountChange >= 1)
                    stats.SpellsAcquired += args.CountChange;
            });
    }

    void GameStatsTrackingService::OnChestOpened(Korvel::Framework::MetaRewards::RewardChest::RewardChest* chest,
                                                 ::Scripts::Events::ChestSource)
    {
        // The type reference is resolved before its Value is read, so a chest whose type does not
        // resolve is not counted.
        if (chest == nullptr || chest->Type.Get() == nullptr)
            return;
        const int32_t type = chest->Type.Get()->Value;
        Both([type](TrackingStatistics& stats) { AddCount(stats.ChestTypesOpened, type, 1); });
    }

    void GameStatsTrackingService::OnCurrencyChange(Korvel::Framework::Currencies::CurrencyChange* change)
    {
        // Only spending is tracked; gains and zero changes end here.
        if (change == nullptr || change->Value >= 0)
            return;
        const std::string caption = CurrencyCaption(*change);
        // Flips the sign so that totals grow as positive numbers: a change of -50 adds 50.
        const int32_t spent = -change->Value;
        Both(
            [&](TrackingStatistics& stats)
            {
                for (Analytics::CurrencySpentCount& entry : stats.CurrencySpent)
                    if (entry.Currency == caption)
                    {
                        entry.ValueSpent += spent;
                        return;
                    }
                stats.CurrencySpent.push_back({caption, spent});
            });
    }

    void GameStatsTrackingService::OnArenaMoved(::Scripts::Events::PlayerMovedArenaArgs* args)
    {
        if (args == nullptr)
            return;
        Both(
            [args](TrackingStatistics& stats)
            {
                // Adds the signed distance, so the total is a net movement: going from 3 to 4 adds
                // 1, and going back from 4 to 3 takes it away again.
                stats.ArenaMoved += args->MovedTo - args->Current;
                // Entering another arena clears the win, loss and progress values of the previous
                // one. The reset must come before Arena is set, or it would wipe the new number.
                stats.CurrentArenaProgress = Analytics::ArenaStatistics{};
                stats.CurrentArenaProgress.Arena = args->MovedTo;
            });
    }

    void GameStatsTrackingService::OnMapLoaded(int32_t mapId, Map::MapInstance*)
    {
        // The map breakdown restarts on each load, including a reload of the same map, and is
        // tracked in m_Stats only. OnBattleResulted then adds map battles to it.
        m_Stats->CurrentMapStatistics = Analytics::MapStatistics{};
        m_Stats->CurrentMapStatistics.MapId = mapId;
    }

    void GameStatsTrackingService::OnHeroLeveledUp(::Scripts::Events::HeroLevelUpArgs*)
    {
        Both([](TrackingStatistics& stats) { ++stats.HeroLevelUps; });
    }

    void GameStatsTrackingService::OnAdventureCastleDefeated()
    {
        Both([](TrackingStatistics& stats) { ++stats.AdventureCastlesDefeated; });
    }

    void GameStatsTrackingService::OnSpellCast(const External_Assets::HexCombat::Scripts::Core::HeroSpellCastArgs& args)
    {
        // The opponent's casts are not the player's statistics.
        if (args.Hero == nullptr || args.Hero->PlayerNumber() != 0 || args.Spell == nullptr)
            return;
        const int32_t spellId = args.Spell->CardId();
        Both([spellId](TrackingStatistics& stats) { AddCount(stats.SpellsUsed, spellId, 1); });
    }

    void GameStatsTrackingService::OnScoreChange(::Scripts::Events::IntChangeArgs change)
    {
        const int32_t delta = change.To - change.From;
        // Runs before the check below so that losses count too, which makes ScoreEarned the
        // session's net change. CumulativeScore only ever takes gains: moving from 100 to 130 and
        // then to 110 adds 10 to ScoreEarned but 30 to CumulativeScore.
        m_CurrentSessionStats->ScoreEarned += delta;
        if (delta <= 0)
            return;
        Both([delta](TrackingStatistics& stats) { stats.CumulativeScore += delta; });
        // Sent after the update, so listeners receive the new total from m_Stats, not the
        // session's. A score that falls or stays level publishes nothing.
        Messages::Publish(ChannelId::SCORE_EARNED, m_Stats->CumulativeScore);
    }

    void GameStatsTrackingService::OnOfferBought(const void*, Shop::ShopCardOffer* offer)
    {
        if (offer == nullptr || offer->Card == nullptr)
            return;
        // Purchases are grouped by card id, so buying the same card through different offers adds
        // to one entry.
        const int32_t cardId = offer->Card->Id();
        Both([cardId](TrackingStatistics& stats) { AddCount(stats.CardOffersBought, cardId, 1); });
    }

    // The member pointer selects which period total to raise, letting the three claim handlers
    // share this code. GoalsClaimed is one list for all periods, so equal goal ids from different
    // periods add up in the same entry.
    void GameStatsTrackingService::CountGoal(int32_t goalId, int32_t TrackingStatistics::*total)
    {
        Both(
            [&](TrackingStatistics& stats)
            {
                AddCount(stats.GoalsClaimed, goalId, 1);
                ++(stats.*total);
            });
    }

    void GameStatsTrackingService::OnDailyClaimed(const void*,
                                                  Korvel::Framework::Goals::GoalValue<Quests::ZelvanGoal>& goal)
    {
        CountGoal(goal.Id(), &TrackingStatistics::DailyQuestsClaimed);
    }

    void GameStatsTrackingService::OnWeeklyClaimed(const void*,
                                                   Korvel::Framework::Goals::GoalValue<Quests::ZelvanGoal>& goal)
    {
        CountGoal(goal.Id(), &TrackingStatistics::WeeklyQuestsClaimed);
    }

    // Claiming monthly goal 12 adds 1 to the GoalsClaimed entry for 12 and 1 to
    // MonthlyQuestsClaimed, in both objects.
    void GameStatsTrackingService::OnMonthlyClaimed(const void*,
                                                    Korvel::Framework::Goals::GoalValue<Quests::ZelvanGoal>& goal)
    {
        CountGoal(goal.Id(), &TrackingStatistics::MonthlyQuestsClaimed);
    }
} // namespace Scripts::Runtime::AnalyticsEvents
