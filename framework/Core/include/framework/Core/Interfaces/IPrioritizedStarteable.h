#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IStarteable.h"

#include <cstdint>

namespace Korvel::Framework::Core::Interfaces
{
    // A starter with a priority: higher starts earlier under the prioritized container.
    class IPrioritizedStarteable : public IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(IPrioritizedStarteable, IStarteable);

        virtual int32_t Priority() const = 0;
    };
} // namespace Korvel::Framework::Core::Interfaces
