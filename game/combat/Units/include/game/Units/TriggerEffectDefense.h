#pragma once

#include "game/Units/AbilityDefenses.h"
#include "game/Units/UnitCombatEffectClasses.h"

#include <memory>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Scripts::Runtime::Units
{
    // Rolls its chance when the unit starts to play (once per battle, or once per play with
    // TriggerEveryTurn) and, on success, shows the ability and applies its combat effect to
    // the unit. It replaces the start-of-play step of its defense effects.
    class TriggerEffectDefense : public Engine::DataAssetOf<TriggerEffectDefense, AbilityTriggeringDefense>
    {
    public:
        TriggerEffectDefense() = default;
        // The designer fields; the copy has not rolled.
        TriggerEffectDefense(const TriggerEffectDefense& other);

        // A percentage, 0 to 100.
        int32_t Chance = 0;
        bool TriggerEveryTurn = false;
        // Made with the ability's value.
        CombatEffectClassReference Effect;

        bool IsAbility() const override { return true; }
        // The basic step, a random source, the chance and the effect from the ability.
        void SetAsAbility(const UnitAbilityStats* abilityValues) override;
        Engine::Task<void> OnUnitStartToPlay(BattleContext& battleContext, IUnit* myself,
                                             Engine::CancellationToken ct) override;
        Engine::Task<void> OnUnitFinished(BattleContext& battleContext, IUnit* myself,
                                          Engine::CancellationToken ct) override;

        // For tests and callers that bring their own source.
        void SetRandom(std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> random)
        {
            m_Random = std::move(random);
        }
        bool Triggered() const { return m_Triggered; }

    private:
        bool m_Triggered = false;
        std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> m_Random;
        std::shared_ptr<UnitCombatEffectClasses::Effect> m_Effect;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::TriggerEffectDefense>()
{
    using T = Scripts::Runtime::Units::TriggerEffectDefense;
    return Record<T>("TriggerEffectDefense")
        .Base<Scripts::Runtime::Units::AbilityTriggeringDefense>()
        .Field("Chance", &T::Chance)
        .Field("TriggerEveryTurn", &T::TriggerEveryTurn)
        .Field("Effect", &T::Effect);
}
