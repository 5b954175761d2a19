/*
 * Declares the attack effect that shows a critical result over the attacker. ShouldTrigger looks
 * at an attack result and answers whether there is something to show, and PlayAsync then shows it
 * as a task, given the same hero, units and result. The class adds just the two icon references to
 * its base, so it keeps no record of its own from one attack to the next.
 */
#pragma once

#include "game/HeroEffects/EffectBase.h"
#include "game/Players/PlayerGameEffects.h"

namespace Scripts::Runtime::Heroes
{
    // Announces a critical hit or miss over the attacker before the hit plays: the hit's icon
    // first, then the miss's. The damage is already in the result.
    class CritticalEffect final : public EffectBase, public External_Assets::HexCombat::Scripts::Core::Players::IHeroAttackEffect
    {
    public:
        bool ShouldTrigger(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                           External_Assets::HexCombat::Scripts::Core::IUnit* attacker,
                           External_Assets::HexCombat::Scripts::Core::IUnit* defender,
                           const External_Assets::HexCombat::Scripts::Core::AttackResultPtr& result) override;
        // The result comes by value here and by reference in ShouldTrigger: a task can still be
        // running after the caller's own pointer has gone.
        Engine::Task<void> PlayAsync(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                     External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                                     External_Assets::HexCombat::Scripts::Core::IUnit* attacker,
                                     External_Assets::HexCombat::Scripts::Core::IUnit* defender,
                                     External_Assets::HexCombat::Scripts::Core::AttackResultPtr result) override;
        void OnNewTurn(External_Assets::HexCombat::Scripts::Core::IPlayerHero*) override {}
        // Goes through the copy constructor, so a field added later is carried into the copy
        // without a change here.
        std::shared_ptr<IHeroAttackEffect> Clone() const override { return std::make_shared<CritticalEffect>(*this); }

        Effects::UnitEffectPrefabReference CriticalHitIconReference;
        Effects::UnitEffectPrefabReference CriticalMissIconReference;
    };
} // namespace Scripts::Runtime::Heroes
