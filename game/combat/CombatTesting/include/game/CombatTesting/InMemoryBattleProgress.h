#pragma once

#include "game/Arena/IBattleProgressService.h"

#include <vector>

namespace Scripts::Testing
{
    // Battle progress that a test sets directly: kept in memory, never saved, and raising no
    // event. A chest logged moves the chest cycle on and is counted, a result logged is listed;
    // the other progress calls change nothing.
    class InMemoryBattleProgress final : public Scripts::Runtime::Arena::IBattleProgressService
    {
        using BattleProgressState = Scripts::Runtime::Arena::BattleProgressState;
        using BattleProgressEvent = Scripts::Runtime::Arena::BattleProgressEvent;

    public:
        ENGINE_DECLARE_BASES(InMemoryBattleProgress, IBattleProgressService);

        BattleProgressState State;
        int ChestsLogged = 0;
        // Each logged result, a win as true.
        std::vector<bool> Results;

        BattleProgressState& Progress() override { return State; }
        const BattleProgressState& Progress() const override { return State; }
        void LogResult(bool win) override { Results.push_back(win); }
        void LogChest() override
        {
            ++State.ChestProgress.ChestProgress;
            ++ChestsLogged;
        }
        void UnlockArena() override {}
        void StartArena() override {}
        BattleProgressEvent& OnProgressLoaded() override { return m_Loaded; }
        BattleProgressEvent& OnProgressChanged() override { return m_Changed; }

    private:
        BattleProgressEvent m_Loaded;
        BattleProgressEvent m_Changed;
    };
} // namespace Scripts::Testing
