/*
 * Gives the migrations one way to the loaded maps settings and to the campaign ids in them. Both
 * id readers go through Maps, so without loaded settings they throw the same std::logic_error,
 * which names the calling command.
 */
#include "MigrationSettings.h"

#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Commands::Commands::MigrationSettings
{
    Settings::MapsSettingsFolder& Maps(const char* command)
    {
        // The cast yields null for a null pointer and for settings of another class, so both reach
        // the exception.
        auto* maps = dynamic_cast<Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings());
        if (maps == nullptr)
            throw std::logic_error(std::string(command) + " reads the maps settings, and none are loaded");
        return *maps;
    }

    std::optional<int32_t> RudoridadCampaignId(const char* command)
    {
        const Settings::CampaignMapSettingsCollection* rudoridad = Maps(command).Rudoridad.GetSettings();
        if (rudoridad == nullptr)
            return std::nullopt;
        return rudoridad->Id;
    }

    std::vector<int32_t> CampaignIds(const char* command)
    {
        std::vector<int32_t> ids;
        for (const Settings::CampaignMapSettingsCollection* campaign : Maps(command).Campaings())
            if (campaign != nullptr)
                ids.push_back(campaign->Id);
        return ids;
    }
} // namespace Scripts::Runtime::Commands::Commands::MigrationSettings
