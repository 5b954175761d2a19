/*
 * Reads and writes the notification permission as one integer in the preferences. Request stores
 * the allowed status, and Status and HasPermission read it afresh at each call, so the answer
 * holds without any state in this class.
 */
#include "game/Notifications/NotificationPermission.h"

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::Notifications
{
    const char* ToString(PermissionStatus status)
    {
        switch (status)
        {
        case PermissionStatus::NotRequested:
            return "NotRequested";
        case PermissionStatus::Allowed:
            return "Allowed";
        case PermissionStatus::Denied:
            return "Denied";
        case PermissionStatus::DeniedDontAskAgain:
            return "DeniedDontAskAgain";
        case PermissionStatus::RequestPending:
            return "RequestPending";
        case PermissionStatus::NotificationsBlockedForApp:
            return "NotificationsBlockedForApp";
        }
        // Reached by a value outside the enum, which a cast from an integer can produce.
        return "NotRequested";
    }

    PermissionStatus NotificationPermission::Status()
    {
        // A missing key reads as 0, which is NotRequested.
        const int32_t stored = Engine::Storage::Prefs::GetInt(StatusKey, 0);
        // The valid range is 0 to 5; a stored -1 or 6 counts as not requested instead of being
        // cast. A status added after the last one needs this bound moved.
        if (stored < 0 || stored > static_cast<int32_t>(PermissionStatus::NotificationsBlockedForApp))
            return PermissionStatus::NotRequested;
        return static_cast<PermissionStatus>(stored);
    }

    bool NotificationPermission::HasPermission(const std::string& permission)
    {
        // Any other permission name is refused, whatever the stored status.
        return permission == PostNotifications && Status() == PermissionStatus::Allowed;
    }

    PermissionStatus NotificationPermission::Request()
    {
        Boothstrap::StandIns::Say("notifications", "the real platform would ask the player for the notification "
                                                   "permission; allowed (stand-in)");
        Engine::Storage::Prefs::SetInt(StatusKey, static_cast<int32_t>(PermissionStatus::Allowed));
        return PermissionStatus::Allowed;
    }
} // namespace Scripts::Runtime::Notifications
