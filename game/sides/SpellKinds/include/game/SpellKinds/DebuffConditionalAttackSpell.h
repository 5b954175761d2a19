/*
 * Narrows an attack spell by overriding just its target list, so that preview, damage and cast are
 * inherited unchanged.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpellKinds/AttackSpell.h"
#include "game/Units/UnitBuffTemplate.h"

namespace Scripts::Runtime::Spells
{
    // Damage that may only be aimed at enemies carrying an active buff of the template.
    class DebuffConditionalAttackSpell : public AttackSpell
    {
    public:
        KORVEL_SETTING(DebuffConditionalAttackSpell, AttackSpell);

        // Starts from the inherited enemy list and keeps its order, so the result can be empty.
        std::vector<SpellTarget> GetAvailableTargets(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                                     int playerNumber) override;

        // Designer field; the lookup passes it as a raw pointer to each unit's buff collection.
        std::shared_ptr<Units::UnitBuffTemplate> BuffTemplate;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<DebuffConditionalAttackSpell>("DebuffConditionalAttackSpell")
                .Base<AttackSpell>()
                .Field("BuffTemplate", &DebuffConditionalAttackSpell::BuffTemplate);
        }
    };
} // namespace Scripts::Runtime::Spells
