/*
 * Turns units, stacks, armies and spell books into numbers that can be compared. The
 * ComputeUnitScore overloads gather the inputs, such as level, stack count and buffs, and leave
 * the formula to StatBasedPowerCalculator. Card templates are scored from their card at a given
 * level, other templates from their current stats. The hero and army methods go through the stacks
 * and build on those overloads, and a missing unit, hero or army scores zero.
 */
#include "game/AI/Power/PowerCalculatorOperations.h"

#include "SpellAccess.h"

#include "engine/core/MathCs.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitArmy.h"
#include "game/Units/UnitConditions.h"
#include "game/Units/UnitStack.h"
#include "game/Units/UnitType.h"

#include <limits>

namespace Scripts::AI::Power
{
    namespace
    {
        using Scripts::Runtime::Cards::Units::ZelvanUnitTemplate;

        // A card template scores from its card at the asked level; any other template from the
        // one level of stats it holds.
        float StackScore(const StatBasedPowerCalculator& calculator, const HexCore::IUnitTemplate* unit, int stackCount,
                         int level, const BuffList* buffs)
        {
            if (unit == nullptr)
                return 0.0f;
            // The card case must be tried first, because the path below has no use for the level:
            // a template that is not a card gives the same score at level 1 and level 5.
            if (const auto* card = dynamic_cast<const ZelvanUnitTemplate*>(unit))
                return calculator.Calculate(card->Card(), level, stackCount, buffs);
            const auto* type = unit->UnitType();
            // A template without a unit type is scored as neither ranged nor flying.
            const float power = calculator.Calculate(unit->CurrentStats(), type != nullptr && type->Ranged,
                                                     type != nullptr && type->Flying, buffs);
            // The stats give the power of a single unit, which this step turns into a score for
            // the whole stack.
            return StatBasedPowerCalculator::StackScore(power, stackCount);
        }
    } // namespace

    PowerCalculatorOperations::PowerCalculatorOperations(const UnitPowerSetup& setup)
        : m_Calculator(setup),
          m_Log(Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PowerCalculatorOperations>())
    {
    }

    float PowerCalculatorOperations::ComputeUnitScore(const HexCore::IUnitTemplate* unit, int level) const
    {
        if (unit == nullptr)
            return 0.0f;
        // This overload passes no stack count, so it values one unit; callers with a stack need an
        // overload that takes the count.
        if (const auto* card = dynamic_cast<const ZelvanUnitTemplate*>(unit))
            return m_Calculator.Calculate(card->Card(), level, nullptr);
        const auto* type = unit->UnitType();
        return m_Calculator.Calculate(unit->CurrentStats(), type != nullptr && type->Ranged,
                                      type != nullptr && type->Flying, nullptr);
    }

    float PowerCalculatorOperations::ComputeUnitScore(const HexCore::IUnitStack* unit, int level) const
    {
        if (unit == nullptr)
            return 0.0f;
        // A stack without a template needs no check here, since the overload being called returns
        // zero for a null template.
        return ComputeUnitScore(unit->UnitTemplate().get(), unit->Count(), level);
    }

    float PowerCalculatorOperations::ComputeUnitScore(const HexCore::IUnitTemplate* unit, int stackCount,
                                                      int level) const
    {
        return StackScore(m_Calculator, unit, stackCount, level, nullptr);
    }

    float PowerCalculatorOperations::ComputeUnitScore(const HexCore::IUnitTemplate* unit, int stackCount, int level,
                                                      const BuffList* buffs) const
    {
        return StackScore(m_Calculator, unit, stackCount, level, buffs);
    }

