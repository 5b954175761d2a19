/*
 * Supplies the common ground for defense abilities: battle hooks that do nothing until overridden,
 * notifications for checked and triggered abilities, and the playing of visuals. The trigger base
 * adds a percentage chance and a latch that limits how often an effect fires. A derived effect
 * typically calls ShouldApply, which notifies and draws, then changes the game state and awaits
 * TriggeredAbilityAsync. The two notifications are static and therefore shared by all effects.
 */
#include "game/AbilityEffects/UnitAbilityDefenseEffectBase.h"
#include "game/Combat/BattleDraws.h"

#include "game/Units/AbilityVisuals.h"
#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/UnitCardAbility.h"

#include "game/Effects/EffectPrefabServices.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/Utils/TaskHelper.h"

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    UnitAbilityDefenseEffectBase::UnitAbilityDefenseEffectBase(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService)
        : AbilityEffectService(std::move(abilityEffectService)), m_AbilityStats(abilityValues)
    {
        // Without an ability, name and icon keep their defaults; an ability without an icon gives
        // a null sprite.
        if (const UnitCardAbility* ability = abilityValues.Ability)
        {
            m_Name = ability->Name;
            m_Icon = ability->Icon ? ability->Icon->Sprite() : nullptr;
        }
    }

    // The function-local static is created on first use, which avoids depending on the
    // initialization order of other globals.
    UnitAbilityDefenseEffectBase::Notification& UnitAbilityDefenseEffectBase::OnUnitAbilityDefenseTriggered()
    {
        static Notification notification;
        return notification;
    }

    UnitAbilityDefenseEffectBase::Notification& UnitAbilityDefenseEffectBase::OnUnitAbilityDefenseTriggerCheck()
    {
        static Notification notification;
        return notification;
    }

    // Drops the listeners of every effect at once, because both notifications are shared by the
    // whole process.
    void UnitAbilityDefenseEffectBase::ResetNotifications()
    {
        OnUnitAbilityDefenseTriggered().Clear();
        OnUnitAbilityDefenseTriggerCheck().Clear();
    }

    // This and the four hooks below return an already completed task, so a derived effect
    // overrides just the moments it needs and callers can await them all.
    Engine::Task<void> UnitAbilityDefenseEffectBase::OnUnitEnteredBattle(BattleContext&, IUnit*)
    {
        return Engine::Task<void>::CompletedTask();
    }

    Engine::Task<void> UnitAbilityDefenseEffectBase::StartToPlay(BattleContext&, IUnit*, Engine::CancellationToken)
    {
        return Engine::Task<void>::CompletedTask();
    }

    Engine::Task<void> UnitAbilityDefenseEffectBase::FinishedPlay(BattleContext&, IUnit*, Engine::CancellationToken)
    {
        return Engine::Task<void>::CompletedTask();
    }

    Engine::Task<void> UnitAbilityDefenseEffectBase::GetHit(BattleContext&, IUnit*, IUnit*, AttackResultPtr,
                                                            Engine::CancellationToken)
    {
        return Engine::Task<void>::CompletedTask();
    }

    Engine::Task<void> UnitAbilityDefenseEffectBase::Die(BattleContext&, IUnit*, IUnit*, AttackResultPtr,
                                                         Engine::CancellationToken)
    {
        return Engine::Task<void>::CompletedTask();
    }

    void UnitAbilityDefenseEffectBase::AbilityCheck(IUnit* myself)
    {
        if (!OnUnitAbilityDefenseTriggerCheck().Empty())
            OnUnitAbilityDefenseTriggerCheck().Invoke(myself, m_AbilityStats);
    }

    // Shows that the ability fired: it takes the visual, tells the unit, notifies listeners and
    // then waits for the visual's time. Awaiting it makes the caller's next step follow the
    // visual.
    Engine::Task<void> UnitAbilityDefenseEffectBase::TriggeredAbilityAsync(IUnit* myself, Engine::CancellationToken ct)
    {
        const UnitCardAbility* ability = m_AbilityStats.Ability;
        const bool ownVisual = ability != nullptr && ability->EffectReference.IsSet();
        // The shared pointer keeps the object's memory alive but does not tell whether the service
        // has been destroyed, hence the second test.
        const bool service = AbilityEffectService != nullptr && !AbilityEffectService->IsDestroyed();
        // Either a live service or the ability's own effect is enough to go on. With neither, the
        // unit's combat effect call and the triggered notification are skipped along with the
        // visual.
        if ((!service && !ownVisual) || ct.IsCancellationRequested() || myself == nullptr)
            co_return;
        // A destroyed service is passed as null, leaving the ability's own effect as the source.
        Effects::UnitEffectPrefab* visual = AbilityVisuals::TakeTriggerVisual(
            m_AbilityStats, service ? AbilityEffectService.get() : nullptr, myself, m_Icon);
        myself->OnUnitCombatEffect(m_Name.Value(), Color);
        if (!OnUnitAbilityDefenseTriggered().Empty())
            OnUnitAbilityDefenseTriggered().Invoke(myself, m_AbilityStats);
        // With no visual there is nothing to wait for, and the task ends at once.
        if (visual != nullptr)
            co_await Utils::TaskHelper::DelayScaledQuiet(visual->WaitTime(), ct);
    }

    // For callers that cannot await. The empty token means that the visual's delay cannot be
    // cancelled from outside.
    void UnitAbilityDefenseEffectBase::TriggeredAbility(IUnit* myself)
    {
        TriggeredAbilityAsync(myself, Engine::CancellationToken::None()).Forget();
    }

    Engine::Task<void> UnitAbilityDefenseEffectBase::OnEnemyHitEffect(IUnit* target, Engine::CancellationToken ct)
    {
        return AbilityVisuals::PlayOnHitVisual(m_AbilityStats, m_Icon, target, ct);
    }

    // The chance comes as a percentage and is stored as a fraction, so 35 becomes 0.35.
    UnitAbilityDefenseTriggerEffectBase::UnitAbilityDefenseTriggerEffectBase(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        bool mTriggerEveryTurn, Korvel::Framework::Core::Randomization::IRandom* random)
        : UnitAbilityDefenseEffectBase(abilityValues, std::move(abilityEffectService)),
          m_TriggerEveryTurn(mTriggerEveryTurn), m_Random(random), m_TriggerChance(abilityValues.Chance / 100.0f)
    {
    }

    Engine::Task<void> UnitAbilityDefenseTriggerEffectBase::FinishedPlay(BattleContext&, IUnit*,
                                                                         Engine::CancellationToken)
    {
        // Reopens the latch that Trigger closed, so the effect can fire again next turn. Without
        // m_TriggerEveryTurn it stays closed here.
        if (m_TriggerEveryTurn)
            m_Trigerred = false;
        return Engine::Task<void>::CompletedTask();
    }

    // Each call raises the check notification and uses up one draw, so call it once per decision;
    // asking twice could give two different answers.
    bool UnitAbilityDefenseTriggerEffectBase::ShouldApply(const BattleContext& battle, IUnit* unit)
    {
        AbilityCheck(unit);
        return Draw(battle, m_TriggerChance);
    }

    // Returns true on the first call and false after that, until the latch is reset. Asking also
    // closes the latch, so this is not a plain query.
    bool UnitAbilityDefenseTriggerEffectBase::Trigger()
    {
        if (m_Trigerred)
            return false;
        m_Trigerred = true;
        return true;
    }

    // Takes the probability as an argument so that an effect with its own chance, such as the
    // rebirth one, can share the draw. A value equal to the probability counts as success.
    bool UnitAbilityDefenseTriggerEffectBase::Draw(const BattleContext& battle, float probability) const
    {
        return External_Assets::HexCombat::Scripts::Core::BattleDraws::Value(battle, m_Random) <= probability;
    }
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
