/*
 * Exercises chests from their kinds up to the definitions that hand them out: equality, references
 * answered by the catalogue or by the asset, the battle chest cycle, lookups and the migration of
 * old ids. The catalogue test reads content from disk through a fixture, while the others build
 * their chests in memory. Definitions gathers four game chests, two tutorial chests and a progress
 * that the battle chest calls advance.
 */
#include "RewardsFakes.h"

#include "engine/assets/Catalog.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Rewards/ChestDefinitions.h"
#include "game/Rewards/ChestMigrationSetup.h"
#include "game/Rewards/ChestRewardAmount.h"
#include "game/Rewards/ChestRewardPreview.h"
#include "game/Rewards/RewardAssetTypes.h"
#include "game/Rewards/UnlockCard_ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestCatalogue.h"
#include "game/Rewards/ZelvanRewardChestReference.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace RewardsTests;
using Scripts::Runtime::Rewards::ChestDefinitions;
using Scripts::Runtime::Rewards::ZelvanRewardChestCatalogue;
using Scripts::Runtime::Rewards::ZelvanRewardChestCollection;
using Scripts::Runtime::Rewards::ZelvanRewardChestReference;

namespace
{
    // A kind class of its own, to show that kinds of different classes never match.
    class SpecialChestType final : public Engine::DataAssetOf<SpecialChestType, RewardChestType>
    {
    };

    // Runs the catalogue over fixture content in a headless runtime. Afterwards it resets the
    // catalogue instance and the type registry, which live outside the fixture, so that a test
    // does not pass them on to the next.
    class ChestCatalogueTest : public ::testing::Test
    {
    protected:
        ChestCatalogueTest()
        {
            Scripts::Runtime::Rewards::RegisterRewardAssetTypes();
            catalog.SetContentRoot(std::string(ZELVAN_TEST_DIR) + "/fixtures/content");
        }
        ~ChestCatalogueTest() override
        {
            ZelvanRewardChestCatalogue::ResetInstance();
            Engine::Reflect::TypeRegistry::Reset();
        }

        // Must stay above catalog: members are built in order of declaration, so the runtime
        // exists before Catalog::Current is asked.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog& catalog = Engine::Catalog::Current();
    };
} // namespace

TEST(RewardChestTypeTest, KindsAreTheSameByNameAndValueButHashByNameOnly)
{
    const auto wooden = ChestType("Wooden", 1);
    const auto sameAgain = ChestType("Wooden", 1);
    const auto otherValue = ChestType("Wooden", 2);
    const auto otherName = ChestType("Silver", 1);
    // Same name and value as wooden, so only the class can set the two apart.
    auto derived = Engine::DataAsset::Create<SpecialChestType>();
    derived->SetName("Wooden");
    derived->Value = 1;

    EXPECT_TRUE(wooden->Equals(sameAgain.get()));
    EXPECT_EQ(wooden->GetHashCode(), sameAgain->GetHashCode());
    EXPECT_FALSE(wooden->Equals(otherValue.get())) << "another Value is another kind";
    // Equal kinds must hash alike, but different kinds may share a hash; Equals then has to tell
    // them apart.
    EXPECT_EQ(wooden->GetHashCode(), otherValue->GetHashCode()) << "yet the hash reads the name only";
    EXPECT_FALSE(wooden->Equals(otherName.get()));
    EXPECT_FALSE(wooden->Equals(derived.get())) << "a derived class is another kind";
    EXPECT_FALSE(derived->Equals(wooden.get()));
    // The cast types the null as a pointer to a general object, which selects that overload.
    EXPECT_FALSE(wooden->Equals(static_cast<const Engine::Object*>(nullptr)));
    EXPECT_TRUE(RewardChestType::Equals(nullptr, nullptr));
    EXPECT_FALSE(RewardChestType::Equals(wooden.get(), nullptr));

    const int32_t nameHash = Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode("Wooden");
    // Multiplied as unsigned so that an overflow wraps; the same product in int32_t would be
    // undefined.
    EXPECT_EQ(wooden->GetHashCode(), static_cast<int32_t>(static_cast<uint32_t>(nameHash) * 397u));
}

