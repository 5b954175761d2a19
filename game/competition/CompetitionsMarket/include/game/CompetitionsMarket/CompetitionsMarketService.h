#pragma once

#include "engine/text/TimeSpan.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Competitions/CompetitionMarketSlot.h"
#include "game/CompetitionsMarket/CompetitionMarketData.h"

#include <functional>
#include <memory>
#include <vector>

namespace Korvel::Framework::Core
{
    class ITimeService;
}
namespace Korvel::Framework::MetaCards
{
    class IConcreteCard;
}
namespace Korvel::Framework::MetaRewards::Interfaces
{
    class IRewardAmount;
}
namespace Scripts::Runtime
{
    namespace Arena
    {
        class IBattleProgressService;
    }
    namespace Cards::Units
    {
        class IUnitCardsPlayerDatabase;
        class IZelvanUnitCardService;
    } // namespace Cards::Units
    namespace Configuration
    {
        class IZelvanConfiguration;
    }
    namespace Currencies
    {
        class ICurrencyInventory;
    }
    namespace Player
    {
        class IPlayerHeroes;
        class ProfileAvatarInventoryService;
    } // namespace Player
    namespace Rewards
    {
        class IZelvanRewardService;
    }
    namespace Screens
    {
        class IScreenHolderLocator;
    }
    namespace Settings
    {
        class CompetitionsSettings;
        class CurrencySettings;
        enum class MarketSlotType : int32_t;
    } // namespace Settings
} // namespace Scripts::Runtime

namespace Scripts::Runtime::Competitions
{
    // The service key of the competitions market; the market screen uses the class itself.
    class ICompetitionsMarketService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICompetitionsMarketService, Korvel::Framework::Core::IService);
    };

    // The competitions market: weekly offers replaced every Monday and monthly ones on the first
    // of the month, drawn from the settings' pools, with their stock saved under
    // "CompetitionsMarket". The resets are kept as local wall-clock times and compared with the
    // UTC clock, so they fall due when UTC reaches that midnight.
    class CompetitionsMarketService final : public ICompetitionsMarketService,
                                            public Boothstrap::IInitializableContext,
                                            public Korvel::Framework::Core::IStarteable,
                                            public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(CompetitionsMarketService, ICompetitionsMarketService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable, Korvel::Framework::Core::IUpdateable);

        using Storage =
            Korvel::Framework::Persistence::DataStorage::BasicDataStorage<std::shared_ptr<CompetitionMarketData>>;
        using RewardAmount = std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>;

        CompetitionsMarketService(std::unique_ptr<Storage> storage, const Settings::CompetitionsSettings* settings,
                                  const Settings::CurrencySettings* currencies);
        ~CompetitionsMarketService() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnStart() override;
        void OnUpdate() override;

        // The live offers in slot order; a purchase changes them in place.
        std::vector<CompetitionMarketSlot>& GetWeeklyOffers() { return m_WeeklyOffers; }
        std::vector<CompetitionMarketSlot>& GetMonthlyOffers() { return m_MonthlyOffers; }
        // Time left until the period resets; negative once it is due.
        Engine::TimeSpan GetNextWeeklyReset() const;
        Engine::TimeSpan GetNextMonthlyReset() const;

        // The granted reward; none when the purchase is refused or the reward is a chest, whose
        // rewards the chest popup shows and grants. A unit offer adds to `concreteCard`.
        RewardAmount BuyCompetitionItem(CompetitionMarketSlot& offer,
                                        Korvel::Framework::MetaCards::IConcreteCard* concreteCard);
        // The arena rank a hero or unit offer needs; -1 for none.
        int32_t GetArenaLevelRequirement(const CompetitionMarketSlot& offer) const;
        // What a unit offer gives now: its count when the card is owned, else a new card's amount.
        int32_t GetNewUnitRewardCount(const CompetitionMarketSlot& offer) const;

        // Called after that period's offers change (a reset or a purchase).
        std::function<void()> OnWeeklyChange;
        std::function<void()> OnMonthlyChange;

        const CompetitionMarketData* Data() const { return m_Data.get(); }

        // The saved form of an offer, and an offer rebuilt from it.
        static CompetitionMarketSlotSerialised Serialise(const CompetitionMarketSlot& offer);
        CompetitionMarketSlot Rebuild(const CompetitionMarketSlotSerialised& saved) const;

    private:
        void GenerateWeekly();
        void GenerateMonthly();
        // False when the slot type gives no offer.
        bool CreateCompetitionRewardOffer(Settings::MarketSlotType slotType, size_t index, bool isWeekly,
                                          const std::vector<CompetitionMarketSlot>& earlier,
                                          CompetitionMarketSlot& offer) const;
        int32_t GetCurrencyCount(const Korvel::Framework::Currencies::CurrencyChange& price,
                                 const Korvel::Framework::Currencies::GameCurrency& currency) const;
        std::vector<CompetitionMarketSlot> RebuildAll(const std::vector<CompetitionMarketSlotSerialised>& saved) const;
        void StorePeriod(bool weekly);
        void Save();
        Engine::DateTime UtcNow() const;
        Engine::DateTime LocalNow() const;
        int32_t ArenaRank() const;
        RewardAmount GiveReward(CompetitionMarketSlot& offer, Korvel::Framework::MetaCards::IConcreteCard* card);
        void ShowChestRewards(const CompetitionMarketSlot& offer);

        std::unique_ptr<Storage> m_DataStorage;
        const Settings::CompetitionsSettings* m_Settings = nullptr;
        const Settings::CurrencySettings* m_Currencies = nullptr;
        bool m_Registered = false;
        std::shared_ptr<CompetitionMarketData> m_Data;
        std::vector<CompetitionMarketSlot> m_WeeklyOffers;
        std::vector<CompetitionMarketSlot> m_MonthlyOffers;

        Configuration::IZelvanConfiguration* m_Configuration = nullptr;
        Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        Currencies::ICurrencyInventory* m_Inventory = nullptr;
        Cards::Units::IZelvanUnitCardService* m_UnitCardService = nullptr;
        Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Cards::Units::IUnitCardsPlayerDatabase* m_UnitCardsDatabase = nullptr;
        Player::ProfileAvatarInventoryService* m_Avatars = nullptr;
    };
} // namespace Scripts::Runtime::Competitions
