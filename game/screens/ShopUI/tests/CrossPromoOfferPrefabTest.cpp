/*
 * Drives one promo tile through its public calls on a headless runtime: clicks, set-ups and
 * countdown updates. The fixture builds a bare object with the two labels and the image the tile
 * writes to, plus an item worth 50 gems that expires at noon UTC. The test's steps build on each
 * other, since the recorded clicks carry over from one step to the next.
 */
#include "game/ShopUI/CrossPromoOfferPrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "game/Analytics/ZelvanCrossPromoItem.h"
#include "game/RecordsTesting/OfferFakes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    using Scripts::Runtime::Analytics::ZelvanCrossPromoItem;
    using Scripts::UI::Shop::CrossPromoOfferPrefab;
    using ShopUiTesting::Part;

    class CrossPromoOfferPrefabTest : public ::testing::Test
    {
    protected:
        CrossPromoOfferPrefabTest()
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("CrossPromo");
            tile = root->AddComponent<CrossPromoOfferPrefab>();
            tile->RemainingTimeLabel = Part<Engine::UI::Text>(root, "Remaining");
            tile->GemsRewardLabel = Part<Engine::UI::Text>(root, "Gems");
            tile->PromoImage = Part<Engine::UI::Image>(root, "Picture");
            // A known sprite lets the test tell an untouched image from one that a set-up
            // replaced.
            tile->PromoImage->SetSprite(placeholder);
            item.Id = "tower_defense";
            item.Config.GemsReward = 50;
            item.ExpireAt = Engine::DateTime(2026, 12, 31, 12, 0, 0, 0, Engine::DateTimeKind::Utc);
        }

        Engine::Testing::HeadlessRuntime runtime;
        CrossPromoOfferPrefab* tile = nullptr;
        std::shared_ptr<Engine::Render::Sprite> placeholder = Engine::Render::Sprite::CreatePlaceholder("tile", 8, 8);
        ZelvanCrossPromoItem item;
        std::vector<std::string> clicks;
    };

    TEST_F(CrossPromoOfferPrefabTest, ShowsTheRewardAndTheTimeLeftAndKeepsItsPictureUntilTheItemsIsLoaded)
    {
        tile->Click();
        EXPECT_TRUE(clicks.empty()) << "a click before the set-up does nothing";

        tile->Setup(item, [this](const std::string& id) { clicks.push_back(id); });
        EXPECT_EQ(tile->GemsRewardLabel->GetText(), "+50");
        EXPECT_EQ(tile->PromoImage->GetSprite(), placeholder) << "no picture downloaded yet";

        // From 10:58:55 to noon on the next day is 1 day, 1 hour, 1 minute and 5 seconds.
        tile->UpdateTime(Engine::DateTime(2026, 12, 30, 10, 58, 55, 0, Engine::DateTimeKind::Utc));
        EXPECT_EQ(tile->RemainingTimeLabel->GetText(), "1d 1h 1m 5s");
        // One hour past the expiry the plain difference would be minus one hour, so the text is
        // compared with that of a zero span.
        tile->UpdateTime(Engine::DateTime(2026, 12, 31, 13, 0, 0, 0, Engine::DateTimeKind::Utc));
        EXPECT_EQ(tile->RemainingTimeLabel->GetText(),
                  Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                      Engine::TimeSpan::Zero(), true, false))
            << "an ended offer shows no time left, not a negative one";

        tile->Click();
        EXPECT_EQ(clicks, std::vector<std::string>{"tower_defense"});

        item.Sprite = Engine::Render::Sprite::CreatePlaceholder("promo", 8, 8);
        // This set-up replaces the handler as well as the picture. Had the old handler stayed, the
        // next click would raise the count to 2.
        tile->Setup(item, nullptr);
        EXPECT_EQ(tile->PromoImage->GetSprite(), item.Sprite);
        tile->Click();
        EXPECT_EQ(clicks.size(), 1u) << "no handler, no call";
    }
} // namespace
