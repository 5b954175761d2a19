/*
 * Gives a unit a chance to set off an effect when it starts to play. SetAsAbility has to run
 * first, as it builds the effect instance from the ability's values. The first start to play uses
 * up the roll, and OnUnitFinished gives it back when TriggerEveryTurn is set.
 */
#include "game/Units/TriggerEffectDefense.h"

#include "game/Units/UnitCardAbility.h"

#include "engine/core/MathCs.h"
#include "game/Combat/BattleDraws.h"
#include "game/Utils/TaskHelper.h"
#include "game/Utils/VeyraRandom.h"

namespace Scripts::Runtime::Units
{
    // Only the configured fields are copied. The random source, effect instance and spent roll are
    // left out, so a copy needs its own SetAsAbility.
    TriggerEffectDefense::TriggerEffectDefense(const TriggerEffectDefense& other)
        : DataAssetOf<TriggerEffectDefense, AbilityTriggeringDefense>(other), Chance(other.Chance),
          TriggerEveryTurn(other.TriggerEveryTurn), Effect(other.Effect)
    {
    }

    void TriggerEffectDefense::SetAsAbility(const UnitAbilityStats* abilityValues)
    {
        m_Random = std::make_shared<Utils::VeyraRandom>();
        BasicDefense::SetAsAbility(abilityValues);
        // Without values the configured Chance and the present m_Effect stay as they are.
        if (abilityValues == nullptr)
            return;
        Chance = Engine::MathCs::TruncToInt(abilityValues->Chance);
        m_Effect = Effect.CreateInstance(Engine::MathCs::TruncToInt(abilityValues->Value));
    }

    Engine::Task<void> TriggerEffectDefense::OnUnitStartToPlay(BattleContext& battleContext, IUnit* myself,
                                                               Engine::CancellationToken ct)
    {
        if (m_Triggered)
            co_return;
        // The roll is spent whatever it gives.
        m_Triggered = true;
        // The battle's stream; the own source only for a battle without one.
        const float draw = HexCore::BattleDraws::Value(battleContext, m_Random.get());
        // A Chance of 30 lets draws up to 0.3 through. The null test must precede ShouldApply,
        // which is called on m_Effect.
        if (draw > static_cast<float>(Chance) / 100.0f || m_Effect == nullptr ||
            !m_Effect->ShouldApply(battleContext, myself))
            co_return;
        // The effect waits for the time returned by TriggeredAbility, and the message follows once
        // it has been applied.
        co_await Utils::TaskHelper::DelayScaled(TriggeredAbility(myself));
        co_await m_Effect->ApplyAsync(battleContext, myself, ct);
        myself->OnUnitCombatEffect(Name.Value(), Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }

    Engine::Task<void> TriggerEffectDefense::OnUnitFinished(BattleContext& battleContext, IUnit* myself,
                                                            Engine::CancellationToken ct)
    {
        if (TriggerEveryTurn)
            m_Triggered = false;
        co_await BasicDefense::OnUnitFinished(battleContext, myself, ct);
    }
} // namespace Scripts::Runtime::Units