TEST(ZelvanRewardChestTest, ChestsAreTheSameByIdAndAChestlessAssetKeepsNoId)
{
    const auto type = ChestType("Wooden");
    const auto a = Chest("A", 5, type);
    // Name and kind differ from the first chest, so only the shared id 5 can make the two equal.
    const auto b = Chest("B", 5, ChestType("Silver"));
    EXPECT_TRUE(a->Equals(b.get())) << "two assets with one id are one chest";
    EXPECT_EQ(a->GetHashCode(), 5);
    EXPECT_TRUE(ZelvanRewardChest::Equals(nullptr, nullptr));
    EXPECT_FALSE(ZelvanRewardChest::Equals(a.get(), nullptr));

    auto bare = Engine::DataAsset::Create<ZelvanRewardChest>();
    // With no Chest in the asset the id set here is not kept, and Id answers 0 instead of 9.
    bare->SetId(9);
    EXPECT_EQ(bare->Id(), 0);
    EXPECT_EQ(bare->Chest, nullptr);
    EXPECT_EQ(bare->GetRankRewardsDefinitions().RewardChest(), bare.get()) << "the table learns its owner";
}

TEST_F(ChestCatalogueTest, AReferenceAnswersFromThePayloadWithoutLoadingTheChest)
{
    // Loaded before the references are made, because they take their values from its payload.
    ASSERT_NE(catalog.LoadPinned("chests/ChestCatalogue"), nullptr);

    const ZelvanRewardChestReference wooden("chests/Wooden");
    EXPECT_EQ(wooden.Id(), 11);
    EXPECT_EQ(wooden.Name(), "Wooden");
    EXPECT_EQ(wooden.RewardTypeName(), "Wooden");
    EXPECT_EQ(wooden.UnlockTime().TotalHours(), 3);
    // Checked after the four reads, so it shows that none of them loaded the asset.
    EXPECT_FALSE(catalog.IsLoaded("chests/Wooden")) << "the catalogue answered every value";

    const ZelvanRewardChestReference silver("chests/Silver");
    EXPECT_EQ(silver.Id(), 12);
    EXPECT_EQ(silver.RewardTypeName(), "Wooden");
    EXPECT_EQ(silver.UnlockTime().TotalHours(), 3);
    EXPECT_TRUE(catalog.IsLoaded("chests/Silver")) << "without a payload the chest itself answers";
    // Three values were read, yet the chest has a single user: the reads of one reference do not
    // add up.
    EXPECT_EQ(catalog.UserCount("chests/Silver"), 1);

    // An address with no chest is not an error: the id is -1, the names are empty and the unlock
    // time is zero.
    const ZelvanRewardChestReference missing("chests/Missing");
    EXPECT_EQ(missing.Id(), -1);
    EXPECT_EQ(missing.Name(), "");
    EXPECT_EQ(missing.RewardTypeName(), "");
    EXPECT_EQ(missing.UnlockTime().TotalSeconds(), 0);

    // Both sides have id 11, one through the catalogue and one from a chest made here.
    EXPECT_TRUE(ZelvanRewardChestReference("chests/Wooden") == ZelvanRewardChestReference(Chest("Other", 11, nullptr)))
        << "references to different assets with one chest id are equal";
    EXPECT_TRUE(ZelvanRewardChestReference::Equals(nullptr, nullptr));
    EXPECT_FALSE(ZelvanRewardChestReference::Equals(&wooden, nullptr));
    EXPECT_FALSE(wooden.Equals(static_cast<const Engine::AssetRef*>(nullptr)));
}

TEST(ZelvanRewardChestReferenceTest, AReferenceMadeFromAChestReadsThatChest)
{
    // The third argument of the kind is its unlock time in seconds, 60 here.
    const ZelvanRewardChestReference reference(Chest("Gold", 3, ChestType("GoldType", 2, 60)));
    EXPECT_EQ(reference.Id(), 3);
    EXPECT_EQ(reference.Name(), "Gold");
    EXPECT_EQ(reference.RewardTypeName(), "GoldType");
    EXPECT_EQ(reference.UnlockTime().TotalSeconds(), 60);

    auto typeless = Chest("Bare", 4, nullptr);
    // The chest stays but loses its kind, which is where the kind name and the unlock time come
    // from.
    typeless->Chest->Type = {};
    const ZelvanRewardChestReference noType(typeless);
    EXPECT_EQ(noType.RewardTypeName(), "");
    EXPECT_EQ(noType.UnlockTime().TotalSeconds(), 0);
}

