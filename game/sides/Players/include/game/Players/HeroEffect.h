#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IPlayerHero;
    class IUnit;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // A designer hero effect a side plays around its units' plays (morale). Each side works on
    // its own copy, made by the effect's copy constructor.
    class HeroEffect : public Engine::DataAsset
    {
    public:
        virtual void NewTurn(IPlayerHero* hero) = 0;
        // Any chance it rolls is drawn from the battle's stream.
        virtual bool ShouldTrigger(BattleContext& context, IPlayerHero* hero, IUnit* unit) = 0;
        virtual Engine::Task<void> Play(BattleContext& context, IPlayerHero* hero, IUnit* unit,
                                        Engine::CancellationToken token) = 0;

    protected:
        HeroEffect() = default;
        HeroEffect(const HeroEffect&) = default;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
