#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpellKinds/AttackSpell.h"

namespace Scripts::Runtime::Spells
{
    // Strikes one stack, then jumps on to the nearest further units, halving the hit at every jump.
    class BouncingAttackSpell : public AttackSpell
    {
    public:
        KORVEL_SETTING(BouncingAttackSpell, AttackSpell);

        Engine::Task<void> CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                     bool silent) override;
        // The units a bounce may land on, nearest to the main target first (ties in battle order).
        std::vector<SpellTarget> GetBounceTargets(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                                  const SpellTarget& target);
        // One chain link from the previous unit to the next; the effect is parented to `parent`.
        Engine::Task<void> ChainEffect(Engine::Transform* parent, Engine::Transform* fromBounce,
                                       const SpellTarget& bounceTarget, Engine::Vector3 bounceShift,
                                       Engine::CancellationToken token);

        // Bounces may land on any unit, the caster's own included.
        bool FriendlyFire = false;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<BouncingAttackSpell>("BouncingAttackSpell")
                .Base<AttackSpell>()
                .Field("FriendlyFire", &BouncingAttackSpell::FriendlyFire);
        }
    };
} // namespace Scripts::Runtime::Spells
