/*
 * Checks with a small test view that MonoReward stores a reward before it calls the view's own
 * drawing hook, and that null takes the same path.
 */
#include "game/ChestSlots/MonoReward.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/MetaRewards/BaseRewards/ScriptableReward.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
    using Korvel::Framework::MetaRewards::BaseRewards::IntReward;

    // Notes what it was asked to draw and whether the reward was kept by then.
    class GoldView final : public Engine::Behaviour<GoldView, Scripts::Runtime::ChestSlots::MonoReward<IntReward>>
    {
    public:
        void ClaimReward(const IntReward&, bool) override {}

        std::shared_ptr<IntReward> Drawn;
        bool KeptFirst = false;

    protected:
        void SetMonoDetails(const std::shared_ptr<IntReward>& shown) override
        {
            Drawn = shown;
            // Asked during the call, because after SetReward has returned the order of keeping and
            // drawing can no longer be seen.
            KeptFirst = Reward() == shown;
        }
    };
} // namespace

TEST(MonoRewardTest, ARewardIsKeptBeforeTheViewDrawsIt)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto* view = Engine::SceneObject::Create("Gold")->AddComponent<GoldView>();
    auto gold = std::make_shared<IntReward>("Gold");
    view->SetReward(gold);
    EXPECT_EQ(view->Reward(), gold);
    EXPECT_EQ(view->Drawn, gold);
    EXPECT_TRUE(view->KeptFirst);

    // Drawn still holds the gold reward here, so finding null afterwards proves that the hook ran
    // again.
    view->SetReward(nullptr);
    EXPECT_EQ(view->Drawn, nullptr) << "none is drawn as none";
}
