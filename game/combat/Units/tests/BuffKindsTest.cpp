/*
 * Creates buffs by class name from templates, puts them on units and checks what changes and what
 * comes back. The stat tests call Apply and Undo directly, which isolates the arithmetic of one
 * buff. The others go through the unit's AddBuff and RemoveBuff, or through its defense and turn
 * start, to cover how buffs interact with each other and with the battle. Most cases sit in tables
 * whose rows state the expected numbers.
 */
#include "game/CombatTesting/UnitTestSupport.h"

#include "game/Units/ControlDebuffs.h"
#include "game/Units/MarkBuffs.h"
#include "game/Units/OverTimeBuffs.h"
#include "game/Units/StatBuffs.h"
#include "game/Units/UnitMovementType.h"

#include <gtest/gtest.h>

#include <functional>

namespace UnitsTests
{
    namespace
    {
        // One battle serves all rows of a test. The units are added without a cell, so they do not
        // compete for places on the grid.
        class BuffKindsTest : public ::testing::Test
        {
        protected:
            Battle battle;
        };

        // One row: Setup prepares the unit, Read picks the number to watch, Applied is that number
        // under the buff and Undone the one after it is removed. Integers are read as floats so
        // that one signature fits all.
        struct StatCase
        {
            const char* Name;
            const char* BuffClass;
            int Value;
            std::function<void(Battle::Made&)> Setup;
            std::function<float(Battle::Made&)> Read;
            float Applied;
            float Undone;
        };

        TEST_F(BuffKindsTest, StatBuffsChangeTheUnitAndUndoExactly)
        {
            const auto attack = [](Battle::Made& m) { return m.Self->UnitStats().Attack; };
            const auto defense = [](Battle::Made& m) { return m.Self->UnitStats().Defense; };
            const auto movement = [](Battle::Made& m) { return float(m.Self->UnitStats().Movement); };
            const auto points = [](Battle::Made& m) { return float(m.Self->MovementPoints()); };
            const auto minDamage = [](Battle::Made& m) { return m.Self->UnitStats().Damage.x; };
            const auto maxDamage = [](Battle::Made& m) { return m.Self->UnitStats().Damage.y; };
            const auto health = [](Battle::Made& m) { return m.Self->UnitStats().Health; };
            const auto top = [](Battle::Made& m) { return float(m.Self->CurrentHealth()); };
            const auto retaliations = [](Battle::Made& m) { return float(m.Self->DefensePoints()); };
            const auto setAttack = [](float v) { return [v](Battle::Made& m) { m.Self->UnitStats().Attack = v; }; };
            const auto setDefense = [](float v) { return [v](Battle::Made& m) { m.Self->UnitStats().Defense = v; }; };
            // Sets the stat and the points left for this turn, since the movement rows check that
            // both follow the buff.
            const auto setMovement = [](int v)
            {
                return [v](Battle::Made& m)
                {
                    m.Self->UnitStats().Movement = v;
                    m.Self->SetMovementPoints(v);
                };
            };
            const auto setTop = [](int v) { return [v](Battle::Made& m) { m.Self->SetHealth(v); }; };
            const auto nothing = [](Battle::Made&) {};

            // Limits matter for the undo: attack 3 - 5 stops at 0 and must return to 3, not to 5,
            // so the amount really taken has to be remembered. Movement stays between 1 and 30,
            // except that 0 remains 0. Fractions go to the nearest whole with halves to even:
            // maximum damage 3 * 1.5 = 4.5 becomes 4, and a top creature of 15 halved is 7.5,
            // which becomes 8.
            const StatCase cases[] = {
                {"attack floored at 0", "AttackBuff", -5, setAttack(3), attack, 0, 3},
                {"attack raised", "AttackBuff", 4, setAttack(10), attack, 14, 10},
                {"defense floored at 0", "DefenseBuff", -20, setDefense(10), defense, 0, 10},
                {"defense by percent", "DefenseReductionDebuff", 30, setDefense(10), defense, 7, 10},
                {"movement at least 1", "MovementBuff", -3, setMovement(2), movement, 1, 2},
                {"movement points follow", "MovementBuff", -3, setMovement(2), points, 1, 2},
                {"movement at most 30", "MovementBuff", 40, setMovement(5), movement, 30, 5},
                {"immobile stays immobile", "MovementBuff", 4, setMovement(0), movement, 0, 0},
                {"retaliations", "RetaliationBuff", 2, nothing, retaliations, 3, 1},
                {"minimum damage of the template", "DamageIncreaseBuff", 50, nothing, minDamage, 3, 2},
                {"maximum damage, half to even", "DamageIncreaseBuff", 50, nothing, maxDamage, 4, 3},
                {"creature health raised", "HealthIncreaseBuff", 50, setTop(15), health, 30, 20},
                {"top creature raised", "HealthIncreaseBuff", 50, setTop(15), top, 25, 15},
                {"creature health lowered", "HealthReductionDebuff", 50, setTop(15), health, 10, 20},
                {"top creature scaled", "HealthReductionDebuff", 50, setTop(15), top, 8, 15},
                // Reduced to 0 there is no ratio to scale back by; the old health returns.
                {"top creature reduced to 0", "HealthReductionDebuff", 60, setTop(1), top, 0, 1},
            };
            for (const auto& c : cases)
            {
                // Rows without a setup of their own read these values: health 20, damage 2 to 3.
                // Raising health by 50 percent adds 10, which the top creature also gains, so 15
                // becomes 25.
                auto made = battle.AddUnit(c.Name, MakeStats(20, 3, 10, 10, {2, 3}), 4, nullptr);
                c.Setup(made);
                auto buffTemplate = MakeTemplate(c.Name, c.BuffClass);
                auto buff = buffTemplate->CreateBuff(2, c.Value, -1);
                buff->Apply(made.Self);
                EXPECT_FLOAT_EQ(c.Read(made), c.Applied) << c.Name;
                buff->Undo(made.Self);
                EXPECT_FLOAT_EQ(c.Read(made), c.Undone) << c.Name;
            }
        }

