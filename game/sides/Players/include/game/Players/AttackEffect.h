#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/async/Task.h"
#include "game/Combat/AttackResult.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
    class IUnit;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // A designer hero effect a side plays when one of its units attacks, with the computed
    // result, before the hit shows (critical hits). Each side works on its own copy.
    class AttackEffect : public Engine::DataAsset
    {
    public:
        virtual void NewTurn(IPlayerHero* hero) = 0;
        virtual bool Trigger(IPlayerHero* hero, IUnit* attacker, IUnit* defender, const AttackResultPtr& result) = 0;
        virtual Engine::Task<void> Play(IPlayerHero* hero, IUnit* attacker, IUnit* defender,
                                        AttackResultPtr result) = 0;

    protected:
        AttackEffect() = default;
        AttackEffect(const AttackEffect&) = default;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
