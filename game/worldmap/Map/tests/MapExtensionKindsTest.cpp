/*
 * Runs three kinds of map extension through battles in a headless runtime and checks what they put
 * into the battle environment. The shared fixture starts persistence, loads the repository and
 * drives the extensions by two routes: pick-up messages on the map channel raise the charges of
 * the counting kinds, and PreBattle and PostBattle fill the environment and use a charge. The buff
 * and spell fixtures hold settings from which a test creates its extension, already activated.
 * Whether PostBattle gets a result or null decides if a charge is spent.
 */
#include "game/Map/Extensions/Kinds/GlobalBuffWithCounterMapExtentsion.h"
#include "game/Map/Extensions/Kinds/GlobalSpellWithCounterMapExtentsion.h"
#include "game/Map/Extensions/Kinds/PerksBuffMapExtension.h"

#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "game/Battle/BattleResult.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ObjectPickupArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Interaction/BattleSetup.h"
#include "game/Interaction/HeroSetup.h"
#include "game/Interaction/PickableItem.h"
#include "game/Interaction/PickableItemType.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/ProfileTesting/FakePerksService.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Settings/MapDefinition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Scripts::Runtime::Map;
using namespace Scripts::Runtime::Map::MapExtensions;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;
using Scripts::Runtime::Interaction::PickableItem;
using Scripts::Runtime::Interaction::PickableItemType;
namespace Core = External_Assets::HexCombat::Scripts::Core;
using MapChannel = Scripts::Runtime::Events::ChannelId::Map;
using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

namespace
{
    // Two kinds made with the same id are still different objects, which lets a test tell matching
    // by id from matching by address.
    std::shared_ptr<PickableItemType> ItemKind(int32_t pickupId)
    {
        auto kind = std::make_shared<PickableItemType>();
        kind->m_PickupId = pickupId;
        return kind;
    }

    std::shared_ptr<MapDefinition> MapWithId(int32_t id)
    {
        auto map = std::make_shared<MapDefinition>();
        map->Id = id;
        return map;
    }

    // The persistence of a game start and a battle as the map's battle behaviour runs it.
    class MapExtensionKindsTest : public ::testing::Test
    {
    protected:
        MapExtensionKindsTest()
        {
            Context.Start({});
            Repository.Load();
        }
        // Subscriptions are reached through static functions and outlive a fixture, so a listener
        // left by one test would hear the pick-ups of the next.
        ~MapExtensionKindsTest() override { Messages::Reset(); }

        void PickUp(const std::vector<std::pair<std::shared_ptr<PickableItemType>, int32_t>>& items)
        {
            std::vector<PickableItem> picked;
            for (const auto& [kind, count] : items)
                picked.emplace_back(kind, count);
            Scripts::Events::ObjectPickupArgs args;
            // Addresses are taken in a second loop, once the vector has stopped growing, because
            // emplace_back may move the items. The items die when this function returns, so
            // listeners can use them only during Publish.
            for (const auto& item : picked)
                args.PickedItems.push_back(&item);
            Messages::Publish(MapChannel::PICKUP_OBJECT, &args);
        }

        // The buffs the battle carried.
        std::vector<std::shared_ptr<Core::IUnitCombatEffect>> Battle(IPreBattleMapExtension& extension, bool fought)
        {
            // One environment goes through both calls and is read after PostBattle, so a buff
            // added by PreBattle has to survive it. Unitbuffs left unset gives an empty list.
            Core::BattleEnvironmentSetup environment;
            extension.PreBattle(Setup, Hero, environment);
            Core::BattleResult result(nullptr);
            extension.PostBattle(Setup, Hero, environment, fought ? &result : nullptr);
            return environment.Unitbuffs.value_or(std::vector<std::shared_ptr<Core::IUnitCombatEffect>>{});
        }

        Engine::Testing::HeadlessRuntime Runtime;
        TestPersistenceContext Context;
        // Bound to Context.Manager, so Context must stay declared above: members are built in this
        // order and destroyed in reverse.
        MapExtensionsRepository Repository{Context.Manager};
        std::shared_ptr<MapDefinition> Forest = MapWithId(3);
        std::shared_ptr<PickableItemType> Amulet = ItemKind(11);
        Scripts::Runtime::Interaction::BattleSetup Setup;
        Scripts::Runtime::Interaction::HeroSetup Hero;
    };

    class BuffKindTest : public MapExtensionKindsTest
    {
    protected:
        BuffKindTest()
        {
            Settings.DataKey = "curse";
            Settings.Buffs = {Curse};
            Settings.CounterInteractable = Amulet;
        }

