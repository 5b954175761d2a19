#pragma once

#include "game/Migrations/MigrationCommand.h"

#include <optional>

namespace Scripts::Runtime::Campaing
{
    class ICampaignMapService;
}
namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
}
namespace Scripts::Runtime::Settings
{
    struct CampaignPowerCalculations;
}

namespace Scripts::Runtime::Commands::Commands
{
    // The second campaign's battles were made to scale with the army: a player whose army is
    // already stronger than the first power interval finds its first map opening at his army's
    // score instead.
    class MigrationCampaignPowerOffsetCommand : public MigrationCommand
    {
    public:
        using MigrationCommand::MigrationCommand;

        std::string_view TypeName() const override { return "MigrationCampaignPowerOffsetCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        void OnExecute() override;
        // The maps settings' power intervals, null when absent; std::logic_error without the settings.
        virtual const Settings::CampaignPowerCalculations* PowerCalculations() const;
        // As the tutorial fix reads it.
        virtual std::optional<int32_t> RudoridadCampaignId() const;

    private:
        Campaing::ICampaignMapService* m_CampaignMaps = nullptr;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Commands
