#pragma once

#include "engine/core/TypeInfo.h"

namespace Scripts::Runtime::Map
{
    // A rule a map brings with it, alive while that map is loaded.
    class IMapExtension
    {
    public:
        ENGINE_DECLARE_BASES(IMapExtension);
        virtual ~IMapExtension() = default;

        virtual void Activate() = 0;
        virtual void Deactivate() = 0;
    };
} // namespace Scripts::Runtime::Map