namespace
{
    // Chest definitions over chests made in code: a cycle of kinds, one arena chest per kind.
    struct Definitions
    {
        // The second argument is the kind's Value, used again below as the chest id. An unlock
        // time of 3600 seconds makes these slot chests, while Tutorial has 0.
        std::shared_ptr<RewardChestType> A = ChestType("A", 1, 3600);
        std::shared_ptr<RewardChestType> B = ChestType("B", 2, 3600);
        std::shared_ptr<RewardChestType> C = ChestType("C", 3, 3600);
        std::shared_ptr<RewardChestType> D = ChestType("D", 4, 3600);
        std::shared_ptr<RewardChestType> Tutorial = ChestType("Tutorial", 0, 0);
        std::shared_ptr<ChestDefinitions> Asset = Engine::DataAsset::Create<ChestDefinitions>();
        FakeProgress Progress;

        Definitions()
        {
            auto game = Engine::DataAsset::Create<ZelvanRewardChestCollection>();
            // Gives AChest with id 1 up to DChest with id 4, one chest per kind.
            for (const auto& type : {A, B, C, D})
                game->m_ChestReferences.emplace_back(Chest(type->Name() + "Chest", type->Value, type));
            auto tutorial = Engine::DataAsset::Create<ZelvanRewardChestCollection>();
            // Ids 101 and 102 keep the tutorial chests apart from the game chests' 1 to 4.
            tutorial->m_ChestReferences.emplace_back(Chest("FirstTutorial", 101, Tutorial));
            tutorial->m_ChestReferences.emplace_back(Chest("SecondTutorial", 102, Tutorial));
            Asset->m_GameChests = game;
            Asset->m_TutorialChests = tutorial;
            Asset->m_ArenaChestTypes = {A, B, C, D};
            // Rank 0 would bring up the tutorial chests instead of the cycle.
            Progress.State.ArenaProgres.ArenaRank = 1;
        }

        // The kinds of the next battle chests.
        std::vector<std::string> Next(int count)
        {
            std::vector<std::string> names;
            for (int i = 0; i < count; ++i)
            {
                // A chest given from the cycle moves Progress on, so repeated calls walk through
                // the cycle.
                const ZelvanRewardChestReference* chest = Asset->GetBattleChest(Progress);
                names.push_back(chest != nullptr ? chest->RewardTypeName() : "none");
            }
            return names;
        }
    };
    using Names = std::vector<std::string>;
} // namespace

TEST(ChestDefinitionsTest, TheCycleRepeatsAllButItsLastKindAndCountsEachChest)
{
    Definitions four;
    four.Asset->m_ChestCycle = {four.A, four.B, four.C, four.D};
    // Four entries repeat over the first three: progress 0 to 5 takes places 0, 1, 2, 0, 1, 2, and
    // D is not reached.
    EXPECT_EQ(four.Next(6), (Names{"A", "B", "C", "A", "B", "C"}));
    EXPECT_EQ(four.Progress.State.ChestProgress.ChestProgress, 6);
    EXPECT_EQ(four.Progress.ChestsLogged, 6);

    Definitions two;
    two.Asset->m_ChestCycle = {two.A, two.B};
    // Two entries less the last leave only A to repeat.
    EXPECT_EQ(two.Next(3), (Names{"A", "A", "A"}));
}

