#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <string>

namespace Scripts::Runtime::Campfire
{
    // The dialogue segments the player has already heard at a campfire.
    class ICampfireSeenService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICampfireSeenService, Korvel::Framework::Core::IService);

        // Exact, case-sensitive.
        virtual bool HasSeen(const std::string& dialogueSegmentKey) const = 0;
        // Saves at once when the key is new.
        virtual void MarkSeen(const std::string& dialogueSegmentKey) = 0;
    };
} // namespace Scripts::Runtime::Campfire
