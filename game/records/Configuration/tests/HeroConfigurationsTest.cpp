/*
 * Tests the hero lookups twice over: on small tables built in code, and on the configuration in
 * the content folder. The fixture tables have gaps on purpose, in the slot rows and in the ranks,
 * so that fallbacks and missing keys can be told apart from ordinary hits. Because the rank and
 * ability maps are built on first lookup and kept, a test that alters the settings does so before
 * asking anything. The content test also follows links between assets and fetches the faction
 * asset as a service.
 */
#include "game/Configuration/HeroConfigurations.h"
#include "game/Configuration/ScriptableConfiguration.h"

#include "engine/assets/Catalog.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Cards/CardTypes.h"
#include "game/Configuration/CardServiceTypes.h"
#include "game/Heroes/Fraction.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using External_Assets::HexCombat::Scripts::Core::Players::AbilityTier;
using Korvel::Framework::MetaCards::GameCardRarity;
using Scripts::Runtime::Configuration::HeroAbilityLevelSettings;
using Scripts::Runtime::Configuration::HeroAbilityTierLevelSetup;
using Scripts::Runtime::Configuration::HeroConfigurations;
using Scripts::Runtime::Configuration::HeroRankSettings;
using Scripts::Runtime::Configuration::HeroRaritySetting;

namespace
{
    // Makes a new object on each call. A lookup that succeeds with a fresh object therefore shows
    // that the tables compare the value and not the address; Tier below serves the same purpose.
    std::shared_ptr<GameCardRarity> Rarity(int value)
    {
        auto rarity = std::make_shared<GameCardRarity>();
        rarity->Value = value;
        return rarity;
    }

    std::shared_ptr<AbilityTier> Tier(int value)
    {
        auto tier = std::make_shared<AbilityTier>();
        tier->TierValue = value;
        return tier;
    }

    HeroRankSettings Rank(int rank, int cards, int maxLevel)
    {
        HeroRankSettings settings;
        settings.Rank = rank;
        settings.UpgradeDetails.CardsNeededForNextLevel = cards;
        settings.UpgradeDetails.MaxLevel = maxLevel;
        return settings;
    }

    HeroAbilityLevelSettings AbilityLevel(int level, int cost)
    {
        HeroAbilityLevelSettings settings;
        settings.Level = level;
        // One cost entry is enough, since the tests read only UpgradeCost[0]. The entry is created
        // with its defaults and then given its value.
        settings.UpgradeCost.resize(1);
        settings.UpgradeCost[0].Value = cost;
        return settings;
    }

    class HeroConfigurationsTest : public ::testing::Test
    {
    protected:
        HeroConfigurationsTest()
        {
            // Each row is rank, unit slots, spell slots. Ranks 2 and 4 have no row.
            config.RankSlotConfiguration = {{1, 3, 1}, {3, 4, 2}, {5, 5, 3}};
            // Rank 7 follows 3, so the highest rank (7) differs from the number of rows (4).
            // Rarity 2 is listed without ranks, to tell an empty rarity from an unknown one.
            config.RarityRankConfiguration.Settings = {
                HeroRaritySetting{common, {Rank(1, 2, 5), Rank(2, 4, 10), Rank(3, 6, 15), Rank(7, 0, 30)}},
                HeroRaritySetting{Rarity(2), {}},
            };
            config.AbilityUpgradeConfiguration.Settings = {
                HeroAbilityTierLevelSetup{Tier(1), {AbilityLevel(2, 50), AbilityLevel(3, 120)}},
            };
        }

        Engine::Testing::HeadlessRuntime runtime;
        // Declared with its initializer because the constructor body already puts it into the
        // settings. Tests pass the same object back as the key.
        std::shared_ptr<GameCardRarity> common = Rarity(1);
        HeroConfigurations config;
    };

