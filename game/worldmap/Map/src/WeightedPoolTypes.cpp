/*
 * Registers the chest, resource and unit pools as data asset types. The names are plain strings,
 * so renaming a class does not change the name it is registered under.
 */
#include "game/Map/Setup/WeightedPoolTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "game/Map/Setup/WeightedChestPool.h"
#include "game/Map/Setup/WeightedInteractableResourcePool.h"
#include "game/Map/Setup/WeightedUnitPool.h"

namespace Scripts::Runtime::Map::Setup
{
    void RegisterWeightedPoolTypes()
    {
        Engine::DataAssetTypes::RegisterOnce<WeightedChestPool>("WeightedChestPool");
        Engine::DataAssetTypes::RegisterOnce<WeightedInteractableResourcePool>("WeightedInteractableResourcePool");
        Engine::DataAssetTypes::RegisterOnce<WeightedUnitPool>("WeightedUnitPool");
    }
} // namespace Scripts::Runtime::Map::Setup
