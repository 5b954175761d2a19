/*
 * Checks the arithmetic that turns damage and healing into dead, wounded and restored creatures,
 * and the rolls, chances and buffs that decide how large a strike or spell is. The tests put
 * stacks into a scratch battle and ask a calculator for a result. The stack tests then feed that
 * result back through Hit, Resurrect or Heal and read what is left. Where chance is involved, a
 * scripted source supplies the draws, so the damage can be stated exactly and the number of draws
 * can be checked too.
 */
#include "game/CombatTesting/HeroFakes.h"
#include "game/CombatTesting/UnitTestSupport.h"

#include "game/Units/ControlDebuffs.h"
#include "game/Units/MarkBuffs.h"
#include "game/Units/SpellsCalculation.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <optional>

namespace UnitsTests
{
    namespace
    {
        using Core::Players::HeroPropertyType;

        // GoogleTest builds a new fixture object for each test, so no units carry over between
        // tests. The loops inside a test do share one battle, which is why their cases add new
        // stacks instead of reusing the earlier ones.
        class DamageCalculationsTest : public ::testing::Test
        {
        protected:
            Battle battle;
            DamageCalcualtions plain;
        };

        // Five creatures of 10 health hold 50 in all. A strike of 25 kills two and takes 5 from
        // the third, so three remain and the top one has 5 health.
        TEST_F(DamageCalculationsTest, AStrikeLandsCreatureByCreature)
        {
            auto target = battle.AddUnit("Pikes", MakeStats(10), 5, nullptr);
            auto result = plain.CalcResult(target.Self, 25);
            target.Self->Hit(nullptr, result);
            EXPECT_EQ(target.Stack->Count(), 3);
            EXPECT_EQ(target.Self->CurrentHealth(), 5);
        }

        // Protected creatures cap the loss. With 2 of 4 protected, a strike of 100 kills the other
        // two and leaves 2 at full health. With all 4 protected the same strike changes nothing.
        TEST_F(DamageCalculationsTest, UntouchableProtectsAtMostTheWholeStack)
        {
            struct Case
            {
                int Count;
                // Health of the top creature alone; those below it have the full 10.
                int TopHealth;
                int Protected;
                float Damage;
                int ExpectedCount;
                int ExpectedHealth;
            };
            const Case cases[] = {
                {1, 5, 3, 7, 1, 5}, // more protected creatures than there are
                {4, 10, 4, 100, 4, 10},
                {4, 10, 2, 100, 2, 10},
            };
            for (const auto& c : cases)
            {
                auto target = battle.AddUnit("Saints", MakeStats(10), c.Count, nullptr);
                target.Self->SetHealth(c.TopHealth);
                target.Self->AddBuff(MakeTemplate("Halo", "UntouchableBuff")->CreateBuff(2, c.Protected, -1), true);
                auto result = plain.CalcResult(target.Self, c.Damage);
                // In the first case 3 are protected but only 1 stands, so a bare subtraction would
                // give 1 - 3 = -2 dead. Both figures have to stop at zero before they reach Hit.
                EXPECT_GE(result->StackDead, 0);
                EXPECT_GE(result->Damage, 0.0f);
                target.Self->Hit(nullptr, result);
                EXPECT_EQ(target.Stack->Count(), c.ExpectedCount) << c.Count << "/" << c.Protected;
                EXPECT_EQ(target.Self->CurrentHealth(), c.ExpectedHealth) << c.Count << "/" << c.Protected;
            }
        }

        // With zero health per creature there is nothing to divide the damage by. The expected
        // answer is the whole stack of 4, even for a damage of 1, together with a logged error.
        TEST_F(DamageCalculationsTest, ACreatureWithoutHealthLosesTheStackAndIsReported)
        {
            auto target = battle.AddUnit("Shades", MakeStats(0), 4, nullptr);
            target.Self->UnitStats().Health = 0;
            // Opened before the calculation so that it is listening when the error is logged. The
            // count of exactly one also rules out a repeated report.
            Engine::Log::ScopedCapture capture;
            const auto result = plain.CalcResult(target.Self, 1);
            EXPECT_EQ(result->StackDead, 4);
            EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
        }

        // A heal first fills the top creature and the rest brings back the dead, up to the number
        // recorded as lost. From 4 of 10 health, a heal of 30 spends 6 on the top one; the other
        // 24 make two whole creatures and a third with 4. With one loss on record, a heal of 100
        // still brings back only one.
        TEST_F(DamageCalculationsTest, HealsUseTheCasualtyRecord)
        {
            struct Case
            {
                int Heal;
                bool Resurrect;
                // No value means that no casualty record is made at all; then nobody comes back,
                // even though the heal allows it.
                std::optional<int> Lost;
                int Resurrected;
                int TopHealth;
            };
            const Case cases[] = {
                {30, true, 5, 3, 4},   {100, true, 1, 1, 10},
                {16, true, 5, 1, 10}, // a whole creature's worth brings back one, at full health
                {30, false, 5, 0, 10}, {30, true, std::nullopt, 0, 10},
            };
            for (const auto& c : cases)
            {
                auto target = battle.AddUnit("Clerics", MakeStats(10), 5, nullptr);
                target.Self->SetHealth(4);
                if (c.Lost)
                    battle.RecordCasualties(target.Self)->SetCount(*c.Lost);
                const auto [resurrected, heal] = plain.CalculateHeal(target.Self, c.Heal, c.Resurrect);
                EXPECT_EQ(resurrected, c.Resurrected) << c.Heal;
                if (resurrected > 0)
                    target.Self->Resurrect(resurrected);
                // Takes the amount the calculation returned, not c.Heal, because part of the
                // original heal may already have been spent on the creatures resurrected above.
                target.Self->Heal(heal);
                EXPECT_EQ(target.Self->CurrentHealth(), c.TopHealth) << c.Heal;
            }
        }

