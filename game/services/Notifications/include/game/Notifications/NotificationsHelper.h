#pragma once

#include "engine/text/DateTime.h"

#include <cstdint>
#include <map>
#include <string>

namespace Scripts::Runtime::Notifications
{
    // Schedules the device's local notifications by id. The desktop has none: the schedule is
    // kept in memory (one time per id) and each change is logged.
    class NotificationsHelper
    {
    public:
        static constexpr int32_t ChestReady = 1859;
        static constexpr int32_t NewChallenge = 1865;

        // At the time, with the text registered for the id; an earlier one of that id is
        // replaced.
        static void SetNotification(int32_t id, Engine::DateTime time);
        static void Cancel(int32_t id);
        // The text of an id; empty for one the game registers no text for.
        static std::string Text(int32_t id);
        // What is scheduled, by id.
        static const std::map<int32_t, Engine::DateTime>& Scheduled();
        // Forgets the schedule (test fixtures).
        static void Reset();
    };
} // namespace Scripts::Runtime::Notifications
