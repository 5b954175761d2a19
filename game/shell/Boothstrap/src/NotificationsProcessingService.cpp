/*
 * Turns game events into mini notification counts and into local notifications bound to timers.
 * Initialize looks up the services and subscribes, OnStart adds the battle-end subscription and
 * seeds the quest counts, and DeInitialize takes the subscriptions off again. Handlers either step
 * a count by a delta or replace it with a fresh recount, and they reach the notification service
 * through the four small helpers at the end. The upgradable-card delta depends on two remembered
 * totals, unitUpgradeNotified and spellUpgradeNotified, which go back to zero when the card count
 * does.
 */
#include "game/Boothstrap/NotificationsProcessingService.h"

#include "framework/Core/Messages.h"
#include "framework/SpecialOffers/ISpecialOffersAggregator.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Competitions/LeaderboardFinishedArgs.h"
#include "game/Configuration/PlayerCardsChangeArgs.h"
#include "game/Events/ChannelId.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/HeroLevelUpArgs.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Notifications/ILocalNotificationService.h"
#include "game/Notifications/IMiniNotificationsService.h"
#include "game/Notifications/MiniNotificationTypes.h"
#include "game/Notifications/NotificationsHelper.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/PlayerArmy/IPlayerArmyHealingSubservice.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/PlayerSetup/IPlayerLeaderBoardService.h"
#include "game/PlayerSpellBook/IPlayerSpellBook.h"
#include "game/Quests/ZelvanQuestSystemService.h"
#include "game/Rewards/TimedRewards/IVideoRewardsService.h"
#include "game/Shop/IShopCardOffersService.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/Timers/ITimer.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <algorithm>
#include <utility>

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        using Events::ChannelId;
        using Korvel::Framework::Core::Messages;
        using Notifications::NotificationsHelper;
    } // namespace

    // The settings may be null. Handlers then leave the counts alone, while the local
    // notifications for healing and the leaderboard still work, since they do not read the
    // settings.
    NotificationsProcessingService::NotificationsProcessingService(
        std::shared_ptr<const Notifications::MiniNotificationTypes> miniNotificationsTypeSettings)
        : m_MiniNotificationsTypeSettings(std::move(miniNotificationsTypeSettings))
    {
    }

    // A service that the locator does not deliver stays null and is tolerated: its subscriptions
    // are skipped here, and the code that uses it checks again. The lookups must come before the
    // subscriptions, which test these pointers.
    void NotificationsProcessingService::Initialize(IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_PlayerHeroes = locator.Get<Player::IPlayerHeroes>();
        m_PlayerArmy = locator.Get<Player::IPlayerArmy>();
        m_PlayerSpellBook = locator.Get<Player::IPlayerSpellBook>();
        m_LeaderBoardService = locator.Get<PlayerSetup::IPlayerLeaderBoardService>();
        m_ShopCardOffersService = locator.Get<Shop::IShopCardOffersService>();
        m_SpecialOffersManager = locator.Get<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersAggregator>();
        m_VideoRewardsManager = locator.Get<Rewards::TimedRewards::IVideoRewardsService>();
        m_QuestSystem = locator.Get<Quests::IZelvanQuestSystemService>();
        m_MiniNotifications = locator.Get<Notifications::IMiniNotificationsService>();
        m_LocalNotifications = locator.Get<Notifications::ILocalNotificationService>();

        // These message channels do not depend on a looked-up service, so they are subscribed
        // without a check. The battle-end channel is left out on purpose of order and joins in
        // OnStart.
        Messages::Subscribe(ChannelId::Cards::PLAYER_CARD_CHANGED,
                            {this, &NotificationsProcessingService::OnPlayerCardChanged});
        Messages::Subscribe(ChannelId::HERO_LEVELED_UP, {this, &NotificationsProcessingService::OnHeroLevelUp});
        Messages::Subscribe(ChannelId::Leaderboard::POSITION_CHANGED,
                            {this, &NotificationsProcessingService::OnPositionChanged});
        Messages::Subscribe(ChannelId::Leaderboard::LEADERBOARD_FINISHED,
                            {this, &NotificationsProcessingService::OnLeaderboardFinished});
        if (m_ShopCardOffersService != nullptr)
            m_ShopCardOffersService->OnOffersRefreshed.Add({this, &NotificationsProcessingService::OnOffersRefreshed});
        if (m_VideoRewardsManager != nullptr)
            m_VideoRewardsManager->OnVideoRewardAvailable().Add(
                {this, &NotificationsProcessingService::OnVideoRewardAvailable});
        if (m_SpecialOffersManager != nullptr)
            m_SpecialOffersManager->OnOfferAdded().Add({this, &NotificationsProcessingService::OnOfferAdded});
        // The quest service raises events of its own and also exposes daily, weekly and monthly
        // systems with separate events. The first pair steps the overall quest count up and down.
        // For each period, finishing and claiming share one handler, because a recount gives the
        // right number in both cases.
        if (m_QuestSystem != nullptr)
        {
            m_QuestSystem->OnGoalFinished().Add({this, &NotificationsProcessingService::OnQuestFinished});
            m_QuestSystem->OnGoalClaimed().Add({this, &NotificationsProcessingService::OnQuestClaimed});
            Quests::IZelvanQuestSystem& daily = m_QuestSystem->DailyQuests();
            daily.OnGoalFinished().Add({this, &NotificationsProcessingService::OnDailyQuestChanged});
            daily.OnGoalClaimed().Add({this, &NotificationsProcessingService::OnDailyQuestChanged});
            daily.OnGoalsReset().Add({this, &NotificationsProcessingService::OnDailyQuestsReset});
            Quests::IZelvanQuestSystem& weekly = m_QuestSystem->WeeklyQuests();
            weekly.OnGoalFinished().Add({this, &NotificationsProcessingService::OnWeeklyQuestChanged});
            weekly.OnGoalClaimed().Add({this, &NotificationsProcessingService::OnWeeklyQuestChanged});
            weekly.OnGoalsReset().Add({this, &NotificationsProcessingService::OnWeeklyQuestsReset});
            Quests::IZelvanQuestSystem& monthly = m_QuestSystem->MonthlyQuest();
            monthly.OnGoalFinished().Add({this, &NotificationsProcessingService::OnMonthlyQuestChanged});
            monthly.OnGoalClaimed().Add({this, &NotificationsProcessingService::OnMonthlyQuestChanged});
            monthly.OnGoalsReset().Add({this, &NotificationsProcessingService::OnMonthlyQuestsReset});
        }
        // Listening to count changes lets this class notice when the card count has dropped to
        // zero and forget the upgradable cards it had already reported.
        if (m_MiniNotifications != nullptr)
            m_MiniNotifications->OnNotificationChange().Add(
                {this, &NotificationsProcessingService::OnNotificationChange});
    }

    void NotificationsProcessingService::OnStart()
    {
        // The army's healing, paused for a battle, resumes in the player account's reaction to the
        // battle's end; that service subscribes as it initializes, later than this one. Subscribed
        // once every service is initialized, the rebinding below runs after it and sees the
        // healing timers running again, the ones of stacks hurt in the battle included.
        Messages::Subscribe(ChannelId::Combat::BATTLE_FINISHED,
                            {this, &NotificationsProcessingService::OnBattleFinished});
        // This return comes after the battle subscription, so healing notifications are still
        // rebound when there is no quest system or no settings.
        if (m_QuestSystem == nullptr || m_MiniNotificationsTypeSettings == nullptr)
            return;
        // Quests finished before this point raised no event that this class saw, so the counts are
        // taken from the goal lists. Using Set makes the result independent of earlier values.
        // With 2 daily, 1 weekly and 0 monthly quests waiting, the period counts become 2, 1 and
        // 0, and the overall count becomes 3.
        const int32_t daily = FinishedQuests(m_QuestSystem->DailyQuests());
        const int32_t weekly = FinishedQuests(m_QuestSystem->WeeklyQuests());
        const int32_t monthly = FinishedQuests(m_QuestSystem->MonthlyQuest());
        Set(m_MiniNotificationsTypeSettings->DailyQuestMiniNotification, daily);
        Set(m_MiniNotificationsTypeSettings->WeeklyQuestMiniNotification, weekly);
        Set(m_MiniNotificationsTypeSettings->MonthlyQuestMiniNotification, monthly);
        Set(m_MiniNotificationsTypeSettings->QuestMiniNotification, daily + weekly + monthly);
    }

    // Mirrors Initialize and OnStart: each Remove or Unsubscribe names the same object and method
    // as its counterpart. A subscription added in either method needs its partner here, or its
    // source would keep a callback to this object after shutdown. The service pointers are not
    // reset, so the null checks give the same answers as they did when subscribing.
    void NotificationsProcessingService::DeInitialize()
    {
        Messages::Unsubscribe(ChannelId::Cards::PLAYER_CARD_CHANGED,
                              {this, &NotificationsProcessingService::OnPlayerCardChanged});
        Messages::Unsubscribe(ChannelId::HERO_LEVELED_UP, {this, &NotificationsProcessingService::OnHeroLevelUp});
        Messages::Unsubscribe(ChannelId::Combat::BATTLE_FINISHED,
                              {this, &NotificationsProcessingService::OnBattleFinished});
        Messages::Unsubscribe(ChannelId::Leaderboard::POSITION_CHANGED,
                              {this, &NotificationsProcessingService::OnPositionChanged});
        Messages::Unsubscribe(ChannelId::Leaderboard::LEADERBOARD_FINISHED,
                              {this, &NotificationsProcessingService::OnLeaderboardFinished});
        if (m_SpecialOffersManager != nullptr)
            m_SpecialOffersManager->OnOfferAdded().Remove({this, &NotificationsProcessingService::OnOfferAdded});
        if (m_ShopCardOffersService != nullptr)
            m_ShopCardOffersService->OnOffersRefreshed.Remove(
                {this, &NotificationsProcessingService::OnOffersRefreshed});
        if (m_VideoRewardsManager != nullptr)
            m_VideoRewardsManager->OnVideoRewardAvailable().Remove(
                {this, &NotificationsProcessingService::OnVideoRewardAvailable});
        if (m_QuestSystem != nullptr)
        {
            m_QuestSystem->OnGoalFinished().Remove({this, &NotificationsProcessingService::OnQuestFinished});
            m_QuestSystem->OnGoalClaimed().Remove({this, &NotificationsProcessingService::OnQuestClaimed});
            // The period systems are fetched again instead of being remembered, so removal relies
            // on the quest service returning the same objects as during Initialize.
            Quests::IZelvanQuestSystem& daily = m_QuestSystem->DailyQuests();
            daily.OnGoalFinished().Remove({this, &NotificationsProcessingService::OnDailyQuestChanged});
            daily.OnGoalClaimed().Remove({this, &NotificationsProcessingService::OnDailyQuestChanged});
            daily.OnGoalsReset().Remove({this, &NotificationsProcessingService::OnDailyQuestsReset});
            Quests::IZelvanQuestSystem& weekly = m_QuestSystem->WeeklyQuests();
            weekly.OnGoalFinished().Remove({this, &NotificationsProcessingService::OnWeeklyQuestChanged});
            weekly.OnGoalClaimed().Remove({this, &NotificationsProcessingService::OnWeeklyQuestChanged});
            weekly.OnGoalsReset().Remove({this, &NotificationsProcessingService::OnWeeklyQuestsReset});
            Quests::IZelvanQuestSystem& monthly = m_QuestSystem->MonthlyQuest();
            monthly.OnGoalFinished().Remove({this, &NotificationsProcessingService::OnMonthlyQuestChanged});
            monthly.OnGoalClaimed().Remove({this, &NotificationsProcessingService::OnMonthlyQuestChanged});
            monthly.OnGoalsReset().Remove({this, &NotificationsProcessingService::OnMonthlyQuestsReset});
        }
        if (m_MiniNotifications != nullptr)
            m_MiniNotifications->OnNotificationChange().Remove(
                {this, &NotificationsProcessingService::OnNotificationChange});
    }

    // Works in two stages: a newly gained card first raises the counts of its kind, then the
    // upgradable cards are recounted. Null args or a card that is not new skip only the first
    // stage.
    void NotificationsProcessingService::OnPlayerCardChanged(::Scripts::Events::PlayerCardsChangeArgs* args)
    {
        if (args != nullptr && args->IsNew && m_MiniNotificationsTypeSettings != nullptr)
        {
            const auto& types = *m_MiniNotificationsTypeSettings;
            switch (args->CardType)
            {
            // A hero card raises the hero count alone. Spell and unit cards also raise the general
            // card count, so one new spell adds 1 in two places.
            case ::Scripts::Cards::CardType::Hero:
                Add(types.HeroCardMiniNotification, 1);
                break;
            case ::Scripts::Cards::CardType::Spell:
                Add(types.CardMiniNotification, 1);
                Add(types.SpellCardMiniNotification, 1);
                break;
            // A unit that already stands in the current hero's army counts as a card but not under
            // the unit count, matching how the recount below leaves out units on the hero.
            case ::Scripts::Cards::CardType::Unit:
                Add(types.CardMiniNotification, 1);
                if (!IsOnCurrentHero(args->CardId))
                    Add(types.UnitCardMiniNotification, 1);
                break;
            }
        }
        // Runs for old cards too, because a change to a card already owned can make it upgradable
        // or stop it being so. It has to follow the additions above, since it may overwrite the
        // unit and spell counts.
        RecountUpgradableCards();
    }

    // A level-up raises the general card count in any case, and the hero count only when the hero
    // is not the current one. Missing args are treated as another hero, so both counts rise.
    void NotificationsProcessingService::OnHeroLevelUp(::Scripts::Events::HeroLevelUpArgs* args)
    {
        if (m_MiniNotificationsTypeSettings == nullptr)
            return;
        Add(m_MiniNotificationsTypeSettings->CardMiniNotification, 1);
        // The hero is held through its base interface so that it can be compared by address with
        // the one in the args. Without a hero service the current hero is null.
        const External_Assets::HexCombat::Scripts::Core::IPlayerHero* current =
            m_PlayerHeroes != nullptr ? m_PlayerHeroes->PlayerHero() : nullptr;
        if (args == nullptr || args->Hero != current)
            Add(m_MiniNotificationsTypeSettings->HeroCardMiniNotification, 1);
    }

    // Rebinds the army-healed notification to the state after the battle. The args are not needed,
    // as the healing timers are read from the army service.
    void NotificationsProcessingService::OnBattleFinished(
        External_Assets::HexCombat::Scripts::Core::CombatEndedArgs args)
    {
        (void)args;
        if (m_LocalNotifications == nullptr)
            return;
        // Cancelling comes before the checks below, so a notification bound to an outdated timer
        // does not survive when there is no hero, no army or nothing left to heal.
        m_LocalNotifications->Cancel(NotificationsHelper::ArmyHealedNotificationId);
        ::Scripts::Cards::CardsPlayerHero* hero = m_PlayerHeroes != nullptr ? m_PlayerHeroes->PlayerHero() : nullptr;
        if (m_PlayerArmy == nullptr || hero == nullptr || hero->Units == nullptr)
            return;
        // The lookup is limited to the stacks of the current hero. An empty timer means that
        // nothing is registered, and the cancellation above stands.
        if (std::shared_ptr<Player::UnitHealingTimer> timer =
                m_PlayerArmy->Healing().GetLastToBeHealedTimer(hero->Units->Army()))
            m_LocalNotifications->RegisterNotification(NotificationsHelper::ArmyHealedNotificationId, timer);
    }

    // Shows that the position moved, not how far or in which direction. Clearing before adding
    // keeps the count at 1: three changes in a row leave 1, where adding alone would leave 3.
    void NotificationsProcessingService::OnPositionChanged(int32_t change)
    {
        (void)change;
        if (m_MiniNotificationsTypeSettings == nullptr)
            return;
        Clear(m_MiniNotificationsTypeSettings->LeaderboardNotification);
        Add(m_MiniNotificationsTypeSettings->LeaderboardNotification, 1);
    }

    // Drops the position notice of the finished leaderboard and moves the local notification over
    // to the timer that the leaderboard service offers now.
    void NotificationsProcessingService::OnLeaderboardFinished(Leaderboard::LeaderboardFinishedArgs* args)
    {
        (void)args;
        if (m_MiniNotificationsTypeSettings != nullptr)
            Clear(m_MiniNotificationsTypeSettings->LeaderboardNotification);
        if (m_LocalNotifications == nullptr)
            return;
        // The old entry is cancelled even if no new timer is available, so nothing stays bound to
        // the finished leaderboard. Registering under the same id without this step would depend
        // on how the service treats duplicates.
        m_LocalNotifications->Cancel(NotificationsHelper::LeaderboardEnded);
        if (m_LeaderBoardService != nullptr)
            if (std::shared_ptr<Timers::ITimer> timer = m_LeaderBoardService->LeaderBoardTimer())
                m_LocalNotifications->RegisterNotification(NotificationsHelper::LeaderboardEnded, timer);
    }

    // Here the event carries the amount, and the shop count grows by all of it. Video rewards and
    // special offers add to the same count one at a time, so 3 refreshed offers, one video reward
    // and one special offer add 5 in total.
    void NotificationsProcessingService::OnOffersRefreshed(const void* sender, int count)
    {
        (void)sender;
        if (m_MiniNotificationsTypeSettings != nullptr)
            Add(m_MiniNotificationsTypeSettings->ShopMiniNotification, count);
    }

    // Counts one per event, whatever the portion holds, and shares the shop count with the offer
    // handlers.
    void NotificationsProcessingService::OnVideoRewardAvailable(
        const void* sender, Rewards::TimedRewards::VideoRewardWithDelayPortion& portion)
    {
        (void)sender;
        (void)portion;
        if (m_MiniNotificationsTypeSettings != nullptr)
            Add(m_MiniNotificationsTypeSettings->ShopMiniNotification, 1);
    }

    // Each added offer counts as 1. The offer object itself is not inspected or kept.
    void NotificationsProcessingService::OnOfferAdded(
        const void* sender, const std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer>& offer)
    {
        (void)sender;
        (void)offer;
        if (m_MiniNotificationsTypeSettings != nullptr)
            Add(m_MiniNotificationsTypeSettings->ShopMiniNotification, 1);
    }

    // Steps the overall quest count that OnStart seeded. From a seed of 3, one finished quest
    // gives 4, and two claims after that give 2.
    void NotificationsProcessingService::OnQuestFinished(const void* sender, QuestValue& goal)
    {
        (void)sender;
        (void)goal;
        if (m_MiniNotificationsTypeSettings != nullptr)
            Add(m_MiniNotificationsTypeSettings->QuestMiniNotification, 1);
    }

    // Counterpart of OnQuestFinished: a claimed quest no longer waits for the player, so the 1
    // added when it finished is taken back.
    void NotificationsProcessingService::OnQuestClaimed(const void* sender, QuestValue& goal)
    {
        (void)sender;
        (void)goal;
        if (m_MiniNotificationsTypeSettings != nullptr)
            Remove(m_MiniNotificationsTypeSettings->QuestMiniNotification, 1);
    }

    // Serves both finishing and claiming by counting the goals again, so the goal passed in is
    // ignored. If two daily quests wait and one is claimed, the count is set to 1. This needs the
    // goal's flags to be up to date by the time the event is raised.
    void NotificationsProcessingService::OnDailyQuestChanged(const void* sender, QuestValue& goal)
    {
        (void)sender;
        (void)goal;
        if (m_MiniNotificationsTypeSettings != nullptr && m_QuestSystem != nullptr)
            Set(m_MiniNotificationsTypeSettings->DailyQuestMiniNotification,
                FinishedQuests(m_QuestSystem->DailyQuests()));
    }

    // Same recount as for daily quests, over the weekly system and its own count.
    void NotificationsProcessingService::OnWeeklyQuestChanged(const void* sender, QuestValue& goal)
    {
        (void)sender;
        (void)goal;
        if (m_MiniNotificationsTypeSettings != nullptr && m_QuestSystem != nullptr)
            Set(m_MiniNotificationsTypeSettings->WeeklyQuestMiniNotification,
                FinishedQuests(m_QuestSystem->WeeklyQuests()));
    }

    // Same recount over the monthly system. The three periods stay separate, so a change in one
    // does not touch the counts of the others.
    void NotificationsProcessingService::OnMonthlyQuestChanged(const void* sender, QuestValue& goal)
    {
        (void)sender;
        (void)goal;
        if (m_MiniNotificationsTypeSettings != nullptr && m_QuestSystem != nullptr)
            Set(m_MiniNotificationsTypeSettings->MonthlyQuestMiniNotification,
                FinishedQuests(m_QuestSystem->MonthlyQuest()));
    }

    // A reset carries no goal, and the count goes straight to nothing without reading the goal
    // list, so it does not matter whether new goals are already in place.
    void NotificationsProcessingService::OnDailyQuestsReset(const void* sender)
    {
        (void)sender;
        if (m_MiniNotificationsTypeSettings != nullptr)
            Clear(m_MiniNotificationsTypeSettings->DailyQuestMiniNotification);
    }

    void NotificationsProcessingService::OnWeeklyQuestsReset(const void* sender)
    {
        (void)sender;
        if (m_MiniNotificationsTypeSettings != nullptr)
            Clear(m_MiniNotificationsTypeSettings->WeeklyQuestMiniNotification);
    }

    void NotificationsProcessingService::OnMonthlyQuestsReset(const void* sender)
    {
        (void)sender;
        if (m_MiniNotificationsTypeSettings != nullptr)
            Clear(m_MiniNotificationsTypeSettings->MonthlyQuestMiniNotification);
    }

    // Called for changes of other types too, so it filters for the general card type at a count of
    // 0. Types are compared by value, not by address. Zeroing the totals makes the next recount
    // report the upgradable cards afresh: with 3 units and 1 spell upgradable it adds 4, where the
    // old totals would have given 0.
    void NotificationsProcessingService::OnNotificationChange(Notifications::IMiniNotificationsService& sender,
                                                              const Notifications::MiniNotification& notification)
    {
        (void)sender;
        const Notifications::MiniNotificationType* card =
            m_MiniNotificationsTypeSettings != nullptr ? m_MiniNotificationsTypeSettings->CardMiniNotification.Get()
                                                       : nullptr;
        if (card != nullptr && notification.Type != nullptr && *notification.Type == *card && notification.Count == 0)
        {
            unitUpgradeNotified = 0;
            spellUpgradeNotified = 0;
        }
    }

    // Compares the cards that can be upgraded now with the totals of the previous run. The general
    // card count receives only the difference, because it also holds additions from new cards and
    // level-ups that must not be lost. The unit and spell counts are replaced outright when there
    // is something to show.
    void NotificationsProcessingService::RecountUpgradableCards()
    {
        if (m_MiniNotificationsTypeSettings == nullptr)
            return;
        const auto& types = *m_MiniNotificationsTypeSettings;
        // Ids are collected instead of a plain number, because the hero's stacks are matched
        // against them further down. Entries without a card are skipped.
        std::vector<int32_t> upgradableUnits;
        if (m_PlayerArmy != nullptr)
            for (const Player::ArmyStackCard& entry : m_PlayerArmy->GetCardArmy())
                if (entry.Card != nullptr && entry.Card->IsUpgradable())
                    upgradableUnits.push_back(entry.Id);
        // A missing army or spell book leaves its total at zero, which later counts as no
        // upgradable cards of that kind.
        int32_t upgradableSpells = 0;
        if (m_PlayerSpellBook != nullptr)
            for (const auto& spell : m_PlayerSpellBook->PlayerSpellCards())
                if (spell != nullptr && spell->IsUpgradable())
                    ++upgradableSpells;
        // Worked example for the difference below: after a run with 2 units and 1 spell, finding 3
        // units and 1 spell gives 3 + 1 - 2 - 1 = 1. If two of those units are then upgraded and
        // no longer qualify, the next run gives 1 + 1 - 3 - 1 = -2.
        const auto units = static_cast<int32_t>(upgradableUnits.size());
        // A delta, applied even when it is zero or below.
        Add(types.CardMiniNotification, units + upgradableSpells - unitUpgradeNotified - spellUpgradeNotified);
        // Upgradable units standing with the current hero are subtracted from the unit count.
        // Without a hero or its units this stays 0, and the full number is used.
        int32_t onHero = 0;
        ::Scripts::Cards::CardsPlayerHero* hero = m_PlayerHeroes != nullptr ? m_PlayerHeroes->PlayerHero() : nullptr;
        if (hero != nullptr && hero->Units != nullptr)
            for (const auto& stack : hero->Units->Army())
                if (stack != nullptr && stack->UnitTemplate() != nullptr &&
                    std::find(upgradableUnits.begin(), upgradableUnits.end(), stack->UnitTemplate()->Id()) !=
                        upgradableUnits.end())
                    ++onHero;
        // With 3 upgradable units, one of them on the hero, the count is set to 2. A positive
        // result replaces what was there, including the 1 just added for a new unit card; zero or
        // less leaves the count untouched.
        if (units - onHero > 0)
            Set(types.UnitCardMiniNotification, units - onHero);
        // The same rule holds for spells, with no hero to subtract: a positive number replaces the
        // count, and zero leaves it alone.
        if (upgradableSpells > 0)
            Set(types.SpellCardMiniNotification, upgradableSpells);
        // The totals are stored last, since the difference above needs the previous ones. Storing
        // them earlier would make it zero on each run.
        spellUpgradeNotified = upgradableSpells;
        unitUpgradeNotified = units;
    }

    // Tells whether a stack of the current hero uses the given unit id. Without a hero or its
    // units the answer is false, so a new unit card is then counted as one not in use.
    bool NotificationsProcessingService::IsOnCurrentHero(int32_t unitId) const
    {
        ::Scripts::Cards::CardsPlayerHero* hero = m_PlayerHeroes != nullptr ? m_PlayerHeroes->PlayerHero() : nullptr;
        if (hero == nullptr || hero->Units == nullptr)
            return false;
        const auto& stacks = hero->Units->Army();
        return std::any_of(stacks.begin(), stacks.end(),
                           [unitId](const auto& stack) {
                               // Stacks can be null or lack a template, so both are tested before
                               // the id is read.
                               return stack != nullptr && stack->UnitTemplate() != nullptr &&
                                      stack->UnitTemplate()->Id() == unitId;
                           });
    }

    // Counts the quests whose reward is waiting: finished but not yet claimed, with null goals
    // skipped. Of four goals, one open, two finished and one finished and claimed, the result is
    // 2.
    int32_t NotificationsProcessingService::FinishedQuests(const Quests::IZelvanQuestSystem& system)
    {
        const auto& goals = system.ActiveGoals();
        return static_cast<int32_t>(std::count_if(
            goals.begin(), goals.end(),
            [](const auto& goal) { return goal != nullptr && goal->Value.IsFinished && !goal->Value.IsClaimed; }));
    }

    // Ignores the call when the service or the linked type is absent, so callers need to check
    // only the settings object. The count is passed on unchanged and can be zero or negative when
    // it comes from RecountUpgradableCards.
    void NotificationsProcessingService::Add(const Engine::AssetLink<Notifications::MiniNotificationType>& type,
                                             int32_t count)
    {
        if (m_MiniNotifications != nullptr && type.Get() != nullptr)
            m_MiniNotifications->AddNotification(*type.Get(), count);
    }

    // For counts that the caller has worked out in full. Repeating such a call with the same
    // number asks for the same result, whereas a repeated Add would count twice.
    void NotificationsProcessingService::Set(const Engine::AssetLink<Notifications::MiniNotificationType>& type,
                                             int32_t count)
    {
        if (m_MiniNotifications != nullptr && type.Get() != nullptr)
            m_MiniNotifications->SetNotification(*type.Get(), count);
    }

    // Takes the amount to subtract as a positive number, unlike the recount, which lowers a count
    // by handing Add a negative one.
    void NotificationsProcessingService::Remove(const Engine::AssetLink<Notifications::MiniNotificationType>& type,
                                                int32_t count)
    {
        if (m_MiniNotifications != nullptr && type.Get() != nullptr)
            m_MiniNotifications->RemoveNotification(*type.Get(), count);
    }

    // Drops a count without the caller knowing its size, which suits resets and a finished
    // leaderboard.
    void NotificationsProcessingService::Clear(const Engine::AssetLink<Notifications::MiniNotificationType>& type)
    {
        if (m_MiniNotifications != nullptr && type.Get() != nullptr)
            m_MiniNotifications->ClearNotifications(*type.Get());
    }
} // namespace Scripts::Runtime::Boothstrap
