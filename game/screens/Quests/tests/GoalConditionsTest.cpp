/*
 * Checks the numbers that goal conditions report, using statistics filled in by hand. The fixture
 * registers a statistics table, battle progress and a small card repository with a fake context,
 * and conditions receive that context through Initialize. One test runs a table of conditions
 * against expected values, and the others cover the rule for used units and the counting by
 * category. Since the statistics are read through references, a test can change them after a
 * condition has been initialized.
 */
#include "QuestFixtures.h"

#include "engine/assets/Catalog.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/Cards/GameCardCatalogue.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Quests/GoalConditions/CardUseGoalConditions.h"
#include "game/Quests/GoalConditions/ProgressGoalConditions.h"
#include "game/Quests/GoalConditions/StatsGoalConditions.h"
#include "game/UnitCards/UnitCardsRepositoryService.h"

#include <gtest/gtest.h>

#include <functional>

namespace QuestTests
{
    using namespace Scripts::Game::GoalConditions;
    using Scripts::Runtime::Analytics::TrackingStatistics;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // Statistics service backed by one public table that tests fill in directly. The session
    // queries return the same lists as the overall statistics, so these tests cannot tell which of
    // the two a condition reads.
    class TableStats final : public Scripts::Runtime::Analytics::IGameStatsTrackingService
    {
    public:
        ENGINE_DECLARE_BASES(TableStats, IGameStatsTrackingService);

        const TrackingStatistics& GameStats() const override { return Stats; }
        TrackingStatistics& EditableGameStats() override { return Stats; }
        const std::vector<Scripts::Runtime::Analytics::UnitUsedCount>& CurrentSessionUnitsUsed() const override
        {
            return Stats.UnitsUsed;
        }
        const std::vector<Scripts::Runtime::Analytics::HeroUsedCount>& CurrentSessionHeroUsed() const override
        {
            return Stats.HerosUsed;
        }

        TrackingStatistics Stats;
    };

    // Puts three cards in the repository, which conditions need when they have to know a used
    // unit's type, faction or rarity. The cards differ so that each category splits them: Archer
    // and Paladin share type and faction but not rarity, while Archer and Knight share only
    // rarity.
    class GoalConditionsTest : public ::testing::Test
    {
    protected:
        GoalConditionsTest()
        {
            // The services are registered by pointer to the fixture's own members, so changes a
            // test makes to m_Stats or m_Progress show up in the next reading.
            m_Context.DependencyManager().Register(Descriptor(&m_Stats));
            m_Context.DependencyManager().Register(Descriptor(&m_Progress));
            m_Context.DependencyManager().Register(Descriptor(m_Cards.get()));
            Korvel::Framework::Settings::SettingsTypes::Register<Scripts::Cards::UnitCard>("UnitCard");
            Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
            // Over the shipped cards: two ranged units of the forest faction (one rare) and a
            // melee one of the keep.
            AddCard("assets/cards/Archer", 102, "Ranged", 7, "Common");
            AddCard("assets/cards/Paladin", 104, "Ranged", 7, "Rare");
            AddCard("assets/cards/Knight", 103, "Melee", 8, "Common");
            // Runs after the three cards have been added, so the repository already holds their
            // keys when it initializes.
            m_Cards->Initialize();
        }
        ~GoalConditionsTest() override
        {
            // The catalogue and the type registry are reached through static calls and outlast the
            // fixture, so they are reset for the next test.
            Scripts::Cards::GameCardCatalogue::ResetInstance();
            Engine::Reflect::TypeRegistry::Reset();
        }

        // Stores the payload in the catalogue and adds the same key to the repository; the shared
        // key is what connects the repository's entry with its data.
        void AddCard(const std::string& key, int32_t id, const std::string& type, int32_t faction,
                     const std::string& rarity)
        {
            auto payload = std::make_shared<Scripts::Cards::UnitCardPayload>();
            payload->Id = id;
            payload->Name = key;
            payload->CardTypeName = type;
            payload->FractionId = faction;
            payload->RarityName = rarity;
            m_Catalogue->SetPayload(key, payload);
            m_Cards->m_CardRepository.emplace_back(key);
        }

        // Gives the condition its services and returns the same object, so that creation and
        // initialization fit in one expression.
        template <typename T> std::shared_ptr<T> Initialized(std::shared_ptr<T> condition)
        {
            condition->Initialize(m_Context);
            return condition;
        }

