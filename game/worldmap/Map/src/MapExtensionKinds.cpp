/*
 * Registers the settings types of three map extension kinds with the engine's type registry, each
 * under a string equal to its type name.
 */
#include "game/Map/Extensions/Kinds/MapExtensionKinds.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/Map/Extensions/Kinds/GlobalBuffWithCounterMapExtentsion.h"
#include "game/Map/Extensions/Kinds/GlobalSpellWithCounterMapExtentsion.h"
#include "game/Map/Extensions/Kinds/PerksBuffMapExtension.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    void RegisterMapExtensionKinds()
    {
        using Engine::Reflect::TypeRegistry;
        // The strings keep the types' own spelling, "Extentsion" included, so a renamed type needs
        // its string changed with it to stay equal.
        TypeRegistry::Register<GlobalBuffWithCounterMapExtentsionSettings>(
            "GlobalBuffWithCounterMapExtentsionSettings");
        TypeRegistry::Register<GlobalSpellWithCounterMapExtentsionSettings>(
            "GlobalSpellWithCounterMapExtentsionSettings");
        TypeRegistry::Register<PerksBuffMapExtensionSettings>("PerksBuffMapExtensionSettings");
    }
} // namespace Scripts::Runtime::Map::MapExtensions
