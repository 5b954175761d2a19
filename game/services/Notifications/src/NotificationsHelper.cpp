#include "game/Notifications/NotificationsHelper.h"

#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Notifications
{
    namespace
    {
        std::map<int32_t, Engine::DateTime>& Schedule()
        {
            static std::map<int32_t, Engine::DateTime> schedule;
            return schedule;
        }
    } // namespace

    void NotificationsHelper::SetNotification(int32_t id, Engine::DateTime time)
    {
        Schedule()[id] = time;
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<NotificationsHelper>().Info(
            "Local notification {} \"{}\" scheduled at {}", id, Text(id), time.ToString());
    }

    void NotificationsHelper::Cancel(int32_t id)
    {
        if (Schedule().erase(id) > 0)
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<NotificationsHelper>().Info(
                "Local notification {} cancelled", id);
    }

    std::string NotificationsHelper::Text(int32_t id)
    {
        switch (id)
        {
        case ChestReady:
            return "Chest ready to open";
        case NewChallenge:
            return "New challange available";
        default:
            return "";
        }
    }

    const std::map<int32_t, Engine::DateTime>& NotificationsHelper::Scheduled()
    {
        return Schedule();
    }

    void NotificationsHelper::Reset()
    {
        Schedule().clear();
    }
} // namespace Scripts::Runtime::Notifications
