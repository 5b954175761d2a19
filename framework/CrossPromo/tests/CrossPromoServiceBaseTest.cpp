/*
 * Checks how the service base class picks an active item and looks items up by id, what the
 * install check answers on a desktop, and how a promo item counts its impressions. Service
 * supplies the two hooks the base class calls: one reads the Active flag, the other notes each
 * chosen id in Selected, so a test can see which items were picked and how often.
 */
#include "framework/CrossPromo/CrossPromoServiceBase.h"
#include "framework/CrossPromo/AppInstallDetector.h"
#include "framework/CrossPromo/CrossPromoDataItemBase.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace Korvel::Framework::CrossPromo;

    struct Item
    {
        std::string Id;
        bool Active = false;
    };

    class Service final : public CrossPromoServiceBase<Item>
    {
    public:
        Service() : CrossPromoServiceBase(std::make_unique<AppInstallDetector>()) {}
        std::vector<std::string> Selected;

    protected:
        bool IsItemActive(const Item& item) const override { return item.Active; }
        void OnActiveItemSelected(Item& item) override { Selected.push_back(item.Id); }
    };
} // namespace

TEST(CrossPromoServiceBaseTest, TheFirstActiveItemInListOrderIsChosenAndOnlyItsHookRuns)
{
    Service service;
    // The item starts out filled in, so the empty id below shows that a failed search resets the
    // caller's item.
    Item item{"stale", true};
    EXPECT_FALSE(service.TryGetActivePromoItem(item));
    EXPECT_TRUE(item.Id.empty());

    service.SetCrossPromoItems(std::vector<Item>{{"a", false}, {"b", false}, {"c", true}, {"d", true}});
    ASSERT_TRUE(service.TryGetActivePromoItem(item));
    EXPECT_EQ(item.Id, "c");
    // One entry means the hook ran once, for c, and not for d, which is active too.
    EXPECT_EQ(service.Selected, std::vector<std::string>{"c"});
    // The lookup by id ignores the active flag: b is inactive and still found.
    ASSERT_NE(service.TryGetPromoItem("b"), nullptr);
    EXPECT_EQ(service.TryGetPromoItem("b")->Id, "b");
    // Ids are matched case-sensitively.
    EXPECT_EQ(service.TryGetPromoItem("B"), nullptr);
}

TEST(CrossPromoServiceBaseTest, OnTheDesktopNoAppCountsAsInstalledAndThePackageIsLogged)
{
    Engine::Log::ScopedCapture log;
    Service service;
    EXPECT_FALSE(service.IsApplicationInstalled("com.studio.castles"));
    EXPECT_TRUE(log.Contains("install detector: the device would be asked whether com.studio.castles is installed; "
                             "it counts as not installed (stand-in)"))
        << testing::PrintToString(log.Messages());
}

TEST(CrossPromoDataItemBaseTest, OnlyTheFirstImpressionSetsTheExpiry)
{
    CrossPromoDataItemBase item("castles");
    const Engine::DateTime first(2027, 1, 1, 10, 0, 0, 0, Engine::DateTimeKind::Utc);
    item.RecordImpression(first);
    item.RecordImpression(first.AddDays(3));
    EXPECT_EQ(item.Impressions, 2);
    EXPECT_EQ(item.ExpireAt.DateTime(), first);
    item.RecordInstallationClaimed();
    EXPECT_TRUE(item.Rewarded);
    // A result of 0 from rfind with start 0 means the text begins with this prefix; the date after
    // it is left unchecked.
    EXPECT_EQ(item.ToString().rfind("### [CrossPromoItem] Id=castles, Impressions=2, Rewarded=True, ExpireAt=", 0), 0u);
}