    TEST_F(HeroConfigurationsTest, SlotsComeFromTheRankRowOrTheLastRow)
    {
        struct Case
        {
            int Rank, UnitSlots, SpellSlots;
        };
        // A rank without a row of its own gets the last row, even below a listed rank.
        const Case cases[] = {{0, 3, 1}, {-2, 3, 1}, {1, 3, 1}, {2, 5, 3}, {3, 4, 2}, {5, 5, 3}, {9, 5, 3}};
        for (const auto& c : cases)
        {
            EXPECT_EQ(config.GetUnitSlotCount(c.Rank), c.UnitSlots) << c.Rank;
            EXPECT_EQ(config.GetSpelltSlotCount(c.Rank), c.SpellSlots) << c.Rank;
        }
        // Slot indexes start at 0. Unit index 3 needs a count above 3, first met by the 4 slots of
        // rank 3; spell index 2 needs more than 2, first met at rank 5. Unit index 7 is beyond
        // every row and falls back to the last rank.
        EXPECT_EQ(config.GetUnitSlotUnlockRank(0), 1);
        EXPECT_EQ(config.GetUnitSlotUnlockRank(3), 3);
        EXPECT_EQ(config.GetUnitSlotUnlockRank(7), 5);
        EXPECT_EQ(config.GetSpelltSlotUnlockRank(2), 5);
        EXPECT_EQ(config.GetSpelltSlotUnlockRank(0), 1);

        // There is no last row to fall back on in an empty table, so the lookup throws instead of
        // returning zero slots.
        HeroConfigurations empty;
        EXPECT_THROW(empty.GetUnitSlotCount(1), std::out_of_range);
    }

    TEST_F(HeroConfigurationsTest, RanksAndAbilityLevelsAreLookedUpByKey)
    {
        const auto upgrade = config.GetSettings(*common, 2);
        EXPECT_EQ(upgrade.CardsNeededForNextLevel(), 4);
        EXPECT_EQ(upgrade.MaxLevel(), 10);
        EXPECT_EQ(config.GetHeroMaxRank(*common), 7);
        EXPECT_EQ(config.GetHeroRaritySetup(1).size(), 4u);

        // Level 1 is answered with the level-2 row; a tier of the same value is the same key.
        const auto otherTier = Tier(1);
        // Compares addresses, not contents: both calls must return the very same row of the kept
        // map. This also fails if the map were rebuilt between calls or the row returned as a
        // copy.
        EXPECT_EQ(&config.GetAbilitySettings(*otherTier, 1), &config.GetAbilitySettings(*otherTier, 2));
        EXPECT_EQ(config.GetAbilitySettings(*otherTier, 3).UpgradeCost[0].Value, 120);
    }

    TEST_F(HeroConfigurationsTest, AMissingKeyIsAnErrorNamingIt)
    {
        // Runs the call and requires an out_of_range whose text contains the given key. Other
        // exception types are not caught here, so they fail the test as well.
        const auto expectMissing = [](const auto& call, const std::string& named)
        {
            try
            {
                call();
                ADD_FAILURE() << "no error for " << named;
            }
            catch (const std::out_of_range& error)
            {
                EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
            }
        };
        // Rank 4 lies in the gap between 3 and 7. Unlike the slot rows, the rank table has no
        // fallback, so a gap is an error.
        expectMissing([&] { config.GetSettings(*common, 4); }, "'4'");
        expectMissing([&] { config.GetSettings(*Rarity(9), 1); }, "'9'");
        // Rarity 2 is found but has no ranks, so the error comes from GetHeroMaxRank's own check.
        // Its text names the rarity without quotes, unlike the key lookups around it.
        expectMissing([&] { config.GetHeroMaxRank(*Rarity(2)); }, "rarity 2");
        expectMissing([&] { config.GetAbilitySettings(*Tier(4), 2); }, "'4'");
        expectMissing([&] { config.GetAbilitySettings(*Tier(1), 5); }, "'5'");
    }

    TEST_F(HeroConfigurationsTest, AKeyListedTwiceFailsTheTable)
    {
        // Has to happen before the first lookup of this test, since the rank map would otherwise
        // be built already and the repeat go unseen. The query is for the correct first entry, yet
        // it fails because the table is refused as a whole.
        config.RarityRankConfiguration.Settings[1].Rarity = Rarity(1);
        EXPECT_THROW(config.GetHeroMaxRank(*common), std::invalid_argument);

        HeroConfigurations tiers;
        // Each tier lists level 2 once, so the levels are unique within their own maps. The
        // repeated key is the tier value 3, which is what the message must name.
        tiers.AbilityUpgradeConfiguration.Settings = {HeroAbilityTierLevelSetup{Tier(3), {AbilityLevel(2, 1)}},
                                                      HeroAbilityTierLevelSetup{Tier(3), {AbilityLevel(2, 2)}}};
        try
        {
            tiers.GetAbilitySettings(*Tier(3), 2);
            ADD_FAILURE() << "no error for a repeated tier";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_NE(std::string(error.what()).find("Key: 3"), std::string::npos) << error.what();
        }
    }

