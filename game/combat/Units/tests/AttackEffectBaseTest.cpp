/*
 * Checks three things around attack effects: how the common effect base announces itself, the
 * arithmetic and splash geometry behind it, and how definitions and attacks load their visual
 * services. The announcement tests count events and captions through handlers that the fixture
 * attaches to a unit and to static notifications. The calculation tests are tables of inputs and
 * exact results. The loading tests write small JSON assets into a temporary folder, point the
 * global catalog at it and watch which objects hold a service afterwards.
 */
#include "game/CombatTesting/BehaviourTestSupport.h"

#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/UnitAbilityAttackEffectBase.h"
#include "game/Units/UnitCardAbility.h"

#include "game/Combat/Grid/Cell.h"
#include "game/Effects/EffectPrefabServices.h"

#include "engine/async/CancellationTokenSource.h"
#include "framework/Localization/TextReference.h"

#include <gtest/gtest.h>

namespace UnitsTests
{
    namespace
    {
        namespace Calc = Scripts::Runtime::Units::AttackEffectCalculations;

        // Adds nothing but the inherited constructors, so whatever the tests observe is the
        // behaviour of the base class itself.
        class PlainEffect final : public UnitAbilityAttackEffectBase
        {
        public:
            using UnitAbilityAttackEffectBase::UnitAbilityAttackEffectBase;
        };

        // A melee attack that says it is ranged.
        class FakeRanged final : public Engine::DataAssetOf<FakeRanged, BasicAttack>
        {
        public:
            bool Ranged() const override { return true; }
        };

        struct Announcement : ::testing::Test
        {
            Announcement()
            {
                ability->Name = Korvel::Framework::Core::Localization::TextReference::Create("Fury");
                unit->CombatEffectTriggered().Add(
                    [this](IUnit*, const External_Assets::HexCombat::Scripts::Core::UnitCombatEffectEventArgs& args)
                    { captions.push_back(args.Caption); });
                // These two events are static and belong to no instance, while their handlers
                // capture this fixture. They therefore have to be cleared before the fixture goes
                // away.
                PlainEffect::OnUnitAbilityDefenseTriggered().Add([this](IUnit*, const UnitAbilityStats&)
                                                                 { ++triggered; });
                PlainEffect::OnUnitAbilityDefenseTriggerCheck().Add([this](IUnit*, const UnitAbilityStats&)
                                                                    { ++checks; });
            }
            // The static events outlive a single test; without the reset, an effect triggered in a
            // later test would call handlers whose fixture is already destroyed.
            ~Announcement() override { UnitAbilityAttackEffectBase::ResetNotifications(); }

            // Must stay the first member: the initialiser of unit below calls into battle, and
            // members are built in declaration order.
            Battle battle;
            Unit* unit = battle.AddUnit("Knight", MakeStats(10), 2, battle.Grid.At(1, 1)).Self;
            std::shared_ptr<UnitCardAbility> ability = std::make_shared<UnitCardAbility>();
            std::vector<std::string> captions;
            int triggered = 0;
            int checks = 0;
        };

        // Turns cells into (column, row) pairs so that a failed comparison prints readable
        // numbers. The order of the list is kept, so the comparisons are sensitive to it.
        std::vector<std::pair<int, int>> Offsets(const CellList& cells)
        {
            std::vector<std::pair<int, int>> offsets;
            for (const Cell* cell : cells)
                offsets.emplace_back(cell->Column(), cell->Row());
            return offsets;
        }
    } // namespace

    TEST_F(Announcement, WithoutAServiceTheTriggerIsSilent)
    {
        // The effect gets a raw pointer to the ability, which the fixture's shared_ptr owns for
        // the whole test. The null second argument is the missing visual service.
        PlainEffect effect({ability.get(), 50, 1, 0}, nullptr);
        battle.Runtime.Await(effect.TriggeredAbilityAsync(unit, {}, true));
        // This variant is not awaited, so one frame is run afterwards to give work it may have
        // started a chance to show up before the counters are read.
        effect.TriggeredAbility(unit);
        battle.Runtime.RunFrames(1);
        EXPECT_TRUE(captions.empty());
        EXPECT_EQ(triggered, 0);

        effect.AbilityCheck(unit);
        EXPECT_EQ(checks, 1) << "the check is raised whatever the service";
    }