        // One strike with everything that can bend it. The cases fill the fields by position, so a
        // new field has to be added to every row in the same place.
        struct AttackCase
        {
            const char* Name;
            // Entries have the form "BuffClass:value"; addAll in the test below splits them at the
            // colon.
            std::vector<const char*> AttackerBuffs;
            std::vector<const char*> DefenderBuffs;
            // Taken in order: the damage roll first, in points of damage, then the chances between
            // 0 and 1.
            std::vector<float> Draws;
            float HeroChance;
            float HeroModifier;
            bool NoCritical;
            float ExpectedDamage;
            bool ExpectedCritical;
        };

        // In the hero and buff case the chances 0.1 and 20 percent add up to 0.3, which a draw of
        // 0.3 still meets. The modifiers 2.0 and 50 percent add up to 2.5, so the roll of 10
        // becomes 25. The maximum and minimum cases roll the opposite end, 8 and 12, to show that
        // the buff overrides the roll.
        TEST_F(DamageCalculationsTest, AttacksRollBendAndCrit)
        {
            // 4 creatures of 2..3 damage at equal attack and defense roll 8..12 (the first draw), the
            // eight that started 16..24; the draws after it are chances.
            const AttackCase cases[] = {
                {"plain roll", {}, {}, {10.0f, 0.9f}, 0, 1.5f, false, 10, false},
                {"chance 0 and a draw of 0", {}, {}, {10.0f, 0.0f}, 0, 1.5f, false, 15, false},
                {"hero and buff chances add",
                 {"CriticalChanceIncreaseBuff:20", "CriticalModifierIncreaseBuff:50"},
                 {},
                 {10.0f, 0.3f},
                 0.1f,
                 2.0f,
                 false,
                 25,
                 true},
                {"negative chance never hits", {}, {}, {10.0f, 0.0f}, -0.1f, 2.0f, false, 10, false},
                {"no critical for a secondary hit", {}, {}, {10.0f, 0.0f}, 1.0f, 2.0f, true, 10, false},
                {"maximum damage", {"MaximumDamageBuff:1"}, {}, {8.0f, 0.9f}, 0, 1.5f, false, 12, false},
                {"minimum damage", {"MinimumDamageDebuff:1"}, {}, {12.0f, 0.9f}, 0, 1.5f, false, 8, false},
                {"the fallen count", {"PowerOfFallenBuff:1"}, {}, {20.0f, 0.9f}, 0, 1.5f, false, 20, false},
                {"caged target: at least 1", {}, {"IceCageDebuff:1"}, {10.0f, 0.9f}, 0, 1.5f, false, 1, false},
                {"damage reduction", {}, {"DamageReductionBuff:50"}, {10.0f, 0.9f}, 0, 1.5f, false, 5, false},
                {"chance reduction that rolls",
                 {},
                 {"ChanceDamageReductionBuff:50"},
                 {10.0f, 0.4f, 0.9f},
                 0,
                 1.5f,
                 false,
                 2.5f,
                 false},
            };
            for (const auto& c : cases)
            {
                auto attacker = battle.AddUnit("Raiders", MakeStats(10, 3, 10, 10, {2, 3}), 4, nullptr);
                auto defender = battle.AddUnit("Walls", MakeStats(1000, 3, 10, 10), 5, nullptr, 1, 1);
                // Two creatures are left of eight. The scripted roll of 20 fits the eight's
                // 16..24, while two alone could deal only 4..6.
                if (std::string(c.Name) == "the fallen count")
                    attacker.Stack->SetCount(2), attacker.Stack->SetStartingCount(8);
                // Templates are settings that outlive the buffs made from them.
                std::vector<std::shared_ptr<UnitBuffTemplate>> templates;
                const auto addAll = [&templates](Battle::Made& unit, const std::vector<const char*>& entries)
                {
                    for (const std::string entry : entries)
                    {
                        // An entry must contain a colon. Without one, find returns npos, colon + 1
                        // wraps round to 0, and stoi throws on the buff's name.
                        const auto colon = entry.find(':');
                        templates.push_back(MakeTemplate(entry, entry.substr(0, colon)));
                        unit.Self->AddBuff(templates.back()->CreateBuff(2, std::stoi(entry.substr(colon + 1)), 0.5f),
                                           true);
                    }
                };
                addAll(attacker, c.AttackerBuffs);
                addAll(defender, c.DefenderBuffs);

                FakePlayer side;
                side.Hero.Add(HeroPropertyType::CriticalChange, c.HeroChance);
                side.Hero.Add(HeroPropertyType::CriticalDamageModifier, c.HeroModifier);
                ScriptedRandom random = EvenOddsRandom();
                random.Floats.assign(c.Draws.begin(), c.Draws.end());
                UnitsCalculations calculations(&random);

                const auto result =
                    calculations.CalculateAttack(attacker.Self, defender.Self, &side, 1.0f, c.NoCritical);
                EXPECT_FLOAT_EQ(result->FullDamage, c.ExpectedDamage) << c.Name;
                EXPECT_EQ(result->IsCriticalHit, c.ExpectedCritical) << c.Name;
                EXPECT_FALSE(result->IsCriticalMiss) << c.Name;
                // The damage roll is drawn even when a buff fixes the damage, and the critical
                // chance even when it is negative or criticals are ruled out. Leaving out a draw
                // in such a case would shift those that follow.
                EXPECT_EQ(random.Draws, static_cast<int>(c.Draws.size())) << c.Name;
            }
        }

