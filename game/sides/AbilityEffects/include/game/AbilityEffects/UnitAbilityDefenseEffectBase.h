#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "framework/Localization/TextReference.h"
#include "game/Units/IUnitDefenseEffect.h"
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

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    // The base of the defense-side ability effects: the ability's numbers and display data,
    // the feedback shown when the ability fires and the visual on the unit it hit. Every hook
    // does nothing unless a subclass says otherwise. Each unit gets its own effect objects.
    class UnitAbilityDefenseEffectBase : public IUnitDefenseEffect
    {
    public:
        using Notification = Engine::Event<IUnit*, const UnitAbilityStats&>;

        UnitAbilityDefenseEffectBase(const UnitAbilityStats& abilityValues,
                                     std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService);

        // Shared by every defense effect (not the attack effects' namesakes); nothing in the
        // game listens, so they are raised only with listeners.
        static Notification& OnUnitAbilityDefenseTriggered();
        static Notification& OnUnitAbilityDefenseTriggerCheck();
        // Drops every listener (test fixtures).
        static void ResetNotifications();

        Engine::Task<void> OnUnitEnteredBattle(BattleContext& battleContext, IUnit* unit) override;
        Engine::Task<void> StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                       Engine::CancellationToken ct) override;
        Engine::Task<void> FinishedPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                        Engine::CancellationToken ct) override;
        Engine::Task<void> GetHit(BattleContext& battleContext, IUnit* myselfUnit, IUnit* attacker,
                                  AttackResultPtr attackResult, Engine::CancellationToken ct) override;
        Engine::Task<void> Die(BattleContext& battleContext, IUnit* myselfUnit, IUnit* attacker,
                               AttackResultPtr attackResult, Engine::CancellationToken ct) override;

        void SetColor(Engine::Color color) { Color = color; }
        // Just before a chance is drawn.
        void AbilityCheck(IUnit* myself);
        // The ability fired: its visual with the icon, the caption and the notification, then
        // the visual's wait. Nothing at all without an effect service and an own visual, or
        // once cancelled; a cancellation ends the wait quietly.
        Engine::Task<void> TriggeredAbilityAsync(IUnit* myself, Engine::CancellationToken ct);
        // The same without waiting for it.
        void TriggeredAbility(IUnit* myself);
        // The ability's on-hit visual on another unit, waited for; nothing without one.
        Engine::Task<void> OnEnemyHitEffect(IUnit* target, Engine::CancellationToken ct);

        const UnitAbilityStats& AbilityStats() const { return m_AbilityStats; }

        // The caption's colour.
        Engine::Color Color{1.0f, 1.0f, 1.0f, 1.0f};
        std::shared_ptr<Effects::CombatEffectPrefabService> AbilityEffectService;

    protected:
        Korvel::Framework::Core::Localization::TextReference m_Name;
        std::shared_ptr<Engine::Render::Sprite> m_Icon;
        UnitAbilityStats m_AbilityStats;
    };

    // A defense effect that fires at most once per period: the whole battle, or one play of
    // the unit when it triggers every turn (the period ends in FinishedPlay). A failed roll
    // spends the period too.
    class UnitAbilityDefenseTriggerEffectBase : public UnitAbilityDefenseEffectBase
    {
    public:
        // The draws are the battle's; `random` stands in for a battle without a stream of its
        // own (the engine's generator without either).
        UnitAbilityDefenseTriggerEffectBase(const UnitAbilityStats& abilityValues,
                                            std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                            bool mTriggerEveryTurn,
                                            Korvel::Framework::Core::Randomization::IRandom* random);

        Engine::Task<void> FinishedPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                        Engine::CancellationToken ct) override;
        // The check notification, then one draw against the chance.
        virtual bool ShouldApply(const BattleContext& battle, IUnit* unit);
        // True and the period spent when it was still open.
        bool Trigger();

        bool Triggered() const { return m_Trigerred; }

    protected:
        // The opening steps of every hook that fires once per period: the period is open
        // (and now spent) and the token is not cancelled.
        bool OpensPeriod(Engine::CancellationToken ct) { return Trigger() && !ct.IsCancellationRequested(); }
        // One draw at most the probability.
        bool Draw(const BattleContext& battle, float probability) const;

        bool m_TriggerEveryTurn = false;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
        bool m_Trigerred = false;
        float m_TriggerChance = 0.0f;
    };
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
