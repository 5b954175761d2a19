/*
 * Turns the state of a unit into plain numbers for StackArithmetic, which does the casualty and
 * healing sums. Both methods return a result and leave it to the caller to apply it.
 */
#include "game/Units/DamageCalcualtions.h"
#include "game/Units/MarkBuffs.h"
#include "game/Units/UnitBuffsCollection.h"
#include "game/Units/UnitStats.h"

#include "StackArithmetic.h"
#include "game/Combat/GameResult.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <optional>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Units
{
    AttackResultPtr DamageCalcualtions::CalcResult(IUnit* defender, float damage)
    {
        StackArithmetic::StackState stack;
        stack.Health = defender->UnitStats().Health;
        stack.Count = defender->Stack()->Count();
        stack.CurrentHealth = defender->CurrentHealth();

        // Stays empty without an UntouchableBuff, which is different from a buff value of 0.
        std::optional<int32_t> untouchable;
        if (const auto* buffs = defender->BuffsCollection())
            if (const auto* buff = buffs->GetBuff<UntouchableBuff>())
                untouchable = buff->BuffValue();

        // True for zero, negative and NaN health. It is reported, and the calculation still goes
        // on with that value.
        if (!(stack.Health > 0.0f))
            LoggingConfiguration::GetLogger<DamageCalcualtions>().Error(
                "Creature health of {} is {}; the whole stack dies", defender->Identification(), stack.Health);
        return StackArithmetic::KillStack(stack, damage, untouchable);
    }

    std::pair<int32_t, int32_t> DamageCalcualtions::CalculateHeal(IUnit* target, int32_t healAmount,
                                                                  bool canResurrectCasualties)
    {
        // Empty both when resurrection is off and when the unit has no casualty record.
        std::optional<int32_t> lost;
        if (canResurrectCasualties)
            if (const auto* record = target->GetCasualties())
                lost = record->Count();
        const auto split = StackArithmetic::SplitHeal(target->MaxHealth(), target->CurrentHealth(), healAmount,
                                                      canResurrectCasualties, lost);
        // Resurrected first, healed second. Both are plain integers, so a swap would compile
        // unnoticed.
        return {split.Resurrected, split.Heal};
    }
} // namespace Scripts::Runtime::Units
