/*
 * Tests how a time-driven animator base hands its progress to a derived class. The probe records
 * each value with its switch-off flag and counts timer resets, so the tests can compare whole call
 * histories. Frames last 0.25 seconds, and the fixture resets the shared frame dispatcher before
 * and after a test so that its state does not carry over.
 */
#include "AnimationFixture.h"

#include "framework/Animation/TimeAnimatorEngine.h"

#include "engine/core/SceneObject.h"

#include <utility>
#include <vector>

using namespace Korvel::Framework::Animation::TimeControler;

namespace
{
    class ProbeAnimator : public Engine::Behaviour<ProbeAnimator, TimeAnimatorEngine>
    {
    public:
        std::vector<std::pair<float, bool>> calls;
        int resets = 0;
        void UpdateProgress(float progressValue, bool turnOff) override { calls.emplace_back(progressValue, turnOff); }
        void ResetTimers() override
        {
            // Counts the call and still runs the base reset, so the timers behave as they would
            // without the probe.
            ++resets;
            TimeAnimatorEngine::ResetTimers();
        }
    };

    using TimeAnimatorEngineTest = AnimationFixture;
} // namespace

TEST_F(TimeAnimatorEngineTest, HandsTheValueOnAndSwitchesOffOutsideLoops)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Animated");
    object->SetActive(false);
    auto* probe = object->AddComponent<ProbeAnimator>();
    probe->GlobalTimeSettings->EaseFunction = EaseFunctions::Linear;
    probe->GlobalTimeSettings->Loops = 1;
    probe->GlobalTimeSettings->FirstDelay = 0.5f;
    object->SetActive(true);
    ASSERT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(probe->calls[0], std::make_pair(0.0f, false));

    runtime.RunFrames(8);
    // The first entry comes from enabling, the other eight from the frames. Frame 1 falls into the
    // delay and reports true; frame 2 uses up the 0.5 seconds and already yields 0.25. The value
    // reaches 1 in frame 5, and the flag returns to true in frame 7, once the loop is over.
    const std::vector<std::pair<float, bool>> expected = {
        {0.0f, false}, {0.0f, true},  {0.25f, false}, {0.5f, false}, {0.75f, false},
        {1.0f, false}, {1.0f, false}, {1.0f, true},   {1.0f, true},
    };
    EXPECT_EQ(probe->calls, expected);

    probe->SetEnabled(false);
    // Disabling delivers one last call with value 0 and the flag set, after which frames bring no
    // more.
    EXPECT_EQ(probe->calls.back(), std::make_pair(0.0f, true));
    const size_t count = probe->calls.size();
    runtime.RunFrames(2);
    EXPECT_EQ(probe->calls.size(), count);
}

TEST_F(TimeAnimatorEngineTest, ResetAllTimersReachesTheWholeHierarchyOncePerListing)
{
    Engine::SceneObject* root = Engine::SceneObject::Create("Root");
    Engine::SceneObject* child = Engine::SceneObject::Create("Child", root);
    auto* onRoot = root->AddComponent<ProbeAnimator>();
    auto* onChild = child->AddComponent<ProbeAnimator>();
    onChild->ResetAllTimers();
    // The root is listed three times (own, subtree, parents, own again); the child once.
    EXPECT_EQ(onRoot->resets, 4);
    EXPECT_EQ(onChild->resets, 1);
}
