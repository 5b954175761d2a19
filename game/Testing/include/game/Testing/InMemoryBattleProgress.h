/*
 * Stands in for the battle progress service with one public state object. Both Progress overloads
 * return a reference to it, so what a test writes to State is what the code under test reads, and
 * the other way round.
 */
#pragma once

#include "game/Arena/IBattleProgressService.h"

namespace Scripts::Testing
{
    // Battle progress that a test sets directly: kept in memory, never saved, and the
    // progress calls change nothing.
    class InMemoryBattleProgress final : public Scripts::Runtime::Arena::IBattleProgressService
    {
        using BattleProgressState = Scripts::Runtime::Arena::BattleProgressState;
        using BattleProgressEvent = Scripts::Runtime::Arena::BattleProgressEvent;

    public:
        ENGINE_DECLARE_BASES(InMemoryBattleProgress, IBattleProgressService);

        BattleProgressState State;

        BattleProgressState& Progress() override { return State; }
        const BattleProgressState& Progress() const override { return State; }
        void LogResult(bool) override {}
        void LogChest() override {}
        void UnlockArena() override {}
        void StartArena() override {}
        // This class never raises either event; a test that needs one raises it through the
        // reference returned here.
        BattleProgressEvent& OnProgressLoaded() override { return m_Loaded; }
        BattleProgressEvent& OnProgressChanged() override { return m_Changed; }

    private:
        BattleProgressEvent m_Loaded;
        BattleProgressEvent m_Changed;
    };
} // namespace Scripts::Testing