    TEST_F(Announcement, WithAServiceTheTriggerNotifiesAndShowsTheCaptionInItsColour)
    {
        PlainEffect effect({ability.get(), 50, 1, 0},
                           std::make_shared<Scripts::Runtime::Effects::CombatEffectPrefabService>());
        effect.SetColor({1, 0, 0, 1});
        std::vector<Engine::Color> colors;
        // A second handler on the same event, next to the fixture's: one collects the caption and
        // the other the colour of the same notification.
        unit->CombatEffectTriggered().Add(
            [&colors](IUnit*, const External_Assets::HexCombat::Scripts::Core::UnitCombatEffectEventArgs& args)
            { colors.push_back(args.Color); });
        battle.Runtime.Await(effect.TriggeredAbilityAsync(unit, {}, true));
        EXPECT_EQ(captions, std::vector<std::string>{"Fury"});
        EXPECT_EQ(colors, (std::vector<Engine::Color>{{1, 0, 0, 1}}));
        EXPECT_EQ(triggered, 1);

        // Nothing at all once cancelled.
        Engine::CancellationTokenSource cancelled;
        // Cancelled before the call starts, so the count must stay at the 1 left by the first
        // trigger.
        cancelled.Cancel();
        battle.Runtime.Await(effect.TriggeredAbilityAsync(unit, cancelled.Token(), true));
        EXPECT_EQ(triggered, 1);
        // No on-hit visual without its reference.
        battle.Runtime.Await(effect.OnEnemyHitEffect(unit, {}));
    }

    // The pattern is a list of steps from a centre cell. A melee attacker is its own centre, a
    // ranged one uses the target, and when the target lies to the left the step is flipped. The
    // second step always leaves the grid and must be dropped, which is why a row expects one cell.
    TEST(AttackEffectCalculationsTest, SplashPatternsAroundTheAttackerOrTheTargetMirroredToTheLeft)
    {
        // One step right, and one off the grid.
        const std::vector<Engine::Vector3> pattern{{1, -1, 0}, {-9, 9, 0}};
        struct Case
        {
            const char* name;
            std::pair<int, int> attacker, target;
            bool ranged;
            std::vector<std::pair<int, int>> cells;
        };
        // Row by row: 2 + 1 = 3 from the melee attacker; 4 + 1 = 5 from the ranged target; facing
        // left, 3 - 1 = 2 from the attacker and 2 - 1 = 1 from the target.
        const Case cases[] = {
            {"melee: around the attacker", {2, 2}, {3, 2}, false, {{3, 2}}},
            {"ranged: around the target", {1, 2}, {4, 2}, true, {{5, 2}}},
            {"melee to the left: mirrored", {3, 2}, {2, 2}, false, {{2, 2}}},
            {"ranged to the left: mirrored", {5, 2}, {2, 2}, true, {{1, 2}}},
        };
        for (const Case& c : cases)
        {
            // A new battle for each row, so units placed by an earlier row cannot occupy the cells
            // of this one.
            Battle battle;
            ScriptedRandom random = EvenOddsRandom();
            Unit* attacker =
                battle.AddUnit("Archer", MakeStats(10), 1, battle.Grid.At(c.attacker.first, c.attacker.second)).Self;
            Unit* target =
                battle.AddUnit("Orc", MakeStats(10), 1, battle.Grid.At(c.target.first, c.target.second), 1, 1).Self;
            PlaceOnFrontCell(attacker);
            PlaceOnFrontCell(target);
            if (c.ranged)
            {
                // The unit receives the object returned by Create, not this local asset, which
                // ends with the block.
                FakeRanged asset;
                attacker->SetAttack(asset.Create());
            }
            else
                GiveMelee(attacker, random);
            const CellList cells = Calc::ResolveSplashCells(battle.Context, attacker, target, pattern);
            EXPECT_EQ(Offsets(cells), c.cells) << c.name;
        }
    }