        // Creates an asset that has nothing but a name, for lookups that go by name: "Ranged"
        // against a card's type, "Common" against its rarity, or "Aldric" against the heroes used.
        template <typename T> static std::shared_ptr<T> Named(const std::string& name)
        {
            auto asset = Engine::DataAsset::Create<T>();
            asset->SetName(name);
            return asset;
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        Scripts::Testing::FakeGameContext m_Context;
        TableStats m_Stats;
        Scripts::Testing::InMemoryBattleProgress m_Progress;
        std::shared_ptr<Scripts::Cards::GameCardCatalogue> m_Catalogue =
            Engine::DataAsset::Create<Scripts::Cards::GameCardCatalogue>();
        std::shared_ptr<Scripts::Runtime::Cards::Units::UnitCardsRepositoryService> m_Cards =
            Engine::DataAsset::Create<Scripts::Runtime::Cards::Units::UnitCardsRepositoryService>();
    };

    // Fills the statistics with mostly different numbers, so a condition that reads the wrong
    // counter gives a visibly wrong result. The cases with no matching entry, such as goal 32 or
    // "Crystals", have to report 0.
    TEST_F(GoalConditionsTest, EachConditionReadsItsCounterFromTheStatistics)
    {
        TrackingStatistics& stats = m_Stats.Stats;
        stats.AdventureCastlesDefeated = 2;
        stats.SpellsUpgraded = 3;
        stats.UnitsUpgraded = 4;
        stats.HeroLevelUps = 5;
        stats.CumulativeScore = 120;
        stats.UnitsAcquired = 6;
        stats.SpellsAcquired = 1;
        stats.UnitsKilled = 40;
        // The entries are pairs of an id and a count. The card offers condition adds up the
        // counts, 2 + 3 = 5, while the condition for different spells counts the entries of
        // SpellsUsed, which gives 2 where the casts add up to 7 + 1 = 8.
        stats.CardOffersBought = {{1, 2}, {9, 3}};
        stats.ChestTypesOpened = {{1, 4}, {2, 5}, {3, 6}};
        stats.SpellsUsed = {{10, 7}, {11, 1}};
        stats.GoalsClaimed = {{31, 2}};
        stats.CurrencySpent = {{"Gold", 500}, {"Gems", 30}};
        stats.UnitsUsed = {{102, 4}, {103, 2}};
        stats.HerosUsed = {{"Aldric", 9}};
        stats.SpecificUnitsKilled = {{2, 5}, {99, 8}};
        // Battles won come from the progress service and not from the statistics table.
        m_Progress.State.BattlesWon = 11;

        // An empty list of chest types counts every chest, 4 + 5 + 6 = 15; with types 1 and 3
        // listed it is 4 + 6 = 10.
        auto chestsOf = [](std::vector<int32_t> values)
        {
            auto condition = Engine::DataAsset::Create<ChestOpenedCondition>();
            for (int32_t value : values)
            {
                auto type = Engine::DataAsset::Create<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
                type->Value = value;
                condition->ChestTypes.emplace_back(type);
            }
            return condition;
        };
        auto claimedOf = [](int32_t id)
        {
            auto condition = Engine::DataAsset::Create<ClaimedGoalCondition>();
            // The goal gets a null condition, because only its id is needed to look up the claims.
            condition->Goal = MakeQuest(id, 1, nullptr);
            return condition;
        };
        auto spentOf = [](const std::string& caption)
        {
            auto condition = Engine::DataAsset::Create<CurrencySpentGoalCondition>();
            auto currency = Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
            currency->SetName(caption);
            condition->Currency = currency;
            return condition;
        };
        auto unitOf = [](int32_t id)
        {
            auto condition = Engine::DataAsset::Create<UseUnitsCondition>();
            auto card = Engine::DataAsset::Create<Scripts::Cards::UnitCard>();
            // The id alone links this card to the entries in UnitsUsed; it is a new asset and not
            // one of the repository's cards.
            card->SetId(id);
            condition->Unit = card;
            return condition;
        };
        auto heroOf = [](const std::string& name)
        {
            auto condition = Engine::DataAsset::Create<UseHeroCondition>();
            condition->Hero = Named<External_Assets::HexCombat::Scripts::Core::Players::Hero>(name);
            return condition;
        };

        // Each row pairs a label for failure messages with a condition. The order matters, because
        // the expected values are matched by position.
        const std::vector<std::pair<std::string, std::shared_ptr<Korvel::Framework::Goals::GoalCondition>>> table{
            {"castles", Engine::DataAsset::Create<AdventureCastleDefeatedCondition>()},
            {"battles won", Engine::DataAsset::Create<BattlesWonGoalCondition>()},
            {"card offers", Engine::DataAsset::Create<BuyShopCardOfferCondition>()},
            {"cards upgraded", Engine::DataAsset::Create<CardUpgradedGoalCondition>()},
            {"every chest", chestsOf({})},
            {"two chest types", chestsOf({1, 3})},
            {"goal claimed", claimedOf(31)},
            {"goal never claimed", claimedOf(32)},
            {"gold spent", spentOf("Gold")},
            {"nothing spent", spentOf("Crystals")},
            {"different spells", Engine::DataAsset::Create<DifferentSpellCastGoalCondition>()},
            {"spell casts", Engine::DataAsset::Create<SpellCastCondition>()},
            {"hero levels", Engine::DataAsset::Create<LevelUpHeroGoalCondition>()},
            {"levels", Engine::DataAsset::Create<LevelsCompletedGoalCondition>()},
            {"spells upgraded", Engine::DataAsset::Create<SpellUpgradedGoalCondition>()},
            {"trophies", Engine::DataAsset::Create<TrophyObtainedGoalCondition>()},
            {"cards acquired", Engine::DataAsset::Create<UnitOrSpellAcquired>()},
            {"units killed", Engine::DataAsset::Create<UnitsKilledCondition>()},
            {"units upgraded", Engine::DataAsset::Create<UnitsUpgradedContidition>()},
            {"hero used", heroOf("Aldric")},
            {"hero never used", heroOf("Mirela")},
            {"unit used", unitOf(102)},
            {"unit never used", unitOf(104)},
            {"factions this session", Engine::DataAsset::Create<UseDifferentFractionsInSession>()},
        };
        // Cards upgraded is 3 + 4 = 7 from spells and units, and cards acquired is 6 + 1 = 7. A
        // hero used 9 times and a unit used 4 times both report 1. The last value is 2 because
        // units 102 and 103 belong to factions 7 and 8.
        const std::vector<int32_t> expected{2, 11, 5, 7,   15, 10, 2, 0, 500, 0, 2, 8,
                                            5, 0,  3, 120, 7,  40, 4, 1, 0,   1, 0, 2};
        // Fatal on purpose: with lists of different lengths the loop could read past the end of
        // the expected values.
        ASSERT_EQ(table.size(), expected.size());
        for (size_t row = 0; row < table.size(); ++row)
        {
            // The table holds base pointers, so the cast finds out whether a condition takes a
            // context; one that does not is read as it is.
            if (auto* initializable =
                    dynamic_cast<Scripts::Runtime::Boothstrap::IInitializableContext*>(table[row].second.get()))
                initializable->Initialize(m_Context);
            EXPECT_EQ(table[row].second->GetGoalConditionValue(), expected[row]) << table[row].first;
        }
    }

