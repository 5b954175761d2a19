/*
 * Listens to the player, battle, leaderboard, shop and quest services and turns what they report
 * into badge counts. The constructor takes the badge types, Initialize receives the context,
 * OnStart does the first quest count, and DeInitialize ends the work. In between, the private
 * handlers run on events and change badges through Add, Set, Remove and Clear. The services are
 * held as plain pointers, so they must outlive their use here.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <cstdint>
#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    struct CombatEndedArgs;
}

namespace Scripts::Events
{
    class HeroLevelUpArgs;
    class PlayerCardsChangeArgs;
} // namespace Scripts::Events

namespace Korvel::Framework::Shop::SpecialOffers
{
    class ISpecialOffer;
    class ISpecialOffersAggregator;
} // namespace Korvel::Framework::Shop::SpecialOffers

namespace Scripts::Runtime::Leaderboard
{
    class LeaderboardFinishedArgs;
}

namespace Scripts::Runtime::Notifications
{
    class ILocalNotificationService;
    class IMiniNotificationsService;
    class MiniNotificationType;
    class MiniNotificationTypes;
    struct MiniNotification;
} // namespace Scripts::Runtime::Notifications

namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
    class IPlayerHeroes;
    class IPlayerSpellBook;
} // namespace Scripts::Runtime::Player

namespace Scripts::Runtime::PlayerSetup
{
    class IPlayerLeaderBoardService;
}

namespace Korvel::Framework::Goals
{
    // Only references to this template are used below, so a declaration is enough here; its
    // parameter list must match the definition.
    template <typename T> class GoalValue;
}

namespace Scripts::Runtime::Quests
{
    class IZelvanQuestSystem;
    class IZelvanQuestSystemService;
    class ZelvanGoal;
} // namespace Scripts::Runtime::Quests

namespace Scripts::Runtime::Rewards::TimedRewards
{
    class IVideoRewardsService;
    class VideoRewardWithDelayPortion;
} // namespace Scripts::Runtime::Rewards::TimedRewards

namespace Scripts::Runtime::Shop
{
    class IShopCardOffersService;
}

namespace Scripts::Runtime::Boothstrap
{
    // Turns the game's events into badge counts (new and upgradable cards, heroes, the league,
    // the shop, the quests) and binds the army's healing and the league's end to their local
    // notifications. It offers nothing to call: it only listens.
    class NotificationsProcessingService final : public Korvel::Framework::Core::IService,
                                                 public IInitializableContext,
                                                 public Korvel::Framework::Core::Interfaces::IPrioritizedStarteable
    {
    public:
        ENGINE_DECLARE_BASES(NotificationsProcessingService, Korvel::Framework::Core::IService, IInitializableContext,
                             Korvel::Framework::Core::Interfaces::IPrioritizedStarteable);

        // The settings are shared and const: this service keeps them alive but cannot change them
        // through this pointer.
        explicit NotificationsProcessingService(
            std::shared_ptr<const Notifications::MiniNotificationTypes> miniNotificationsTypeSettings);

        // After every service without a priority.
        int32_t Priority() const override { return -2; }
        void Initialize(IZelvanGameContext& context) override;
        // Listens to the battles' end and counts the finished, unclaimed quests.
        void OnStart() override;
        // A handler still attached to a service that outlives this object would be called on a
        // dead one, so each subscription has to end no later than here.
        void DeInitialize() override;

    private:
        using QuestValue = Korvel::Framework::Goals::GoalValue<Quests::ZelvanGoal>;

        void OnPlayerCardChanged(::Scripts::Events::PlayerCardsChangeArgs* args);
        void OnHeroLevelUp(::Scripts::Events::HeroLevelUpArgs* args);
        // Taken by value although the struct is only declared here, which a declaration allows;
        // the definition and any caller need the complete type.
        void OnBattleFinished(External_Assets::HexCombat::Scripts::Core::CombatEndedArgs args);
        void OnPositionChanged(int32_t change);
        void OnLeaderboardFinished(Leaderboard::LeaderboardFinishedArgs* args);
        void OnOffersRefreshed(const void* sender, int count);
        void OnVideoRewardAvailable(const void* sender, Rewards::TimedRewards::VideoRewardWithDelayPortion& portion);
        // The offer comes as a reference to the sender's shared pointer, so keeping it past the
        // call takes a copy of the pointer.
        void OnOfferAdded(const void* sender,
                          const std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer>& offer);
        // Finished and claimed are a pair, since the badge counts quests that are finished but not
        // yet claimed: with two such quests, claiming one leaves 1.
        void OnQuestFinished(const void* sender, QuestValue& goal);
        void OnQuestClaimed(const void* sender, QuestValue& goal);
        // Daily, weekly and monthly changes have a handler each because the signature is the same
        // and the untyped sender does not tell which period raised the event.
        void OnDailyQuestChanged(const void* sender, QuestValue& goal);
        void OnWeeklyQuestChanged(const void* sender, QuestValue& goal);
        void OnMonthlyQuestChanged(const void* sender, QuestValue& goal);
        // A reset names no quest, so it concerns the whole period's set and not a single goal.
        void OnDailyQuestsReset(const void* sender);
        void OnWeeklyQuestsReset(const void* sender);
        void OnMonthlyQuestsReset(const void* sender);
        // Hears changes from the kind of service that the badge helpers below write to, so a badge
        // change made in here could lead back to this handler.
        void OnNotificationChange(Notifications::IMiniNotificationsService& sender,
                                  const Notifications::MiniNotification& notification);

        // The cards that became upgradable or stopped being so since the last count.
        void RecountUpgradableCards();
        bool IsOnCurrentHero(int32_t unitId) const;
        // Static, with the system passed in, so the same count serves any quest system and depends
        // on no state of this object.
        static int32_t FinishedQuests(const Quests::IZelvanQuestSystem& system);

        void Add(const Engine::AssetLink<Notifications::MiniNotificationType>& type, int32_t count);
        // Takes the whole total, where Add and Remove take a difference: with 2 on the badge, Set
        // with 1 means 1, while Add with 1 means 3.
        void Set(const Engine::AssetLink<Notifications::MiniNotificationType>& type, int32_t count);
        void Remove(const Engine::AssetLink<Notifications::MiniNotificationType>& type, int32_t count);
        void Clear(const Engine::AssetLink<Notifications::MiniNotificationType>& type);

        std::shared_ptr<const Notifications::MiniNotificationTypes> m_MiniNotificationsTypeSettings;
        // This and the service pointers after it are not owned and start as null, so nothing may
        // use them before Initialize.
        Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Player::IPlayerSpellBook* m_PlayerSpellBook = nullptr;
        PlayerSetup::IPlayerLeaderBoardService* m_LeaderBoardService = nullptr;
        Shop::IShopCardOffersService* m_ShopCardOffersService = nullptr;
        Korvel::Framework::Shop::SpecialOffers::ISpecialOffersAggregator* m_SpecialOffersManager = nullptr;
        Rewards::TimedRewards::IVideoRewardsService* m_VideoRewardsManager = nullptr;
        Quests::IZelvanQuestSystemService* m_QuestSystem = nullptr;
        Notifications::IMiniNotificationsService* m_MiniNotifications = nullptr;
        Notifications::ILocalNotificationService* m_LocalNotifications = nullptr;
        // The upgradable counts already reported, which a recount compares with the new ones:
        // going from 3 to 5 means 2 more, and from 3 to 1 means 2 fewer. Units and spells are kept
        // apart, because in one total a unit gained and a spell lost would cancel out. Both start
        // at 0, so the first recount sees every upgradable card as new.
        int32_t unitUpgradeNotified = 0;
        int32_t spellUpgradeNotified = 0;
    };
} // namespace Scripts::Runtime::Boothstrap
