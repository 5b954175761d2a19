#pragma once

#include "framework/Core/IUpdateable.h"
#include "game/Combat/ForeignTypes.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;

    // Plays a side's units: the human input brain and the AI brains. A brain asks for a
    // wait or a skip only by setting Pass or Skip on the battle's action context.
    class IPlayerBrain : public Korvel::Framework::Core::IUpdateable
    {
    public:
        // The brain may be interrupted now for a brain swap.
        virtual bool CanBeStopped() const = 0;
        virtual void SetPlayer(int playerNumber) = 0;
        // At combat start and when swapped in: keep the context, build per-battle state.
        virtual void InitializeBattle(BattleContext& context) = 0;
        // Plays BattleContext.CurrentPlayingUnit to the end of its play. When the token is
        // cancelled it either completes or ends with the cancellation; callers treat both alike.
        virtual Engine::Task<void> PlayAsync(BattleContext& context, Engine::CancellationToken token) = 0;
        // At combat end and when swapped out: drop the context.
        virtual void DeInitializeBattle(BattleContext& context) = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
