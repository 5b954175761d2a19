/*
 * Locates the folder of saved map changes under the persistent data path and deletes it whole,
 * doing nothing when it is absent.
 */
#include "game/Player/MapAlterations.h"

#include "engine/storage/DataPaths.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Map
{
    std::filesystem::path MapAlterations::SavesPath()
    {
        return Engine::Storage::DataPaths::Persistent() / SavesFolder;
    }

    void MapAlterations::DeleteMapAlterations()
    {
        const std::filesystem::path saves = SavesPath();
        if (!std::filesystem::exists(saves))
            return;
        // remove_all counts the folder itself as well, so a folder holding three files is logged
        // as 4.
        const auto removed = std::filesystem::remove_all(saves);
        LoggingConfiguration::GetLogger<MapAlterations>().Debug(
            "deleted the map alterations ({} files and folders) in {}", removed, saves.string());
    }
} // namespace Scripts::Runtime::Map
