#pragma once

#include "engine/assets/AssetLink.h"
#include "game/AbilityEffects/BuffDefinition.h"
#include "game/AbilityEffects/StrikeBackDefenseEffects.h"
#include "game/Units/IUnitDefense.h"
#include "game/Spells/HeroSpell.h"
#include "game/Units/UnitAbilityEffectDefinition.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvel::Framework::MetaCards
{
    class GameCardRarity;
}

namespace Scripts::Runtime::Heroes
{
    class Fraction;
}

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;
    class UnitType;
} // namespace Scripts::Runtime::Units

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    using BuffTemplateList = std::vector<std::shared_ptr<UnitBuffTemplate>>;

    // The unit refuses the listed buffs.
    class AddDebuffResistanceEffectDefinition final : public Engine::DataAssetOf<AddDebuffResistanceEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        BuffTemplateList Debuffs;
    };

    // Raises the side's hero luck.
    class AddLuckEffectDefinition final : public Engine::DataAssetOf<AddLuckEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
    };

    // Buffs handed out while the side's hero is of one of the factions.
    class BonusForFactionEffectDefinition final : public Engine::DataAssetOf<BonusForFactionEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        std::vector<std::shared_ptr<Heroes::Fraction>> m_BonusFactions;
        std::vector<BuffDefinition> m_BuffDefinitions;
    };

    // Buffs the unit itself.
    class BuffUnitEffectDefinition final : public Engine::DataAssetOf<BuffUnitEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        BuffTemplateList m_Buffs;
    };

    // Buffs the allies of the listed kinds and rarities.
    class CastMassBuffsDefenseEffectDefinition final : public Engine::DataAssetOf<CastMassBuffsDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        BuffTemplateList Buffs;
        bool UseAbilityPowerOverride = false;
        int32_t Duration = 0;
        bool TriggerEveryTurn = false;
        std::vector<std::shared_ptr<UnitType>> m_UnitTypes;
        std::vector<std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity>> m_Rarities;
    };

    // Debuffs the enemies.
    class CastMassDebuffDefenseEffectDefinition final : public Engine::DataAssetOf<CastMassDebuffDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        BuffTemplateList Buffs;
        bool UseAbilityPowerOverride = false;
        int32_t Duration = 0;
    };

    // Strikes the killer back when the stack dies.
    class DamageOnDieDefenseEffectDefinition final : public Engine::DataAssetOf<DamageOnDieDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        bool UnitCountBased = false;
    };

    // Strikes the attacker back when hit; by default only attackers within the unit's range.
    class DamageOnHitDefenseEffectDefinition final : public Engine::DataAssetOf<DamageOnHitDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        ReflectDamageType m_ReflectDamageType = ReflectDamageType::Fixed;
        bool m_AttackRangeOnly = true;
    };

    // Keeps out part of the damage of the listed sources.
    class DamageResistanceEffectDefinition final : public Engine::DataAssetOf<DamageResistanceEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        std::vector<DamageSource> Sources;
    };

    // Brings a killed stack back once.
    class RebirthAfterDeathDefenseEffectDefinition final : public Engine::DataAssetOf<RebirthAfterDeathDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
    };

    // Resists the listed spells by the ability's chance, in per cent.
    class SpellResistanceEffectDefinition final : public Engine::DataAssetOf<SpellResistanceEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        std::vector<Engine::AssetLink<Spells::HeroSpell>> SpellsReferences;

        // The ids of the listed spells, loaded once and kept; a reference that cannot be loaded
        // leaves them unknown and is tried again on the next call.
        std::vector<int32_t> SpellIds();

    private:
        std::optional<std::vector<int32_t>> m_SpellIds;
    };

    // Casts the spell on the unit's behalf (at the unit itself with SelfCast); scaled by the
    // stack, the spell's value is the ability's and grows with the stack.
    class CastSpellDefenseEffectDefinition final
        : public Engine::DataAssetOf<CastSpellDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;

        std::shared_ptr<Spells::HeroSpell> spell;
        bool PowerBasedOnUnitStack = false;
        bool TriggerEveryTurn = false;
        bool SelfCast = false;
    };

    // Casts every listed spell when it fires.
    class CastMultipleSpellsDefenseEffectDefinition final
        : public Engine::DataAssetOf<CastMultipleSpellsDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;

        std::vector<std::shared_ptr<Spells::HeroSpell>> spells;
        bool TriggerEveryTurn = false;
        bool SelfCast = false;
    };

    // Casts one of the listed spells, chosen at random, when it fires.
    class CastRandomSpellDefenseEffectDefinition final
        : public Engine::DataAssetOf<CastRandomSpellDefenseEffectDefinition, UnitAbilityDefenseEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;

        std::vector<std::shared_ptr<Spells::HeroSpell>> spells;
        bool TriggerEveryTurn = false;
        bool SelfCast = false;
    };
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
