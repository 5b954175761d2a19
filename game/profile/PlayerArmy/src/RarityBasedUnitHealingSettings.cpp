/*
 * Derives healing time and price from a unit's rarity: the rarity picks one row of costs and one
 * of times, and each value is multiplied by the number of creatures missing from the stack. An
 * army takes as long as its slowest stack, while its price is the sum over its stacks. Whether
 * healing is free is judged in two ways against one threshold in seconds: from the planned time of
 * a wounded stack or army, or from the time left on a healing timer.
 */
#include "game/PlayerArmy/RarityBasedUnitHealingSettings.h"

#include "engine/core/MathCs.h"
#include "framework/Core/ITimeService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/PlayerArmy/IUnitsHealthManager.h"

#include <algorithm>
#include <cmath>

namespace Scripts::Runtime::Player
{
    namespace
    {
        // The first matching row wins, so a later row for the same rarity has no effect. Rows
        // without a rarity link are skipped. The result points into the given vector and must not
        // be kept across a change to it.
        template <typename TRow> const TRow* RowOf(const std::vector<TRow>& rows, const Units::CardUnitStack& stack)
        {
            const int rarity = stack.UnitTemplate()->Rarity();
            for (const TRow& row : rows)
                if (row.Ratiry && row.Ratiry->Value == rarity)
                    return &row;
            return nullptr;
        }
    } // namespace

    float RarityBasedUnitHealingSettings::UnitCost(const Units::CardUnitStack& stack) const
    {
        const HealingCost* row = RowOf(m_HealingCosts, stack);
        return row != nullptr ? row->HealCost : 0.0f;
    }

    double RarityBasedUnitHealingSettings::UnitTime(const Units::CardUnitStack& stack) const
    {
        const HealingTime* row = RowOf(m_HealingTimes, stack);
        // A rarity with no time row heals in 0 seconds, which also brings it under any threshold
        // that is not negative.
        return row != nullptr ? row->Time.TotalSeconds() : 0.0;
    }

    double RarityBasedUnitHealingSettings::StackTime(const Units::CardUnitStack& stack) const
    {
        // At 60 s a creature, a stack of 7 out of 10 takes 60 * 3 = 180 s.
        return UnitTime(stack) * (stack.MaxCount() - stack.Count());
    }

    double RarityBasedUnitHealingSettings::ArmyTime(const Army& army) const
    {
        double longest = 0;
        for (const auto& stack : army)
            longest = std::max(longest, StackTime(*stack));
        return longest;
    }

    bool RarityBasedUnitHealingSettings::IsHealFree(const Units::CardUnitStack& stack) const
    {
        // The bound is inclusive: with a threshold of 120 s and 60 s a creature, two missing
        // creatures are free and three are not.
        return StackTime(stack) <= m_FreeHealingThresholdTime;
    }

    bool RarityBasedUnitHealingSettings::IsHealFree(const Army& army) const
    {
        return ArmyTime(army) <= m_FreeHealingThresholdTime;
    }

    bool RarityBasedUnitHealingSettings::IsFreeByTimer(Context& context,
                                                       const std::shared_ptr<UnitHealingTimer>& timer) const
    {
        auto* clock = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
        if (timer == nullptr || clock == nullptr)
            return false;
        // Strict, unlike the planned-time checks: exactly 120 s left is not yet free at a
        // threshold of 120 s. A timer past its end gives a negative span and counts as free.
        return (timer->ExpireIn() - clock->Now()).TotalSeconds() < m_FreeHealingThresholdTime;
    }

    bool RarityBasedUnitHealingSettings::IsHealingFree(Context& context, const Stack& stack) const
    {
        auto* health = context.ServiceLocator().Get<IUnitsHealthManager>();
        return health != nullptr && IsFreeByTimer(context, health->GetTimer(stack));
    }

    bool RarityBasedUnitHealingSettings::IsHealingFree(Context& context, const Army& army) const
    {
        auto* health = context.ServiceLocator().Get<IUnitsHealthManager>();
        return health != nullptr && IsFreeByTimer(context, health->GetLastToBeHealedUnit(army));
    }

    double RarityBasedUnitHealingSettings::GetHealingTimeOfOneUnit(Context&, const Stack& stack) const
    {
        return UnitTime(*stack);
    }

    double RarityBasedUnitHealingSettings::GetStackHealingTime(Context&, const Stack& stack) const
    {
        return StackTime(*stack);
    }

    double RarityBasedUnitHealingSettings::GetArmyHealingTime(Context&, const Army& army) const
    {
        return ArmyTime(army);
    }

    UnitHealingSettings::CurrencyChange RarityBasedUnitHealingSettings::GetStackHealingCost(Context&,
                                                                                            const Stack& stack) const
    {
        // The price does not grow from the threshold but jumps to the full amount: at 5 a
        // creature, two missing cost 0 and three cost 15 in the case above.
        const float cost =
            IsHealFree(*stack) ? 0.0f : UnitCost(*stack) * static_cast<float>(stack->MaxCount() - stack->Count());
        return CurrencyChange{m_HealingCurrency, Engine::MathCs::FloorToInt(cost)};
    }

    UnitHealingSettings::CurrencyChange RarityBasedUnitHealingSettings::GetArmyHealingCost(Context&,
                                                                                           const Army& army) const
    {
        float cost = 0;
        // One stack over the threshold makes the whole army paid, including stacks that would be
        // free on their own.
        if (!IsHealFree(army))
            for (const auto& stack : army)
                cost += UnitCost(*stack) * static_cast<float>(stack->MaxCount() - stack->Count());
        // Rounding down happens once, after the sum: two stacks at 7.5 give 15, not 7 + 7.
        return CurrencyChange{m_HealingCurrency, Engine::MathCs::FloorToInt(cost)};
    }
} // namespace Scripts::Runtime::Player
