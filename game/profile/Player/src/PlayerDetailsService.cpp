/*
 * Owns the account record in memory and writes it back after each change, while the arena rank
 * itself lives in the battle progress. Initialize must come first, because the score and arena
 * methods use the battle progress and the rank table it stores. A load then replaces the record or
 * falls back to defaults, resolves the avatar name to an asset and raises the loaded event.
 * AddScore is the main path: it clamps and saves the score, lets ArenaMoveStep move the rank until
 * it fits, and reports the change last.
 */
#include "game/Player/PlayerDetailsService.h"

#include "framework/Core/Messages.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Events/ChannelId.h"
#include "game/Rewards/ProfileAvatarSettings.h"
#include "game/Settings/SettingsManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Scripts::Runtime::Player
{
    PlayerDetailsService::PlayerDetailsService(std::shared_ptr<const PlayerDetailsSettings> settings)
        : m_PlayerDetailsSettings(std::move(settings))
    {
    }

    void PlayerDetailsService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        auto* manager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        auto* progress = locator.Get<Arena::IBattleProgressService>();
        auto* configuration = locator.Get<Configuration::IZelvanConfiguration>();
        // Either link of this chain may be null; the null is carried down to ranks, so the one
        // check below covers them all.
        const Configuration::ArenaConfiguration* arena =
            configuration != nullptr ? configuration->ArenaConfig() : nullptr;
        const Arena::ArenaRankConfiguration* ranks = arena != nullptr ? arena->RankConfiguration() : nullptr;
        if (manager == nullptr || progress == nullptr || ranks == nullptr)
            throw std::invalid_argument("The player details need the persistence manager, the battle progress and "
                                        "the arena ranks of the root configuration.");
        // The cast gives null when the registry holds no such collection. That is accepted, unlike
        // the services above: AvatarNamed then returns null.
        Initialize(*manager, *progress, *ranks,
                   dynamic_cast<Settings::ProfileAvatarSettingsCollection*>(
                       Settings::SettingsManager::ProfileAvatarSettings()));
    }

    void PlayerDetailsService::Initialize(Korvel::Framework::Persistence::IPersistenceManager& manager,
                                          Arena::IBattleProgressService& progress,
                                          const Arena::ArenaRankConfiguration& ranks,
                                          Settings::ProfileAvatarSettingsCollection* avatars)
    {
        m_BattleProgress = &progress;
        m_ArenaConfig = &ranks;
        m_Avatars = avatars;
        RegisterToManager(manager);
    }

    Settings::ProfileAvatarSettings* PlayerDetailsService::AvatarNamed(const std::string& name) const
    {
        if (m_Avatars == nullptr)
            return nullptr;
        // An empty or unknown name falls back to the collection's None entry, so callers need not
        // tell the two apart.
        Settings::ProfileAvatarSettings* found = name.empty() ? nullptr : m_Avatars->GetChildByName(name);
        return found != nullptr ? found : m_Avatars->None.get();
    }

    void PlayerDetailsService::OnLoadSuccessful(std::shared_ptr<PlayerAccountDetailsData> loadedData)
    {
        // A load that succeeds without data is treated as a failed one.
        if (loadedData == nullptr)
        {
            OnLoadUnSuccessful();
            return;
        }
        m_PlayerData = std::move(loadedData);
        m_HasRecord = m_Loaded = true;
        // Saves as well as resolves: a stored name that the collection does not know is replaced
        // in the record by the name of None. The flags are set before this and the event, so
        // listeners already find IsLoaded true.
        SetProfileAvatar(AvatarNamed(m_PlayerData->ProfileAvatar));
        m_OnPlayerDetailsLoaded.Invoke();
    }

    void PlayerDetailsService::OnLoadUnSuccessful()
    {
        // Defaults are built only while no load has given a record, so a later failed load keeps
        // the level, name and score already held.
        if (!m_HasRecord)
        {
            m_PlayerData = std::make_shared<PlayerAccountDetailsData>();
            m_PlayerData->Level = 1;
            m_PlayerData->Username = m_PlayerDetailsSettings != nullptr ? m_PlayerDetailsSettings->DefaultUsername : "";
            m_HasRecord = true;
        }
        m_Loaded = true;
        SetProfileAvatar(AvatarNamed(""));
        m_OnPlayerDetailsLoaded.Invoke();
    }

    void PlayerDetailsService::SetPlayerId(const std::string& playerId)
    {
        m_PlayerData->PlayerId = playerId;
        Save();
    }

    void PlayerDetailsService::MigrateFromPlayerData(int32_t level, const std::string& username, int32_t score,
                                                     int32_t experience)
    {
        auto record = std::make_shared<PlayerAccountDetailsData>();
        record->Level = level;
        record->Username = username;
        record->Score = score;
        record->Experience = experience;
        // Has to be in place before the avatar is set, because SetProfileAvatar writes the name
        // into m_PlayerData.
        m_PlayerData = std::move(record);
        SetProfileAvatar(AvatarNamed(""));
        Save();
    }

    void PlayerDetailsService::SetProfileAvatar(Settings::ProfileAvatarSettings* avatar)
    {
        m_ProfileAvatar = avatar;
        // The record keeps the name, not the pointer, and AvatarNamed turns it back into an asset
        // on the next load. Null is stored as an empty name.
        m_PlayerData->ProfileAvatar = avatar != nullptr ? avatar->Name() : std::string();
        Save();
    }

    void PlayerDetailsService::AddAccountExperience(int32_t experience)
    {
        m_PlayerData->Experience += experience;
        Save();
    }

    void PlayerDetailsService::ChangeUsername(const std::string& newUsername)
    {
        // Copied before the overwrite, since the event carries the old name; listeners get the new
        // one from Username().
        const std::string previous = m_PlayerData->Username;
        m_PlayerData->Username = newUsername;
        Save();
        m_OnUsernameChanged.Invoke(previous);
    }

    int32_t PlayerDetailsService::CurrentArenaRank() const
    {
        // Reads the rank from the battle progress, its one owner, and gives 0 before Initialize.
        return m_BattleProgress != nullptr ? m_BattleProgress->ArenaRank() : 0;
    }

    float PlayerDetailsService::CurrentArenaProgress() const
    {
        const auto& range = m_ArenaConfig->GetRange(CurrentArenaRank());
        // A band without width counts as passed rather than dividing by zero.
        if (range.TrophiesTo == range.TrophiesFrom)
            return 1.0f;
        // With a band from 100 to 300, a score of 150 gives 50 / 200 = 0.25.
        return static_cast<float>(m_PlayerData->Score - range.TrophiesFrom) /
               static_cast<float>(range.TrophiesTo - range.TrophiesFrom);
    }

    void PlayerDetailsService::AddScore(int32_t score)
    {
        Scripts::Events::IntChangeArgs change{m_PlayerData->Score, 0};
        // Added in 64 bits so that a large change cannot overflow before the clamp. With a cap of
        // 500, 480 + 50 becomes 500 and 10 - 30 becomes 0. A negative cap counts as 0.
        const int64_t sum = static_cast<int64_t>(m_PlayerData->Score) + score;
        const int64_t cap = m_ArenaConfig->LastArena().TrophiesTo;
        m_PlayerData->Score = static_cast<int32_t>(std::min(std::max<int64_t>(sum, 0), std::max<int64_t>(cap, 0)));
        // Taken after the clamp, so listeners see the change that really happened, which can be
        // smaller than the one asked for.
        change.To = m_PlayerData->Score;
        Save();
        // A score that crosses two bands takes two steps, and the rank has settled before
        // OnScoreChange is raised.
        while (ArenaMoveStep())
        {
        }
        m_OnScoreChange.Invoke(change);
    }

    // Moves the rank by at most one and publishes the move. The result is true when the score
    // still lies outside the new band in the same direction, which keeps AddScore's loop going.
    bool PlayerDetailsService::ArenaMoveStep()
    {
        Arena::ArenaProgressState& arena = m_BattleProgress->Progress().ArenaProgres;
        const auto& last = m_ArenaConfig->LastArena();
        const int32_t rank = arena.ArenaRank;
        const auto& range = m_ArenaConfig->GetRange(rank);
        const int32_t score = m_PlayerData->Score;
        // A rank above the last arena means that all arenas are finished, and its lower bound is
        // the last arena's top. If the last rank is 10 and ends at 5000, a player at rank 11 with
        // 4990 steps back to 10.
        const int32_t lowerBound = rank > last.Rank ? last.TrophiesTo : range.TrophiesFrom;
        // Never below the first arena: at rank 0, before the arena starts, a low score would
        // otherwise step down without end.
        const int32_t firstRank = m_ArenaConfig->RanksDefinition.front().Rank;
        if (score < lowerBound && rank > firstRank)
        {
            // MaxArenaReached is left alone on the way down, so climbing back later is not
            // announced as a new arena.
            arena.ArenaRank = rank - 1;
            Scripts::Events::PlayerMovedArenaArgs moved;
            moved.Current = rank;
            moved.MovedTo = arena.ArenaRank;
            Korvel::Framework::Core::Messages::Publish(Events::ChannelId::ARENA_MOVED, &moved);
            return score < m_ArenaConfig->GetRange(arena.ArenaRank).TrophiesFrom;
        }
        // The upper bound already belongs to the next arena: in a band from 100 to 300, a score of
        // 299 stays and 300 moves up. A finished player goes no further.
        if (score < lowerBound || score < range.TrophiesTo || rank > last.Rank)
            return false;
        const int32_t next = rank + 1;
        arena.ArenaRank = next;
        Scripts::Events::PlayerMovedArenaArgs moved;
        moved.Current = rank;
        moved.MovedTo = next;
        // Compared before MaxArenaReached is raised below; afterwards it would be false for each
        // step.
        moved.IsNewArena = arena.MaxArenaReached < next;
        moved.Finished = last.Rank < next;
        if (arena.MaxArenaReached < next)
            arena.MaxArenaReached = next;
        moved.MaxReached = arena.MaxArenaReached;
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::ARENA_MOVED, &moved);
        return score >= m_ArenaConfig->GetRange(next).TrophiesTo;
    }
} // namespace Scripts::Runtime::Player
