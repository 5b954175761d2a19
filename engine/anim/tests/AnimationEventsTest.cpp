/*
 * Tests how animation events reach the functions that components declare for them. The test
 * components write each call to one shared list, and the tests compare the whole list, which
 * checks the order and the absence of extra calls together. One test sends through an Animator,
 * the other straight to the object.
 */
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    // Shared by all the tests in the file, so the fixture empties it before each one.
    std::vector<std::string> g_Calls;

    class Hit : public Engine::Behaviour<Hit>, public Engine::ReceivesAnimationEvents<Hit>
    {
    public:
        static void DescribeAnimationEvents(Engine::AnimationEvents<Hit>& events)
        {
            // OnValue is bound four times under one name, and the event's argument decides which
            // one runs. The casts are needed because the name of an overloaded function alone does
            // not say which one is meant.
            events.Receive("OnHit", &Hit::OnHit)
                .Receive("OnValue", static_cast<void (Hit::*)(int32_t)>(&Hit::OnValue))
                .Receive("OnValue", static_cast<void (Hit::*)(float)>(&Hit::OnValue))
                .Receive("OnValue", static_cast<void (Hit::*)(const std::string&)>(&Hit::OnValue))
                .Receive("OnValue", static_cast<void (Hit::*)(const Engine::AnimationEvent&)>(&Hit::OnValue));
        }
        void OnHit() { g_Calls.push_back("hit"); }
        void OnValue(int32_t value) { g_Calls.push_back("int " + std::to_string(value)); }
        void OnValue(float value) { g_Calls.push_back("float " + std::to_string(value)); }
        void OnValue(const std::string& value) { g_Calls.push_back("string " + value); }
        void OnValue(const Engine::AnimationEvent& event) { g_Calls.push_back("event " + event.FunctionName); }
    };

    class Flash : public Engine::Behaviour<Flash>, public Engine::ReceivesAnimationEvents<Flash>
    {
    public:
        static void DescribeAnimationEvents(Engine::AnimationEvents<Flash>& events)
        {
            events.Receive("OnHit", &Flash::OnHit);
        }
        void OnHit() { g_Calls.push_back("flash"); }
    };

    // Declares no event functions. It sits between the two receivers to show that such a component
    // is passed over and not counted.
    class Bystander : public Engine::Behaviour<Bystander>
    {
    };

    class AnimationEventsTest : public ::testing::Test
    {
    protected:
        AnimationEventsTest() { g_Calls.clear(); }
        // A member, so every test gets a new runtime, already built when the fixture's constructor
        // body runs.
        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(AnimationEventsTest, ReachesEveryComponentWithAMatchingFunctionInOrder)
{
    auto* object = Engine::SceneObject::Create("unit");
    auto* animator = object->AddComponent<Engine::Animator>();
    object->AddComponent<Hit>();
    object->AddComponent<Bystander>();
    object->AddComponent<Flash>();

    // The result is the number of functions called: one on Hit and one on Flash, in the order the
    // components were added.
    EXPECT_EQ(animator->SendEvent("OnHit"), 2u);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"hit", "flash"}));
    // An event that nobody receives is no error and simply counts zero.
    EXPECT_EQ(animator->SendEvent("OnMissing"), 0u);
}

TEST_F(AnimationEventsTest, TheEventsArgumentPicksTheFunction)
{
    auto* object = Engine::SceneObject::Create("unit");
    object->AddComponent<Hit>();
    using Engine::AnimationEvent;
    // An int, a float and a string each go to the form that takes them. The event with no argument
    // goes to the form that takes the whole event, since OnValue has no empty form bound.
    const AnimationEvent events[] = {
        AnimationEvent::WithInt("OnValue", 5),
        AnimationEvent::WithFloat("OnValue", 0.5f),
        AnimationEvent::WithString("OnValue", "gold"),
        AnimationEvent::Named("OnValue"),
        // Only the no-argument form is bound: it runs whatever the event carries.
        AnimationEvent::WithInt("OnHit", 3),
    };
    for (const auto& event : events)
        Engine::SendAnimationEvent(*object, event);
    // std::to_string prints a float with six decimals, hence 0.500000.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"int 5", "float 0.500000", "string gold", "event OnValue", "hit"}));
}