    TEST(AttackEffectCalculationsTest, WholeAmountsAndStackScaledValues)
    {
        struct Case
        {
            float amount;
            int32_t rounded, truncated;
        };
        // Rounding takes halves to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, while
        // truncation drops the fraction towards zero: -2.7 becomes -3 and -2. The last two amounts
        // do not fit an int32_t, where a plain cast would be undefined, so both functions are
        // expected to stop at the largest value.
        const Case cases[] = {
            {2.5f, 2, 2},
            {3.5f, 4, 3},
            {-2.7f, -3, -2},
            {2147483648.0f, 2147483647, 2147483647},
            {3e10f, 2147483647, 2147483647},
        };
        for (const Case& c : cases)
        {
            EXPECT_EQ(Calc::WholeAmountRounded(c.amount), c.rounded) << c.amount;
            EXPECT_EQ(Calc::WholeAmountTruncated(c.amount), c.truncated) << c.amount;
        }

        Battle battle;
        Unit* unit = battle.AddUnit("Knight", MakeStats(10, 3, 10, 10, {2, 4}), 5, battle.Grid.At(1, 1)).Self;
        // The value is multiplied by the stack of 5 and by the 3 handed to MakeStats: 0.5 * 5 * 3
        // = 7.5.
        EXPECT_FLOAT_EQ(Calc::StackScaledValue(0.5f, unit), 0.5f * 5 * 3);

        ScriptedRandom random = EvenOddsRandom();
        // The chance is in percent and the draw a fraction, and the limit counts as success: 0.3
        // passes against 30, 0.31 does not. The draws are used in order, one per roll.
        random.Floats = {0.3f, 0.31f};
        EXPECT_TRUE(Calc::RollChance(random, 30));
        EXPECT_FALSE(Calc::RollChance(random, 30));
    }
} // namespace UnitsTests

#include "game/Units/UnitAbilityEffectDefinition.h"

#include "engine/assets/Catalog.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace UnitsTests
{
    namespace
    {
        // Yields no effects, which leaves the inherited loading of the visual service as the only
        // thing to test.
        class NoEffects final : public Engine::DataAssetOf<NoEffects, UnitAbilityCombatEffectDefinition>
        {
        public:
            std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats&,
                                                        Scripts::Runtime::Boothstrap::IZelvanGameContext*) override
            {
                return {};
            }
        };

        // A content root holding the two effect lookups.
        struct EffectServices : ::testing::Test
        {
            EffectServices()
            {
                // Registration has to come before any load, because the files name their class
                // only through the $type string.
                Scripts::Runtime::Effects::RegisterEffectTypes();
                std::filesystem::create_directories(root / "fx");
                // The stream is a temporary, so it is flushed and closed at the end of the
                // statement. The file is thus complete before the catalog is given the root below.
                std::ofstream(root / "fx" / "Combat.asset.json") << R"({"$type": "CombatEffectPrefabService"})";
                std::ofstream(root / "fx" / "Hits.asset.json") << R"({"$type": "AttackEffectPrefabService"})";
                Engine::Catalog::Current().SetContentRoot(root);
            }
            ~EffectServices() override { std::filesystem::remove_all(root); }

            Battle battle;
            // One folder per process: ctest runs the fixture's tests side by side.
            std::filesystem::path root =
                std::filesystem::path(::testing::TempDir()) / ("unit-effect-services-" + std::to_string(::getpid()));
        };
    } // namespace

    TEST_F(EffectServices, ADefinitionLoadsItsVisualServiceOnceAndRetriesAFailedLoad)
    {
        NoEffects definition;
        definition.m_AbilityPrefabService = Engine::AssetRef("fx/Combat");
        const auto service = definition.GetAbilityPrefab();
        ASSERT_NE(service, nullptr);
        // Comparing the pointers shows that the second call hands out the object already loaded
        // instead of loading another.
        EXPECT_EQ(definition.GetAbilityPrefab(), service);

        NoEffects broken;
        // No such file exists yet, so the first call yields null. The file is then written and the
        // root set again; the non-null result proves that a failure is not remembered as the final
        // answer.
        broken.m_AbilityPrefabService = Engine::AssetRef("fx/Missing");
        EXPECT_EQ(broken.GetAbilityPrefab(), nullptr);
        std::ofstream(root / "fx" / "Missing.asset.json") << R"({"$type": "CombatEffectPrefabService"})";
        Engine::Catalog::Current().SetContentRoot(root);
        EXPECT_NE(broken.GetAbilityPrefab(), nullptr) << "tried again";
    }

    TEST_F(EffectServices, EachAttackCopyLoadsTheHitEffectServiceInTheBackground)
    {
        BasicAttack asset;
        asset.AttackEffectServiceReference = Engine::AssetRef("fx/Hits");
        const auto copy = std::dynamic_pointer_cast<BasicAttack>(asset.Create());
        // The service is not expected right after Create, so the runtime is driven until the copy
        // has it. The asset it was made from must remain without a service and without a pending
        // operation.
        EXPECT_TRUE(battle.Runtime.RunUntil([&] { return copy->AttackEffectService != nullptr; }));
        EXPECT_EQ(asset.AttackEffectService, nullptr) << "the shared asset loads nothing";
        EXPECT_FALSE(asset.AttackEffectServiceReference.HasOperation());
    }
} // namespace UnitsTests
