#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Arena/BattleProgressState.h"

#include <cstdint>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;

    // Raised with the service and its live record.
    using BattleProgressEvent = Engine::Event<IBattleProgressService&, BattleProgressState&>;

    class IBattleProgressService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IBattleProgressService, Korvel::Framework::Core::IService);

        // The live record; callers may change it in place.
        virtual BattleProgressState& Progress() = 0;
        virtual const BattleProgressState& Progress() const = 0;
        int32_t ArenaRank() const { return Progress().ArenaProgres.ArenaRank; }
        int32_t MaxArenaReached() const { return Progress().ArenaProgres.MaxArenaReached; }

        // Counts a battle and its streaks, saves, then raises OnProgressChanged.
        virtual void LogResult(bool win) = 0;
        // One more battle chest picked; saves, then raises OnProgressChanged.
        virtual void LogChest() = 0;
        // Opens the arena: saves and publishes ARENA_UNLOCKED (no progress event).
        virtual void UnlockArena() = 0;
        // Raises the rank and the best rank to at least 1; saves (no event).
        virtual void StartArena() = 0;

        virtual BattleProgressEvent& OnProgressLoaded() = 0;
        virtual BattleProgressEvent& OnProgressChanged() = 0;
    };
} // namespace Scripts::Runtime::Arena
