/*
 * Builds the small in-memory game that the hero tests run against. HeroesWorld fills the rank,
 * ability price and level tables in its constructor, and tests then add heroes and units and
 * adjust the public members. Open starts a heroes service over those same members, so settings
 * that matter at start must be in place before it is called. Saved data lives in the shared
 * persistence context rather than in a service, which lets a later Open read what an earlier
 * service stored.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaCards/LevelConfiguartion.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/HeroCards/HeroesSettingCollection.h"
#include "game/HeroCards/PlayerHeroesService.h"
#include "game/Heroes/Fraction.h"
#include "game/ProfileTesting/FakeHeroCards.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitDynamicStats.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace HeroCardsTests
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    namespace Players = External_Assets::HexCombat::Scripts::Core::Players;
    namespace Player = Scripts::Runtime::Player;
    namespace Configuration = Scripts::Runtime::Configuration;
    namespace CardUnits = Scripts::Runtime::Cards::Units;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Korvel::Framework::MetaCards::GameCardRarity;
    using Scripts::Cards::CardsPlayerHero;
    using Scripts::Runtime::Units::CardUnitStack;

    // A hero definition whose card fields a test may set.
    class TestHeroDefinition final : public Players::Hero
    {
    public:
        // Writes members inherited from the hero's bases, which is why a derived class is needed.
        // AddHeroDefinition passes the hero's name as the card name too, but a later SetName
        // changes only the former.
        void SetCard(std::shared_ptr<GameCardRarity> rarity, const std::string& cardName)
        {
            m_Rarity = std::move(rarity);
            m_CardName = TextReference::Create(cardName);
        }
    };

    class TestUnitCard final : public Scripts::Cards::UnitCard
    {
    };

    using Scripts::Testing::FakeWallet;

    using FakeUnitCards = Scripts::Testing::InMemoryUnitCards;
    using FakeArmy = Scripts::Testing::InMemoryArmy;

    using Scripts::Testing::FakeHeroCards;

    // Two rarities with their rank tables (Common: ranks 1 to 3 capping levels at 10, 12 and 15;
    // Rare: ranks 1 and 2 capping at 3 and 6), one ability tier priced in gold, 4 unit slots,
    // the level table 0, 100, 300, 600, 1000, and the hero definitions a test adds.
    class HeroesWorld
    {
    public:
        // The member initialisers have already run here, so the rarities, gold, tier and level
        // assets exist and can be filled in. The tables are wired to the configuration and
        // settings by raw pointer, and this world must outlive whatever reads them.
        HeroesWorld()
        {
            // The values give the rarities their order: the preview test expects Common heroes
            // before Rare ones within a faction.
            common->Value = 1;
            rare->Value = 2;
            gold->SetName("Gold");
            tier->TierValue = 1;
            Configuration::RankHeroSlostsCount slots;
            slots.Rank = 1;
            slots.UnitSlots = 4;
            heroConfig.RankSlotConfiguration.push_back(slots);
            // Each row is rank, cards needed, level cap, gold. A Common hero at rank 1 therefore
            // needs 2 cards and 100 gold and stops at level 10. The last rank of each table has 0
            // cards and 0 gold, as no rank follows it.
            heroConfig.RarityRankConfiguration.Settings.push_back(
                Rarity(common, {{1, 2, 10, 100}, {2, 4, 12, 250}, {3, 0, 15, 0}}));
            heroConfig.RarityRankConfiguration.Settings.push_back(Rarity(rare, {{1, 3, 3, 0}, {2, 0, 6, 0}}));
            Configuration::HeroAbilityTierLevelSetup tierCosts;
            // Tests hand this same tier to Ability, which puts their abilities in the tier priced
            // here.
            tierCosts.Tier = tier;
            // Prices are listed by the level being bought: 50 gold for level 2 and 120 for level
            // 3. Level 1 has no row.
            for (auto [level, price] : {std::pair{2, 50}, std::pair{3, 120}})
            {
                Configuration::HeroAbilityLevelSettings row;
                row.Level = level;
                row.UpgradeCost.push_back(Gold(price));
                tierCosts.Levels.push_back(row);
            }
            heroConfig.AbilityUpgradeConfiguration.Settings.push_back(tierCosts);
            // These are the steps from level to level, not totals. Added up they give the table
            // named above the class: 0, 100, 100 + 200 = 300, 300 + 300 = 600, 600 + 400 = 1000.
            for (int64_t cap : {0, 100, 200, 300, 400})
            {
                Korvel::Framework::MetaCards::LevelXPDefintion level;
                level.LevelCap = cap;
                levels->Levels.push_back(level);
            }
            // The settings get a bare pointer; the shared pointer in levels is what keeps the
            // table alive.
            heroSettings->HeroLevelsConfig = levels.get();
            configuration.HeroTables = &heroConfig;
            // The heroes' tests do not heal: asking for the healing throws.
            army.HealingService = nullptr;
        }

        // Messages is static and outlives a test, so it is reset here to keep one world's state
        // from reaching the next. The body runs before the members are destroyed, so the services
        // still exist at that moment.
        ~HeroesWorld() { Korvel::Framework::Core::Messages::Reset(); }

        // Every change made here points to the one gold asset of this world, so prices and wallet
        // checks can refer to the same currency object.
        CurrencyChange Gold(int32_t value) const
        {
            CurrencyChange change;
            change.Currency = gold;
            change.Value = value;
            return change;
        }

        // A hero of every faction collection at once: listed in the settings and the catalogue.
        std::shared_ptr<Players::Hero> AddHeroDefinition(int32_t id, const std::string& name,
                                                         std::shared_ptr<GameCardRarity> rarity,
                                                         Players::HeroStats stats = {}, int32_t factionId = 1)
        {
            auto hero = std::make_shared<TestHeroDefinition>();
            hero->SetName(name);
            hero->SetId(id);
            hero->SetCard(std::move(rarity), name);
            hero->Stats = stats;
            // The maximum is 20 for all five stats, well above the values the tests start from.
            hero->MaxsStats = Players::HeroStats{20, 20, 20, 20, 20};
            // Each hero gets its own faction object. Two heroes of one faction share the id and
            // not the pointer, so code under test has to compare ids.
            auto faction = std::make_shared<Scripts::Runtime::Heroes::Fraction>();
            faction->SetId(factionId);
            hero->Fraction = faction;
            // One reference goes into both lists, and the caller gets the hero it was built from.
            // Ids are not checked, so adding an id twice lists it twice.
            Players::HeroCardReference reference{std::shared_ptr<Players::Hero>(hero)};
            heroSettings->m_AllHeroes.push_back(reference);
            heroCards.All.push_back(reference);
            return hero;
        }

        // An ability of the given id, unlocked at `unlockRank`, with levels 1 to 3 bought from
        // ranks 0, 1 and 2.
        static std::shared_ptr<Players::HeroAbilitySetup> Ability(int32_t id, int32_t unlockRank,
                                                                  std::shared_ptr<Players::AbilityTier> tier)
        {
            auto setup = std::make_shared<Players::HeroAbilitySetup>();
            setup->HeroAbilityId = id;
            setup->UnlockRank = unlockRank;
            setup->Tier = tier;
            setup->AbilityName =
                Korvel::Framework::Core::Localization::TextReference::Create("Ability" + std::to_string(id));
            // Level 1 asks for rank 0, level 2 for rank 1 and level 3 for rank 2, apart from the
            // rank that unlocks the ability itself.
            for (int level = 1; level <= 3; ++level)
                setup->AbilityLevels.push_back(Players::HeroAbilityLevelSetup{level, level - 1, {}});
            return setup;
        }

        // Puts the stack in the world's army and returns that same stack. A test that also pushes
        // it into a hero's army has one object in two places, so a count changed through either
        // shows in both.
        std::shared_ptr<CardUnitStack> AddUnit(int32_t id, int32_t count)
        {
            auto card = std::make_shared<TestUnitCard>();
            card->SetId(id);
            card->SetName("Unit" + std::to_string(id));
            card->SetLevelAtributes({Scripts::Runtime::Units::UnitStats{}});
            auto stack = std::make_shared<CardUnitStack>();
            stack->SetUnitTemplate(std::make_shared<CardUnits::ZelvanUnitTemplate>(
                std::make_shared<CardUnits::UnitDefinition>(),
                Scripts::Cards::UnitCardReference(std::shared_ptr<Scripts::Cards::UnitCard>(card)), 1));
            stack->SetCount(count);
            army.Stacks.Army().push_back(stack);
            return stack;
        }

        // A heroes service over this world, started as the container would; each call reads the
        // store anew.
        Player::PlayerHeroesService& Open()
        {
            // Every manager is built from the factory of the one context, which is how separate
            // services come to see the same store. Managers and services are kept for the life of
            // the world, and as they sit behind unique pointers, a reference returned earlier
            // stays valid when the vectors grow.
            managers.push_back(
                std::make_unique<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration>(
                    context.Factory));
            services.push_back(std::make_unique<Player::PlayerHeroesService>());
            auto& service = *services.back();
            // Initialize hands over the collaborators and OnStart then works with them, so the
            // order cannot be swapped. The service is given this world's own members, not a
            // snapshot made for it.
            service.Initialize(*managers.back(), progress, configuration, heroCards, unitCards, army, wallet,
                               *heroSettings);
            service.OnStart();
            return service;
        }

        // Saves the record as a migration would, then opens a service over it.
        Player::PlayerHeroesService& OpenWith(const Player::HeroCardsData& record)
        {
            // The first service is there to write the record, and the second one to load it. The
            // record is copied into a new shared object, so the caller's stays untouched.
            Open().PlaceMigratedRecord(std::make_shared<Player::HeroCardsData>(record));
            return Open();
        }

        // Members are destroyed in reverse order of declaration: services go before the managers
        // they were given, and managers before the context whose factory they were built from.
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        std::vector<std::unique_ptr<Korvel::Framework::Persistence::IPersistenceManager>> managers;
        std::vector<std::unique_ptr<Player::PlayerHeroesService>> services;
        std::shared_ptr<GameCardRarity> common = Engine::DataAsset::Create<GameCardRarity>();
        std::shared_ptr<GameCardRarity> rare = Engine::DataAsset::Create<GameCardRarity>();
        std::shared_ptr<GameCurrency> gold = Engine::DataAsset::Create<GameCurrency>();
        std::shared_ptr<Players::AbilityTier> tier = Engine::DataAsset::Create<Players::AbilityTier>();
        std::shared_ptr<Korvel::Framework::MetaCards::LevelConfiguartion> levels =
            Engine::DataAsset::Create<Korvel::Framework::MetaCards::LevelConfiguartion>();
        std::shared_ptr<Scripts::Cards::HeroesSettingCollection> heroSettings =
            Engine::DataAsset::Create<Scripts::Cards::HeroesSettingCollection>();
        // configuration.HeroTables points here, so a test can still change these tables after
        // construction and the configuration will show it.
        Configuration::HeroConfigurations heroConfig;
        Scripts::Testing::FakeConfiguration configuration;
        FakeHeroCards heroCards;
        FakeUnitCards unitCards;
        FakeArmy army;
        FakeWallet wallet;
        Scripts::Testing::InMemoryBattleProgress progress;

    private:
        // The field order is the order of the brace lists in the constructor; all four are
        // int32_t, so swapped numbers would compile without complaint.
        struct RankRow
        {
            int32_t Rank, Cards, MaxLevel, Gold;
        };

        // Turns the short rows into a rarity's rank settings, in the order given.
        Configuration::HeroRaritySetting Rarity(std::shared_ptr<GameCardRarity> rarity, std::vector<RankRow> rows) const
        {
            Configuration::HeroRaritySetting setting;
            setting.Rarity = std::move(rarity);
            for (const RankRow& row : rows)
            {
                Configuration::HeroRankSettings rank;
                rank.Rank = row.Rank;
                rank.UpgradeDetails.CardsNeededForNextLevel = row.Cards;
                rank.UpgradeDetails.MaxLevel = row.MaxLevel;
                // A price of 0 leaves Resources empty instead of adding a change of zero gold. The
                // row {1, 3, 3, 0} thus gives rank 1 with 3 cards needed, level cap 3 and no
                // currency cost.
                if (row.Gold > 0)
                    rank.UpgradeDetails.Resources.push_back(Gold(row.Gold));
                setting.Ranks.push_back(rank);
            }
            return setting;
        }
    };
} // namespace HeroCardsTests