        // The ratio is taken from the rounded health: 15 halved is 7.5, stored as 8, and 15 / 8 =
        // 1.875. Undo multiplies whatever health is left by it, so the 4 remaining after a wound
        // become 7.5 and then 8, and the damage suffered meanwhile is not simply forgotten.
        TEST_F(BuffKindsTest, HealthReductionKeepsTheRatioItScaledBy)
        {
            auto made = battle.AddUnit("Giant", MakeStats(20), 1, nullptr);
            made.Self->SetHealth(15);
            auto buffTemplate = MakeTemplate("Wither", "HealthReductionDebuff");
            // The unchecked cast holds only because the template was made with this very class
            // name.
            auto buff = std::static_pointer_cast<HealthReductionDebuff>(buffTemplate->CreateBuff(2, 50, -1));
            buff->Apply(made.Self);
            EXPECT_FLOAT_EQ(buff->HealthReturnPercentage(), 1.875f);
            // Wounded meanwhile: the ratio applies to what is left.
            made.Self->SetHealth(4);
            buff->Undo(made.Self);
            EXPECT_EQ(made.Self->CurrentHealth(), 8); // 7.5 to the even neighbour
        }

        struct HoldCase
        {
            const char* Name;
            std::vector<const char*> Applied;
            // Index into Applied of the debuff that ends.
            size_t Removed;
            // The expected state after the one debuff has ended while the others are still on the
            // unit.
            bool AttackAfter;
            bool MovementAfter;
        };

