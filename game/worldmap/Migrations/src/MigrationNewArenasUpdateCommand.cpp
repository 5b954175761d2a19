/*
 * Pulls the player's score back below the top of the current arena when it has reached or passed
 * that top. OnExecute reads the arena's trophy range, corrects the score and then announces the
 * arena on the ARENA_MOVED channel, so the message goes out after the correction. A score already
 * below the top is reported, and nothing is published.
 */
#include "game/Migrations/MigrationNewArenasUpdateCommand.h"

#include "framework/Commands/RequiredService.h"
#include "framework/Core/Messages.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Player/IPlayerDetails.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Commands::Commands
{
    using Korvel::Framework::Commands::RequiredService;

    namespace
    {
        constexpr const char* Name = "MigrationNewArenasUpdateCommand";
    }

    void MigrationNewArenasUpdateCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_PlayerDetails = &RequiredService<Player::IPlayerDetails>(locator, Name);
        m_Configuration = &RequiredService<Configuration::IZelvanConfiguration>(locator, Name);
    }

    void MigrationNewArenasUpdateCommand::OnExecute()
    {
        const Configuration::ArenaConfiguration* arena = m_Configuration->ArenaConfig();
        // A missing arena configuration and one without ranks both end in the exception below.
        const Arena::ArenaRankConfiguration* ranks = arena != nullptr ? arena->RankConfiguration() : nullptr;
        if (ranks == nullptr)
            throw std::logic_error(std::string(Name) + " reads the arena ranks, and the configuration has none");
        const int32_t top = ranks->GetRange(m_PlayerDetails->CurrentArenaRank()).TrophiesTo;
        const int32_t score = m_PlayerDetails->Score();
        if (score < top)
        {
            Report("a score of " + std::to_string(score) + " fits its arena");
            return;
        }
        // AddScore takes a difference, here the one that leads to 25 below the top: for a top of
        // 200, a score of 200 gives -25 and 230 gives -55, both aiming at 175.
        m_PlayerDetails->AddScore(top - score - 25);
        Scripts::Events::PlayerMovedArenaArgs moved;
        // The rank is read again here, after the score has changed.
        moved.Current = moved.MovedTo = moved.MaxReached = m_PlayerDetails->CurrentArenaRank();
        moved.IsNewArena = false;
        moved.Finished = false;
        Report("the score of " + std::to_string(score) + " becomes " + std::to_string(m_PlayerDetails->Score()));
        // The message is a local, so its address is valid only until this method returns.
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::ARENA_MOVED, &moved);
    }
} // namespace Scripts::Runtime::Commands::Commands
