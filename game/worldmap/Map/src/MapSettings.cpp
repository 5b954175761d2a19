/*
 * Copies a map's settings and registers the types they are built from. The copy gets its own
 * interactable settings through Clone, while the other members are copied by their own copy
 * constructors.
 */
#include "game/Map/MapSettings.h"

#include "engine/assets/DataAssetTypes.h"
#include "game/Map/Extensions/Kinds/MapExtensionKinds.h"

namespace Scripts::Runtime::Map
{
    // A source without interactable settings gives a copy with default ones instead of a null
    // pointer. A field added to the class must be added to this list too, or the copy silently
    // keeps its default.
    MapSettings::MapSettings(const MapSettings& other)
        : Engine::DataAssetOf<MapSettings>(other), ProgressRewards(other.ProgressRewards),
          InteractableSettings(other.InteractableSettings != nullptr
                                   ? other.InteractableSettings->Clone()
                                   : std::make_shared<Interactables::MapInteractablesSettings>()),
          AdditionalSettings(other.AdditionalSettings), IsMovementRestricted(other.IsMovementRestricted),
          HasOffset(other.HasOffset), MapExtensions(other.MapExtensions), MapMusic(other.MapMusic),
          Features(other.Features), FogOfWarRevealRadius(other.FogOfWarRevealRadius)
    {
    }

    void MapSettings::RegisterTypes()
    {
        Interactables::RegisterInteractableSettingsTypes();
        MapExtensions::RegisterMapExtensionKinds();
        Engine::DataAssetTypes::RegisterOnce<MapSettings>("MapSettings");
    }
} // namespace Scripts::Runtime::Map
