#pragma once

#include "game/AbilityEffects/UnitAbilityDefenseEffectBase.h"
#include "game/Units/IUnitDefense.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;
}

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    using BuffTemplateList = std::vector<std::shared_ptr<UnitBuffTemplate>>;

    // The unit refuses every buff of this template, whoever gives it.
    class DebuffResistance final : public IDebuffResistance
    {
    public:
        explicit DebuffResistance(std::shared_ptr<UnitBuffTemplate> resistingBuff)
            : m_ResistingBuff(std::move(resistingBuff))
        {
        }
        UnitBuffTemplate* ResistingBuff() const override { return m_ResistingBuff.get(); }

    private:
        std::shared_ptr<UnitBuffTemplate> m_ResistingBuff;
    };

    // At battle entry, makes the unit's defense resist the templates and shows the fired
    // feedback without waiting. A defense without resistance lists drops them.
    class AddDebuffResistanceEffect final : public UnitAbilityDefenseTriggerEffectBase
    {
    public:
        AddDebuffResistanceEffect(const UnitAbilityStats& abilityValues,
                                  std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                  Korvel::Framework::Core::Randomization::IRandom* mRandom, BuffTemplateList debuffs);

        Engine::Task<void> OnUnitEnteredBattle(BattleContext& battleContext, IUnit* unit) override;

    private:
        BuffTemplateList m_Debuffs;
    };

    // By chance, in every damage calculation that is not a preview, keeps only 1 - Value of
    // the damage from the listed sources, with the fired feedback not waited for.
    class DamageResistanceDefenseEffect final : public UnitAbilityDefenseEffectBase, public IDamageResistance
    {
    public:
        DamageResistanceDefenseEffect(const UnitAbilityStats& abilityValues,
                                      std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                      std::vector<DamageSource> sources,
                                      Korvel::Framework::Core::Randomization::IRandom* random);

        const std::vector<DamageSource>& Sources() const override { return m_Sources; }
        float AdjustDamageModificator(float modificator, IUnit* damageTarget, bool preview) override;
        // The damage hook names no battle, so the resistance keeps the stream of the battle its
        // unit entered: its chance is a rule of that battle.
        void EnteredBattle(const BattleContext& battle);

    private:
        std::vector<DamageSource> m_Sources;
        float m_Value = 1.0f;
        float m_Chance = 0.0f;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
        std::weak_ptr<Korvel::Framework::Core::Randomization::IRandom> m_BattleStream;
    };

    // A resistance in percent to the listed spells, or to every spell.
    class SpellResistanceDefenseEffect final : public ISpellResistance
    {
    public:
        SpellResistanceDefenseEffect(float mValue, std::vector<int32_t> spellIDs)
            : m_Value(mValue), m_SpellIDs(std::move(spellIDs))
        {
        }
        SpellResistanceDefenseEffect(float value, bool allSpells) : m_Value(value), m_AllSpells(allSpells) {}

        float GetResistance(const Spells::ISpell* spell) const override;

    private:
        float m_Value = 0.0f;
        std::vector<int32_t> m_SpellIDs;
        bool m_AllSpells = false;
    };

    // At battle entry, adds its resistance to the matching list of the unit's defense, when
    // the defense keeps such lists; its other hooks do nothing.
    template <typename TResistance, std::vector<std::shared_ptr<TResistance>>& (IHaveDefenseEffects::*List)()>
    class AddResistanceEffect final : public IUnitDefenseEffect
    {
    public:
        explicit AddResistanceEffect(std::shared_ptr<TResistance> resistance) : m_Resistance(std::move(resistance)) {}

        Engine::Task<void> OnUnitEnteredBattle(BattleContext& battle, IUnit* unit) override
        {
            auto* lists = unit != nullptr ? dynamic_cast<IHaveDefenseEffects*>(unit->Defense()) : nullptr;
            if (lists != nullptr && m_Resistance != nullptr)
                (lists->*List)().push_back(m_Resistance);
            if (auto* drawing = dynamic_cast<DamageResistanceDefenseEffect*>(m_Resistance.get()))
                drawing->EnteredBattle(battle);
            return {};
        }
        Engine::Task<void> StartToPlay(BattleContext&, IUnit*, Engine::CancellationToken) override { return {}; }
        Engine::Task<void> FinishedPlay(BattleContext&, IUnit*, Engine::CancellationToken) override { return {}; }
        Engine::Task<void> GetHit(BattleContext&, IUnit*, IUnit*, AttackResultPtr, Engine::CancellationToken) override
        {
            return {};
        }
        Engine::Task<void> Die(BattleContext&, IUnit*, IUnit*, AttackResultPtr, Engine::CancellationToken) override
        {
            return {};
        }

    private:
        std::shared_ptr<TResistance> m_Resistance;
    };

    using AddDamageResistanceEffect = AddResistanceEffect<IDamageResistance, &IHaveDefenseEffects::DamageResistance>;
    using AddSpellResistanceEffect = AddResistanceEffect<ISpellResistance, &IHaveDefenseEffects::SpellResistance>;
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
