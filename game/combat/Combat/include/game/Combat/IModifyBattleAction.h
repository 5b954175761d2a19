#pragma once

#include "game/Combat/ForeignTypes.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;

    // A change to a running battle (a unit spawn); queued on the action context and run
    // in queue order by the action phase, or executed directly by its creator.
    class IModifyBattleAction
    {
    public:
        virtual ~IModifyBattleAction() = default;
        virtual Engine::Task<void> ExecuteAsync(BattleContext& context, Engine::CancellationToken ct) = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
