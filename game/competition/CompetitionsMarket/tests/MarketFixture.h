/*
 * Builds the player's world for each market test, with the service itself built anew at every
 * start. The constructor fills the settings, pools, chests and clock, and a start then wraps them
 * in a new persistence context, avatar inventory and market service. The fakes, settings and clock
 * are fixture members and live on from one start to the next, so a second start meets the same
 * wallet, heroes and date. Only the saved record is carried over as text, read from the
 * preferences before the old context goes and written again under the new one. Tests change the
 * fakes directly, and call StartStack after a start when a popup has to open.
 */
#pragma once

// The competitions market over fake player services and a real screen stack with the chest reward
// popup: a weekly and a monthly assortment from small pools, paid in tokens and medals.
#include "game/CompetitionsMarket/CompetitionsMarketService.h"

#include "engine/assets/DataAsset.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "framework/Testing/ManualClock.h"
#include "game/Combat/Players/Hero.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/Player/ProfileAvatarInventoryService.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Popups/ChestRewardPopupTemplate.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/RecordsTesting/FakeUnitDatabase.h"
#include "game/RecordsTesting/RewardChestDefinitionsStub.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/RewardServices/ZelvanRewardService.h"
#include "game/Rewards/ProfileAvatarSettings.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/CompetitionsSettings.h"
#include "game/Settings/CurrencySettings.h"
#include "game/UnitCards/UnitCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace MarketTesting
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Korvel::Framework::MetaRewards::RewardChest::RewardChestType;
    using Scripts::Runtime::Competitions::CompetitionMarketSlot;
    using Scripts::Runtime::Competitions::CompetitionsMarketService;
    using Scripts::Runtime::Competitions::RewardType;
    using Scripts::Runtime::Settings::MarketSlotType;
    using HeroDefinition = External_Assets::HexCombat::Scripts::Core::Players::Hero;

    template <typename T> std::shared_ptr<T> Named(const std::string& name, int32_t id = 0)
    {
        auto asset = Engine::DataAsset::Create<T>();
        asset->SetName(name);
        // The id is set only on types that have a SetId taking it. For others the branch is not
        // compiled and an id passed in is dropped without notice.
        if constexpr (requires { asset->SetId(id); })
            asset->SetId(id);
        return asset;
    }

    // The heroes the player owns by id, and those added.
    class OwnedHeroes final : public Scripts::Testing::PlayerHeroesStub
    {
    public:
        ENGINE_DECLARE_BASES(OwnedHeroes, Scripts::Testing::PlayerHeroesStub);

        // Answers from the id set alone and leaves the out parameter as the caller passed it, so a
        // true result brings no hero object with it.
        bool TryToGetHero(int32_t heroId, std::shared_ptr<CardsPlayerHero>&) const override
        {
            return Owned.contains(heroId);
        }
        // Each call is recorded, repeated ids included, while the set holds an id once. Buying
        // hero 3 gives Added {{3, 1}} and makes him owned for later draws.
        void AddHero(int32_t heroId, int32_t count) override
        {
            Added.emplace_back(heroId, count);
            Owned.insert(heroId);
        }

        // Tests insert ids here directly to own a hero without leaving an entry in Added.
        std::set<int32_t> Owned;
        std::vector<std::pair<int32_t, int32_t>> Added;
    };

    // Writes down the unit copies added, by card id (0 for a concrete card).
    class AddedUnits final : public Scripts::Testing::UnitCardServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(AddedUnits, Scripts::Testing::UnitCardServiceStub);

        // A concrete card is not asked for its id, so 0 stands in the record, and the same card is
        // handed back.
        Korvel::Framework::MetaCards::IConcreteCard& AddZelvanCard(Korvel::Framework::MetaCards::IConcreteCard& card,
                                                                   int32_t count) override
        {
            Added.emplace_back(0, count);
            return card;
        }
        // Only the record changes. Unlike a hero added to OwnedHeroes, the unit does not become
        // owned: a test puts its id into Database.Owned for that.
        void AddZelvanCard(int32_t card, int32_t count) override { Added.emplace_back(card, count); }

        std::vector<std::pair<int32_t, int32_t>> Added;
    };

    // The avatars Owl and Fox to be bought, and Cat, free.
    class Avatars final : public Scripts::Runtime::Settings::ProfileAvatarSettingsCollection
    {
    public:
        // The three avatars are made by their member initializers, which run before this body
        // although they are written below it.
        Avatars()
        {
            for (const auto& avatar : {owl, fox, cat})
            {
                // The ids are new for each fixture but stay the same through all starts of one
                // test, since the collection is made once.
                avatar->SetGuid(Korvel::Framework::Settings::Guid::NewGuid());
                AddSettingObject(avatar, m_Children);
            }
            // A free avatar counts as one the player has. A test sets the same flag on Owl to turn
            // his offer into the backup chest.
            cat->IsFree = true;
        }
        std::shared_ptr<Scripts::Runtime::Settings::ProfileAvatarSettings> owl =
            Named<Scripts::Runtime::Settings::ProfileAvatarSettings>("Owl");
        std::shared_ptr<Scripts::Runtime::Settings::ProfileAvatarSettings> fox =
            Named<Scripts::Runtime::Settings::ProfileAvatarSettings>("Fox");
        std::shared_ptr<Scripts::Runtime::Settings::ProfileAvatarSettings> cat =
            Named<Scripts::Runtime::Settings::ProfileAvatarSettings>("Cat");
    };

    class MarketFixture : public ::testing::Test
    {
    protected:
        MarketFixture()
        {
            // Subscriptions are static, so handlers left by an earlier test in the same process
            // are dropped before this one begins.
            Korvel::Framework::Core::Messages::Reset();
            Currencies.CompetitionsBasicCurrency = Tokens;
            Currencies.CompetitionsPremiumCurrency = Medals;
            for (const auto& currency : {Tokens, Medals, Gold, Gems})
                Currencies.CurrencyPersistenceKeys.push_back(
                    {Engine::AssetLink<GameCurrency>(currency), currency->Name()});
            // These two divide an offer's price to find the amount of currency given: 50 for
            // prices in tokens, 3 for prices in medals. A price of 10 medals for a currency worth
            // 1 gives 10 / 3, rounded up to 4.
            Settings.CompetitionCurrencyBasicValue = 50;
            Settings.CompetitionCurrencyPremiumValue = 3;
            // The arena rank indexes the values from 0. At the starting rank 1 Gold is worth 2, so
            // the 50 token slot gives 50 / 50 x 2 = 2 Gold, and past the end the last value, 3,
            // counts. Gems must stay the last entry, because a test removes its values with
            // pop_back.
            Settings.CurrencyValues = {{Engine::AssetLink<GameCurrency>(Gold), {1, 2, 3}},
                                       {Engine::AssetLink<GameCurrency>(Gems), {1}}};
            // Two currencies for two weekly currency slots, just enough for the slots to differ.
            Settings.WeeklyMarketCurrencyPool = {Gold, Gems};
            // The default monthly slots draw neither currencies nor pool chests. This pool and the
            // monthly chest pools serve tests that put in their own slots.
            Settings.MonthlyMarketCurrencyPool = {Gems};
            Settings.WeeklyMarketChestUnitsPool = {UnitChest};
            Settings.WeeklyMarketChestHeroesPool = {HeroChest};
            Settings.MonthlyMarketChestUnitsPool = {UnitChest};
            Settings.MonthlyMarketChestHeroesPool = {HeroChest};
            Settings.BackupHeroChest = BackupHero;
            Settings.BackupUnitChest = BackupUnit;
            Settings.BackupAvatarChest = BackupAvatar;
            // One hero and one unit for each month, in calendar order. March is index 2 and gives
            // Hero3 with id 3 and Unit3 with id 103; the offset of 100 keeps unit ids apart from
            // hero ids.
            for (int32_t month = 0; month < 12; ++month)
            {
                auto hero = Named<HeroDefinition>("Hero" + std::to_string(month + 1), month + 1);
                Settings.MonthlyMarketHeroPool.emplace_back(hero);
                auto unit = Named<Scripts::Cards::UnitCard>("Unit" + std::to_string(month + 1), month + 101);
                Settings.MonthlyMarketUnitPool.emplace_back(unit);
            }
            Settings.MonthlyMarketProfileAvatarPool = {AvatarSettings.owl};
            // Three weekly slots take the indexes 0 to 2, so the monthly ones below run from 3 to
            // 5. The stock of 3 lets a test tell a kept week (2 left after a purchase) from a
            // redrawn one (3 again).
            Settings.WeeklyMarketSlots = {Slot(MarketSlotType::Currency, 3, Tokens, 100),
                                          Slot(MarketSlotType::Currency, 3, Tokens, 50),
                                          Slot(MarketSlotType::ChestUnits, 1, Tokens, 80)};
            // The unit has a stock of 2 for the same reason: one purchase leaves 1, and a redrawn
            // month shows 2.
            Settings.MonthlyMarketSlots = {Slot(MarketSlotType::HeroMonthly, 1, Medals, 30),
                                           Slot(MarketSlotType::UnitMonthly, 2, Medals, 10),
                                           Slot(MarketSlotType::AvatarMonthly, 1, Medals, 5)};
            // The ids follow from the number of chests already filed: UnitChest gets 1 and
            // BackupAvatar 5.
            for (const auto& chest : {UnitChest, HeroChest, BackupHero, BackupUnit, BackupAvatar})
                Chests.Add(static_cast<int32_t>(Chests.ById.size() + 1), chest);
            Configuration.Chests = &Chests;
            // The rank and the highest arena differ on purpose of telling them apart: currency
            // amounts follow the rank, 1, while chests are rolled at 6.
            Progress.State.ArenaProgres.ArenaRank = 1;
            Progress.State.ArenaProgres.MaxArenaReached = 6;
            // Thursday 5 March 2026, noon.
            Clock.Utc = Engine::DateTime(2026, 3, 5, 12, 0, 0);
            Stack.RegisterTemplate<ChestRewardPopup>("test/ChestRewardPopup",
                                                     &Scripts::Runtime::Screens::Popups::BuildChestRewardPopup);
        }
        ~MarketFixture() override
        {
            // Runs while the fakes are still alive, since the services being shut down were given
            // pointers to them.
            Stop();
            // Handlers in the tests capture local variables by reference, so they must not stay
            // subscribed once the test has ended.
            Korvel::Framework::Core::Messages::Reset();
        }

        // The amount is the stock, not the size of the reward: Slot(Currency, 3, Tokens, 100) can
        // be bought three times, at 100 tokens each.
        static Scripts::Runtime::Settings::MarketSlotData Slot(MarketSlotType type, int32_t amount,
                                                               const std::shared_ptr<GameCurrency>& currency,
                                                               int32_t price)
        {
            return {type, amount, CurrencyChange{Engine::AssetLink<GameCurrency>(currency), price}};
        }

        // A game start over what the earlier start saved.
        CompetitionsMarketService& Start()
        {
            // The record is copied out before StartOver stops the old context. With no context, on
            // the first start or after a direct Stop, the start is a fresh one.
            return StartOver(m_Context != nullptr ? Engine::Storage::Prefs::GetString(Key()) : "");
        }
        // A game start with nothing saved.
        CompetitionsMarketService& StartFresh() { return StartOver(""); }

        // A game start over that saved record.
        CompetitionsMarketService& StartOver(const std::string& saved)
        {
            // Ends the service of the earlier start, so references to it or to its offers must not
            // be used after this.
            Stop();
            m_Context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
            // Written before the service is built and started, so that it finds the record. An
            // empty text leaves the key unwritten.
            if (!saved.empty())
                Engine::Storage::Prefs::SetString(Key(), saved);
            m_Avatars = std::make_unique<Scripts::Runtime::Player::ProfileAvatarInventoryService>(&AvatarSettings);
            m_Service = std::make_unique<CompetitionsMarketService>(
                std::make_unique<CompetitionsMarketService::Storage>(Key()), &Settings, &Currencies);
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            // The reward service is chosen anew at each start, so RealRewards must be set before
            // the start that should use it.
            m_Context->Start({Descriptor(&Configuration),
                              RealRewards != nullptr ? Descriptor(RealRewards.get()) : Descriptor(&Rolls),
                              Descriptor(&Progress), Descriptor(&Clock), Descriptor(&Wallet), Descriptor(&Units),
                              Descriptor(&Heroes), Descriptor(&Locator), Descriptor(&Database),
                              Descriptor(m_Avatars.get()), Descriptor(m_Service.get())});
            return *m_Service;
        }

        // The screen stack the chest popup opens on, started over the same context.
        void StartStack()
        {
            // Needs a started context, and must be called again after each restart because Stop
            // ends the stack.
            Stack.Start(*m_Context, Runtime);
            m_StackStarted = true;
            // Until the locator has a holder, a chest has no screen to be shown on and its
            // purchase is refused with nothing spent.
            Locator.Holder = Stack.holder;
        }

        // Can be called before any start and twice in a row, as each step checks for something to
        // end or resets a pointer that may be null. The stack goes first because it runs over the
        // context, and the services are deinitialized while their objects still exist.
        void Stop()
        {
            if (m_StackStarted)
                Stack.Stop();
            m_StackStarted = false;
            if (m_Context != nullptr)
                m_Context->Services().Deinitialize();
            m_Service.reset();
            m_Avatars.reset();
            m_Context.reset();
        }

        // Valid only between a start and the next Stop, and replaced by every start.
        Scripts::Runtime::Player::ProfileAvatarInventoryService& AvatarInventory() { return *m_Avatars; }
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext& Context() { return *m_Context; }

        // The same key goes to the service's storage, so the fixture reads and writes the very
        // record the service keeps.
        static std::string Key() { return Scripts::Runtime::Competitions::CompetitionMarketData::PersistenceKey; }

        using ChestRewardPopup = Scripts::Runtime::Screens::Popups::ChestRewardPopup;

        std::shared_ptr<GameCurrency> Tokens = Named<GameCurrency>("Tokens", 21);
        std::shared_ptr<GameCurrency> Medals = Named<GameCurrency>("Medals", 22);
        std::shared_ptr<GameCurrency> Gold = Named<GameCurrency>("Gold", 1);
        std::shared_ptr<GameCurrency> Gems = Named<GameCurrency>("Gems", 2);
        std::shared_ptr<RewardChestType> UnitChest = Named<RewardChestType>("UnitChest");
        std::shared_ptr<RewardChestType> HeroChest = Named<RewardChestType>("HeroChest");
        std::shared_ptr<RewardChestType> BackupHero = Named<RewardChestType>("BackupHeroChest");
        std::shared_ptr<RewardChestType> BackupUnit = Named<RewardChestType>("BackupUnitChest");
        std::shared_ptr<RewardChestType> BackupAvatar = Named<RewardChestType>("BackupAvatarChest");
        Avatars AvatarSettings;
        Scripts::Runtime::Settings::CompetitionsSettings Settings;
        Scripts::Runtime::Settings::CurrencySettings Currencies;
        Scripts::Testing::RewardChestDefinitionsStub Chests;
        Scripts::Testing::FakeConfiguration Configuration;
        // The chest rolls unless a test files the real reward service.
        Scripts::Testing::ChestRollsRecorder Rolls;
        // Null by default, which leaves the chest rolls recorder in place.
        std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardService> RealRewards;
        Scripts::Testing::InMemoryBattleProgress Progress;
        Korvel::Framework::Testing::ManualClock Clock;
        Scripts::Testing::FakeWallet Wallet;
        AddedUnits Units;
        OwnedHeroes Heroes;
        Scripts::Testing::ScreenHolderLocatorStub Locator;
        Scripts::Testing::FakeUnitDatabase Database;
        Engine::Testing::HeadlessRuntime Runtime;
        Scripts::Testing::TestScreenStack Stack;

    private:
        std::unique_ptr<Scripts::Runtime::Firebase::Testing::TestPersistenceContext> m_Context;
        std::unique_ptr<Scripts::Runtime::Player::ProfileAvatarInventoryService> m_Avatars;
        std::unique_ptr<CompetitionsMarketService> m_Service;
        // Keeps Stop from ending a stack that was never started, as most tests open no popup.
        bool m_StackStarted = false;
    };
} // namespace MarketTesting
