/*
 * Sets the opening power of the Rudoridad campaign's first map to the player's army score when
 * that score is above the first power interval. OnExecute compares the two, leaves with a report
 * when there is nothing to change, and only then looks up the campaign and writes through the
 * concrete campaign map service. The settings are read through two virtual methods, so a test can
 * supply its own values.
 */
#include "game/Migrations/MigrationCampaignPowerOffsetCommand.h"

#include "MigrationSettings.h"
#include "framework/Commands/RequiredService.h"
#include "game/Campaing/CampaignMapService.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Settings/CampaignPowerCalculations.h"
#include "game/Settings/MapsSettingsFolder.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Scripts::Runtime::Commands::Commands
{
    using Korvel::Framework::Commands::RequiredService;

    namespace
    {
        constexpr const char* Name = "MigrationCampaignPowerOffsetCommand";
    }

    void MigrationCampaignPowerOffsetCommand::OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_CampaignMaps = &RequiredService<Campaing::ICampaignMapService>(locator, Name);
        m_PlayerArmy = &RequiredService<Player::IPlayerArmy>(locator, Name);
    }

    void MigrationCampaignPowerOffsetCommand::OnExecute()
    {
        const int64_t power = m_PlayerArmy->GetArmyScore();
        const Settings::CampaignPowerCalculations* calculations = PowerCalculations();
        // The next check calls front(), which needs a list with at least one interval.
        if (calculations == nullptr || calculations->PowerCoefIntervals.empty())
        {
            Report("no power intervals; nothing changed");
            return;
        }
        // Equality keeps the old power too: with a first interval of 1000, an army of 1000 changes
        // nothing, while 1500 opens the campaign at 1500.
        if (calculations->PowerCoefIntervals.front().Power >= power)
        {
            Report("an army of " + std::to_string(power) + " keeps the campaign's opening power");
            return;
        }
        // Looked up after the early returns, so settings without this campaign fail the run only
        // when there is a power to set.
        const std::optional<int32_t> campaign = RudoridadCampaignId();
        if (!campaign.has_value())
            throw std::logic_error(std::string(Name) + " sets the Rudoridad campaign's power, and the maps settings "
                                                       "name no such campaign");
        // The operation belongs to the game's own service, not to the interface; another class
        // fails the run with std::bad_cast.
        dynamic_cast<Campaing::CampaignMapService&>(*m_CampaignMaps).SetCampaignOpeningPower(power, *campaign, 0);
        Report("the first map of campaign " + std::to_string(*campaign) + " opens at " + std::to_string(power));
    }

    // The result points into the loaded settings folder and is not owned by the caller.
    const Settings::CampaignPowerCalculations* MigrationCampaignPowerOffsetCommand::PowerCalculations() const
    {
        return &MigrationSettings::Maps(Name).CampaignPowerCalculations;
    }

    std::optional<int32_t> MigrationCampaignPowerOffsetCommand::RudoridadCampaignId() const
    {
        return MigrationSettings::RudoridadCampaignId(Name);
    }
} // namespace Scripts::Runtime::Commands::Commands
