/*
 * Checks how controllers and override controllers are read from JSON, how broken texts are
 * refused, and how an animator keeps its parameters and tells its state behaviours. Reading needs
 * no scene, so those tests do without a runtime, while the ones that add an Animator create a
 * HeadlessRuntime first. An animator holds two sets of values, the ones that were set and the ones
 * last shown by an evaluation. Setting a controller resets both, while swapping one in carries
 * over what fits.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
    // Clips are looked up by index below, so unit_attack has to stay first and unit_move second.
    constexpr const char* Unit = R"({
        "parameters": { "Attack": "bool", "Speed": "float", "Hit": "trigger" },
        "clips": {
            "unit_attack": { "length": 0.6, "events": [ { "time": 0.4, "function": "OnLate" },
                                                        { "time": 0.3, "function": "OnHit", "int": 2 } ] },
            "unit_move": { "length": 0.4, "loop": true }
        },
        "states": [ { "name": "Idle" } ]
    })";
} // namespace

TEST(AnimatorController, ReadsParametersAndClipsWithTheirEventsInTimeOrder)
{
    auto controller = Engine::AnimatorController::FromJson(Unit, "Unit");
    EXPECT_EQ(controller->Name(), "Unit");
    EXPECT_TRUE(controller->HasParameter("Attack", Engine::AnimatorParameterKind::Bool));
    // Name and kind are asked for together: the right name with the wrong kind is not a match.
    EXPECT_FALSE(controller->HasParameter("Attack", Engine::AnimatorParameterKind::Float));
    ASSERT_EQ(controller->Clips().size(), 2u);
    const auto& attack = *controller->Clips()[0];
    EXPECT_EQ(attack.Name, "unit_attack");
    EXPECT_FLOAT_EQ(attack.Length, 0.6f);
    ASSERT_EQ(attack.Events.size(), 2u);
    // The text puts OnLate at 0.4 in front, so OnHit at 0.3 stands at index 0 only because reading
    // sorts the events by time.
    EXPECT_EQ(attack.Events[0].FunctionName, "OnHit");
    EXPECT_FLOAT_EQ(attack.Events[0].Time, 0.3f);
    EXPECT_EQ(attack.Events[0].IntParameter, 2);
    EXPECT_TRUE(controller->Clips()[1]->Loop);
}

TEST(AnimatorController, RefusesMalformedFilesNamingThePlace)
{
    struct Case
    {
        // Owns its text, because machine builds a new string for a case and a plain pointer into
        // that temporary would dangle.
        std::string text;
        // A part of the message that has to appear, often the path to the wrong place, with list
        // positions counted from 0.
        const char* mentions;
    };
    // A state machine over these parameters.
    const auto machine = [](const char* rest)
    {
        // The first part leaves the object open after the parameters and the brace is closed here,
        // so rest holds only the members that follow, without braces around them.
        return std::string(R"({"parameters": {"On": "bool", "Speed": "float", "Step": "int", "Jump": "trigger"}, )") +
               rest + "}";
    };
    // 1e999 is too large for a double and already fails as JSON. Of two states named A the second
    // is blamed, hence states[1].name. The unknown target B comes with an exit time, so the lack
    // of conditions cannot be what is refused. What a condition may test depends on the
    // parameter's kind: a trigger takes no "equals", a bool needs it, a float takes "greater" or
    // "less", and an int is compared with a whole number, by one test per condition.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"clips": {"a": {"length": 1e999}}})", "not valid JSON"},
        {R"({"parameters": {"Attack": "boolean"}})", "parameters.Attack"},
        {R"({"clips": {"unit_move": {"loop": true}}})", "clips.unit_move"},
        {R"({"clips": {"unit_move": {"length": -1}}})", "clips.unit_move.length"},
        {R"({"clips": {"a": {"length": 1, "events": [{"time": 0.1}]}}})", "clips.a.events[0]"},
        {machine(R"("states": {})"), "states"},
        {machine(R"("states": [{"clip": "idle"}])"), "states[0]"},
        {machine(R"("states": [{"name": "A"}, {"name": "A"}])"), "states[1].name"},
        {machine(R"("states": [{"name": "A", "clip": "swim"}])"), "states[0].clip"},
        {machine(R"("states": [{"name": "A", "speedParameter": "On"}])"), "states[0].speedParameter"},
        {machine(R"("states": [{"name": "A", "speed": -1}])"), "states[0].speed"},
        {machine(R"("states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}])"),
         "states[0].transitions[0].to"},
        {machine(R"("states": [{"name": "A", "transitions": [{"to": "A"}]}])"), "conditions or an exit time"},
        {machine(R"("states": [{"name": "A", "transitions": [{"to": "A", "exitTime": -1}]}])"), "exitTime"},
        {machine(R"("states": [{"name": "A"}], "defaultState": "B")"), "defaultState"},
        {machine(
             R"("states": [{"name": "A"}], "anyState": [{"to": "A", "conditions": [{"parameter": "Jump", "equals": true}]}])"),
         "anyState[0].conditions[0].equals"},
        {machine(R"("states": [{"name": "A"}], "anyState": [{"to": "A", "conditions": [{"parameter": "Missing"}]}])"),
         "anyState[0].conditions[0]"},
        {machine(R"("states": [{"name": "A"}], "anyState": [{"to": "A", "conditions": [{"parameter": "On"}]}])"),
         "\"equals\": true or false"},
        {machine(
             R"("states": [{"name": "A"}], "anyState": [{"to": "A", "conditions": [{"parameter": "Speed", "equals": 1}]}])"),
         "\"greater\" or \"less\""},
        {machine(
             R"("states": [{"name": "A"}], "anyState": [{"to": "A", "conditions": [{"parameter": "Step", "less": 1.5}]}])"),
         "whole number"},
        {machine(
             R"("states": [{"name": "A"}], "anyState": [{"to": "A", "conditions": [{"parameter": "Step", "less": 1, "greater": 0}]}])"),
         "one test"},
        {machine(R"("clips": {"a": {"length": 1, "curves": [{"property": "rotation", "keys": []}]}})"),
         "clips.a.curves[0].property"},
        {machine(R"("clips": {"a": {"length": 1, "curves": [{"property": "scale.x"}]}})"), "clips.a.curves[0]"},
        {machine(R"("clips": {"a": {"length": 1, "curves": [{"property": "scale.x", "keys": [{"value": 1}]}]}})"),
         "keys[0]"},
    };
    for (const auto& c : cases)
    {
        try
        {
            (void)Engine::AnimatorController::FromJson(c.text, "Broken");
            // Reached only when the text was accepted. The text is printed to tell which case it
            // was.
            ADD_FAILURE() << c.text;
        }
        catch (const std::runtime_error& error)
        {
            // The message has to name both the place and the controller. Only std::runtime_error
            // is caught, so the type of the error is tested too.
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("Broken"), std::string::npos) << error.what();
        }
    }
}

TEST(Animator, KeepsTheDeclaredParametersOfItsController)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto* animator = Engine::SceneObject::Create("Unit")->AddComponent<Engine::Animator>();
    EXPECT_TRUE(animator->Clips().empty());
    animator->SetBool("Attack", true);
    EXPECT_FALSE(animator->GetBool("Attack")) << "no controller, no parameters";

    animator->SetController(Engine::AnimatorController::FromJson(Unit, "Unit"));
    EXPECT_EQ(animator->Clips().size(), 2u);
    animator->SetBool("Attack", true);
    animator->SetFloat("Speed", 2.5f);
    // Attack is a bool, so this write is dropped. The check below that Attack is still true shows
    // that it did not overwrite the value.
    animator->SetFloat("Attack", 3.0f);
    animator->SetBool("Missing", true);
    EXPECT_TRUE(animator->GetBool("Attack"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator->GetFloat("Attack"), 0.0f) << "a bool is not a float";
    EXPECT_FALSE(animator->GetBool("Missing"));

    // A copy starts from the controller's first values.
    auto* copy = Engine::Instantiate(animator);
    // The copy shares the controller itself but not the values: Attack is true in the source and
    // false in the copy.
    EXPECT_EQ(copy->Controller(), animator->Controller());
    EXPECT_FALSE(copy->GetBool("Attack"));
    // Setting even the same controller starts the parameters over; SwapController is the call that
    // keeps them.
    animator->SetController(animator->Controller());
    EXPECT_FALSE(animator->GetBool("Attack"));
}

TEST(Animator, KeepsIntsAndTriggersAlsoByHashedId)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto* animator = Engine::SceneObject::Create("Book")->AddComponent<Engine::Animator>();
    // Built in code instead of read from JSON. Parameters are declared before the animator gets
    // the controller.
    auto controller = std::make_shared<Engine::AnimatorController>("Book");
    controller->AddParameter("Page", Engine::AnimatorParameterKind::Int);
    controller->AddParameter("reset", Engine::AnimatorParameterKind::Trigger);
    controller->AddParameter("close", Engine::AnimatorParameterKind::Trigger);
    animator->SetController(controller);

    animator->SetInteger("Page", 3);
    // A write of the wrong kind is dropped: reset reads 0 as an int and, further down, is still
    // not set as a trigger.
    animator->SetInteger("reset", 4);
    EXPECT_EQ(animator->GetInteger("Page"), 3);
    EXPECT_EQ(animator->GetInteger("reset"), 0) << "a trigger is not an int";

    // An id can be worked out once and then used in place of the name. The same name has to give
    // the same id, and the names within a controller different ones, or a write would reach the
    // wrong parameter.
    const int close = Engine::Animator::StringToHash("close");
    EXPECT_EQ(close, Engine::Animator::StringToHash("close"));
    EXPECT_NE(close, Engine::Animator::StringToHash("reset"));
    // Set by id and read by name here, reset by name and read by id below: both ways lead to the
    // same parameter.
    animator->SetTrigger(close);
    EXPECT_TRUE(animator->IsTriggerSet("close"));
    EXPECT_FALSE(animator->IsTriggerSet("reset"));
    animator->ResetTrigger("close");
    EXPECT_FALSE(animator->IsTriggerSet(close));
    animator->SetInteger(Engine::Animator::StringToHash("Page"), 7);
    EXPECT_EQ(animator->GetInteger("Page"), 7);
    // An id that belongs to no parameter is ignored, just like an undeclared name, and sets no
    // other trigger.
    animator->SetTrigger(Engine::Animator::StringToHash("unknown"));
    EXPECT_FALSE(animator->IsTriggerSet("close"));
}

namespace
{
    // Writes into a list it does not own, so several behaviours can share one and the order among
    // them shows. The list has to stay alive for as long as the behaviours are called.
    class RecordingBehaviour final : public Engine::StateMachineBehaviour
    {
    public:
        RecordingBehaviour(std::string tag, std::vector<std::string>& log) : m_Tag(std::move(tag)), m_Log(&log) {}
        void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& state) override
        {
            m_Log->push_back(m_Tag + " enter " + state.Name);
        }
        // The state passed in is the one being left, not the one about to be entered.
        void OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& state) override
        {
            m_Log->push_back(m_Tag + " exit " + state.Name);
        }

    private:
        std::string m_Tag;
        std::vector<std::string>* m_Log;
    };
} // namespace

TEST(Animator, TellsTheBehavioursOfTheStateItLeavesAndOfTheOneItEnters)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto* animator = Engine::SceneObject::Create("Chest")->AddComponent<Engine::Animator>();
    std::vector<std::string> log;
    // No controller is set in this test. Behaviours are kept by state name, and Play accepts a
    // name without one, even Closed, which has no behaviours at all.
    animator->AddStateBehaviour("Open", std::make_shared<RecordingBehaviour>("a", log));
    animator->AddStateBehaviour("Open", std::make_shared<RecordingBehaviour>("b", log));
    animator->AddStateBehaviour("Idle", std::make_shared<RecordingBehaviour>("c", log));
    // A null behaviour is tolerated: entering and leaving Idle below calls only "c".
    animator->AddStateBehaviour("Idle", nullptr);

    EXPECT_EQ(animator->CurrentStateName(), "");
    animator->Play("Idle");
    animator->Play("Open");
    // Playing the current state again restarts it, so both behaviours get an exit and then an
    // enter. A transition from any state, in contrast, does not enter its own state again.
    animator->Play("Open");
    animator->Play("Closed");
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    // Exits from the old state come before entries into the new one. Within a state the behaviours
    // are told in the order they were added, on leaving as well as on entering. Play tells them at
    // once, without an evaluation.
    EXPECT_EQ(log,
              (std::vector<std::string>{"c enter Idle", "c exit Idle", "a enter Open", "b enter Open", "a exit Open",
                                        "b exit Open", "a enter Open", "b enter Open", "a exit Open", "b exit Open"}));
}

namespace
{
    // There are no states here, so evaluating only shows the parameters and moves time on. Clips()
    // keeps the order of the text: index 0 is walk in the override tests, where sorting by name
    // would put idle first.
    constexpr const char* Hero = R"({
        "parameters": { "VelocityX": "float", "Moving": "bool", "Hide": "bool", "Step": "int" },
        "clips": { "walk": { "length": 0.5, "loop": true }, "idle": { "length": 1 } }
    })";
} // namespace

TEST(Animator, ShowsItsParametersAtTheFramesEndOrAtOnceWhenEvaluated)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto* animator = Engine::SceneObject::Create("Hero")->AddComponent<Engine::Animator>();
    animator->SetController(Engine::AnimatorController::FromJson(Hero, "Hero"));
    // Setting changes what GetFloat returns; the shown value follows only with the next
    // evaluation.
    animator->SetFloat("VelocityX", 0.1f);
    animator->SetBool("Moving", true);
    EXPECT_EQ(animator->ShownFloat("VelocityX"), 0.0f) << "not evaluated yet";

    animator->Evaluate(0.0f);
    EXPECT_FLOAT_EQ(animator->ShownFloat(Engine::Animator::StringToHash("VelocityX")), 0.1f);
    EXPECT_TRUE(animator->ShownBool("Moving"));
    EXPECT_EQ(animator->EvaluatedTime(), 0.0f) << "a zero step shows the pose without moving time on";

    animator->SetBool("Moving", false);
    animator->speed = 2.0f;
    runtime.RunFrames(3);
    EXPECT_FALSE(animator->ShownBool("Moving")) << "the frame loop evaluates it";
    // Three frames of 1/60 s at speed 2 make 0.1 s, and the zero step before added nothing. The
    // tolerance is needed because 1/60 has no exact binary form.
    EXPECT_NEAR(animator->EvaluatedTime(), 3 * 2.0f / 60.0f, 1e-5f);

    // Setting the controller clears the shown values and the evaluated time along with the
    // parameters.
    animator->SetController(animator->Controller());
    EXPECT_EQ(animator->ShownFloat("VelocityX"), 0.0f);
    EXPECT_EQ(animator->EvaluatedTime(), 0.0f);
}

TEST(Animator, SwappingInAnOverrideKeepsTheParametersSettingAnotherControllerDrops)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto land = Engine::AnimatorController::FromJson(Hero, "Hero");
    Engine::AnimationClip sail{"walk", 2.0f, true, {}, Engine::WrapMode::Default, false};
    auto ship = std::make_shared<Engine::AnimatorOverrideController>(land, std::vector<Engine::AnimationClip>{sail},
                                                                     "HeroShip");
    // Still two clips, since an override takes the place of the clip with the same name instead of
    // being added.
    ASSERT_EQ(ship->Clips().size(), 2u);
    EXPECT_FLOAT_EQ(ship->Clips()[0]->Length, 2.0f) << "the override takes the walk's place";
    EXPECT_FLOAT_EQ(ship->Clips()[1]->Length, 1.0f);
    // The base is the same object, not a copy of it.
    EXPECT_EQ(ship->BaseController(), land);

    auto* animator = Engine::SceneObject::Create("Hero")->AddComponent<Engine::Animator>();
    animator->SetController(land);
    animator->SetFloat("VelocityX", 0.1f);
    animator->SetBool("Hide", true);
    animator->SetInteger("Step", 3);
    // Evaluated once, so that there is a shown value for the swap to carry over.
    animator->Evaluate(0.0f);
    // The override has the parameters of its base, so everything set so far still fits and stays.
    animator->SwapController(ship);
    EXPECT_EQ(animator->Controller(), ship);
    EXPECT_FLOAT_EQ(animator->GetFloat("VelocityX"), 0.1f);
    EXPECT_TRUE(animator->GetBool("Hide"));
    EXPECT_EQ(animator->GetInteger("Step"), 3);
    EXPECT_FLOAT_EQ(animator->ShownFloat("VelocityX"), 0.1f) << "the figure keeps its facing through the swap";

    // A controller declaring the parameters otherwise keeps only what still fits.
    auto other =
        Engine::AnimatorController::FromJson(R"({"parameters": {"VelocityX": "bool", "Hide": "bool"}})", "Other");
    // Hide is a bool in both controllers and stays true. VelocityX changes from float to bool and
    // Step is not declared, so their values are dropped.
    animator->SwapController(other);
    EXPECT_TRUE(animator->GetBool("Hide"));
    EXPECT_FALSE(animator->GetBool("VelocityX"));
    // The animator does not remember what the controller in between could not hold, so VelocityX
    // and Step start from zero again.
    animator->SwapController(land);
    EXPECT_EQ(animator->GetFloat("VelocityX"), 0.0f) << "a float dropped on the way stays dropped";
    EXPECT_EQ(animator->GetInteger("Step"), 0);
}

TEST(AnimatorOverrideController, NeedsItsControllerAndOverridesOnlyClipsItHas)
{
    auto land = Engine::AnimatorController::FromJson(Hero, "Hero");
    // A base controller is required even when nothing is overridden.
    EXPECT_THROW(Engine::AnimatorOverrideController(nullptr, {}), std::invalid_argument);
    try
    {
        // Caught by hand instead of with EXPECT_THROW, because the message has to name the clip as
        // well.
        Engine::AnimatorOverrideController(
            land, {Engine::AnimationClip{"swim", 1.0f, false, {}, Engine::WrapMode::Default, false}});
        ADD_FAILURE() << "an override of a clip the controller lacks";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find("'swim'"), std::string::npos) << error.what();
    }
}

TEST(AnimatorOverrideController, ReadsTheControllerItOverridesAndItsClips)
{
    auto land = Engine::AnimatorController::FromJson(Hero, "Hero");
    // Looks a controller up by its key: it knows one key and returns null for the rest. Naming the
    // const pointer type gives both branches, and so the lambda, one return type.
    auto find = [&land](const std::string& key)
    { return key == "animators/Hero" ? std::shared_ptr<const Engine::AnimatorController>(land) : nullptr; };
    auto ship = Engine::AnimatorOverrideController::FromJson(
        R"({"controller": "animators/Hero", "clips": {"walk": {"length": 2, "loop": true}}})", "HeroShip", find);
    // The key was resolved through find, so the base is the very controller that find returned.
    EXPECT_EQ(ship->BaseController(), land);
    EXPECT_EQ(ship->Name(), "HeroShip");
    EXPECT_FLOAT_EQ(ship->Clips()[0]->Length, 2.0f);

    struct Case
    {
        const char* text;
        const char* mentions;
    };
    // For Boat, find returns null, and the reader has to turn that into an error that names the
    // key. The last case shows that an overriding clip needs a length just like a controller's
    // own.
    const Case cases[] = {
        {"[", "not valid JSON"},
        {R"({"clips": {}})", "\"controller\""},
        {R"({"controller": "animators/Boat"})", "'animators/Boat'"},
        {R"({"controller": "animators/Hero", "clips": {"swim": {"length": 1}}})", "'swim'"},
        {R"({"controller": "animators/Hero", "clips": {"walk": {"loop": true}}})", "clips.walk"},
    };
    for (const Case& c : cases)
    {
        try
        {
            (void)Engine::AnimatorOverrideController::FromJson(c.text, "HeroShip", find);
            ADD_FAILURE() << c.text;
        }
        catch (const std::runtime_error& error)
        {
            // The constructor reports a clip the base lacks as std::invalid_argument, which is not
            // a std::runtime_error. Read from JSON, the same mistake has to arrive as a
            // runtime_error, or this catch would miss it.
            EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
        }
    }
}