    TEST(HeroContentTest, TheShippedConfigurationAndFactionsLoad)
    {
        // Uses a plain test with its own runtime, as it needs the registered types and the content
        // folder instead of the fixture's hand-made tables.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Cards::RegisterCardTypes();
        Scripts::Runtime::Configuration::RegisterCardServiceTypes();
        Engine::Catalog& catalog = Engine::Catalog::Current();
        catalog.SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");

        std::string error;
        // The cast gives null both when loading fails and when the asset has another type. The
        // error text is printed with the assertion to help tell the two apart.
        auto config = std::dynamic_pointer_cast<HeroConfigurations>(
            catalog.LoadPinned("assets/heroes/HeroConfigurations", &error));
        ASSERT_NE(config, nullptr) << error;
        EXPECT_EQ(config->GetUnitSlotCount(3), 4);
        EXPECT_EQ(config->GetSpelltSlotUnlockRank(2), 5);
        auto rare = std::dynamic_pointer_cast<GameCardRarity>(catalog.LoadPinned("assets/rarities/Rare"));
        ASSERT_NE(rare, nullptr);
        EXPECT_EQ(config->GetHeroMaxRank(*rare), 2);
        const auto upgrade = config->GetSettings(*rare, 1);
        // An assertion rather than an expectation, because the next line reads index 1 and must
        // not run on a shorter list.
        ASSERT_EQ(upgrade.Resources.size(), 2u);
        EXPECT_EQ(upgrade.Resources[1].Value, 5);
        auto master = std::dynamic_pointer_cast<AbilityTier>(catalog.LoadPinned("assets/heroes/tiers/Master"));
        ASSERT_NE(master, nullptr);
        // Asks for level 1, which is answered from the level 2 row, so 10 is the cost listed under
        // level 2 in the asset.
        EXPECT_EQ(config->GetAbilitySettings(*master, 1).UpgradeCost[0].Value, 10);
        // With no translation available in this test, the name comes back as its text behind a
        // marker.
        EXPECT_EQ(master->TierName.GetTranslation(), "[Not Localized] Master");

        auto root = std::dynamic_pointer_cast<Scripts::Runtime::Configuration::ScriptableConfiguration>(
            catalog.LoadPinned("assets/ScriptableConfiguration", &error));
        ASSERT_NE(root, nullptr) << error;
        // The root's link must lead to the same object the catalog returned above, not to a second
        // loaded copy.
        EXPECT_EQ(root->HeroConfig(), config.get());

        auto factions = std::dynamic_pointer_cast<Scripts::Runtime::Heroes::FractionService>(
            catalog.LoadPinned("assets/heroes/Factions", &error));
        ASSERT_NE(factions, nullptr) << error;
        ASSERT_NE(factions->GetFraction(2), nullptr);
        EXPECT_EQ(factions->GetFraction(2)->DisplayName(), "Wildwood");
        ASSERT_NE(factions->GetFraction(3), nullptr);
        EXPECT_EQ(factions->GetFraction(3)->DisplayName(), "Emberpeak");
        EXPECT_EQ(factions->GetAllFractions().size(), 3u);
        // The startup scene lists the asset among the services; it is fetched as the faction service.
        const auto service = Scripts::Runtime::Boothstrap::ServiceComponents::DescriptorOf(*factions);
        // DescriptorOf gives an optional, which is empty when the asset's type is not known as a
        // service component. That is checked before the descriptor is dereferenced.
        ASSERT_TRUE(service.has_value());
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        context.DependencyManager().Register(*service);
        // The service is registered from the asset but requested by its interface, and must be the
        // same object.
        EXPECT_EQ(context.ServiceLocator().Get<Scripts::Runtime::Heroes::IFractionService>(), factions.get());
        // Both registries outlive the test, so they are cleared for the tests that follow in this
        // process.
        Scripts::Runtime::Boothstrap::ServiceComponents::Reset();
        Engine::Reflect::TypeRegistry::Reset();
    }
} // namespace
