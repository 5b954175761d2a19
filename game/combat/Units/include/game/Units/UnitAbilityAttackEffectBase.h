#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "framework/Localization/TextReference.h"
#include "game/Units/PlainAttackEffect.h"
#include "game/Units/UnitStats.h"

#include <memory>

namespace Engine::Render
{
    class Sprite;
}

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Scripts::Runtime::Effects
{
    class CombatEffectPrefabService;
}

namespace Scripts::Runtime::Units
{
    // The base of the ability-driven attack effects: the ability's numbers and display data,
    // the announcement that the ability fired and the on-hit visual. Every hook does nothing
    // unless a subclass says otherwise.
    class UnitAbilityAttackEffectBase : public PlainAttackEffect
    {
    public:
        using Notification = Engine::Event<IUnit*, const UnitAbilityStats&>;

        UnitAbilityAttackEffectBase(const UnitAbilityStats& abilityValues,
                                    std::shared_ptr<Effects::CombatEffectPrefabService> abilityPrefabs);

        // Shared by every attack effect; nothing in the game listens. Kept apart from the
        // defense effects' notifications of the same names.
        static Notification& OnUnitAbilityDefenseTriggered();
        static Notification& OnUnitAbilityDefenseTriggerCheck();
        // Drops every listener (test fixtures).
        static void ResetNotifications();

        std::shared_ptr<Effects::CombatEffectPrefabService> AbilityEffectService;

        void SetColor(Engine::Color color) { m_Color = color; }
        // Just before a chance is rolled.
        void AbilityCheck(IUnit* myself);
        // The ability fired: notification, visual with the icon, caption, and (when asked) the
        // visual's wait. Silent without an effect service or once cancelled.
        Engine::Task<void> TriggeredAbilityAsync(IUnit* myself, Engine::CancellationToken ct, bool waitForEffect);
        // The same without waiting for it.
        void TriggeredAbility(IUnit* myself);
        // The ability's on-hit visual on the unit it affected, waited for; nothing without one.
        Engine::Task<void> OnEnemyHitEffect(IUnit* target, Engine::CancellationToken ct);

        const UnitAbilityStats& AbilityStats() const { return m_AbilityStats; }
        Engine::Color Color() const { return m_Color; }

    protected:
        // The check notification, one draw against the chance (0 to 1) and, when it fires, the
        // awaited announcement on the owner; true when the effect goes on (fired, not cancelled).
        // The draw is the battle's; `random` stands in for a battle without a stream.
        Engine::Task<bool> RollAndAnnounce(const BattleContext& battle, IUnit* owner,
                                           Korvel::Framework::Core::Randomization::IRandom* random, float chance,
                                           Engine::CancellationToken ct);

        Korvel::Framework::Core::Localization::TextReference m_Name;
        bool m_HasName = false;
        std::shared_ptr<Engine::Render::Sprite> m_Icon;
        Engine::Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
        UnitAbilityStats m_AbilityStats;
    };
} // namespace Scripts::Runtime::Units
