#pragma once

#include "game/Migrations/MigrationCommand.h"

namespace Scripts::Runtime::Rewards::TimedRewards
{
    class IGameplayRewardService;
}

namespace Scripts::Runtime::Commands::Commands
{
    // The daily rewards were cut to 91 days: a longer count of days played is capped there.
    class MigrationDailyRewardsCommand : public MigrationCommand
    {
    public:
        using MigrationCommand::MigrationCommand;

        std::string_view TypeName() const override { return "MigrationDailyRewardsCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        void OnExecute() override;

    private:
        Rewards::TimedRewards::IGameplayRewardService* m_GameplayRewards = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Commands
