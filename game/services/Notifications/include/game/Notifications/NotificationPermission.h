#pragma once

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Notifications
{
    enum class PermissionStatus : int32_t
    {
        NotRequested = 0,
        Allowed = 1,
        Denied = 2,
        DeniedDontAskAgain = 3,
        RequestPending = 4,
        NotificationsBlockedForApp = 5,
    };

    const char* ToString(PermissionStatus status);

    // The platform's notification permission. The desktop answers a request at once with
    // "allowed" and remembers it in the preferences store.
    class NotificationPermission
    {
    public:
        static constexpr const char* StatusKey = "NotificationPermission.Status";
        static constexpr const char* PostNotifications = "android.permission.POST_NOTIFICATIONS";

        static PermissionStatus Status();
        static bool HasPermission(const std::string& permission);
        // Opens the system's permission request; returns the request's status.
        static PermissionStatus Request();
    };
} // namespace Scripts::Runtime::Notifications
