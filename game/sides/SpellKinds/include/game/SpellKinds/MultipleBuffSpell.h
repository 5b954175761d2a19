#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpellKinds/BuffSpell.h"

namespace Scripts::Runtime::Spells
{
    // Puts several buffs on a unit at once; target choice and preview are the buff spell's.
    class MultipleBuffSpell : public BuffSpell, public virtual IMultipleBuffSpell
    {
    public:
        KORVEL_SETTING(MultipleBuffSpell, BuffSpell);

        // A missing target ends the cast without a report.
        Engine::Task<void> CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                     bool silent) override;
        // The unit carries an active buff of every setup.
        bool IsAffected(const External_Assets::HexCombat::Scripts::Core::IUnit* unit) const override;
        // BaseValue, times Value when the setup scales, truncated.
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitBuff> CreateBuff(
            const BuffSetup& setup, const ::Scripts::Cards::Spells::SpellCardStats& stats,
            Korvel::Framework::Core::Randomization::IRandom* random = nullptr);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<MultipleBuffSpell>("MultipleBuffSpell")
                .Base<BuffSpell>()
                .Field("Buffs", &MultipleBuffSpell::Buffs);
        }
    };
} // namespace Scripts::Runtime::Spells
