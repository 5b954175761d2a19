#pragma once

#include "engine/core/TypeInfo.h"

namespace Korvel::Framework::Core
{
    // A service that the container initializes with its context and deinitializes at the
    // end. The container also initializes a service whose context type is a declared base
    // of the container's own context type (contravariance), passing its own context.
    template <typename TContext> class IInitializable
    {
    public:
        virtual ~IInitializable() = default;
        virtual void Initialize(TContext& context) = 0;
        virtual void DeInitialize() = 0;
    };
} // namespace Korvel::Framework::Core
