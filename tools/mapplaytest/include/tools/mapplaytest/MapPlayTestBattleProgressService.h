/*
 * Supplies a fixed arena progress to code that asks for it during a play-test. The state is filled
 * once in the constructor and handed out by reference, while calls that would record a result or
 * move the progress on throw NotImplemented.
 */
#pragma once

#include "game/Arena/IBattleProgressService.h"
#include "tools/mapplaytest/NotImplemented.h"

namespace Scripts::Editor::ZelvanGeodrift
{
    // A player at arena rank 10 whose progress never changes.
    class MapPlayTestBattleProgressService final : public Scripts::Runtime::Arena::IBattleProgressService
    {
    public:
        ENGINE_DECLARE_BASES(MapPlayTestBattleProgressService, Scripts::Runtime::Arena::IBattleProgressService);

        MapPlayTestBattleProgressService()
        {
            // The current and the highest rank are set together, so the state does not show a rank
            // above the best one reached.
            m_Progress.ArenaProgres.ArenaRank = 10;
            m_Progress.ArenaProgres.MaxArenaReached = 10;
        }

        // This overload gives write access to the member itself, so a caller's change is seen by
        // later readers.
        Scripts::Runtime::Arena::BattleProgressState& Progress() override { return m_Progress; }
        const Scripts::Runtime::Arena::BattleProgressState& Progress() const override { return m_Progress; }
        void LogResult(bool) override { throw NotImplemented("IBattleProgressService.LogResult"); }
        void LogChest() override { throw NotImplemented("IBattleProgressService.LogChest"); }
        void UnlockArena() override { throw NotImplemented("IBattleProgressService.UnlockArena"); }
        void StartArena() override { throw NotImplemented("IBattleProgressService.StartArena"); }
        // Callers can subscribe, but nothing in this class raises either event.
        Scripts::Runtime::Arena::BattleProgressEvent& OnProgressLoaded() override { return m_OnProgressLoaded; }
        Scripts::Runtime::Arena::BattleProgressEvent& OnProgressChanged() override { return m_OnProgressChanged; }

    private:
        Scripts::Runtime::Arena::BattleProgressState m_Progress;
        Scripts::Runtime::Arena::BattleProgressEvent m_OnProgressLoaded;
        Scripts::Runtime::Arena::BattleProgressEvent m_OnProgressChanged;
    };
} // namespace Scripts::Editor::ZelvanGeodrift
