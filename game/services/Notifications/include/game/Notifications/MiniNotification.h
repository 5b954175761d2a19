#pragma once

#include "engine/core/ObjectRef.h"

#include <cstdint>

namespace Scripts::Runtime::Notifications
{
    class MiniNotificationType;

    // One badge's count; zero or below shows no badge.
    struct MiniNotification
    {
        Engine::ObjectRef<const MiniNotificationType> Type;
        int32_t Count = 0;
    };
} // namespace Scripts::Runtime::Notifications
