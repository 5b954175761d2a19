#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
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
    EXPECT_FALSE(controller->HasParameter("Attack", Engine::AnimatorParameterKind::Float));
    ASSERT_EQ(controller->Clips().size(), 2u);
    const auto& attack = *controller->Clips()[0];
    EXPECT_EQ(attack.Name, "unit_attack");
    EXPECT_FLOAT_EQ(attack.Length, 0.6f);
    ASSERT_EQ(attack.Events.size(), 2u);
    EXPECT_EQ(attack.Events[0].FunctionName, "OnHit");
    EXPECT_FLOAT_EQ(attack.Events[0].Time, 0.3f);
    EXPECT_EQ(attack.Events[0].IntParameter, 2);
    EXPECT_TRUE(controller->Clips()[1]->Loop);
}

TEST(AnimatorController, RefusesMalformedFilesNamingThePlace)
{
    struct Case
    {
        const char* text;
        const char* mentions;
    };
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"parameters": {"Attack": "boolean"}})", "parameters.Attack"},
        {R"({"clips": {"unit_move": {"loop": true}}})", "clips.unit_move"},
        {R"({"clips": {"unit_move": {"length": -1}}})", "clips.unit_move.length"},
        {R"({"clips": {"a": {"length": 1, "events": [{"time": 0.1}]}}})", "clips.a.events[0]"},
    };
    for (const auto& c : cases)
    {
        try
        {
            (void)Engine::AnimatorController::FromJson(c.text, "Broken");
            ADD_FAILURE() << c.text;
        }
        catch (const std::runtime_error& error)
        {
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
    animator->SetFloat("Attack", 3.0f);
    animator->SetBool("Missing", true);
    EXPECT_TRUE(animator->GetBool("Attack"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator->GetFloat("Attack"), 0.0f) << "a bool is not a float";
    EXPECT_FALSE(animator->GetBool("Missing"));

    // A copy starts from the controller's first values.
    auto* copy = Engine::Instantiate(animator);
    EXPECT_EQ(copy->Controller(), animator->Controller());
    EXPECT_FALSE(copy->GetBool("Attack"));
    animator->SetController(animator->Controller());
    EXPECT_FALSE(animator->GetBool("Attack"));
}

TEST(Animator, KeepsIntsAndTriggersAlsoByHashedId)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto* animator = Engine::SceneObject::Create("Book")->AddComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>("Book");
    controller->AddParameter("Page", Engine::AnimatorParameterKind::Int);
    controller->AddParameter("reset", Engine::AnimatorParameterKind::Trigger);
    controller->AddParameter("close", Engine::AnimatorParameterKind::Trigger);
    animator->SetController(controller);

    animator->SetInteger("Page", 3);
    animator->SetInteger("reset", 4);
    EXPECT_EQ(animator->GetInteger("Page"), 3);
    EXPECT_EQ(animator->GetInteger("reset"), 0) << "a trigger is not an int";

    const int close = Engine::Animator::StringToHash("close");
    EXPECT_EQ(close, Engine::Animator::StringToHash("close"));
    EXPECT_NE(close, Engine::Animator::StringToHash("reset"));
    animator->SetTrigger(close);
    EXPECT_TRUE(animator->IsTriggerSet("close"));
    EXPECT_FALSE(animator->IsTriggerSet("reset"));
    animator->ResetTrigger("close");
    EXPECT_FALSE(animator->IsTriggerSet(close));
    animator->SetInteger(Engine::Animator::StringToHash("Page"), 7);
    EXPECT_EQ(animator->GetInteger("Page"), 7);
    animator->SetTrigger(Engine::Animator::StringToHash("unknown"));
    EXPECT_FALSE(animator->IsTriggerSet("close"));
}

namespace
{
    class RecordingBehaviour final : public Engine::StateMachineBehaviour
    {
    public:
        RecordingBehaviour(std::string tag, std::vector<std::string>& log) : m_Tag(std::move(tag)), m_Log(&log) {}
        void OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& state) override
        {
            m_Log->push_back(m_Tag + " enter " + state.Name);
        }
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
    animator->AddStateBehaviour("Open", std::make_shared<RecordingBehaviour>("a", log));
    animator->AddStateBehaviour("Open", std::make_shared<RecordingBehaviour>("b", log));
    animator->AddStateBehaviour("Idle", std::make_shared<RecordingBehaviour>("c", log));
    animator->AddStateBehaviour("Idle", nullptr);

    EXPECT_EQ(animator->CurrentStateName(), "");
    animator->Play("Idle");
    animator->Play("Open");
    animator->Play("Open");
    animator->Play("Closed");
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    EXPECT_EQ(log,
              (std::vector<std::string>{"c enter Idle", "c exit Idle", "a enter Open", "b enter Open", "a exit Open",
                                        "b exit Open", "a enter Open", "b enter Open", "a exit Open", "b exit Open"}));
}
