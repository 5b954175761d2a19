/*
 * Unlocks the second campaign of the maps settings for a player whose highest reached map has rank
 * 16. OnExecute asks the map service for that map first and leaves with a report when it does not
 * match. Only then is the campaign id looked up, so settings with too few campaigns do not fail
 * the run for other players.
 */
#include "game/Migrations/MigrationRudoridadCampaignUnlockCommand.h"

#include "MigrationSettings.h"
#include "framework/Commands/RequiredService.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Map/IMapService.h"
#include "game/Settings/MapDefinition.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Commands::Commands
{
    using Korvel::Framework::Commands::RequiredService;

    namespace
    {
        constexpr const char* Name = "MigrationRudoridadCampaignUnlockCommand";
    }

    void MigrationRudoridadCampaignUnlockCommand::OnSetContexts(
        const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_MapService = &RequiredService<Map::IMapService>(locator, Name);
        m_Campaigns = &RequiredService<Campaing::ICampaignService>(locator, Name);
    }

    void MigrationRudoridadCampaignUnlockCommand::OnExecute()
    {
        const Map::MapDefinition* highest = m_MapService->GetMaxRankMapIdReached();
        // Having reached no map and a highest rank of 15 both unlock nothing.
        if (highest == nullptr || highest->MapRank != 16)
        {
            Report("the first campaign is not finished; nothing unlocked");
            return;
        }
        const int32_t campaign = SecondCampaignId();
        m_Campaigns->UnlockCampaign(campaign);
        Report("campaign " + std::to_string(campaign) + " unlocked");
    }

    int32_t MigrationRudoridadCampaignUnlockCommand::SecondCampaignId() const
    {
        // CampaignIds leaves out null entries, so this is the second campaign present: ids 1 and 2
        // give 2. With fewer than two, the exception comes before ids[1] is read.
        const std::vector<int32_t> ids = MigrationSettings::CampaignIds(Name);
        if (ids.size() < 2)
            throw std::logic_error(std::string(Name) + " unlocks the second campaign, and the maps settings have " +
                                   std::to_string(ids.size()));
        return ids[1];
    }
} // namespace Scripts::Runtime::Commands::Commands
