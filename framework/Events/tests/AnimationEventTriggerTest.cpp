/*
 * Builds an object with an animator and a trigger whose listeners write to one shared log, then
 * compares the whole log, so a listener that runs wrongly fails a test as surely as one that does
 * not run. One test calls the int handler directly; the other sends events through the animator to
 * cover the matching by name and argument.
 */
#include "framework/Events/AnimationEventTrigger.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Korvel::Framework::Core::Events::AnimationEventTrigger;

namespace
{
    class AnimationEventTriggerTest : public ::testing::Test
    {
    protected:
        AnimationEventTriggerTest()
        {
            object = Engine::SceneObject::Create("chest");
            animator = object->AddComponent<Engine::Animator>();
            trigger = object->AddComponent<AnimationEventTrigger>();
            // Two int listeners, so the test can see that both run and in the order added.
            trigger->IntCallback().AddListener([this](int32_t v) { log.push_back("int A " + std::to_string(v)); });
            trigger->IntCallback().AddListener([this](int32_t v) { log.push_back("int B " + std::to_string(v)); });
            trigger->m_StringCallback.AddListener([this](const std::string& v) { log.push_back("string " + v); });
            trigger->m_FloatCallback.AddListener([this](float v) { log.push_back("float " + std::to_string(v)); });
            trigger->m_AnEventCallback.AddListener([this](const Engine::AnimationEvent& e)
                                                   { log.push_back("event " + e.FunctionName); });
        }

        Engine::Testing::HeadlessRuntime runtime;
        Engine::SceneObject* object = nullptr;
        Engine::Animator* animator = nullptr;
        AnimationEventTrigger* trigger = nullptr;
        std::vector<std::string> log;
    };
} // namespace

TEST_F(AnimationEventTriggerTest, AnIntEventCallsEveryIntListenerAndNothingElse)
{
    trigger->OnAnimationEvent(5);
    EXPECT_EQ(log, (std::vector<std::string>{"int A 5", "int B 5"}));
}

TEST_F(AnimationEventTriggerTest, ClipEventsReachTheEventOfTheirArgument)
{
    using Engine::AnimationEvent;
    animator->SendEvent(AnimationEvent::WithString("OnAnimationEvent", "open"));
    animator->SendEvent(AnimationEvent::WithFloat("OnAnimationEvent", 0.5f));
    animator->SendEvent(AnimationEvent::Named("OnAnimationEvent"));
    // No handler is registered under this name, so it must leave no line in the log.
    animator->SendEvent(AnimationEvent::WithInt("OnOtherFunction", 1));
    // std::to_string prints a float with six decimals, hence 0.500000.
    EXPECT_EQ(log, (std::vector<std::string>{"string open", "float 0.500000", "event OnAnimationEvent"}));
}