TEST(ChestDefinitionsTest, ShortCyclesAndDamagedProgressGiveAChestOrNoneButNeverFail)
{
    Definitions one;
    // Dropping the last entry would leave nothing here, so a single entry is the exception to that
    // rule.
    one.Asset->m_ChestCycle = {one.B};
    EXPECT_EQ(one.Next(3), (Names{"B", "B", "B"})) << "one entry always gives it";

    Definitions none;
    EXPECT_EQ(none.Next(2), (Names{"none", "none"}));
    EXPECT_EQ(none.Progress.ChestsLogged, 0) << "no chest given, none counted";

    Definitions damaged;
    damaged.Asset->m_ChestCycle = {damaged.A, damaged.B, damaged.C};
    damaged.Progress.State.ChestProgress.ChestProgress = -4;
    EXPECT_EQ(damaged.Next(1), (Names{"A"})) << "a progress below zero starts the cycle over";
}

TEST(ChestDefinitionsTest, BeforeTheFirstArenaTheTutorialChestOfTheBattlesWonIsGiven)
{
    Definitions defs;
    defs.Asset->m_ChestCycle = {defs.A, defs.B};
    defs.Progress.State.ArenaProgres.ArenaRank = 0;
    struct Case
    {
        int won;
        const char* chest;
    };
    // Wins of 0 and 1 both give the first chest and 2 gives the second; 7 is beyond the two there
    // are and stays on the last.
    for (const Case& c :
         {Case{0, "FirstTutorial"}, Case{1, "FirstTutorial"}, Case{2, "SecondTutorial"}, Case{7, "SecondTutorial"}})
    {
        defs.Progress.State.BattlesWon = c.won;
        const ZelvanRewardChestReference* chest = defs.Asset->GetBattleChest(defs.Progress);
        ASSERT_NE(chest, nullptr) << c.won;
        EXPECT_EQ(chest->Name(), c.chest) << c.won;
    }
    EXPECT_EQ(defs.Progress.ChestsLogged, 0) << "tutorial chests do not advance the cycle";

    // The rank is still 0, and the filled cycle does not step in for the tutorial.
    defs.Asset->m_TutorialChests = {};
    EXPECT_EQ(defs.Asset->GetBattleChest(defs.Progress), nullptr) << "no tutorial chests, no chest";
}

TEST(ChestDefinitionsTest, LookupsByIdKindAndKindLists)
{
    Definitions defs;
    auto tutorial = Engine::DataAsset::Create<ZelvanRewardChestCollection>();
    // Shares id 2 with BChest, so the lookup shows which collection comes first; id 50 is found
    // among the tutorial chests only.
    tutorial->m_ChestReferences.emplace_back(Chest("TutorialTwo", 2, defs.Tutorial));
    tutorial->m_ChestReferences.emplace_back(Chest("TutorialOnly", 50, defs.Tutorial));
    defs.Asset->m_TutorialChests = tutorial;

    ASSERT_NE(defs.Asset->GetZelvanChest(2), nullptr);
    EXPECT_EQ(defs.Asset->GetZelvanChest(2)->Name(), "BChest") << "a game chest before a tutorial chest";
    ASSERT_NE(defs.Asset->GetZelvanChest(50), nullptr);
    EXPECT_EQ(defs.Asset->GetZelvanChest(50)->Name(), "TutorialOnly");
    EXPECT_EQ(defs.Asset->GetZelvanChest(77), nullptr);

    ASSERT_NE(defs.Asset->GetByType(*defs.C), nullptr);
    EXPECT_EQ(defs.Asset->GetByType(*defs.C)->Name(), "CChest");
    // The tutorial kind has chests in the tutorial collection, but the lookup by kind does not
    // give them.
    EXPECT_EQ(defs.Asset->GetByType(*defs.Tutorial), nullptr);

    // The setting lists kinds and the call answers with chests: D leads to DChest.
    defs.Asset->m_VideoRewardChestTypes = {defs.D};
    const auto video = defs.Asset->GetVideoRewards();
    ASSERT_EQ(video.size(), 1u);
    EXPECT_EQ(video[0]->Name(), "DChest");

    defs.Asset->m_DoubleRewardedChests = {defs.A};
    // These are fresh kind objects, matched by content: name A with Value 1 equals the listed
    // kind, while Value 9 makes another.
    EXPECT_TRUE(defs.Asset->DoubleRewardsAvailable(ChestType("A", 1).get()));
    EXPECT_FALSE(defs.Asset->DoubleRewardsAvailable(ChestType("A", 9).get()));
    EXPECT_FALSE(defs.Asset->DoubleRewardsAvailable(nullptr));

    // Whether a chest takes a slot follows the unlock time of its kind: 3600 seconds for A, 0 for
    // Tutorial.
    RewardChest slotChest;
    slotChest.Type = defs.A;
    EXPECT_TRUE(defs.Asset->IsSLotChest(&slotChest));
    slotChest.Type = defs.Tutorial;
    EXPECT_FALSE(defs.Asset->IsSLotChest(&slotChest)) << "no unlock time: opened at once";
    EXPECT_FALSE(defs.Asset->IsSLotChest(nullptr));
}

