#pragma once

#include "game/Migrations/MigrationCommand.h"

#include <optional>

namespace Scripts::Runtime::Map
{
    class IMapService;
}
namespace Scripts::Runtime::Campaing
{
    class ICampaignService;
}

namespace Scripts::Runtime::Commands::Commands
{
    // A player who had reached the last map of the first campaign (rank 16) before the second
    // campaign existed finds it unlocked.
    class MigrationRudoridadCampaignUnlockCommand : public MigrationCommand
    {
    public:
        using MigrationCommand::MigrationCommand;

        std::string_view TypeName() const override { return "MigrationRudoridadCampaignUnlockCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        void OnExecute() override;
        // The id of the second campaign of the maps settings, in stored order; std::logic_error
        // without the settings or with fewer than two campaigns.
        virtual int32_t SecondCampaignId() const;

    private:
        Map::IMapService* m_MapService = nullptr;
        Campaing::ICampaignService* m_Campaigns = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Commands
