/*
 * Lets a hero ability react as a battle starts and ends, as turns begin and finish, and as units
 * enter or die; each reaction is a task, while the description is built synchronously from the
 * hero alone.
 */
#pragma once

#include "game/Combat/ForeignTypes.h"

#include <string>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IPlayerHero;
    class IUnit;
    class IZelvanPlayer;

    // The runtime form of one effect of a hero ability; the battle side drives it.
    class IHeroAbilityEffect
    {
    public:
        virtual ~IHeroAbilityEffect() = default;
        virtual std::string GetDescription(IPlayerHero* hero) = 0;
        virtual Engine::Task<void> OnCombatStart(BattleContext& context, IZelvanPlayer* player) = 0;
        virtual Engine::Task<void> OnCombatEnd(BattleContext& context, IZelvanPlayer* player) = 0;
        // The only callback given a cancellation token; the others have no token parameter through
        // which to be told to stop.
        virtual Engine::Task<void> OnTurnStart(BattleContext& context, IZelvanPlayer* player,
                                               Engine::CancellationToken token) = 0;
        virtual Engine::Task<void> OnTurnEnd(BattleContext& context, IZelvanPlayer* player) = 0;
        virtual Engine::Task<void> OnUnitEnteredBattle(IUnit* unit, IZelvanPlayer* controllingPlayer) = 0;
        // No player is passed, so an effect that depends on the side has to read it from the unit,
        // for example through PlayerNumber.
        virtual Engine::Task<void> OnUnitDied(BattleContext& context, IUnit* unit) = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