        TEST_F(BuffKindsTest, AttackAndMovementComeBackOnlyWhenNothingHoldsThem)
        {
            // The rows tell the holds apart. Stun and ice cage block both attack and movement, as
            // neither returns while one of them remains. Entanglement blocks only movement: once
            // the stun on an entangled unit ends, the attack is back but the unit still cannot
            // move. Two debuffs of the same class count separately, so ending one does not release
            // the other.
            const HoldCase cases[] = {
                {"stun alone", {"StunDebuff"}, 0, true, true},
                {"entanglement alone", {"EntanglementDebuff"}, 0, true, true},
                {"ice cage alone", {"IceCageDebuff"}, 0, true, true},
                {"one of two stuns", {"StunDebuff", "StunDebuff"}, 0, false, false},
                {"blind while stunned", {"BlindDebuff", "StunDebuff"}, 0, false, false},
                {"cage while stunned", {"IceCageDebuff", "StunDebuff"}, 0, false, false},
                {"stun while entangled", {"EntanglementDebuff", "StunDebuff"}, 1, true, false},
                {"entangled while caged", {"IceCageDebuff", "EntanglementDebuff"}, 1, false, false},
                {"one of two entanglements", {"EntanglementDebuff", "EntanglementDebuff"}, 0, true, false},
            };
            for (const auto& c : cases)
            {
                auto made = battle.AddUnit(c.Name, MakeStats(10), 1, nullptr);
                BasicMovement asset;
                // A real movement object is needed, because the checks read its Enabled state.
                made.Self->SetMovement(asset.Create());
                auto* movement = static_cast<UnitMovementType*>(made.Self->Movement());

                std::vector<std::shared_ptr<UnitBuffTemplate>> templates;
                // Filled in the order of Applied, so that Removed can be used as an index here
                // too.
                std::vector<IUnitBuffPtr> buffs;
                for (size_t i = 0; i < c.Applied.size(); ++i)
                {
                    // Distinct kinds, so the second does not only refresh the first.
                    templates.push_back(MakeTemplate(std::string(c.Name) + std::to_string(i), c.Applied[i]));
                    buffs.push_back(templates.back()->CreateBuff(3, 1, -1));
                    ASSERT_TRUE(made.Self->AddBuff(buffs.back(), true)) << c.Name;
                }
                // Only movement is checked at this point, since entanglement leaves the attack
                // enabled.
                EXPECT_FALSE(movement->Enabled()) << c.Name;
                made.Self->RemoveBuff(buffs[c.Removed].get());
                EXPECT_EQ(made.Attack->Enabled, c.AttackAfter) << c.Name;
                EXPECT_EQ(movement->Enabled(), c.MovementAfter) << c.Name;
            }
        }

        // The results are prepared by hand, which fixes the damage. A hit without damage leaves
        // the blindness in place; one with 2 damage ends it and gives the attack back. The stack
        // of 5 with 10 health easily survives that blow.
        TEST_F(BuffKindsTest, BlindnessEndsOnTheFirstRealHit)
        {
            auto made = battle.AddUnit("Seer", MakeStats(10), 5, nullptr);
            auto blind = MakeTemplate("Blind", "BlindDebuff");
            ASSERT_TRUE(made.Self->AddBuff(blind->CreateBuff(3, 1, -1), true));
            ASSERT_FALSE(made.Attack->Enabled);

            auto harmless = std::make_shared<AttackResult>();
            battle.Runtime.Await(made.Self->Defend(nullptr, harmless, {}));
            EXPECT_TRUE(made.Self->BuffsCollection()->ContainsBuff<BlindDebuff>());

            auto blow = std::make_shared<AttackResult>();
            blow->Damage = 2;
            battle.Runtime.Await(made.Self->Defend(nullptr, blow, {}));
            EXPECT_FALSE(made.Self->BuffsCollection()->ContainsBuff<BlindDebuff>());
            EXPECT_TRUE(made.Attack->Enabled);
        }

        // Adding the opposite buff removes the one already there and does not stay itself, so the
        // collection ends up empty instead of holding both.
        TEST_F(BuffKindsTest, MaximumAndMinimumDamageCancelOut)
        {
            auto made = battle.AddUnit("Duelist", MakeStats(10), 1, nullptr);
            auto minimum = MakeTemplate("Weak", "MinimumDamageDebuff");
            auto maximum = MakeTemplate("Strong", "MaximumDamageBuff");
            made.Self->AddBuff(minimum->CreateBuff(2, 1, -1), true);
            // Read after the first buff was added, so the later comparison counts only the tint
            // caused by the second.
            const int tints = made.Effects->Colorized;
            made.Self->AddBuff(maximum->CreateBuff(2, 1, -1), true);
            EXPECT_EQ(made.Self->BuffsCollection()->Count(), 0u);
            // The collection still tints for the buff that cancelled out.
            EXPECT_EQ(made.Effects->Colorized, tints + 1);
        }

