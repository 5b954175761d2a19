/*
 * Declares the effect that shows an icon when an attack was critical. Trigger and Play receive the
 * same hero, units and attack result, so the choice and the display work from the same data. Its
 * content fields are listed in Describe.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/HeroEffects/EffectBase.h"
#include "game/Players/AttackEffect.h"

namespace Scripts::Runtime::Heroes
{
    // Announces a critical hit or miss over the attacker before the hit plays: the hit's icon
    // first, then the miss's. The damage is already in the result.
    class CritticalEffect final
        : public Engine::DataAssetOf<CritticalEffect, External_Assets::HexCombat::Scripts::Core::Players::AttackEffect>,
          public EffectBase
    {
    public:
        bool Trigger(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                     External_Assets::HexCombat::Scripts::Core::IUnit* attacker,
                     External_Assets::HexCombat::Scripts::Core::IUnit* defender,
                     const External_Assets::HexCombat::Scripts::Core::AttackResultPtr& result) override;
        // Takes the result pointer by value, because a task may go on after the caller's own
        // variable is gone.
        Engine::Task<void> Play(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                                External_Assets::HexCombat::Scripts::Core::IUnit* attacker,
                                External_Assets::HexCombat::Scripts::Core::IUnit* defender,
                                External_Assets::HexCombat::Scripts::Core::AttackResultPtr result) override;
        // Does nothing: the class declares no per-turn state, unlike the morale effects, which
        // keep marks on units.
        void NewTurn(External_Assets::HexCombat::Scripts::Core::IPlayerHero*) override {}

        Effects::UnitEffectPrefabReference CriticalHitIconReference;
        Effects::UnitEffectPrefabReference CriticalMissIconReference;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            // The quoted names are the keys used in content, so renaming one breaks existing
            // assets. EffectPrefabReference is inherited from EffectBase, which has no description
            // of its own, and must be listed here to be read.
            return Engine::Reflect::Record<CritticalEffect>("CritticalEffect")
                .Field("EffectPrefabReference", &CritticalEffect::EffectPrefabReference)
                .Field("CriticalHitIconReference", &CritticalEffect::CriticalHitIconReference)
                .Field("CriticalMissIconReference", &CritticalEffect::CriticalMissIconReference);
        }
    };
} // namespace Scripts::Runtime::Heroes