TEST(ChestDefinitionsTest, SeveralChestsOfOneKindGiveTheFirstWithAWarning)
{
    const auto type = ChestType("Gold");
    ZelvanRewardChestCollection collection;
    collection.m_ChestReferences.emplace_back(Chest("First", 1, type));
    collection.m_ChestReferences.emplace_back(Chest("Second", 2, type));
    // The capture must be open before the lookup that writes the warning.
    Engine::Log::ScopedCapture log;
    const ZelvanRewardChestReference* chest = nullptr;
    ASSERT_TRUE(collection.TryToGetByType(*type, chest));
    EXPECT_EQ(chest->Name(), "First");
    EXPECT_TRUE(log.Contains("Gold has multiple chests First, Second selecting firs "));
    // The pointer still holds First at this point, so the null below shows that a failed lookup
    // clears it.
    EXPECT_FALSE(collection.TryToGetByType(*ChestType("Silver"), chest));
    EXPECT_EQ(chest, nullptr);
}

TEST(ChestMigrationSetupTest, TheFirstEntryListingAnOldIdGivesItsChest)
{
    Scripts::Runtime::Rewards::ChestMigrationSetup setup;
    const auto first = Chest("First", 1, nullptr);
    const auto second = Chest("Second", 2, nullptr);
    // Id 8 is in both entries, so list order decides. Id 9 shows that the search goes on past the
    // first entry, and 3 is in neither.
    setup.MigrationData = {{first, {7, 8}}, {second, {8, 9}}};
    EXPECT_EQ(setup.GetMigratedChest(8), first.get());
    EXPECT_EQ(setup.GetMigratedChest(9), second.get());
    EXPECT_EQ(setup.GetMigratedChest(3), nullptr);
}

TEST(ZelvanRewardChestTest, ACardUnlockChestHasAnEmptyTableOfItsOwnAndChestsShowAsOneOfTheirKind)
{
    auto unlock = Engine::DataAsset::Create<Scripts::Runtime::Rewards::UnlockCard_ZelvanRewardChest>();
    // Two authored ranks make the difference visible, since the table returned below has none.
    unlock->RankRewards.RankRewards.resize(2);
    auto& table = unlock->GetRankRewardsDefinitions();
    EXPECT_TRUE(table.RankRewards.empty()) << "its authored table is not used";
    EXPECT_EQ(table.RewardChest(), unlock.get());

    auto type = ChestType("Wooden");
    // The preview shows this display name, not the kind's name "Wooden" or the asset's name
    // "WoodenChest".
    type->_name = Korvel::Framework::Core::Localization::TextReference::Create("Wooden Chest");
    const Scripts::Runtime::Rewards::ChestRewardPreview preview(*Chest("WoodenChest", 8, type));
    EXPECT_EQ(preview.RewardId(), 8);
    EXPECT_EQ(preview.RewardName(), "Wooden Chest");
    EXPECT_EQ(preview.PossibleAmounts(), Engine::Vector2Int(1, 1));
    EXPECT_EQ(preview.Type(), nullptr);

    Scripts::Runtime::Rewards::ChestRewardAmount amount;
    // The amount can be set directly even though it is not increasable.
    amount.SetAmount(2);
    EXPECT_EQ(amount.Amount(), 2);
    EXPECT_FALSE(amount.IsIncreasable());
}
