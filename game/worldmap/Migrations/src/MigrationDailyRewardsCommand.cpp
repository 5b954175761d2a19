#include "game/Migrations/MigrationDailyRewardsCommand.h"

#include "framework/Commands/RequiredService.h"
#include "game/Rewards/TimedRewards/GameplayRewardService.h"

#include <algorithm>
#include <string>
#include <typeinfo>

namespace Scripts::Runtime::Commands::Commands
{
    using Korvel::Framework::Commands::RequiredService;

    void MigrationDailyRewardsCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_GameplayRewards =
            &RequiredService<Rewards::TimedRewards::IGameplayRewardService>(locator, "MigrationDailyRewardsCommand");
    }

    void MigrationDailyRewardsCommand::OnExecute()
    {
        // The record and its save belong to the game's own service, not to the interface; another
        // class fails the run with std::bad_cast.
        auto& service = dynamic_cast<Rewards::TimedRewards::GameplayRewardService&>(*m_GameplayRewards);
        auto& data = service.Data();
        const int32_t before = data.TotalDaysPlayed;
        data.TotalDaysPlayed = std::min(before, 91);
        service.Save();
        Report(std::to_string(before) + " days played become " + std::to_string(data.TotalDaysPlayed));
    }
} // namespace Scripts::Runtime::Commands::Commands
