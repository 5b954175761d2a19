#pragma once

#include "game/Effects/UnitEffectPrefabReference.h"
#include "game/Units/UnitDefense.h"

#include <functional>

namespace Scripts::Runtime::Units
{
    // Takes each blow: the damage, the hit reaction, the defense ability effects (hit or
    // death) and the death; answers the resistance questions from the lists the effects fill.
    class BasicDefense : public Engine::DataAssetOf<BasicDefense, UnitDefense>, public IHaveDefenseEffects
    {
    public:
        BasicDefense() = default;
        // The designer fields; the copy's lists start empty.
        BasicDefense(const BasicDefense& other);

        // Shown on the unit when it is struck.
        Effects::UnitEffectPrefabReference HitEffectReference;

        bool IsAbility() const override { return false; }
        Engine::Task<void> OnUnitEnteredBattle(BattleContext& battleContext, IUnit* unit) override;
        Engine::Task<void> OnUnitStartToPlay(BattleContext& battleContext, IUnit* myself,
                                             Engine::CancellationToken ct) override;
        Engine::Task<void> OnUnitFinished(BattleContext& battleContext, IUnit* myself,
                                          Engine::CancellationToken ct) override;
        Engine::Task<void> Defend(BattleContext& battleContext, AttackResultPtr attackResult, IUnit* myself,
                                  IUnit* attacker, Engine::CancellationToken ct) override;
        bool IsAlive(IUnit* myself) const override;
        // The sum of the spell resistances, unclamped; 0 without any.
        float GetMagicResistance(const Spells::ISpell* spell) override;
        bool IsDebuffResistant(const IUnitBuff* buff) override;
        // None without damage resistances; else those covering the source, in order.
        const std::vector<std::shared_ptr<IDamageResistance>>* GetDamageResistance(DamageSource source) override;
        Engine::Task<void> DefenseAsync(BattleContext& battleContext, IUnit* myself, IUnit* target,
                                        AttackResultPtr result) override;
        // The base step, then fresh lists.
        void SetAsAbility(const UnitAbilityStats* abilityValues) override;

        // IHaveDefenseEffects
        std::vector<std::shared_ptr<ISpellResistance>>& SpellResistance() override { return m_SpellResistances; }
        std::vector<std::shared_ptr<IDamageResistance>>& DamageResistance() override { return m_DamageResistance; }
        std::vector<std::shared_ptr<IDebuffResistance>>& DebuffResistance() override { return m_DebuffResistances; }
        std::vector<UnitDefenseEffectPtr>& Effects() override { return m_DeffenseEffects; }

    protected:
        void OnCreate() override;
        // Plays the 0.3 s defending pose and `hitEffect` alongside and waits the hit effect's
        // wait time; the wait takes no token.
        Engine::Task<void> GetHit(IUnit* myself, IUnit* attacker, const std::function<void(IUnit*)>& hitEffect);
        void ShowHitEffect(IUnit* myself);

        std::vector<UnitDefenseEffectPtr> m_DeffenseEffects;
        std::vector<std::shared_ptr<ISpellResistance>> m_SpellResistances;
        std::vector<std::shared_ptr<IDebuffResistance>> m_DebuffResistances;
        std::vector<std::shared_ptr<IDamageResistance>> m_DamageResistance;

    private:
        // Filled by GetDamageResistance; valid until the next call.
        std::vector<std::shared_ptr<IDamageResistance>> m_Covering;
    };

    // A basic defense that strikes back at the attacker within its defense points.
    class RetaliationDefense : public Engine::DataAssetOf<RetaliationDefense, BasicDefense>
    {
    public:
        Engine::Task<void> Defend(BattleContext& battleContext, AttackResultPtr attackResult, IUnit* myself,
                                  IUnit* attacker, Engine::CancellationToken ct) override;
    };
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::BasicDefense>()
{
    using T = Scripts::Runtime::Units::BasicDefense;
    return Record<T>("BasicDefense")
        .Base<Scripts::Runtime::Units::UnitDefense>()
        .Field("HitEffectReference", &T::HitEffectReference);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::RetaliationDefense>()
{
    using T = Scripts::Runtime::Units::RetaliationDefense;
    return Record<T>("RetaliationDefense").Base<Scripts::Runtime::Units::BasicDefense>();
}
