/*
 * Keeps one live battle record, replaces it when loading finishes, and writes it out after each
 * logged change. Initialize must run before OnStart, because loading and saving go through the
 * manager registered there. Results and chests share the save-then-notify path in Changed, while
 * the two arena methods save directly and raise no progress event.
 */
#include "game/Arena/BattleProgressService.h"

#include "framework/Core/Messages.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"

#include <algorithm>
#include <stdexcept>

namespace Scripts::Runtime::Arena
{
    // Starting with a new record keeps Progress() valid before anything has been loaded.
    BattleProgressService::BattleProgressService() : m_Progress(NewRecord()) {}

    std::shared_ptr<BattleProgressState> BattleProgressService::NewRecord()
    {
        auto record = std::make_shared<BattleProgressState>();
        record->ArenaProgres.Unlocked = false;
        return record;
    }

    void BattleProgressService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto* manager = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (manager == nullptr)
            throw std::invalid_argument("IPersistenceManager service not registered in game context locator!! while "
                                        "calling Initialize at BattleProgressService");
        RegisterToManager(*manager);
    }

    void BattleProgressService::OnStart()
    {
        Load();
    }

    void BattleProgressService::OnLoadSuccessful(std::shared_ptr<BattleProgressState> loadedData)
    {
        // The shared pointer is replaced, so a reference taken from Progress() before loading does
        // not follow the new record. A null result counts as nothing stored.
        m_Progress = loadedData != nullptr ? std::move(loadedData) : NewRecord();
        m_OnProgressLoaded.Invoke(*this, *m_Progress);
    }

    void BattleProgressService::OnLoadUnSuccessful()
    {
        m_Progress = NewRecord();
        m_OnProgressLoaded.Invoke(*this, *m_Progress);
    }

    void BattleProgressService::LogResult(bool win)
    {
        // One streak grows while the other drops to zero, and the maximum is taken after the
        // increment so that the current battle counts. Win, win, loss, win gives a win streak of
        // 1, a best of 2, and a longest losing streak of 1.
        BattleProgressState& p = *m_Progress;
        if (win)
        {
            ++p.BattlesWon;
            ++p.WinnStreak;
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
        Changed();
    }

    void BattleProgressService::LogChest()
    {
        ++m_Progress->ChestProgress.ChestProgress;
        Changed();
    }

    void BattleProgressService::UnlockArena()
    {
        m_Progress->ArenaProgres.Unlocked = true;
        Save();
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::ARENA_UNLOCKED);
    }

    void BattleProgressService::StartArena()
    {
        ArenaProgressState& arena = m_Progress->ArenaProgres;
        // Taking the maximum makes repeated calls harmless: 0 becomes 1, while a rank of 3 stays
        // 3.
        arena.ArenaRank = std::max(arena.ArenaRank, 1);
        arena.MaxArenaReached = std::max(arena.MaxArenaReached, 1);
        Save();
    }

    void BattleProgressService::Changed()
    {
        // Saving comes first so that a handler reading the stored record already finds the new
        // values.
        Save();
        m_OnProgressChanged.Invoke(*this, *m_Progress);
    }
} // namespace Scripts::Runtime::Arena
