#pragma once

#include "engine/core/Vector3.h"
#include "game/Units/UnitAbilityEffectDefinition.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;

    // Buffs the struck unit, or with m_IsMultipleHex every unit of a cell pattern around the
    // strike (the struck one included) instead.
    class AddBuffAttackEffectDefinition final
        : public Engine::DataAssetOf<AddBuffAttackEffectDefinition, UnitAbilityCombatEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        const std::shared_ptr<UnitBuffTemplate>& GetBuffTemplate() const { return m_Buff; }

        std::shared_ptr<UnitBuffTemplate> m_Buff;
        bool m_UnitCountBased = false;
        int32_t m_Duration = 0;
        bool m_IsMultipleHex = false;
        std::vector<Engine::Vector3> m_SplashTargets;
    };

    // Buffs the striking unit's whole side.
    class AddMassBuffAttackEffectDefinition final
        : public Engine::DataAssetOf<AddMassBuffAttackEffectDefinition, UnitAbilityCombatEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
        const std::shared_ptr<UnitBuffTemplate>& GetBuffTemplate() const { return m_Buff; }

        std::shared_ptr<UnitBuffTemplate> m_Buff;
        bool m_UnitCountBased = false;
        int32_t m_Duration = 0;
    };

    // A damage factor built up turn by turn.
    class TurnStackingBuffAttackEffectDefinition final
        : public Engine::DataAssetOf<TurnStackingBuffAttackEffectDefinition, UnitAbilityCombatEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;

        std::shared_ptr<UnitBuffTemplate> m_Buff;
        bool m_ResetOnAttack = false;
    };

    // The strike also hits the unit behind the target.
    class TwoHexAttackEffectDefinition final
        : public Engine::DataAssetOf<TwoHexAttackEffectDefinition, UnitAbilityCombatEffectDefinition>
    {
    public:
        std::vector<BattleUnitEffectPtr> GetEffects(const UnitAbilityStats& stats,
                                                    Boothstrap::IZelvanGameContext* context) override;
    };
} // namespace Scripts::Runtime::Units
