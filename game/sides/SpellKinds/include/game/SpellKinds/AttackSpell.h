#pragma once

#include "engine/core/Vector3.h"
#include "engine/reflect/Describe.h"
#include "game/Combat/AttackResult.h"
#include "game/SpellKinds/SpellsCalculationJson.h"
#include "game/SpellKinds/UnitTargetedSpell.h"
#include "game/Spells/ICanPreview.h"
#include "game/Units/SpellsCalculation.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Spells
{
    // Magic damage on one enemy stack, through the spell arithmetic and the unit's defence.
    class AttackSpell : public UnitTargetedSpell, public ICanPreview
    {
    public:
        KORVEL_SETTING(AttackSpell, UnitTargetedSpell);

        // The units of every side other than `playerNumber`, in battle order.
        virtual std::vector<External_Assets::HexCombat::Scripts::Core::IUnit*> GetTargets(
            External_Assets::HexCombat::Scripts::Core::BattleContext& context, int playerNumber);
        std::vector<SpellTarget> GetAvailableTargets(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                                     int playerNumber) override;
        External_Assets::HexCombat::Scripts::Core::AttackPreview CalculatePreview(
            const SpellTarget& target, const ::Scripts::Cards::Spells::SpellCardStats& stats) override;

        // Projectiles aim at a quarter of the unit's height.
        static Engine::Vector3 EffectTargetShift(const SpellTarget& target);
        virtual float GetDamageModificator(const SpellTarget& target, bool preview);
        // The hit the target takes at these stats, times `factor`.
        External_Assets::HexCombat::Scripts::Core::AttackResultPtr Hit(
            const ::Scripts::Cards::Spells::SpellCardStats& stats, const SpellTarget& target, float factor = 1.0f);

        // Designer fields.
        std::shared_ptr<Units::SpellsCalculation> DamageCalcualtaions = std::make_shared<Units::SpellsCalculation>();

    protected:
        Engine::Task<void> CastTargetEffect(const TargetedSpellContext& context,
                                            Engine::CancellationToken token) override;
        Engine::Task<void> ApplyAsync(const TargetedSpellContext& context, Engine::CancellationToken token) override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<AttackSpell>("AttackSpell")
                .Base<HeroSpell>()
                .Field("SpellEffect", &AttackSpell::SpellEffect)
                .Field("DamageCalcualtaions", &AttackSpell::DamageCalcualtaions);
        }
    };
} // namespace Scripts::Runtime::Spells
