/*
 * Raises the events and visuals for a unit's ability going off. RollAndAnnounce is the gated path:
 * it sends the check notification, draws a battle random value and, on a pass, waits for
 * TriggeredAbilityAsync, which notifies subscribers, takes the visual and tells the unit.
 * TriggeredAbility runs that same second half without a roll and without making its caller wait.
 * Both notifications are static, so subscribers hear from all instances until ResetNotifications
 * clears them.
 */
#include "game/Units/UnitAbilityAttackEffectBase.h"

#include "game/Units/AbilityVisuals.h"
#include "game/Units/AttackEffectCalculations.h"
#include "game/Units/UnitCardAbility.h"

#include "game/Combat/BattleDraws.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/EffectPrefabServices.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/Utils/TaskHelper.h"

namespace Scripts::Runtime::Units
{
    UnitAbilityAttackEffectBase::UnitAbilityAttackEffectBase(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs)
        : AbilityEffectService(std::move(abilityPrefabs)), m_AbilityStats(abilityValues)
    {
        // Without an ability, name and icon keep their defaults; an ability with no icon gives a
        // null sprite.
        if (const UnitCardAbility* ability = abilityValues.Ability)
        {
            m_Name = ability->Name;
            m_Icon = ability->Icon ? ability->Icon->Sprite() : nullptr;
        }
    }

    UnitAbilityAttackEffectBase::Notification& UnitAbilityAttackEffectBase::OnUnitAbilityDefenseTriggered()
    {
        // Built on first use and returned by reference, so a subscriber can register before an
        // effect instance exists.
        static Notification notification;
        return notification;
    }

    UnitAbilityAttackEffectBase::Notification& UnitAbilityAttackEffectBase::OnUnitAbilityDefenseTriggerCheck()
    {
        static Notification notification;
        return notification;
    }

    void UnitAbilityAttackEffectBase::ResetNotifications()
    {
        OnUnitAbilityDefenseTriggered().Clear();
        OnUnitAbilityDefenseTriggerCheck().Clear();
    }

    void UnitAbilityAttackEffectBase::AbilityCheck(IUnit* myself)
    {
        if (!OnUnitAbilityDefenseTriggerCheck().Empty())
            OnUnitAbilityDefenseTriggerCheck().Invoke(myself, m_AbilityStats);
    }

    Engine::Task<void> UnitAbilityAttackEffectBase::TriggeredAbilityAsync(IUnit* myself, Engine::CancellationToken ct,
                                                                          bool waitForEffect)
    {
        if (AbilityEffectService == nullptr || ct.IsCancellationRequested() || myself == nullptr)
            co_return;
        if (!OnUnitAbilityDefenseTriggered().Empty())
            OnUnitAbilityDefenseTriggered().Invoke(myself, m_AbilityStats);

        Effects::UnitEffectPrefab* visual =
            AbilityVisuals::TakeTriggerVisual(m_AbilityStats, AbilityEffectService.get(), myself, m_Icon);
        myself->OnUnitCombatEffect(m_Name.Value(), m_Color);
        // Subscribers and the unit have been told by now, so the flag and a missing visual affect
        // only the delay.
        if (waitForEffect && visual != nullptr)
            co_await Utils::TaskHelper::DelayScaledQuiet(visual->WaitTime(), ct);
    }

    Engine::Task<bool> UnitAbilityAttackEffectBase::RollAndAnnounce(
        const BattleContext& battle, IUnit* owner, Korvel::Framework::Core::Randomization::IRandom* random,
        float chance, Engine::CancellationToken ct)
    {
        AbilityCheck(owner);
        // A draw equal to the chance passes: with 0.25, a draw of 0.25 triggers and 0.26 does not.
        // The check notification has gone out either way.
        if (HexCore::BattleDraws::Value(battle, random) > chance)
            co_return false;
        co_await TriggeredAbilityAsync(owner, ct, true);
        // Cancellation before or during the wait turns a passed roll into false.
        co_return !ct.IsCancellationRequested();
    }

    void UnitAbilityAttackEffectBase::TriggeredAbility(IUnit* myself)
    {
        TriggeredAbilityAsync(myself, Engine::CancellationToken::None(), true).Forget();
    }

    Engine::Task<void> UnitAbilityAttackEffectBase::OnEnemyHitEffect(IUnit* target, Engine::CancellationToken ct)
    {
        return AbilityVisuals::PlayOnHitVisual(m_AbilityStats, m_Icon, target, ct);
    }
} // namespace Scripts::Runtime::Units
