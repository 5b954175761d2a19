/*
 * Shared arithmetic and targeting for attack effects: chance rolls, amounts scaled by stack,
 * conversion to whole numbers, splash cells and secondary strikes. A splash goes from a pattern of
 * offsets to grid cells, and from cells to the units standing on them; each struck unit can then
 * get its own attack result. The functions keep no state of their own and work on the battle
 * context and units passed in.
 */
#include "game/Units/AttackEffectCalculations.h"

#include "UnitVisuals.h"
#include "game/Units/IUnitAttack.h"
#include "game/Units/UnitAbilityAttackEffectBase.h"
#include "game/Units/UnitAttack.h"
#include "game/Units/UnitStats.h"

#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICellHolder.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "framework/Core/Randomization/IRandom.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Scripts::Runtime::Units::AttackEffectCalculations
{
    namespace
    {
        // The largest int32_t, 2147483647, has no exact float and would round up to this value.
        // Comparing against 2^31 with >= therefore catches every float too large to convert.
        constexpr float TwoToThe31 = 2147483648.0f;
    } // namespace

    bool RollChance(Korvel::Framework::Core::Randomization::IRandom& random, float chancePercent)
    {
        // The chance is a percentage: 25 becomes 0.25, and a draw of exactly 0.25 still succeeds.
        return random.Value() <= chancePercent / 100.0f;
    }

    float StackScaledValue(float value, IUnit* owner)
    {
        if (owner == nullptr || owner->Stack() == nullptr)
            return 0.0f;
        const auto& damage = owner->UnitStats().Damage;
        // Value times creature count times average damage: 0.5 with 10 creatures of damage 2 to 4
        // gives 0.5 x 10 x 3 = 15.
        return value * static_cast<float>(owner->Stack()->Count()) * ((damage.x + damage.y) * 0.5f);
    }

    int32_t WholeAmountRounded(float amount)
    {
        if (amount >= TwoToThe31)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<UnitAbilityAttackEffectBase>().Error(
                "OVERFLOW WARNING AddBuffAttackEffect");
            return std::numeric_limits<int32_t>::max();
        }
        // Strictly less, because -2^31 itself fits an int32_t. Both limits are checked before the
        // cast, since converting a float outside the range is undefined in C++.
        if (amount < -TwoToThe31)
            return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(Engine::MathCs::Round(amount));
    }

    // Clamps as WholeAmountRounded does but drops the fraction, so 2.9 becomes 2, and it logs
    // nothing when it clamps.
    int32_t WholeAmountTruncated(float amount)
    {
        if (amount >= TwoToThe31)
            return std::numeric_limits<int32_t>::max();
        if (amount < -TwoToThe31)
            return std::numeric_limits<int32_t>::min();
        return Engine::MathCs::TruncToInt(amount);
    }

    CellList ResolveSplashCells(BattleContext& battleContext, IUnit* attacker, IUnit* target,
                                const std::vector<Engine::Vector3>& pattern)
    {
        if (battleContext.Grid == nullptr || attacker == nullptr || target == nullptr)
            return {};
        const CellList& grid = battleContext.Grid->Cells();
        const bool mirrored = (UnitVisuals::Position(target) - UnitVisuals::Position(attacker)).x < 0.0f;
        const bool ranged = attacker->Attack() != nullptr && attacker->Attack()->Ranged();
        // A ranged pattern is laid around the target's front cell, a melee one around the
        // attacker's own.
        Cell* reference = ranged ? target->FrontCell() : attacker->FrontCell();
        if (reference == nullptr)
            return {};
        CellList cells;
        for (Engine::Vector3 offset : pattern)
        {
            // Patterns are written for a target to the right. For one on the left, swapping x and
            // y turns (1, -1, 0) into (-1, 1, 0). The loop variable is a copy, so the pattern
            // itself stays unchanged.
            if (mirrored)
                std::swap(offset.x, offset.y);
            if (Cell* cell = reference->GetByOffset(grid, offset))
                cells.push_back(cell);
        }
        return cells;
    }

    std::vector<IUnit*> UnitsInPattern(BattleContext& battleContext, const CellList& cells)
    {
        std::vector<IUnit*> units;
        if (battleContext.Units == nullptr)
            return units;
        for (IUnit* unit : battleContext.Units->Items())
        {
            if (unit == nullptr)
                continue;
            const CellList& occupied = unit->OccupiedCells();
            // One shared cell is enough, and a unit covering several of them is listed once. Sides
            // are not compared, so the caller has to leave out units it does not want struck.
            const bool inside =
                std::any_of(occupied.begin(), occupied.end(),
                            [&](const Cell* cell)
                            {
                                return cell != nullptr &&
                                       std::any_of(cells.begin(), cells.end(),
                                                   [cell](const Cell* c) { return c != nullptr && c->Equals(cell); });
                            });
            if (inside)
                units.push_back(unit);
        }
        return units;
    }

    // The probability is a fraction here, not a percentage as in RollChance: 0.25 means one in
    // four.
    bool Fires(Korvel::Framework::Core::Randomization::IRandom* random, float probability)
    {
        const float draw = random != nullptr ? random->Value() : Engine::Random::Value();
        return draw <= probability;
    }

    // Works out a secondary hit with critical hits off and marks it so that it cannot be
    // retaliated. It only computes the result; applying it is left to the caller. Null means there
    // was no attack or no calculator.
    AttackResultPtr SideStrike(BattleContext& battleContext, UnitAttack* attack, IUnit* attacker, IUnit* struck)
    {
        if (attack == nullptr || attack->BattleCalculations == nullptr)
            return nullptr;
        const float modifier = attack->GetDamageModifier(battleContext, attacker, struck, false);
        AttackResultPtr result = attack->BattleCalculations->CalculateAttack(
            attacker, struck, battleContext.CurrentPlayingPlayer, modifier, true, battleContext.Random.get());
        if (result == nullptr)
            result = std::make_shared<AttackResult>();
        result->CannotRetaliate = true;
        return result;
    }

    int FrontDistance(const IUnit* from, const IUnit* to)
    {
        // A missing unit or missing front cell on the starting side gives 0, the same answer as
        // standing on the same cell.
        if (from == nullptr || to == nullptr || from->FrontCell() == nullptr)
            return 0;
        return from->FrontCell()->GetDistance(to->FrontCell());
    }
} // namespace Scripts::Runtime::Units::AttackEffectCalculations
