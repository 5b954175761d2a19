/*
 * Tests how the view of a timed reward presents a portion that is waiting, running, expired or
 * claimed. The fixture wires the view by hand in a headless scene. Each test brings the portion
 * into a state, passes it to Setup and reads the text, sprite and active flags back. Time moves
 * only through Tick, which drives the timers the portion was built on.
 */
#include "game/RewardScreens/TimedRewards/TimedRewardPrefab.h"
#include "game/Rewards/TimedRewards/TimedRewardPortion.h"

#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Timers/ZelvanTimeComponentsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Scripts::Runtime::Rewards::TimedRewards;
using Engine::TimeSpan;

namespace
{
    class TimedRewardPrefabTest : public ::testing::Test
    {
    protected:
        TimedRewardPrefabTest()
        {
            timers.Initialize();
            timers.OnStart();
            // Sprite() tells the three states apart by these names alone, so they must stay
            // distinct.
            progress->m_Locked = Engine::Render::Sprite::CreatePlaceholder("locked", 8, 8);
            progress->m_Unlocked = Engine::Render::Sprite::CreatePlaceholder("unlocked", 8, 8);
            progress->m_Completed = Engine::Render::Sprite::CreatePlaceholder("completed", 8, 8);
            Engine::SceneObject* object = Engine::SceneObject::Create("TimedReward");
            view = object->AddComponent<TimedRewardPrefab>();
            view->ProgressIcon = progress;
            view->LockImage = Engine::SceneObject::Create("Lock", object)->AddComponent<Engine::UI::Image>();
            view->Text = Engine::SceneObject::Create("Text", object)->AddComponent<Engine::UI::Text>();
            view->InTimeOverlay = Engine::SceneObject::Create("Overlay", object);
            view->ClaimButton = Engine::SceneObject::Create("Claim", object)->AddComponent<Engine::UI::Button>();
        }
        // This body runs before the members are destroyed, so the view goes while the portion, the
        // timers and the runtime still exist.
        ~TimedRewardPrefabTest() override { Engine::DestroyNow(view->Owner()); }

        std::string Sprite() const { return view->LockImage->GetSprite()->Name(); }
        void Tick(TimeSpan by)
        {
            // The clock has to move before the update, or the timers would still work with the old
            // time.
            clock.Advance(by);
            clock.Frame += 0.2f;
            timers.OnUpdate();
        }

        // The order of these members matters: the timers take the addresses of the clock and
        // storage, and the portion takes the timers. Destruction runs in reverse.
        Engine::Testing::HeadlessRuntime runtime;
        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext storage;
        Scripts::Runtime::Timers::ZelvanTimeComponentsManager timers{&clock, &storage.Manager, "Timers", "Timers_Old"};
        std::shared_ptr<Korvel::Framework::ScriptableAssets::ProgressStateBasedGraphic> progress =
            Engine::DataAsset::Create<Korvel::Framework::ScriptableAssets::ProgressStateBasedGraphic>();
        TimedRewardPrefab* view = nullptr;
        TimedRewardPortion portion{timers, "TimedReward0"};
    };

    TEST_F(TimedRewardPrefabTest, AWaitingPortionIsNextInLineUnderTheOverlay)
    {
        view->Setup(portion);
        EXPECT_EQ(view->Text->GetText(), "Next in line");
        EXPECT_EQ(Sprite(), "locked");
        EXPECT_TRUE(view->InTimeOverlay->ActiveSelf());
        EXPECT_FALSE(view->ClaimButton->Owner()->ActiveSelf());
    }

    TEST_F(TimedRewardPrefabTest, TheActivePortionCountsDownThenOffersItsClaim)
    {
        portion.Start(TimeSpan::FromMinutes(2));
        view->Setup(portion);
        Tick(TimeSpan::FromSeconds(30));
        // 2 minutes less the 30 seconds ticked leaves 1m 30s.
        EXPECT_EQ(view->Text->GetText(), "1m 30s");
        EXPECT_EQ(Sprite(), "unlocked");
        EXPECT_FALSE(view->InTimeOverlay->ActiveSelf());
        EXPECT_FALSE(view->ClaimButton->Owner()->ActiveSelf());

        // 150 seconds have now passed of 120, so the portion has run out. The text is read before
        // Refresh to show that the tick alone changes it.
        Tick(TimeSpan::FromMinutes(2));
        EXPECT_TRUE(portion.Expired);
        EXPECT_EQ(view->Text->GetText(), "Claim");
        view->Refresh();
        EXPECT_EQ(view->Text->GetText(), "Claim");
        EXPECT_TRUE(view->ClaimButton->Owner()->ActiveSelf());
        int clicks = 0;
        view->OnClick.Add([&clicks](TimedRewardPortion&) { ++clicks; });
        view->Click();
        EXPECT_EQ(clicks, 1);
    }

    TEST_F(TimedRewardPrefabTest, AClaimedPortionIsFinished)
    {
        // The portion was never started, so the claimed flag alone must be enough to give the
        // finished look.
        portion.Claimed = true;
        view->Setup(portion);
        EXPECT_EQ(view->Text->GetText(), "Finished");
        EXPECT_EQ(Sprite(), "completed");
        // Cleared, the view hears its old portion no more.
        view->ClearPortions();
        EXPECT_TRUE(portion.OnRewardExpired.Empty());
    }
} // namespace
