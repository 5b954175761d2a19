/*
 * Pins down how unit strength is turned into numbers, from single stats up to a whole hero army.
 * The calculator tests cover the lower steps: buffs are applied to a copy of the stats, the stats
 * give a power per unit, and power and count give a stack score. The operations tests then check
 * that templates, stacks, armies and spell books lead to the same figures. Nearly all expected
 * values go back to one reference unit with power 39.69, so a change to its stats or to the
 * default setup shifts them together.
 */
#include "AiFakes.h"

#include "engine/log/Log.h"
#include "game/AI/Power/PowerCalculatorOperations.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Units/UnitArmy.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitTemplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace AiTests
{
    namespace
    {
        using Scripts::AI::Power::BuffList;
        using Scripts::AI::Power::CombatModificationList;
        using Scripts::AI::Power::PowerCalculatorOperations;
        using Scripts::AI::Power::StatBasedPowerCalculator;
        using Scripts::AI::Power::UnitPowerSetup;
        using Scripts::Runtime::Heroes::AbilityUnitBuffDefinition;
        using Scripts::Runtime::Units::UnitStats;
        using Scripts::Runtime::Units::UnitStatType;

        // The melee ground unit the figures are worked out for.
        UnitStats Reference()
        {
            UnitStats stats;
            stats.Health = 10;
            stats.Damage = {2, 4};
            stats.Attack = 5;
            stats.Defense = 5;
            stats.Movement = 4;
            return stats;
        }

        // The value is a percentage on top of the stat: 50 multiplies it by 1.5.
        AbilityUnitBuffDefinition BuffOf(UnitStatType stat, int value)
        {
            auto buffTemplate = std::make_shared<Scripts::Runtime::Units::UnitBuffTemplate>();
            buffTemplate->ModifyStatType = stat;
            return {buffTemplate, value};
        }

        // Shared by the calculator tests. It is const and built from a default setup, so no test
        // can alter the figures of another.
        const StatBasedPowerCalculator Defaults{UnitPowerSetup{}};
    } // namespace

    TEST(StatBasedPowerCalculator, ReproducesTheReferenceFigures)
    {
        EXPECT_FLOAT_EQ(Defaults.CalculateBasePower(Reference(), nullptr), 33.075f);
        // The full power is the base power times 1.2 for this unit: 33.075 * 1.2 = 39.69.
        EXPECT_FLOAT_EQ(Defaults.Calculate(Reference(), false, false, nullptr), 39.69f);
        // Both stack figures fit sqrt(power * n * (n + 1) + 0.25) - 0.5. For ten units that is
        // sqrt(39.69 * 110 + 0.25) - 0.5 = 65.58, and for one unit of power 12 it is sqrt(24.25) -
        // 0.5 = 4.42. The score thus grows far more slowly than power times count. An empty stack
        // gives exactly 0.
        EXPECT_NEAR(StatBasedPowerCalculator::StackScore(39.69f, 10), 65.58f, 0.01f);
        EXPECT_FLOAT_EQ(StatBasedPowerCalculator::StackScore(12.0f, 1), std::sqrt(24.25f) - 0.5f);
        EXPECT_NEAR(StatBasedPowerCalculator::StackScore(12.0f, 1), 4.42f, 0.01f);
        EXPECT_EQ(StatBasedPowerCalculator::StackScore(39.69f, 0), 0.0f);
    }

    TEST(StatBasedPowerCalculator, ReadsTheCardStatsAndItsKind)
    {
        CardFactory cards;
        // The two flags are ranged and flying, in that order. With equal stats, ranged comes to
        // 1.25 times the melee power and flying to twice it.
        auto melee = cards.Make("Spearman", Reference(), false, false);
        auto ranged = cards.Make("Archer", Reference(), true, false);
        auto flying = cards.Make("Griffin", Reference(), false, true);
        EXPECT_FLOAT_EQ(Defaults.Calculate(melee, 1, nullptr), 39.69f);
        EXPECT_FLOAT_EQ(Defaults.Calculate(ranged, 1, nullptr), 49.6125f);
        EXPECT_FLOAT_EQ(Defaults.Calculate(flying, 1, nullptr), 79.38f);
        // The extra argument 10 is the count, which turns the power into a stack score. A count of
        // 0 gives 0 here too.
        EXPECT_NEAR(Defaults.Calculate(melee, 1, 10, nullptr), 65.58f, 0.01f);
        EXPECT_EQ(Defaults.Calculate(melee, 1, 0, nullptr), 0.0f);
    }

    TEST(StatBasedPowerCalculator, PowerModifierAboveZeroMultiplies)
    {
        const struct
        {
            float Modifier;
            // Zero and negative modifiers count as not set and leave the power as it is, rather
            // than wiping it out or turning it negative.
            float Power;
        } cases[] = {{0.0f, 39.69f}, {-1.0f, 39.69f}, {1.5f, 39.69f * 1.5f}, {1.0f, 39.69f}};
        for (const auto& c : cases)
        {
            UnitStats stats = Reference();
            stats.PowerModificator = c.Modifier;
            EXPECT_FLOAT_EQ(Defaults.Calculate(stats, false, false, nullptr), c.Power) << c.Modifier;
        }
    }

    TEST(StatBasedPowerCalculator, HealthBuffsMultiplyAndTheLastDamageBuffDecides)
    {
        // Health buffs compound: 10 * 1.5 * 1.2 = 18.
        const BuffList health{BuffOf(UnitStatType::Health, 50), BuffOf(UnitStatType::Health, 20)};
        EXPECT_FLOAT_EQ(StatBasedPowerCalculator::ApplyBuffs(Reference(), &health).Health, 10.0f * 1.5f * 1.2f);

        UnitStats stats = Reference();
        stats.Damage = {5, 10};
        // Damage buffs do not compound. Each starts again from the original damage, so the last
        // one wins: 5 * 1.2 = 6 and 10 * 1.2 = 12, where compounding would give 9 and 18. The
        // order of the list therefore matters for damage.
        const BuffList damage{BuffOf(UnitStatType::Damage, 50), BuffOf(UnitStatType::Damage, 20)};
        const UnitStats buffed = StatBasedPowerCalculator::ApplyBuffs(stats, &damage);
        EXPECT_EQ(buffed.Damage.x, 6.0f);
        EXPECT_EQ(buffed.Damage.y, 12.0f);
        EXPECT_EQ(buffed.Health, 10.0f);

        // Other stats leave the copy alone; the original is never changed.
        const BuffList others{BuffOf(UnitStatType::Attack, 100), BuffOf(UnitStatType::Movement, 100)};
        const UnitStats untouched = StatBasedPowerCalculator::ApplyBuffs(stats, &others);
        EXPECT_EQ(untouched.Attack, stats.Attack);
        EXPECT_EQ(untouched.Movement, stats.Movement);
        EXPECT_EQ(stats.Damage.x, 5.0f);
    }

    TEST(StatBasedPowerCalculator, BuffedDamageRoundsHalvesToEven)
    {
        const struct
        {
            float Damage;
            int Value;
            float Expected;
        } cases[] = {{2.5f, 0, 2.0f}, {3.5f, 0, 4.0f}, {3.0f, 50, 4.0f}, {5.0f, 50, 8.0f}};
        for (const auto& c : cases)
        {
            UnitStats stats = Reference();
            stats.Damage = {c.Damage, c.Damage};
            const BuffList buffs{BuffOf(UnitStatType::Damage, c.Value)};
            EXPECT_EQ(StatBasedPowerCalculator::ApplyBuffs(stats, &buffs).Damage.x, c.Expected)
                << c.Damage << " +" << c.Value << "%";
        }
    }

    TEST(StatBasedPowerCalculator, BuffsReachThePowerButMovementAndModifierStayUnbuffed)
    {
        UnitStats stats = Reference();
        stats.PowerModificator = 2.0f;
        const BuffList health{BuffOf(UnitStatType::Health, 100)};
        // Doubled health doubles the power and the modifier doubles it again: 39.69 * 2 * 2 =
        // 158.76. An empty buff list leaves just the modifier, 79.38.
        EXPECT_FLOAT_EQ(Defaults.Calculate(stats, false, false, &health), 39.69f * 2.0f * 2.0f);
        const BuffList none;
        EXPECT_FLOAT_EQ(Defaults.Calculate(stats, false, false, &none), 39.69f * 2.0f);
    }

    class PowerOperationsTest : public ::testing::Test
    {
    protected:
        CardFactory Cards;
        PowerCalculatorOperations Operations{UnitPowerSetup{}};
    };

    TEST_F(PowerOperationsTest, ScoresTemplatesAndStacksFromTheirCards)
    {
        auto unit = Cards.Template("Spearman", Reference());
        // Without a count, a template gives the plain power of one unit, not the stack score for a
        // count of 1, which would be about 8.42.
        EXPECT_FLOAT_EQ(Operations.ComputeUnitScore(unit.get(), 1), 39.69f);
        // The count comes first here, unlike in the calculator's `Calculate`, where it follows the
        // 1. Both are plain numbers, so swapping them would still compile.
        EXPECT_NEAR(Operations.ComputeUnitScore(unit.get(), 10, 1), 65.58f, 0.01f);
        auto stack = Cards.Stack("Spearman", Reference(), 10);
        EXPECT_NEAR(Operations.ComputeUnitScore(stack.get(), 1), 65.58f, 0.01f);
        // The score follows the stack's current count, so a stack that has been emptied drops to
        // 0.
        stack->SetCount(0);
        EXPECT_EQ(Operations.ComputeUnitScore(stack.get(), 1), 0.0f);
    }

    TEST_F(PowerOperationsTest, CombatModificationsBuffOrExcludeTheUnit)
    {
        auto unit = Cards.Template("Spearman", Reference());
        auto buff = std::make_shared<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>();
        buff->Buffs->push_back(BuffOf(UnitStatType::Health, 100));
        auto excluding = std::make_shared<FakeConstraint>(true);
        auto sparing = std::make_shared<FakeConstraint>(false);

        const float plain = Operations.ComputeUnitScore(unit.get(), 10, 1);
        const BuffList doubled{BuffOf(UnitStatType::Health, 100)};
        const float buffed = Operations.ComputeUnitScore(unit.get(), 10, 1, &doubled);
        // Makes sure the buff has a visible effect; otherwise the comparisons below could not tell
        // a buffed score from a plain one.
        ASSERT_GT(buffed, plain);

        const CombatModificationList empty;
        // A null entry is skipped, and a constraint that does not exclude the unit leaves the buff
        // in force.
        const CombatModificationList buffOnly{buff, nullptr, sparing};
        // An excluding constraint sets the score to 0 whether it stands before or after the buff,
        // so the whole list has to be taken into account.
        const CombatModificationList constraintLast{buff, excluding};
        const CombatModificationList constraintFirst{excluding, buff};
        EXPECT_EQ(Operations.ComputeUnitScore(unit.get(), 10, 1, &empty), plain);
        // The cast selects the overload, as a `BuffList` pointer is accepted in the same position.
        // A null list acts like an empty one.
        EXPECT_EQ(Operations.ComputeUnitScore(unit.get(), 10, 1, static_cast<const CombatModificationList*>(nullptr)),
                  plain);
        EXPECT_EQ(Operations.ComputeUnitScore(unit.get(), 10, 1, &buffOnly), buffed);
        EXPECT_EQ(Operations.ComputeUnitScore(unit.get(), 10, 1, &constraintLast), 0.0f);
        EXPECT_EQ(Operations.ComputeUnitScore(unit.get(), 10, 1, &constraintFirst), 0.0f);
    }

    TEST_F(PowerOperationsTest, HeroArmyScoreTruncatesEachStack)
    {
        FakeHero hero;
        hero.Army->AddStack(Cards.Stack("Spearman", Reference(), 10)); // 65.58
        UnitStats other = Reference();
        other.Health = 20;
        hero.Army->AddStack(Cards.Stack("Knight", other, 1));
        // Power is proportional to health, so 20 health gives 79.38 and a single knight scores
        // about 12.11, cut to 12. With 65 from the spearmen the army comes to 77. A null hero
        // scores 0.
        const auto knight = static_cast<int64_t>(StatBasedPowerCalculator::StackScore(39.69f * 2.0f, 1));
        EXPECT_EQ(Operations.ComputeHeroArmyScore(&hero), 65 + knight);
        EXPECT_EQ(Operations.ComputeHeroArmyScore(nullptr), 0);
    }

    TEST_F(PowerOperationsTest, HeroArmyScoreOverflowLogsAndGivesTheLargestValue)
    {
        UnitStats huge = Reference();
        // Large enough that the score of one stack is already far beyond what a 64-bit integer can
        // hold.
        huge.Health = 1e37f;
        FakeHero hero;
        hero.Army->AddStack(Cards.Stack("Titan", huge, 1000));
        hero.Army->AddStack(Cards.Stack("Colossus", huge, 1000));
        // Has to exist before the call, so that the message logged during it is captured.
        Engine::Log::ScopedCapture capture;
        EXPECT_EQ(Operations.ComputeHeroArmyScore(&hero), std::numeric_limits<int64_t>::max());
        EXPECT_TRUE(capture.Contains("OVERFLOW: ComputeHeroArmyScore()"));

        int64_t total = std::numeric_limits<int64_t>::max() - 1;
        // The score is cut to a whole number before it is added: 1.9 counts as 1 and just fills
        // the remaining space, which still succeeds. One more no longer fits and returns false.
        EXPECT_TRUE(PowerCalculatorOperations::AddScore(total, 1.9f));
        EXPECT_EQ(total, std::numeric_limits<int64_t>::max());
        EXPECT_FALSE(PowerCalculatorOperations::AddScore(total, 1.0f));
    }

    TEST_F(PowerOperationsTest, SpellBookScoreSumsManaCosts)
    {
        FakeHero hero;
        // The second argument is the mana cost, so the book scores 3 + 5 = 8. The spells need no
        // effect for this, hence the null.
        hero.Book.Add(MakeSpell(1, 3, nullptr));
        hero.Book.Add(MakeSpell(2, 5, nullptr));
        EXPECT_EQ(Operations.ComputeHeroSpellBookScore(&hero), 8);
    }

    TEST_F(PowerOperationsTest, ArmyScorePairsEachStackWithItsScore)
    {
        auto unitTemplate = std::make_shared<Scripts::Runtime::Units::UnitTemplate>("Spearman");
        unitTemplate->Stats = Reference();
        Scripts::Runtime::Units::UnitArmy army;
        army.AddStack(std::make_shared<Scripts::Runtime::Units::UnitStack>(unitTemplate, 10));
        auto single = std::make_shared<Scripts::Runtime::Units::UnitTemplate>("Archer");
        single->Stats = Reference();
        army.AddStack(std::make_shared<Scripts::Runtime::Units::UnitStack>(single, 1));
        const auto scores = Operations.ComputeArmyScore(army);
        ASSERT_EQ(scores.size(), 2u);
        // Results keep the army's order and refer to the same stack objects, so a caller can match
        // a score to its stack. The scores stay fractional here, unlike in the hero total.
        EXPECT_EQ(scores[0].first, army.Army()[0]);
        EXPECT_NEAR(scores[0].second, 65.58f, 0.01f);
        EXPECT_FLOAT_EQ(scores[1].second, StatBasedPowerCalculator::StackScore(39.69f, 1));
    }
} // namespace AiTests
