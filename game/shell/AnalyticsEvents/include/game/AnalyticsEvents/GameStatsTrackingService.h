#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/Analytics/TrackingStatistics.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Events/ChannelTypes.h"
#include "game/Firebase/PersistentObjectBase.h"

#include <memory>
#include <string>

namespace External_Assets::HexCombat::Scripts::Core
{
    class ICombatEvents;
    struct HeroSpellCastArgs;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Events
{
    struct IntChangeArgs;
}

namespace Scripts::Runtime
{
    namespace Arena
    {
        class IBattleProgressService;
    }
    namespace Configuration
    {
        class IZelvanConfiguration;
    }
    namespace Player
    {
        class IPlayerDetails;
        class IPlayerHeroes;
    } // namespace Player
    namespace Quests
    {
        class IZelvanQuestSystemService;
    }
    namespace Shop
    {
        class IShopCardOffersService;
        class ShopCardOffer;
    } // namespace Shop
} // namespace Scripts::Runtime

namespace Scripts::Runtime::AnalyticsEvents
{
    // The player's all-time play statistics, saved under "Tracking_Stats", and this run's, which
    // are not saved. It only listens: battles, cards, chests, spending, arena moves, maps, hero
    // level-ups, adventure castles, spells, score, card offers and claimed quests count.
    class GameStatsTrackingService final
        : public Analytics::IGameStatsTrackingService,
          public Boothstrap::IInitializableContext,
          public Korvel::Framework::Core::IStarteable,
          public Firebase::PersistentObjectBase<std::shared_ptr<Analytics::TrackingStatistics>>
    {
    public:
        ENGINE_DECLARE_BASES(GameStatsTrackingService, Analytics::IGameStatsTrackingService,
                             Boothstrap::IInitializableContext, Korvel::Framework::Core::IStarteable);

        static constexpr const char* PersistenceKey = "Tracking_Stats";

        GameStatsTrackingService();
        ~GameStatsTrackingService() override;

        // Fetches the services it listens to and registers for saving.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Loads the all-time record, starts an empty run record and subscribes.
        void OnStart() override;
        void DeInitialize() override;

        const Analytics::TrackingStatistics& GameStats() const override { return *m_Stats; }
        Analytics::TrackingStatistics& EditableGameStats() override { return *m_Stats; }
        const std::vector<Analytics::UnitUsedCount>& CurrentSessionUnitsUsed() const override
        {
            return m_CurrentSessionStats->UnitsUsed;
        }
        const std::vector<Analytics::HeroUsedCount>& CurrentSessionHeroUsed() const override
        {
            return m_CurrentSessionStats->HerosUsed;
        }
        const Analytics::TrackingStatistics& CurrentSessionStats() const { return *m_CurrentSessionStats; }

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<Analytics::TrackingStatistics> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<Analytics::TrackingStatistics> OnSave() override { return m_Stats; }

        // The fraction of the band [from, to] a score reaches; a band without width gives 1 at
        // or above its end and 0 below it, never a value that cannot be saved.
        static float BandProgress(int32_t score, int32_t from, int32_t to);

    private:
        // Applies an update to the all-time and the run record.
        template <typename F> void Both(F&& update);

        void OnBattleStarted(External_Assets::HexCombat::Scripts::Core::BattleContext* context);
        void OnBattleResulted(External_Assets::HexCombat::Scripts::Core::BattleResult* result);
        void OnUnitCardChanged(::Scripts::Events::CardChangeArgs args);
        void OnSpellCardChanged(::Scripts::Events::CardChangeArgs args);
        void OnChestOpened(Korvel::Framework::MetaRewards::RewardChest::RewardChest* chest,
                           ::Scripts::Events::ChestSource source);
        void OnCurrencyChange(Korvel::Framework::Currencies::CurrencyChange* change);
        void OnArenaMoved(::Scripts::Events::PlayerMovedArenaArgs* args);
        void OnMapLoaded(int32_t mapId, Map::MapInstance* map);
        void OnHeroLeveledUp(::Scripts::Events::HeroLevelUpArgs* args);
        void OnAdventureCastleDefeated();
        void OnSpellCast(const External_Assets::HexCombat::Scripts::Core::HeroSpellCastArgs& args);
        void OnScoreChange(::Scripts::Events::IntChangeArgs change);
        void OnOfferBought(const void* sender, Shop::ShopCardOffer* offer);
        void OnDailyClaimed(const void* sender, Korvel::Framework::Goals::GoalValue<Quests::ZelvanGoal>& goal);
        void OnWeeklyClaimed(const void* sender, Korvel::Framework::Goals::GoalValue<Quests::ZelvanGoal>& goal);
        void OnMonthlyClaimed(const void* sender, Korvel::Framework::Goals::GoalValue<Quests::ZelvanGoal>& goal);
        void CountGoal(int32_t goalId, int32_t Analytics::TrackingStatistics::*total);

        std::shared_ptr<Analytics::TrackingStatistics> m_Stats;
        std::shared_ptr<Analytics::TrackingStatistics> m_CurrentSessionStats;
        External_Assets::HexCombat::Scripts::Core::ICombatEvents* m_CombatEvents = nullptr;
        Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        Player::IPlayerDetails* m_Player = nullptr;
        Shop::IShopCardOffersService* m_ShopCardOffers = nullptr;
        Quests::IZelvanQuestSystemService* m_QuestSystem = nullptr;
        Arena::IBattleProgressService* m_ProgressService = nullptr;
        Configuration::IZelvanConfiguration* m_Configuration = nullptr;
        bool m_Subscribed = false;
        // Last, so that it ends first when the object goes.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };
} // namespace Scripts::Runtime::AnalyticsEvents
