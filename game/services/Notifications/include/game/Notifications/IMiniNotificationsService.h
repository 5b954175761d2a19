#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Notifications
{
    class MiniNotificationType;

    // The badge counts of the meta screens, by badge kind.
    class IMiniNotificationsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IMiniNotificationsService, Korvel::Framework::Core::IService);

        // (kind name, new count).
        using ChangeEvent = Engine::Event<const std::string&, int32_t>;

        // Raises OnNotificationChange when the count changed, and for a kind not seen before only
        // when the count is not 0.
        virtual void SetNotification(const MiniNotificationType& type, int32_t count) = 0;
        // 0 for a kind never set.
        virtual int32_t GetNotification(const std::string& typeName) const = 0;
        virtual ChangeEvent& OnNotificationChange() = 0;
    };
} // namespace Scripts::Runtime::Notifications
