/*
 * Keeps the battle record in memory and updates it for finished battles, picked chests and the
 * arena's start. Each of these changes m_Progress first and calls Save last, which here only
 * reports a message, so the record lasts as long as the service object. OnStart leaves the record
 * as it is.
 */
#include "game/Arena/BattleProgressService.h"

#include "engine/log/Log.h"
#include "game/BoothstrapCore/StandIns.h"

#include <algorithm>

namespace Scripts::Runtime::Arena
{
    BattleProgressService::BattleProgressService()
    {
        // What the service makes when nothing was stored.
        m_Progress.ArenaProgres.Unlocked = false;
    }

    void BattleProgressService::Initialize(Boothstrap::IZelvanGameContext&) {}

    void BattleProgressService::OnStart()
    {
        Boothstrap::StandIns::Say("battle progress", "the real service would load 'Battle_Progress' through the "
                                                     "persistence manager; starting with a new record (stand-in)");
    }

    void BattleProgressService::LogResult(bool win)
    {
        BattleProgressState& p = m_Progress;
        if (win)
        {
            ++p.BattlesWon;
            ++p.WinnStreak;
            // The streak must grow before this comparison, or the maximum would lag one win
            // behind. Two wins and a loss leave a maximum of 2 and a current streak of 0.
            p.WinnStreakMax = std::max(p.WinnStreakMax, p.WinnStreak);
            p.LoseStreak = 0;
        }
        else
        {
            ++p.BattlesLose;
            ++p.LoseStreak;
            p.LoseStreakMax = std::max(p.LoseStreakMax, p.LoseStreak);
            p.WinnStreak = 0;
        }
        ++p.BattlesFought;
        Save();
    }

    void BattleProgressService::LogChest()
    {
        ++m_Progress.ChestProgress.ChestProgress;
        Save();
    }

    void BattleProgressService::StartArena()
    {
        ArenaProgressState& arena = m_Progress.ArenaProgres;
        // A rank of 0 becomes 1 and a rank of 3 stays 3, so repeated calls are harmless.
        arena.ArenaRank = std::max(arena.ArenaRank, 1);
        arena.MaxArenaReached = std::max(arena.MaxArenaReached, 1);
        Save();
    }

    void BattleProgressService::Save()
    {
        Boothstrap::StandIns::Say("battle progress", "the real service would save 'Battle_Progress' (stand-in)");
    }
} // namespace Scripts::Runtime::Arena
