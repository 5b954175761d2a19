/*
 * Supplies a data folder path behind the IDataPathProvider interface, so code holding that
 * interface need not know where the folder is.
 */
#pragma once

#include "game/Map/IDataPathProvider.h"

namespace Scripts::Runtime::Map
{
    // The application's persistent data folder.
    class VeyraPersistentDataPathProvider final : public IDataPathProvider
    {
    public:
        ENGINE_DECLARE_BASES(VeyraPersistentDataPathProvider, IDataPathProvider);
        std::string PersistentDataPath() const override;
    };
} // namespace Scripts::Runtime::Map
