#include "game/Notifications/MiniNotificationsService.h"

#include "game/Notifications/MiniNotificationType.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Scripts::Runtime::Notifications;

TEST(MiniNotificationsServiceTest, ListenersHearOnlyChangedCountsAndANewKindOnlyWhenNotZero)
{
    MiniNotificationsService service;
    std::vector<std::pair<std::string, int32_t>> heard;
    service.OnNotificationChange().Add([&heard](const std::string& name, int32_t count)
                                       { heard.emplace_back(name, count); });
    auto daily = std::make_shared<MiniNotificationType>();
    daily->SetName("DailyRewards");
    auto played = std::make_shared<MiniNotificationType>();
    played->SetName("PlayTimeRewards");

    service.SetNotification(*daily, 0);
    service.SetNotification(*played, 2);
    service.SetNotification(*played, 2);
    service.SetNotification(*played, 0);
    service.SetNotification(*daily, 0);

    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int32_t>>{{"PlayTimeRewards", 2}, {"PlayTimeRewards", 0}}));
    EXPECT_EQ(service.GetNotification("PlayTimeRewards"), 0);
    EXPECT_EQ(service.GetNotification("Unknown"), 0);
}