        TEST_F(BuffKindsTest, SpellImmunityGoesThroughTheDefense)
        {
            auto made = battle.AddUnit("Warded", MakeStats(10), 1, nullptr);
            auto immunity = MakeTemplate("Ward", "SpellImmunityBuff");
            // The value is 0, so the resistance of 100 comes from the kind of buff and not from
            // its amount. Once removed, the resistance must fall back to 0.
            auto buff = immunity->CreateBuff(2, 0, -1);
            made.Self->AddBuff(buff, true);
            EXPECT_FLOAT_EQ(made.Self->SpellResistance(nullptr), 100.0f);
            made.Self->RemoveBuff(buff.get());
            EXPECT_FLOAT_EQ(made.Self->SpellResistance(nullptr), 0.0f);
        }

        // The top creature has 4 of 10 health and the heal is 30. It is filled to 10 and the
        // surplus of 24 is lost, so the stack stays at 3.
        TEST_F(BuffKindsTest, HealingOverTimeFillsOnlyTheTopCreature)
        {
            auto made = battle.AddUnit("Druid", MakeStats(10), 3, nullptr);
            made.Self->SetHealth(4);
            // Two recorded casualties give the surplus something it could revive; without them the
            // unchanged stack count would prove nothing.
            auto record = battle.RecordCasualties(made.Self);
            record->SetCount(2);
            std::vector<std::string> captions;
            made.Self->CombatEffectTriggered() +=
                [&](IUnit*, const HexCore::UnitCombatEffectEventArgs& args) { captions.push_back(args.Caption); };
            auto regen = MakeTemplate("Regen", "HealOverTimeBuff", {0, 1, 0, 1});
            made.Self->AddBuff(regen->CreateBuff(3, 30, -1), true);
            battle.Runtime.Await(made.Self->OnUnitStartedPlay({}));
            EXPECT_EQ(made.Self->CurrentHealth(), 10);
            EXPECT_EQ(made.Stack->Count(), 3);
            // The caption shows the full 30 rather than the 6 actually healed, in the template's
            // colour: {0, 1, 0, 1} is written as #00FF00. The single entry also shows that the
            // heal ran once.
            EXPECT_EQ(captions, std::vector<std::string>{"<color=#00FF00>Regen 30</color>"});
        }

        TEST_F(BuffKindsTest, PositiveAndNegativeKinds)
        {
            struct Case
            {
                const char* BuffClass;
                int Value;
                bool Positive;
            };
            // For AttackBuff the sign decides and 0 counts as positive. DefenseReductionDebuff is
            // reversed, as a negative reduction helps the unit. MaximumDamageBuff at -3 and
            // PowerOfFallenBuff at -1 are still positive, and MinimumDamageDebuff at 3 is still
            // negative, so their kind decides and not their value.
            const Case cases[] = {
                {"AttackBuff", 0, true},
                {"AttackBuff", -1, false},
                {"DefenseReductionDebuff", 5, false},
                {"DefenseReductionDebuff", -5, true},
                {"MaximumDamageBuff", -3, true},
                {"MinimumDamageDebuff", 3, false},
                {"StunDebuff", 1, false},
                {"BlindDebuff", 1, false},
                {"PowerOfFallenBuff", -1, true},
                {"HealthReductionDebuff", 1, false},
            };
            for (const auto& c : cases)
            {
                auto buffTemplate = MakeTemplate("kind", c.BuffClass);
                EXPECT_EQ(buffTemplate->CreateBuff(1, c.Value, -1)->IsPositive(), c.Positive)
                    << c.BuffClass << " " << c.Value;
            }
        }
    } // namespace
} // namespace UnitsTests