    float PowerCalculatorOperations::ComputeUnitScore(const HexCore::IUnitTemplate* unit, int stackCount, int level,
                                                      const CombatModificationList* combatModifications) const
    {
        // No modifications means the plain score, so callers may pass null or an empty list.
        if (combatModifications == nullptr || combatModifications->empty())
            return ComputeUnitScore(unit, stackCount, level);
        BuffList buffs;
        for (const auto& modification : *combatModifications)
        {
            if (modification == nullptr)
                continue;
            if (auto* constraint = dynamic_cast<Scripts::Runtime::Units::UnitTemplateConstrain*>(modification.get()))
            {
                // An excluded unit takes no part in the battle, wherever the constraint stands.
                if (constraint->IsConditionMet(unit))
                    return 0.0f;
                // A constraint whose condition is not met leaves the score alone and contributes
                // no buffs.
                continue;
            }
            // Buffs from all matching modifications are joined into one list, so two modifications
            // with 2 and 3 buffs score the unit with 5. Modifications of other kinds are ignored.
            if (auto* buff = dynamic_cast<HexCore::UnitBuffCombatModificator*>(modification.get()))
                if (buff->IsConditionMet(unit, 0) && buff->Buffs != nullptr)
                    buffs.insert(buffs.end(), buff->Buffs->begin(), buff->Buffs->end());
        }
        return ComputeUnitScore(unit, stackCount, level, &buffs);
    }

    bool PowerCalculatorOperations::AddScore(int64_t& total, float score)
    {
        // Each score becomes a whole number before it is added, so fractions do not build up: two
        // stacks of 10.4 add up to 20. A score too large for the type is held at its limit instead
        // of overflowing in the cast.
        const int64_t value = Engine::MathCs::SaturatingCast<int64_t>(score);
        int64_t sum = 0;
        // On overflow the total keeps its old value and the caller gets false, leaving it to
        // decide what to report.
        if (__builtin_add_overflow(total, value, &sum))
            return false;
        total = sum;
        return true;
    }

    int64_t PowerCalculatorOperations::ComputeHeroArmyScore(HexCore::IPlayerHero* player) const
    {
        if (player == nullptr)
            return 0;
        auto* army = player->GetArmy<Scripts::Runtime::Units::CardUnitStack>();
        if (army == nullptr)
            return 0;
        int64_t total = 0;
        for (const auto& stack : army->Army())
        {
            if (stack == nullptr || stack->UnitTemplate() == nullptr)
                continue;
            const auto unitTemplate = stack->UnitTemplate();
            // Each stack is scored at its own template's level, without buffs or battle
            // modifications.
            const float score = ComputeUnitScore(unitTemplate.get(), stack->Count(), unitTemplate->Level());
            if (!AddScore(total, score))
            {
                m_Log.Error("OVERFLOW: ComputeHeroArmyScore()");
                // The first overflow ends the count; the largest value stands in for a sum that
                // would otherwise wrap, and later stacks are not looked at.
                return std::numeric_limits<int64_t>::max();
            }
        }
        return total;
    }

    int64_t PowerCalculatorOperations::ComputeHeroSpellBookScore(HexCore::IGamePlayHero* player) const
    {
        if (player == nullptr || player->Spells() == nullptr)
            return 0;
        int64_t total = 0;
        // The book is valued by mana cost alone: spells costing 3 and 5 give 8, whatever their
        // effects. Empty slots are skipped.
        for (const auto& spell : SpellAccess::Spells(*player->Spells()))
            if (spell != nullptr)
                total += SpellAccess::ManaCost(*spell);
        return total;
    }

    StackScores PowerCalculatorOperations::ComputeArmyScore(const Scripts::Runtime::Units::UnitArmy& army) const
    {
        StackScores scores;
        for (const auto& stack : army.Army())
        {
            const auto unitTemplate = stack != nullptr ? stack->UnitTemplate() : nullptr;
            const int level = unitTemplate != nullptr ? unitTemplate->Level() : 1;
            // An empty stack still gets an entry, with score zero, so the result matches the army
            // in length and order. The fallback level of 1 has no effect on that zero.
            scores.emplace_back(stack, ComputeUnitScore(stack.get(), level));
        }
        return scores;
    }
} // namespace Scripts::AI::Power
