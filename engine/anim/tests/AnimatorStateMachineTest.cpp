/*
 * Drives an animator's state machine step by step through Evaluate and checks which state it is
 * in, how far that state has played, which events it sent and what its curves did to the scene.
 * The controllers are JSON texts, so reading states and transitions is tested along with playing
 * them. Make builds a figure whose receiver writes its calls into one shared list. One rule
 * underlies the expected numbers: an evaluation first looks for a transition, judged by the time
 * already played, and then plays its step in the state it ended up in.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
    // Times and lengths are powers of two, so the played time adds up exactly.
    constexpr const char* Runner = R"({
        "parameters": { "Moving": "bool", "Speed": "float", "Step": "int", "Jump": "trigger", "Dead": "bool" },
        "clips": {
            "idle": { "length": 1, "loop": true },
            "walk": { "length": 0.5, "loop": true, "events": [ { "time": 0.25, "function": "OnStep" } ] },
            "jump": { "length": 0.5, "events": [ { "time": 0.5, "function": "OnLand" },
                                                 { "time": 0, "function": "OnTakeOff" } ] },
            "fall": { "length": 1 }
        },
        "states": [
            { "name": "Idle", "clip": "idle", "transitions": [
                { "to": "Run", "conditions": [ { "parameter": "Moving", "equals": true },
                                               { "parameter": "Speed", "greater": 2 } ] },
                { "to": "Walk", "conditions": [ { "parameter": "Moving", "equals": true } ] },
                { "to": "Climb", "conditions": [ { "parameter": "Step", "greater": 0 },
                                                 { "parameter": "Step", "notEquals": 3 } ] },
                { "to": "Jump", "conditions": [ { "parameter": "Jump" } ] } ] },
            { "name": "Walk", "clip": "walk", "speedParameter": "Speed", "transitions": [
                { "to": "Idle", "conditions": [ { "parameter": "Moving", "equals": false } ] } ] },
            { "name": "Run", "clip": "walk", "speed": 2, "transitions": [
                { "to": "Idle", "conditions": [ { "parameter": "Speed", "less": 2 } ] } ] },
            { "name": "Climb" },
            { "name": "Jump", "clip": "jump", "transitions": [ { "to": "Idle", "exitTime": 1 } ] },
            { "name": "Fall", "clip": "fall" }
        ],
        "defaultState": "Idle",
        "anyState": [ { "to": "Fall", "conditions": [ { "parameter": "Dead", "equals": true } ] } ]
    })";

    // Shared, because Make does not hand out the Feet it adds. It outlives a single test, so the
    // fixture empties it, and a test that counts entries for several animators has to clear it in
    // its own loop.
    std::vector<std::string> g_Calls;

    class Feet : public Engine::Behaviour<Feet>, public Engine::ReceivesAnimationEvents<Feet>
    {
    public:
        // Ties the function names in the clips' events to methods. The names have to match the
        // JSON exactly: walk sends OnStep, jump sends OnTakeOff and OnLand.
        static void DescribeAnimationEvents(Engine::AnimationEvents<Feet>& events)
        {
            events.Receive("OnStep", &Feet::OnStep)
                .Receive("OnTakeOff", &Feet::OnTakeOff)
                .Receive("OnLand", &Feet::OnLand);
        }
        void OnStep() { g_Calls.push_back("step"); }
        void OnTakeOff() { g_Calls.push_back("take off"); }
        void OnLand() { g_Calls.push_back("land"); }
    };

    // Logs into the same list as the events, with "enter " in front, so a test can count the
    // entries into one state among steps and landings.
    class Entered final : public Engine::StateMachineBehaviour
    {
    public:
        void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& state) override
        {
            g_Calls.push_back("enter " + state.Name);
        }
    };

    class AnimatorStateMachineTest : public ::testing::Test
    {
    protected:
        // gtest builds a new fixture for each test, so this runs before every one. Otherwise calls
        // left from an earlier test would spoil the exact comparisons of g_Calls.
        AnimatorStateMachineTest() { g_Calls.clear(); }

        // Returns an animator whose controller is set but which has not been evaluated, so no
        // state is entered yet and a test can still set parameters or call Play first. Feet sits
        // on the same object, where the animator's events reach it.
        Engine::Animator* Make(const char* text = Runner)
        {
            auto* object = Engine::SceneObject::Create("Runner");
            object->AddComponent<Feet>();
            auto* animator = object->AddComponent<Engine::Animator>();
            animator->SetController(Engine::AnimatorController::FromJson(text, "Runner"));
            return animator;
        }

        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(AnimatorStateMachineTest, TakesTheFirstTransitionWhoseConditionsAllHoldAnyStateFirst)
{
    struct Case
    {
        const char* name;
        std::function<void(Engine::Animator&)> set;
        const char* state;
    };
    // Each case gets a fresh animator and a single evaluation, so it shows the first choice made
    // from Idle. Idle lists Run before Walk because Run's conditions include Walk's: the other way
    // round, Moving alone would win and Run could not be reached from Idle.
    const Case cases[] = {
        {"nothing set stays in the default state", [](Engine::Animator&) {}, "Idle"},
        {"a bool", [](Engine::Animator& a) { a.SetBool("Moving", true); }, "Walk"},
        {"a bool and a float above",
         [](Engine::Animator& a)
         {
             a.SetBool("Moving", true);
             a.SetFloat("Speed", 2.5f);
         },
         "Run"},
        {"greater is strict",
         [](Engine::Animator& a)
         {
             a.SetBool("Moving", true);
             // 2 is not above 2, so Run is passed over and Walk, which asks for Moving only, is
             // taken.
             a.SetFloat("Speed", 2.0f);
         },
         "Walk"},
        {"a float alone is not enough", [](Engine::Animator& a) { a.SetFloat("Speed", 5.0f); }, "Idle"},
        {"an int above", [](Engine::Animator& a) { a.SetInteger("Step", 1); }, "Climb"},
        {"an int above but equal to the excluded one", [](Engine::Animator& a) { a.SetInteger("Step", 3); }, "Idle"},
        {"an int below", [](Engine::Animator& a) { a.SetInteger("Step", -1); }, "Idle"},
        {"a trigger", [](Engine::Animator& a) { a.SetTrigger("Jump"); }, "Jump"},
        {"the earlier transition wins",
         [](Engine::Animator& a)
         {
             // The trigger is set first, but the order of the calls does not matter: Walk stands
             // before Jump in Idle's list.
             a.SetTrigger("Jump");
             a.SetBool("Moving", true);
         },
         "Walk"},
        {"any state comes first",
         [](Engine::Animator& a)
         {
             // Idle's way to Walk holds as well, yet the anyState list is looked at before the
             // state's own transitions.
             a.SetBool("Moving", true);
             a.SetBool("Dead", true);
         },
         "Fall"},
    };
    for (const Case& c : cases)
    {
        Engine::Animator* animator = Make();
        // The default state is entered by the first evaluation, not by setting the controller.
        EXPECT_EQ(animator->CurrentStateName(), "") << "not evaluated yet";
        c.set(*animator);
        animator->Evaluate(0.125f);
        EXPECT_EQ(animator->CurrentStateName(), c.state) << c.name;
    }
}

TEST_F(AnimatorStateMachineTest, ATriggerIsConsumedOnlyByATransitionItEnables)
{
    Engine::Animator* animator = Make();
    animator->SetBool("Moving", true);
    animator->SetTrigger("Jump");
    animator->Evaluate(0.125f);
    ASSERT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_TRUE(animator->IsTriggerSet("Jump")) << "the walk was taken, not the jump";

    animator->SetBool("Moving", false);
    // One evaluation takes one transition: it goes from Walk to Idle and stops there, though the
    // waiting trigger already enables Idle's way to Jump.
    animator->Evaluate(0.125f);
    ASSERT_EQ(animator->CurrentStateName(), "Idle");
    animator->Evaluate(0.125f);
    EXPECT_EQ(animator->CurrentStateName(), "Jump");
    EXPECT_FALSE(animator->IsTriggerSet("Jump"));
    // Jump waits for exit time 1 and has now played 0.25 + 0.25 = 0.5 of its clip, so it stays.
    animator->Evaluate(0.125f);
    EXPECT_EQ(animator->CurrentStateName(), "Jump");
}

TEST_F(AnimatorStateMachineTest, AnExitTimeWaitsForTheStateToPlayThatFarAndItsEventsComeInTimeOrder)
{
    Engine::Animator* animator = Make();
    animator->SetTrigger("Jump");
    std::vector<std::string> states;
    std::vector<float> times;
    // Each step of 0.125 s is a quarter of the 0.5 s clip. The first step enters Jump and plays up
    // to 0.25, the fourth reaches 1.0, and the fifth finds the exit time reached, goes to Idle and
    // plays 0.125 of its one-second clip. A state is thus left one evaluation after its exit time
    // was reached.
    for (int frame = 0; frame < 6; ++frame)
    {
        animator->Evaluate(0.125f);
        states.push_back(animator->CurrentStateName());
        times.push_back(animator->CurrentState().NormalizedTime);
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Jump", "Jump", "Jump", "Jump", "Idle", "Idle"}));
    EXPECT_EQ(times, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.125f, 0.25f}));
    // The clip lists OnLand before OnTakeOff, but the event at time 0 goes out first, and the one
    // at the very end of the clip is still sent.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"take off", "land"}));
}

TEST_F(AnimatorStateMachineTest, ALoopingStateReachesAnExitTimeBelowOneInEachPass)
{
    // The exit time is a share of one pass, and Ready has to hold as well.
    constexpr const char* Blink = R"({
        "parameters": { "Ready": "bool" },
        "clips": { "blink": { "length": 1, "loop": true } },
        "states": [ { "name": "Blink", "clip": "blink", "transitions": [
                        { "to": "Done", "exitTime": 0.5, "conditions": [ { "parameter": "Ready", "equals": true } ] } ] },
                    { "name": "Done" } ]
    })";
    struct Case
    {
        const char* name;
        // The steps played before Ready is set and after it; the last evaluation takes no time.
        std::vector<float> before;
        std::vector<float> after;
        bool done;
    };
    // The clip lasts 1 s, so steps are also shares of a pass. 1.0 + 0.25 stands at 0.25 of the
    // second pass: having passed 0.5 in the first one no longer counts, and another 0.25 is
    // needed. From 0.25, a step of 1.0 ends at 0.25 again but crossed 0.5 on the way, and that
    // does count.
    const Case cases[] = {
        {"late in the first pass", {0.75f}, {}, true},        {"before it in the first pass", {0.25f}, {}, false},
        {"early in a later pass", {1.0f, 0.25f}, {}, false},  {"late in a later pass", {1.0f, 0.25f}, {0.25f}, true},
        {"a step that wraps past it", {0.25f}, {1.0f}, true},
    };
    for (const Case& c : cases)
    {
        Engine::Animator* animator = Make(Blink);
        for (float step : c.before)
            animator->Evaluate(step);
        animator->SetBool("Ready", true);
        for (float step : c.after)
            animator->Evaluate(step);
        // The steps played after Ready must not have left Blink yet, since an evaluation judges
        // the time before its own step. Only the zero step below sees where they led.
        ASSERT_EQ(animator->CurrentStateName(), "Blink") << c.name;
        animator->Evaluate(0.0f);
        EXPECT_EQ(animator->CurrentStateName() == "Done", c.done) << c.name;
    }
}

TEST_F(AnimatorStateMachineTest, AnAnyStateTransitionLeavesEveryStateButDoesNotReenterItsOwn)
{
    for (const char* from : {"Walk", "Run", "Jump", "Climb"})
    {
        g_Calls.clear();
        Engine::Animator* animator = Make();
        // Nothing leads out of these states on its own.
        animator->SetBool("Moving", true);
        // Speed 3 keeps Run from going back to Idle, which needs less than 2, and Moving holds
        // Walk. Jump has an exit time of 1, but the first step of 0.125 s plays only 0.25 of its
        // clip.
        animator->SetFloat("Speed", 3.0f);
        animator->AddStateBehaviour("Fall", std::make_shared<Entered>());
        animator->Play(from);
        animator->Evaluate(0.125f);
        EXPECT_EQ(animator->CurrentStateName(), from) << "Play chose the state before the default was entered";
        animator->SetBool("Dead", true);
        // Dead stays true through all three evaluations, so a transition from Fall into itself
        // would log the entry again each time.
        for (int frame = 0; frame < 3; ++frame)
            animator->Evaluate(0.125f);
        EXPECT_EQ(animator->CurrentStateName(), "Fall") << from;
        // Counted rather than compared as a whole, because Walk and Run put their steps into the
        // same list.
        EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "enter Fall"), 1) << from;
    }
}

TEST_F(AnimatorStateMachineTest, AStatePlaysAtItsSpeedTimesItsSpeedParameterAndPlayJumpsToAState)
{
    Engine::Animator* animator = Make();
    animator->SetBool("Moving", true);
    // Not above 2, so Idle goes to Walk instead of Run. The same value then doubles Walk's pace:
    // 0.125 s * 2 = 0.25 s of a 0.5 s clip, which is half a pass.
    animator->SetFloat("Speed", 2.0f);
    animator->Evaluate(0.125f);
    ASSERT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_FLOAT_EQ(animator->CurrentState().NormalizedTime, 0.5f);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"step"})) << "the step at a quarter second of the clip";
    // Three passes in one evaluation send the step once a pass.
    animator->Evaluate(0.75f);
    // 0.75 s at speed 2 moves the clip by 1.5 s, from 0.25 to 1.75. That reaches the step at 0.75,
    // 1.25 and 1.75, three calls on top of the first.
    EXPECT_EQ(g_Calls.size(), 4u);

    animator->speed = 0.5f;
    animator->Play("Run");
    // Run has no speed parameter, so this does not make it faster. It only keeps the "less than 2"
    // of its way back from holding.
    animator->SetFloat("Speed", 4.0f);
    animator->Evaluate(0.25f);
    EXPECT_EQ(animator->CurrentStateName(), "Run") << "Play jumps there; its own way back does not hold";
    EXPECT_FLOAT_EQ(animator->CurrentState().NormalizedTime, 0.5f) << "0.25 s at half speed, twice as fast a state";
    animator->SetFloat("Speed", 1.0f);
    // A step of no time still takes transitions, and Speed 1 now enables the way to Idle.
    animator->Evaluate(0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorStateMachineTest, CurvesDriveTheFigureWhileTheirStatePlaysAndGiveItBackAfter)
{
    // Hit's curves drive a child, a path no object has, and the animator's own object. Its exit
    // time of 2 lies beyond the end of a clip that does not loop, which leaves a second in which
    // the end pose is held.
    constexpr const char* Figure = R"({
        "parameters": { "Hit": "trigger" },
        "clips": {
            "idle": { "length": 1, "loop": true },
            "hit": { "length": 1, "curves": [
                { "path": "Body", "property": "position.y", "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 2 } ] },
                { "path": "Body", "property": "scale.x", "keys": [ { "time": 0, "value": 1 }, { "time": 1, "value": 3 } ] },
                { "path": "Body", "property": "color.g", "keys": [ { "time": 0, "value": 1 }, { "time": 1, "value": 0 } ] },
                { "path": "Nowhere", "property": "scale.y", "keys": [ { "time": 0, "value": 5 } ] },
                { "property": "position.x", "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 4 } ] } ] }
        },
        "states": [ { "name": "Idle", "clip": "idle", "transitions": [ { "to": "Hit", "conditions": [ { "parameter": "Hit" } ] } ] },
                    { "name": "Hit", "clip": "hit", "transitions": [ { "to": "Idle", "exitTime": 2 } ] } ]
    })";
    Engine::Animator* animator = Make(Figure);
    // The name has to match the curves' path. Body is added after Make has set the controller, and
    // the curves still have to find it.
    auto* body = Engine::SceneObject::Create("Body", animator->Owner());
    // This height and the green below differ from the first and last values of their curves, so
    // the checks after Hit can tell a value given back from one left over.
    body->GetTransform()->SetLocalPosition({0.5f, 0.25f, 0.0f});
    auto* sprite = body->AddComponent<Engine::Render::SpriteRenderer>();
    sprite->SetColor({1.0f, 0.5f, 1.0f, 1.0f});

    animator->SetTrigger("Hit");
    // Enters Hit without playing any of it, so the next step of 1.0 ends exactly on the last keys.
    animator->Evaluate(0.0f);
    ASSERT_EQ(animator->CurrentStateName(), "Hit");
    animator->Evaluate(1.0f);
    EXPECT_FLOAT_EQ(body->GetTransform()->LocalPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(body->GetTransform()->LocalPosition().x, 0.5f) << "only the driven part moves";
    EXPECT_FLOAT_EQ(body->GetTransform()->LocalScale().x, 3.0f);
    EXPECT_FLOAT_EQ(sprite->GetColor().g, 0.0f);
    EXPECT_FLOAT_EQ(animator->Owner()->GetTransform()->LocalPosition().x, 4.0f) << "no path: the animator's own";
    // The pose stands still, but the normalized time goes on from 1 to 2, and the exit time of 2
    // depends on that.
    animator->Evaluate(1.0f);
    EXPECT_FLOAT_EQ(body->GetTransform()->LocalPosition().y, 2.0f) << "a clip that does not loop holds its end";

    // The time reached by the last step now lets Hit go. Idle's clip has no curves, so each driven
    // value returns to what it was before Hit.
    animator->Evaluate(0.0f);
    ASSERT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(body->GetTransform()->LocalPosition().y, 0.25f);
    EXPECT_FLOAT_EQ(body->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(sprite->GetColor().g, 0.5f);
    EXPECT_FLOAT_EQ(animator->Owner()->GetTransform()->LocalPosition().x, 0.0f);

    // Setting another controller gives the figure back at once.
    animator->SetTrigger("Hit");
    animator->Evaluate(0.5f);
    // Halfway between the keys 1 and 3.
    EXPECT_FLOAT_EQ(body->GetTransform()->LocalScale().x, 2.0f);
    // Even the same controller starts over, and the scale is back without another evaluation.
    animator->SetController(animator->Controller());
    EXPECT_FLOAT_EQ(body->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(AnimatorStateMachineTest, AnOverridePlaysTheStatesWithItsClips)
{
    auto land = Engine::AnimatorController::FromJson(Runner, "Runner");
    Engine::AnimationClip longJump;
    // The name ties the clip to the one it replaces. Jump plays it without any change to the
    // states.
    longJump.Name = "jump";
    longJump.Length = 1.0f;
    auto ship =
        std::make_shared<Engine::AnimatorOverrideController>(land, std::vector<Engine::AnimationClip>{longJump});
    Engine::Animator* animator = Make();
    animator->SetController(ship);
    animator->SetTrigger("Jump");
    // Five steps make 0.625 s. With the controller's own jump of 0.5 s the fourth step would reach
    // the exit time and the fifth would be in Idle.
    for (int frame = 0; frame < 5; ++frame)
        animator->Evaluate(0.125f);
    EXPECT_EQ(animator->CurrentStateName(), "Jump") << "the longer clip has not played through";
    EXPECT_FLOAT_EQ(animator->CurrentState().NormalizedTime, 0.625f);
}
