#pragma once

#include "engine/core/TypeInfo.h"

namespace Korvel::Framework::Core
{
    // The mark of a long-lived object kept in the service container. Every service also
    // implements its own interface, under which the others fetch it.
    class IService
    {
    public:
        virtual ~IService() = default;
    };
} // namespace Korvel::Framework::Core
