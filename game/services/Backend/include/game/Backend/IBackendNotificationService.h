#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Backend/NotificationRecords.h"

#include <functional>

namespace Scripts::Runtime::Backend
{
    // The backend's messages for the player, pulled, handed to one handler and acknowledged.
    class IBackendNotificationService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IBackendNotificationService, Korvel::Framework::Core::IService);

        // The handler signals a failure by throwing or by a faulted task.
        using Handler = std::function<Engine::Task<>(const NotificationItem&)>;

        // Replaces the handler.
        virtual void RegisterNotificationsHandler(Handler handler) = 0;
        // One poll; its errors stay inside. Completes when every notification received was
        // handled and acknowledged, or when the poll ended early.
        virtual Engine::Task<> ReceiveNotifications() = 0;
    };
} // namespace Scripts::Runtime::Backend
