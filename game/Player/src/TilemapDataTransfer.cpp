/*
 * Deletes the folder of saved map alterations under the persistent data path, with all its
 * contents, and logs how many entries went. A missing folder ends the call without a log line.
 */
#include "game/Player/TilemapDataTransfer.h"

#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"

namespace Scripts::Runtime::Map
{
    std::filesystem::path TilemapDataTransfer::SavesPath()
    {
        return Engine::Storage::DataPaths::Persistent() / SavesFolder;
    }

    void TilemapDataTransfer::DeleteMapAlterations()
    {
        const std::filesystem::path saves = SavesPath();
        if (!std::filesystem::exists(saves))
            return;
        // The count includes the folder itself: three files directly inside it give 4.
        const auto removed = std::filesystem::remove_all(saves);
        static const Engine::Logger logger = Engine::Log::Get("Scripts.Runtime.Map.TilemapDataTransfer");
        logger.Debug("deleted the map alterations ({} files and folders) in {}", removed, saves.string());
    }
} // namespace Scripts::Runtime::Map
