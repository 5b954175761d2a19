/*
 * Checks the counts kept per kind of mini notification and, above all, when listeners are told of
 * them. The fixture subscribes to the service and writes what it hears into a list of texts, which
 * the tests compare with the expected sequence. Setting, adding, removing and clearing follow
 * different rules for telling, for negative results and for kinds without a count, so a change to
 * one of them should not be carried over to the others.
 */
#include "game/Notifications/MiniNotificationsService.h"

#include "game/Notifications/MiniNotificationType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Notifications;

namespace
{
    class MiniNotificationsServiceTest : public ::testing::Test
    {
    protected:
        MiniNotificationsServiceTest()
        {
            // What is heard is kept as "name=count", such as "Shop=2", so comparing one list
            // checks the number, order and values of the calls together.
            service.OnNotificationChange().Add(
                [this](IMiniNotificationsService& sender, const MiniNotification& changed)
                {
                    EXPECT_EQ(&sender, &service);
                    heard.push_back(changed.Type->Name() + "=" + std::to_string(changed.Count));
                });
        }

        static std::shared_ptr<MiniNotificationType> Kind(const std::string& name, int32_t id)
        {
            auto type = std::make_shared<MiniNotificationType>();
            type->SetName(name);
            type->Id = id;
            return type;
        }

        // Gives -1000 for a kind without a count, which can be mistaken neither for a stored zero
        // nor for the small negative counts that adding may produce.
        int32_t Count(const MiniNotificationType& type) const
        {
            const MiniNotification* badge = service.GetNotification(type);
            return badge != nullptr ? badge->Count : -1000;
        }

        MiniNotificationsService service;
        std::vector<std::string> heard;
        std::shared_ptr<MiniNotificationType> quest = Kind("Quest", 1);
        std::shared_ptr<MiniNotificationType> shop = Kind("Shop", 2);
    };
} // namespace

TEST_F(MiniNotificationsServiceTest, SettingTellsOnlyChangesAndANewKindOnlyWhenNotZero)
{
    // A new kind set to zero is stored silently, and so is a repeated value. Going from 2 back to
    // 0 is a change and is told.
    service.SetNotification(*quest, 0);
    EXPECT_EQ(Count(*quest), 0) << "a zero count is stored";
    service.SetNotification(*quest, 0);
    service.SetNotification(*shop, 2);
    service.SetNotification(*shop, 2);
    service.SetNotification(*shop, 0);

    EXPECT_EQ(heard, (std::vector<std::string>{"Shop=2", "Shop=0"}));
    EXPECT_EQ(service.GetNotification(*Kind("Never", 9)), nullptr);
}

TEST_F(MiniNotificationsServiceTest, AddingAlwaysTellsAndMayGoBelowZero)
{
    // Adding zero is told although nothing changes, and there is no lower limit: 0, then 1, then 1
    // - 2 = -1.
    service.AddNotification(*quest, 0);
    service.AddNotification(*quest, 1);
    service.AddNotification(*quest, -2);

    EXPECT_EQ(Count(*quest), -1);
    EXPECT_EQ(heard, (std::vector<std::string>{"Quest=0", "Quest=1", "Quest=-1"}));
}

TEST_F(MiniNotificationsServiceTest, RemovingStaysBetweenZeroAndTheCount)
{
    struct Case
    {
        int32_t Count;
        int32_t Remove;
        int32_t Left;
        bool Told;
    };
    // The result is held between zero and the old count. 3 - 5 gives 0; 3 - (-2) would be 5 but
    // stays 3, so a negative amount can't add. Listeners are told only if the count moved, hence
    // the silence for 0 - 1.
    for (const Case& row : {Case{3, 5, 0, true}, Case{3, -2, 3, false}, Case{3, 1, 2, true}, Case{0, 1, 0, false}})
    {
        service.SetNotification(*quest, row.Count);
        // Setting up the row may itself be told, so the list is emptied to count just what the
        // removal tells.
        heard.clear();
        service.RemoveNotification(*quest, row.Remove);
        EXPECT_EQ(Count(*quest), row.Left) << row.Count << " - " << row.Remove;
        EXPECT_EQ(heard.size(), row.Told ? 1u : 0u) << row.Count << " - " << row.Remove;
    }

    heard.clear();
    service.RemoveNotification(*shop, 1);
    EXPECT_EQ(service.GetNotification(*shop), nullptr);
    EXPECT_TRUE(heard.empty()) << "an uncounted kind stays uncounted";
}

TEST_F(MiniNotificationsServiceTest, ClearingForgetsTheKindAndAlwaysTellsZero)
{
    // Clearing tells zero even for a kind that never had a count.
    service.ClearNotifications(*shop);
    EXPECT_EQ(heard, std::vector<std::string>{"Shop=0"});

    service.AddNotification(*shop, 4);
    service.ClearNotifications(*shop);
    // The entry is gone, not stored as zero, unlike after setting the count to 0.
    EXPECT_EQ(service.GetNotification(*shop), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"Shop=0", "Shop=4", "Shop=0"}));
}

TEST_F(MiniNotificationsServiceTest, KindsOfOneNameShareACountAndIdsTellKindsApart)
{
    // Same name, other id. Counts are kept by name, so both objects add to one count: 2 + 1 = 3.
    auto again = Kind("Quest", 7);
    service.AddNotification(*quest, 2);
    service.AddNotification(*again, 1);
    EXPECT_EQ(Count(*quest), 3);

    EXPECT_TRUE(*quest == *quest);
    EXPECT_FALSE(*quest == *again);
    // Equality goes the other way and looks at the id alone: a different name with id 1 equals
    // quest. The hash is the id too, which agrees with this equality.
    EXPECT_TRUE(*Kind("Other", 1) == *quest);
    EXPECT_EQ(quest->GetHashCode(), 1);
}
