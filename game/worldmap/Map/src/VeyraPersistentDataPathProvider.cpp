/*
 * Supplies the engine's persistent data folder as a string to code that asks a provider for it.
 */
#include "game/Map/VeyraPersistentDataPathProvider.h"

#include "engine/storage/DataPaths.h"

namespace Scripts::Runtime::Map
{
    std::string VeyraPersistentDataPathProvider::PersistentDataPath() const
    {
        return Engine::Storage::DataPaths::Persistent().string();
    }
} // namespace Scripts::Runtime::Map