        std::shared_ptr<GlobalBuffWithCounterMapExtentsion> Make(MapDefinition& map)
        {
            // The cast is unchecked and holds only while these settings create exactly this type.
            auto extension =
                std::static_pointer_cast<GlobalBuffWithCounterMapExtentsion>(Settings.Create(Repository, map));
            extension->Activate();
            return extension;
        }

        // "curse" for the real buff, "countered" for the shown-only one.
        std::string Carried(GlobalBuffWithCounterMapExtentsion& extension, bool fought = true)
        {
            const auto buffs = Battle(extension, fought);
            // A wrong count becomes text such as "0 buffs", so a failed comparison shows it, and
            // the indexing below is reached only with exactly one element.
            if (buffs.size() != 1)
                return std::to_string(buffs.size()) + " buffs";
            // Buffs are compared by pointer: the extension has to pass on the very object from the
            // settings, and an equal copy would not count as the curse.
            if (buffs[0] == Curse)
                return "curse";
            auto* countered = dynamic_cast<Core::CounterUnitBuffCombatModificator*>(buffs[0].get());
            return countered != nullptr && countered->CounterBuff == Curse ? "countered" : "other";
        }

        std::shared_ptr<Core::UnitBuffCombatModificator> Curse = std::make_shared<Core::UnitBuffCombatModificator>();
        GlobalBuffWithCounterMapExtentsionSettings Settings;
    };
} // namespace

// Two pick-ups make 2 charges. The battle left early shows the countered buff but keeps both, the
// next two fought battles take the count to 1 and then 0, and the last one carries the curse
// again.
TEST_F(BuffKindTest, ChargesCounterTheBuffForAsManyFoughtBattles)
{
    auto extension = Make(*Forest);
    EXPECT_EQ(Carried(*extension), "curse");
    PickUp({{Amulet, 1}});
    PickUp({{Amulet, 1}});
    EXPECT_EQ(Carried(*extension, false), "countered") << "a battle left from the pre-fight popup";
    EXPECT_EQ(Carried(*extension), "countered");
    EXPECT_EQ(Carried(*extension), "countered");
    EXPECT_EQ(Carried(*extension), "curse");
    // The last battle was fought without a charge, so the count has to stop at 0 instead of going
    // to -1.
    EXPECT_EQ(extension->Charges(), 0);
}

TEST_F(BuffKindTest, OnlyTheCounterKindCountsAndEachMapKeepsItsOwnCount)
{
    auto forest = Make(*Forest);
    // The 5 items with id 12 are ignored, while 3 and 1 items with id 11 add up to 4.
    PickUp({{ItemKind(12), 5}, {Amulet, 3}, {ItemKind(11), 1}});
    EXPECT_EQ(forest->Charges(), 4) << "a kind with the amulet's pick-up id is the amulet";
    forest->Deactivate();

    // The settings and data key are the same but the map id is 4 instead of 3, so the forest's 4
    // charges must not show up here.
    auto swamp = Make(*MapWithId(4));
    EXPECT_EQ(swamp->Charges(), 0);
    swamp->Deactivate();

    // Read back as the next load of the map does.
    Korvel::Framework::Persistence::Migration::MigrationObjectDefinitionFactory factory{Context.Backend};
    // The second manager and repository share only the backend with the first pair. The test
    // itself saves nothing, so the 4 read below must have been written by the extension.
    Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration manager{factory};
    MapExtensionsRepository restarted{manager};
    GlobalBuffWithCounterData saved;
    restarted.Load();
    ASSERT_TRUE(restarted.TryGetExtensionData(3, "curse", saved));
    EXPECT_EQ(saved.CounterCount, 4);
}

namespace
{
    class SpellKindTest : public MapExtensionKindsTest
    {
    protected:
        SpellKindTest()
        {
            Settings.DataKey = "storm";
            Settings.CounterInteractable = Amulet;
            Settings.CastChance = 0.5f;
            // The handler answers within the request, so the outcome can be checked right after
            // OnAppleClick. Watched is read at that moment, which lets a test change it after this
            // constructor has run.
            Ads.ShowReardedVideoEventHandler +=
                [this](Scripts::Runtime::IAdEventRequest*, const Scripts::Runtime::RewardedEventRequestParams& request)
            {
                Sources.push_back(request.Source);
                request.OnRewardCallback(Watched);
            };
            GameContext.DependencyManager().Register(std::vector<Descriptor>{Descriptor(&Ads)});
        }

