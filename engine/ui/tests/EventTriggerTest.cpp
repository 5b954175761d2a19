/*
 * Checks two ways of passing an event to code attached to a scene object: trigger entries chosen
 * by event kind, and messages chosen by name. Each test calls the handlers or SendMessage directly
 * and compares a log of what ran, so no pointer input is simulated.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/NamedMessage.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::UI::EventTrigger;

namespace
{
    // Logs the one message it knows and returns false for other names; SendMessage's result
    // depends on that answer.
    class Receiver : public Engine::Behaviour<Receiver>, public Engine::INamedMessageReceiver
    {
    public:
        std::vector<std::string> Heard;
        bool ReceiveMessage(const std::string& name, Engine::Vector2 argument) override
        {
            if (name != "OnChangeGroup")
                return false;
            // The casts drop the decimals std::to_string gives a float, so {2, 3} is logged as
            // "OnChangeGroup(2, 3)".
            Heard.push_back(name + "(" + std::to_string(static_cast<int>(argument.x)) + ", " +
                            std::to_string(static_cast<int>(argument.y)) + ")");
            return true;
        }
    };
} // namespace

TEST(EventTrigger, RunsTheEntriesOfTheEventsKindInEntryOrder)
{
    Engine::Testing::HeadlessRuntime runtime;
    auto* trigger = Engine::SceneObject::Create("Pager")->AddComponent<EventTrigger>();
    std::vector<std::string> ran;
    // The label is captured by value because it is gone once add returns, while the entry runs
    // later.
    const auto add = [&](EventTrigger::EventTriggerType kind, std::string label)
    { trigger->AddEntry(kind, [&ran, label](Engine::Input::PointerEvent&) { ran.push_back(label); }); };
    add(EventTrigger::EventTriggerType::BeginDrag, "begin");
    add(EventTrigger::EventTriggerType::EndDrag, "end");
    add(EventTrigger::EventTriggerType::EndDrag, "end again");

    Engine::Input::PointerEvent event;
    trigger->OnBeginDrag(event);
    // Neither OnDrag nor OnPointerClick has an entry, so both pass without adding to the log.
    trigger->OnDrag(event);
    trigger->OnEndDrag(event);
    trigger->OnPointerClick(event);
    EXPECT_EQ(ran, (std::vector<std::string>{"begin", "end", "end again"}));
}

TEST(NamedMessage, ReachesTheReceiversOfTheObjectAndAMissingOneIsNoError)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* holder = Engine::SceneObject::Create("Holder");
    auto* first = holder->AddComponent<Receiver>();
    auto* second = holder->AddComponent<Receiver>();

    EXPECT_TRUE(Engine::SendMessage(holder, "OnChangeGroup", {2, 3}));
    EXPECT_EQ(first->Heard, (std::vector<std::string>{"OnChangeGroup(2, 3)"}));
    // The first receiver's true does not stop the message; the second one gets it too.
    EXPECT_EQ(second->Heard, first->Heard);
    // False covers three situations: receivers that all decline, an object without receivers, and
    // a null object.
    EXPECT_FALSE(Engine::SendMessage(holder, "Unknown", {0, 0}));
    EXPECT_FALSE(Engine::SendMessage(Engine::SceneObject::Create("Empty"), "OnChangeGroup", {0, 1}));
    EXPECT_FALSE(Engine::SendMessage(nullptr, "OnChangeGroup", {0, 1}));
}
