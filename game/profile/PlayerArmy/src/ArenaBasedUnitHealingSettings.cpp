/*
 * Prices and times healing from how damaged a stack is and how far the player has got in the
 * arenas. Damage, the missing share of a stack, is multiplied by a configured maximum and by a
 * coefficient looked up for the highest arena reached, which gives a currency amount or seconds.
 * An army is judged by its most damaged stack. Damage at or under the free threshold costs nothing
 * but still takes its time to heal.
 */
#include "game/PlayerArmy/ArenaBasedUnitHealingSettings.h"

#include "engine/core/MathCs.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Scripts::Runtime::Player
{
    namespace
    {
        int32_t RankOf(UnitHealingSettings::Context& context)
        {
            auto* progress = context.ServiceLocator().Get<Arena::IBattleProgressService>();
            if (progress == nullptr)
                throw std::logic_error("The arena-based healing needs the battle progress (IBattleProgressService), "
                                       "which is not registered.");
            return progress->MaxArenaReached();
        }
    } // namespace

    // Takes the last entry whose Rank is not above rank. The list must be sorted by ascending
    // Rank, since the loop stops at the first higher one. With entries for ranks 0, 3 and 6, rank
    // 4 gets the value of 3; a rank below the first entry gets the first entry's value.
    float ArenaBasedUnitHealingSettings::FindCoefficient(int32_t rank,
                                                         const std::vector<ArenaCoefficient>& coefficients)
    {
        if (coefficients.empty())
            throw std::logic_error("An arena coefficient list of the healing settings is empty.");
        const ArenaCoefficient* current = &coefficients.front();
        for (const ArenaCoefficient& entry : coefficients)
        {
            if (entry.Rank > rank)
                break;
            current = &entry;
        }
        return current->Value;
    }

    // An empty army gives 0. A stack of 0 out of 0 creatures has a NaN damage, which std::max
    // drops because most is its first argument.
    float ArenaBasedUnitHealingSettings::MostDamaged(const Army& army)
    {
        float most = 0;
        for (const auto& stack : army)
            most = std::max(most, DamageOf(*stack));
        return most;
    }

    bool ArenaBasedUnitHealingSettings::IsHealFree(const Units::CardUnitStack& stack) const
    {
        return DamageOf(stack) <= m_FreeHealingThresholdDamage;
    }

    bool ArenaBasedUnitHealingSettings::IsHealFree(const Army& army) const
    {
        return MostDamaged(army) <= m_FreeHealingThresholdDamage;
    }

    int32_t ArenaBasedUnitHealingSettings::CostOf(float damage, int32_t rank) const
    {
        // Single precision on purpose: 7 of 10 creatures is a damage just above 0.3 and costs 31.
        const float price =
            static_cast<float>(m_MaxCurrencyPrice) * damage * FindCoefficient(rank, m_ArenaCoefficientForCurrency);
        // Rounds up: a maximum of 100, damage 0.25 and coefficient 1.5 make 37.5, which costs 38.
        return Engine::MathCs::CeilToInt(price);
    }

    float ArenaBasedUnitHealingSettings::TimeOf(float damage, int32_t rank) const
    {
        return damage * static_cast<float>(m_MaxTime.TotalSeconds()) * FindCoefficient(rank, m_ArenaCoefficientForTime);
    }

    bool ArenaBasedUnitHealingSettings::IsHealingFree(Context&, const Stack& stack) const
    {
        return IsHealFree(*stack);
    }

    bool ArenaBasedUnitHealingSettings::IsHealingFree(Context&, const Army& army) const
    {
        return IsHealFree(army);
    }

    // The time to heal a stack from nothing, shared among its creatures: 600 seconds at
    // coefficient 1 for 20 creatures is 30 seconds each.
    double ArenaBasedUnitHealingSettings::GetHealingTimeOfOneUnit(Context& context, const Stack& stack) const
    {
        return m_MaxTime.TotalSeconds() * FindCoefficient(RankOf(context), m_ArenaCoefficientForTime) /
               stack->MaxCount();
    }

    double ArenaBasedUnitHealingSettings::GetStackHealingTime(Context& context, const Stack& stack) const
    {
        return TimeOf(DamageOf(*stack), RankOf(context));
    }

    double ArenaBasedUnitHealingSettings::GetArmyHealingTime(Context& context, const Army& army) const
    {
        return TimeOf(MostDamaged(army), RankOf(context));
    }

    UnitHealingSettings::CurrencyChange ArenaBasedUnitHealingSettings::GetStackHealingCost(Context& context,
                                                                                           const Stack& stack) const
    {
        // Above the threshold the whole damage is paid for, not just the part over it. RankOf runs
        // only when there is a price to work out, so a free heal does not need the battle
        // progress.
        return CurrencyChange{m_HealingCurrency, IsHealFree(*stack) ? 0 : CostOf(DamageOf(*stack), RankOf(context))};
    }

    UnitHealingSettings::CurrencyChange ArenaBasedUnitHealingSettings::GetArmyHealingCost(Context& context,
                                                                                          const Army& army) const
    {
        // The most damaged stack sets the price of the whole army.
        return CurrencyChange{m_HealingCurrency, IsHealFree(army) ? 0 : CostOf(MostDamaged(army), RankOf(context))};
    }
} // namespace Scripts::Runtime::Player