        std::shared_ptr<GlobalSpellWithCounterMapExtentsion> Make()
        {
            auto extension =
                std::static_pointer_cast<GlobalSpellWithCounterMapExtentsion>(Settings.Create(Repository, *Forest));
            // Initialize hands over the context in which Ads is registered, so it has to precede
            // any click that requests a video.
            extension->Initialize(GameContext);
            extension->Activate();
            return extension;
        }

        Scripts::Runtime::AdEventRequest Ads;
        Scripts::Testing::FakeGameContext GameContext;
        bool Watched = true;
        std::vector<std::string> Sources;
        GlobalSpellWithCounterMapExtentsionSettings Settings;
    };
} // namespace

TEST_F(SpellKindTest, AWatchedVideoTakesTheSpellOffTheComingBattleWhichUsesTheCharge)
{
    auto extension = Make();
    Core::BattleEnvironmentSetup environment;
    extension->PreBattle(Setup, Hero, environment);
    ASSERT_NE(environment.EnvironmentSpellSetup, nullptr);
    EXPECT_FLOAT_EQ(environment.EnvironmentSpellSetup->CastChance, 0.5f);
    ASSERT_NE(environment.EnvironmentSpellSetup->SpellOrigin, nullptr);
    EXPECT_FLOAT_EQ(environment.EnvironmentSpellSetup->SpellOrigin->Position().y, 320.0f);

    // The click acts on the environment given to PreBattle earlier: the watched video adds one
    // charge and clears the spell already set there. That environment must therefore still be
    // alive at this point.
    extension->OnAppleClick();
    EXPECT_EQ(Sources, std::vector<std::string>{"prefight_pantheon_apple"});
    EXPECT_EQ(environment.EnvironmentSpellSetup, nullptr);
    EXPECT_EQ(extension->Charges(), 1);

    Core::BattleResult won(nullptr);
    extension->PostBattle(Setup, Hero, environment, &won);
    EXPECT_EQ(extension->Charges(), 0);
}

TEST_F(SpellKindTest, AVideoNotWatchedOrABattleCalledOffChangesNothing)
{
    Watched = false;
    auto extension = Make();
    Core::BattleEnvironmentSetup environment;
    extension->PreBattle(Setup, Hero, environment);
    extension->OnAppleClick();
    EXPECT_NE(environment.EnvironmentSpellSetup, nullptr);

    PickUp({{Amulet, 1}});
    // A fresh environment keeps this battle apart from the first, whose spell is still set.
    Core::BattleEnvironmentSetup calledOff;
    extension->PreBattle(Setup, Hero, calledOff);
    extension->PostBattle(Setup, Hero, calledOff, nullptr);
    EXPECT_EQ(calledOff.EnvironmentSpellSetup, nullptr) << "a charge keeps the spell away";
    EXPECT_EQ(extension->Charges(), 1);
}

TEST_F(MapExtensionKindsTest, PerksBuffThePlayersUnitsOfTheirFactionRoundingHalfToEven)
{
    Scripts::Testing::FakePerksService perks;
    Scripts::Testing::FakeGameContext game;
    game.DependencyManager().Register(std::vector<Descriptor>{Descriptor(&perks)});
    PerksBuffMapExtension extension;
    extension.Initialize(game);
    // The perks are added below, after Initialize, so an extension that copied the list at that
    // point would miss them.
    EXPECT_TRUE(Battle(extension, true).empty());

    auto fraction = std::make_shared<Scripts::Runtime::Heroes::Fraction>();
    // Two halves are needed to pin the rounding: half to even gives 2 and 4, rounding halves up
    // would give 3 and 4, and cutting off the fraction 2 and 3.
    for (float value : {2.5f, 3.5f})
    {
        auto perk = std::make_shared<Scripts::Runtime::Settings::Perk>();
        perk->Value = value;
        perk->Fraction = fraction;
        perks.Held.push_back(perk);
    }
    const auto buffs = Battle(extension, true);
    ASSERT_EQ(buffs.size(), 2u);
    std::vector<int32_t> values;
    for (const auto& effect : buffs)
    {
        auto* buff = dynamic_cast<Core::UnitBuffCombatModificator*>(effect.get());
        ASSERT_NE(buff, nullptr);
        values.push_back(buff->Buffs->at(0).Value);
        // ASSERT leaves the test on failure, which guards the indexing and dereferencing that
        // follow.
        ASSERT_EQ(buff->Condition->Conditions.size(), 2u);
        auto* side =
            dynamic_cast<Scripts::Runtime::Units::PlayerNumberCondition*>(buff->Condition->Conditions[0].get());
        ASSERT_NE(side, nullptr);
        EXPECT_EQ(side->PlayerNumber, 0);
    }
    EXPECT_EQ(values, (std::vector<int32_t>{2, 4}));
}
