/*
 * Exposes one battle record, writable or read-only, and reads both ranks from it at each call, so
 * a change made through the writable reference shows in the ranks at once.
 */
#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Arena/BattleProgressState.h"

#include <cstdint>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IBattleProgressService, Korvel::Framework::Core::IService);

        // The live record.
        virtual BattleProgressState& Progress() = 0;
        virtual const BattleProgressState& Progress() const = 0;
        // Being const, this picks the read-only Progress overload.
        int32_t ArenaRank() const { return Progress().ArenaProgres.ArenaRank; }
        int32_t MaxArenaReached() const { return Progress().ArenaProgres.MaxArenaReached; }
    };
} // namespace Scripts::Runtime::Arena
