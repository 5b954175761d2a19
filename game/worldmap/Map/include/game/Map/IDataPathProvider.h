#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <string>

namespace Scripts::Runtime::Map
{
    // Where the game keeps its per-map files.
    class IDataPathProvider : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IDataPathProvider, Korvel::Framework::Core::IService);
        virtual std::string PersistentDataPath() const = 0;
    };
} // namespace Scripts::Runtime::Map