        // A null hero simply adds nothing: the two buffs give 10 + 15 percent, or 0.25, and with
        // no modifier buff the modifier is 0.
        TEST_F(DamageCalculationsTest, CriticalPropertiesWithoutAHero)
        {
            auto attacker = battle.AddUnit("Raiders", MakeStats(10), 4, nullptr);
            attacker.Self->AddBuff(MakeTemplate("Luck", "CriticalChanceIncreaseBuff")->CreateBuff(2, 10, -1), true);
            attacker.Self->AddBuff(MakeTemplate("Edge", "CriticalChanceIncreaseBuff")->CreateBuff(2, 15, -1), true);
            UnitsCalculations calculations;
            EXPECT_FLOAT_EQ(calculations.GetCriticalChance(nullptr, attacker.Self), 0.25f);
            EXPECT_FLOAT_EQ(calculations.GetCriticalModifier(nullptr, attacker.Self), 0.0f);
        }

        // Two creatures of 2..3 damage roll 4..6. With c = 1.05 and the strike's own multiplier of
        // 2, the ends are 8.4 and 12.6.
        TEST_F(DamageCalculationsTest, APreviewShowsBothEndsOfTheRoll)
        {
            auto attacker = battle.AddUnit("Raiders", MakeStats(10, 3, 20, 10, {2, 3}), 2, nullptr);
            attacker.Stack->SetStartingCount(6);
            attacker.Self->AddBuff(MakeTemplate("Fallen", "PowerOfFallenBuff")->CreateBuff(2, 1, -1), true);
            auto defender = battle.AddUnit("Walls", MakeStats(1000), 5, nullptr, 1, 1);
            ScriptedRandom random = EvenOddsRandom();
            UnitsCalculations calculations(&random);
            const auto preview = calculations.CalculateAttackPreview(attacker.Self, defender.Self, nullptr, 2.0f);
            // c = 1.05; the current two creatures, not the six that started.
            EXPECT_FLOAT_EQ(preview.Minimum->FullDamage, 1.05f * 4 * 2);
            EXPECT_FLOAT_EQ(preview.Maximum->FullDamage, 1.05f * 6 * 2);
            EXPECT_FLOAT_EQ(preview.Resistance, 0.0f);
            EXPECT_EQ(random.Draws, 1);
        }

        // A spell's damage is its value times the multiplier, 40 * 0.5 = 20, with no range around
        // it.
        TEST_F(DamageCalculationsTest, SpellDamageHasNoRoll)
        {
            auto target = battle.AddUnit("Walls", MakeStats(1000), 5, nullptr);
            SpellsCalculation spells;
            ::Scripts::Cards::Spells::SpellCardStats fireball;
            fireball.Value = 40;
            Scripts::Runtime::Spells::SpellTarget aim{target.Self, 25};
            EXPECT_FLOAT_EQ(spells.SpellDamage(fireball, 0.5f), 20);
            EXPECT_FLOAT_EQ(spells.CalculateDamage(fireball, aim, 0.5f, 0)->FullDamage, 20);
            // A nonzero last argument replaces the computed damage, so the result is 7 and not 20;
            // the 0 above leaves the computed value in place.
            EXPECT_FLOAT_EQ(spells.CalculateDamage(fireball, aim, 0.5f, 7)->FullDamage, 7);
            const auto preview = spells.CalcualtePrewiev(fireball, aim, 0.5f);
            EXPECT_FLOAT_EQ(preview.Minimum->FullDamage, 20);
            // Compares the pointers, not the numbers: with no roll, both ends of the preview are
            // the same result object.
            EXPECT_EQ(preview.Minimum, preview.Maximum);
            // The resistance comes straight from the aim and is only reported here; the previewed
            // damage above is still the full 20.
            EXPECT_FLOAT_EQ(preview.Resistance, 25);
        }
    } // namespace
} // namespace UnitsTests
