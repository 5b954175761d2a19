/*
 * Registers the interactable settings types first, then MapSettings under the name used for its
 * data assets.
 */
#include "game/Map/MapSettings.h"

#include "engine/assets/DataAssetTypes.h"

namespace Scripts::Runtime::Map
{
    void MapSettings::RegisterTypes()
    {
        Interactables::RegisterInteractableSettingsTypes();
        Engine::DataAssetTypes::RegisterOnce<MapSettings>("MapSettings");
    }
} // namespace Scripts::Runtime::Map
