#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpellKinds/UnitTargetedSpell.h"
#include "game/Spells/IBuffSpell.h"
#include "game/Spells/ICanPreview.h"
#include "game/Spells/ILastingSpellEffect.h"
#include "game/Units/UnitBuffTemplate.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
    class IUnitBuff;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Spells
{
    // Puts one buff or debuff on a unit: the level's Value is its value (negated for a debuff),
    // the level's duration its duration (none for a heal-type spell).
    class BuffSpell : public UnitTargetedSpell,
                      public virtual IBuffSpell,
                      public ILastingSpellEffect,
                      public ICanPreview
    {
    public:
        KORVEL_SETTING(BuffSpell, UnitTargetedSpell);

        // Own units for a buff or heal, the other sides' for an attack or debuff; battle order.
        std::vector<External_Assets::HexCombat::Scripts::Core::IUnit*> GetTargets(
            External_Assets::HexCombat::Scripts::Core::BattleContext& context, int playerNumber);
        std::vector<SpellTarget> GetAvailableTargets(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                                     int playerNumber) override;
        External_Assets::HexCombat::Scripts::Core::AttackPreview CalculatePreview(
            const SpellTarget& target, const ::Scripts::Cards::Spells::SpellCardStats& stats) override;
        bool IsAffected(const External_Assets::HexCombat::Scripts::Core::IUnit* unit) const override;

        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitBuff> CreateBuff(
            Units::UnitBuffTemplate* buffTemplate, const ::Scripts::Cards::Spells::SpellCardStats& stats,
            Korvel::Framework::Core::Randomization::IRandom* random = nullptr);
        // Value, negated for a debuff, to the nearest integer (a half to the even one).
        int32_t GetBuffValue(const ::Scripts::Cards::Spells::SpellCardStats& stats) const;
        // Draws the buff duration: none for a heal-type spell, else a fresh draw of the level's
        // (from `random`, the global stream when none).
        int32_t BuffDuration(const ::Scripts::Cards::Spells::SpellCardStats& stats,
                             Korvel::Framework::Core::Randomization::IRandom* random = nullptr) const;

    protected:
        // Gives the created buff's template the spell's icon.
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitBuff> WithIcon(
            std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitBuff> buff) const;
        Engine::Task<void> ApplyAsync(const TargetedSpellContext& context, Engine::CancellationToken token) override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<BuffSpell>("BuffSpell")
                .Base<HeroSpell>()
                .Field("Buff", &BuffSpell::Buff)
                .Field("CastBuffSilent", &BuffSpell::CastBuffSilent)
                .Field("SpellEffect", &BuffSpell::SpellEffect);
        }
    };
} // namespace Scripts::Runtime::Spells