    // The condition reports whether the unit was used, not how often: 1 use and 25 uses both give
    // 1.
    TEST_F(GoalConditionsTest, AUsedUnitStaysOneHoweverOftenItIsUsed)
    {
        auto condition = Engine::DataAsset::Create<UseUnitsCondition>();
        auto card = Engine::DataAsset::Create<Scripts::Cards::UnitCard>();
        card->SetId(103);
        condition->Unit = card;
        condition->Initialize(m_Context);
        // Set after Initialize, which shows that the value is read anew on each call.
        m_Stats.Stats.UnitsUsed = {{103, 1}};
        EXPECT_EQ(condition->GetGoalConditionValue(), 1);
        m_Stats.Stats.UnitsUsed = {{103, 25}};
        EXPECT_EQ(condition->GetGoalConditionValue(), 1);
    }

    // Each listed category adds its own matches, with no check for a unit already counted. Card
    // 102 is both ranged and of faction 7, so its 4 uses count twice, 4 + 4 = 8.
    TEST_F(GoalConditionsTest, AUnitInTwoListedCategoriesCountsTwice)
    {
        auto used = Initialized(Engine::DataAsset::Create<UnitUsedDynamicCondition>());
        used->m_UnitTypes.emplace_back(Named<Scripts::Runtime::Units::UnitType>("Ranged"));
        auto forest = Engine::DataAsset::Create<Scripts::Runtime::Heroes::Fraction>();
        forest->SetId(7);
        used->m_Fractions.emplace_back(forest);
        // Unit 103 is melee and of faction 8, so it matches neither list, and 42 has no card in
        // the repository to look up.
        m_Stats.Stats.UnitsUsed = {{102, 4}, {103, 2}, {42, 9}};
        EXPECT_EQ(used->GetGoalConditionValue(), 8) << "the archer as ranged and as forest; the knight not; 42 unknown";

        auto killed = Initialized(Engine::DataAsset::Create<UnitsKilledDynamicCondition>());
        killed->m_Rarities.emplace_back(Named<Korvel::Framework::MetaCards::GameCardRarity>("Common"));
        // Cards 102 and 103 are common and give 3 + 1 = 4; the 5 kills of the rare 104 are left
        // out.
        m_Stats.Stats.SpecificUnitsKilled = {{102, 3}, {104, 5}, {103, 1}};
        EXPECT_EQ(killed->GetGoalConditionValue(), 4);
        // Unlike the chest condition, where an empty list counts every chest, empty lists here
        // match no unit.
        killed->m_Rarities.clear();
        EXPECT_EQ(killed->GetGoalConditionValue(), 0) << "empty lists count nothing";
    }
} // namespace QuestTests
