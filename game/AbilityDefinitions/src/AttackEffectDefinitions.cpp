/*
 * Builds attack effects from designer fields: every GetEffects call makes one new effect and
 * returns it as a one-element list. Those that take a random source need two steps, construction
 * with the stats and prefab and then Setup with the buff fields, before they are handed out. A
 * null context is accepted and only means a null random source.
 */
#include "game/AbilityDefinitions/AttackEffectDefinitions.h"

#include "DefinitionServices.h"

#include "game/Units/BuffingAttackEffects.h"
#include "game/Units/TurnStackingBuffEffect.h"
#include "game/Units/TwoHexAttackEffect.h"

namespace Scripts::Runtime::Units
{
    std::vector<BattleUnitEffectPtr> AddBuffAttackEffectDefinition::GetEffects(const UnitAbilityStats& stats,
                                                                               Boothstrap::IZelvanGameContext* context)
    {
        auto* random = DefinitionServices::Random(context);
        // The flag alone picks the class; m_SplashTargets is read only in this branch, so an empty
        // pattern does not fall back to the single-unit effect.
        if (m_IsMultipleHex)
        {
            auto effect = std::make_shared<MultipleHexAddBuffAttackEffect>(stats, GetAbilityPrefab());
            effect->Setup(m_SplashTargets, m_Buff, m_Duration, m_UnitCountBased, random);
            return {effect};
        }
        auto effect = std::make_shared<AddBuffAttackEffect>(stats, GetAbilityPrefab());
        effect->Setup(m_Buff, m_Duration, m_UnitCountBased, random);
        return {effect};
    }

    std::vector<BattleUnitEffectPtr> AddMassBuffAttackEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext* context)
    {
        auto effect = std::make_shared<AddMassBuffAttackEffect>(stats, GetAbilityPrefab());
        effect->Setup(m_Buff, m_Duration, m_UnitCountBased, DefinitionServices::Random(context));
        return {effect};
    }

    std::vector<BattleUnitEffectPtr> TurnStackingBuffAttackEffectDefinition::GetEffects(
        const UnitAbilityStats& stats, Boothstrap::IZelvanGameContext*)
    {
        // Everything goes in through the constructor, so no Setup call follows.
        return {std::make_shared<TurnStackingBuffEffect>(stats, GetAbilityPrefab(), m_Buff, m_ResetOnAttack)};
    }

    std::vector<BattleUnitEffectPtr> TwoHexAttackEffectDefinition::GetEffects(const UnitAbilityStats&,
                                                                              Boothstrap::IZelvanGameContext*)
    {
        return {std::make_shared<TwoHexAttackEffect>()};
    }
} // namespace Scripts::Runtime::Units
