#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Settings
{
    class MapsSettingsFolder;
}

namespace Scripts::Runtime::Commands::Commands::MigrationSettings
{
    // The loaded maps settings; std::logic_error before they are loaded.
    Settings::MapsSettingsFolder& Maps(const char* command);
    // The id of the Rudoridad campaign; none when the settings name no such campaign.
    std::optional<int32_t> RudoridadCampaignId(const char* command);
    // The ids of the campaigns in stored order.
    std::vector<int32_t> CampaignIds(const char* command);
} // namespace Scripts::Runtime::Commands::Commands::MigrationSettings
