// Designer events in scene documents: a listener names its target component and a method
// that the component's class offers by name.
#include "engine/assets/SceneDocument.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Methods.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/UiEvent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

using ::testing::HasSubstr;

namespace
{
    // A component base: its methods are offered by the classes built on it.
    class Counting : public Engine::Behaviour<Counting>
    {
    public:
        // Uses -1 rather than 0 so that the order of calls shows: reset, ping, ping ends at 1,
        // while ping, reset, ping would end at 0.
        void Reset() { Count = -1; }
        int32_t Count = 0;
    };

    // Count and Reset come from Counting, the second template argument, so the tests can read one
    // counter whichever method ran.
    class Receiver : public Engine::Behaviour<Receiver, Counting>
    {
    public:
        void Ping() { ++Count; }
        void Add(int32_t amount) { Count += amount; }
        // Public, but left out of DescribeMethods, so a document that names it must be refused
        // even though the method exists.
        void NotOffered() { Count = 100; }

        // These strings are what a listener's "method" is matched against. Their order shows too:
        // the error text lists "Ping, Add, Reset". Reset is taken from the base class and offered
        // under Receiver.
        static constexpr auto DescribeMethods()
        {
            return Engine::Reflect::Methods<Receiver>()
                .Method("Ping", &Receiver::Ping)
                .Method("Add", &Receiver::Add)
                .Method("Reset", &Counting::Reset);
        }
    };

    // Has no DescribeMethods, which gives the "it offers none" case when a listener targets it.
    class Sender : public Engine::Behaviour<Sender>
    {
    public:
        Engine::UI::UiEvent<> OnClick;
        Engine::UI::UiEvent<int32_t> OnAmount;
    };
} // namespace

// An explicit specialisation cannot sit inside the unnamed namespace, so that namespace is closed
// here and reopened below. It must also come before the fixture, whose RegisterComponent<Sender>
// call may use it. The field names are the keys that scene documents use for the events.
template <> constexpr auto Engine::Reflect::Describe<Sender>()
{
    return Record<Sender>("Sender").Field("OnClick", &Sender::OnClick).Field("OnAmount", &Sender::OnAmount);
}

namespace
{
    class SceneEventTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Clears the registry first, so each test starts with just the two components
            // registered below.
            Engine::Reflect::TypeRegistry::Reset();
            Engine::SceneDocument::RegisterComponent<Receiver>("Receiver");
            Engine::SceneDocument::RegisterComponent<Sender>("Sender");
        }
        // Runs before the fixture's members are destroyed, so the registry is emptied while
        // m_Runtime still exists.
        void TearDown() override { Engine::Reflect::TypeRegistry::Reset(); }

        // Errors from parsing or building pass through to the caller; BuildError relies on that.
        // The name "scenes/Events" given to Parse is the one that opens the error messages.
        Engine::Scene* Build(const std::string& text)
        {
            // The counter is raised before use, giving Scratch1, Scratch2 and so on, so a test
            // that builds several scenes in one runtime gives each its own name.
            Engine::Scene* scene = m_Runtime->Scenes().CreateScene("Scratch" + std::to_string(++m_Scenes));
            Engine::SceneDocument::Parse(text, "scenes/Events").Build(*scene);
            return scene;
        }

        // Returns an empty string when the build succeeds, which then fails the caller's substring
        // check. Other exception types are not caught here and fail the test.
        std::string BuildError(const std::string& text)
        {
            try
            {
                Build(text);
            }
            catch (const Engine::SceneDocumentError& error)
            {
                return error.what();
            }
            return "";
        }

        // Looks at top-level objects only and returns the first match, or null. Nested objects are
        // reached from the result with Find.
        static Engine::SceneObject* Root(Engine::Scene& scene, const std::string& name)
        {
            for (Engine::SceneObject* root : scene.GetRootObjects())
                if (root->Name() == name)
                    return root;
            return nullptr;
        }

        // The argument is pasted in as raw JSON, so a case can supply a value of the wrong shape,
        // such as an object instead of an array. Target is objects[0] and Button objects[1], the
        // index that the expected message carries.
        static std::string Document(const std::string& onClick)
        {
            return R"({ "objects": [ { "name": "Target", "components": [ { "$type": "Receiver" } ] },
                                     { "name": "Button", "components": [ { "$type": "Sender", "OnClick": )" +
                   onClick + " } ] } ] }";
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        int m_Scenes = 0;
    };
} // namespace

TEST_F(SceneEventTest, AnEventCallsTheNamedMethodsOfItsTargetsInTheirOrder)
{
    // Button stands before Target, so its listeners refer to an object that appears later in the
    // document. In a target, the slashes lead down through the children and the part after the
    // colon names the component.
    Engine::Scene* scene = Build(R"({ "objects": [
        { "name": "Button", "components": [ { "$type": "Sender",
            "OnClick": [ { "target": "#/Target/Inner:Receiver", "method": "Reset" },
                         { "target": "#/Target/Inner:Receiver", "method": "Ping" },
                         { "target": "#/Target/Inner:Receiver", "method": "Ping" } ],
            "OnAmount": [ { "target": "#/Target/Inner:Receiver", "method": "Add" } ] } ] },
        { "name": "Target", "children": [ { "name": "Inner", "components": [ { "$type": "Receiver" } ] } ] } ] })");

    auto* sender = Root(*scene, "Button")->GetComponent<Sender>();
    auto* receiver = Root(*scene, "Target")->Find("Inner")->GetComponent<Receiver>();
    ASSERT_NE(sender, nullptr);
    ASSERT_NE(receiver, nullptr);
    // The two Ping entries are identical, yet both count: repeated listeners are not merged.
    EXPECT_EQ(sender->OnClick.BoundCount(), 3u);

    sender->OnClick.Invoke();
    EXPECT_EQ(receiver->Count, 1); // reset to -1, then two pings
    // The event's argument reaches Add: 1 + 5 = 6.
    sender->OnAmount.Invoke(5);
    EXPECT_EQ(receiver->Count, 6);
}

TEST_F(SceneEventTest, ACopyOfTheObjectsCallsItsOwnTarget)
{
    // Both under one parent, so that the copy carries the sender and its target together.
    Engine::Scene* scene = Build(R"({ "objects": [ { "name": "Group", "children": [
        { "name": "Target", "components": [ { "$type": "Receiver" } ] },
        { "name": "Button", "components": [ { "$type": "Sender",
            "OnClick": [ { "target": "#/Group/Target:Receiver", "method": "Ping" } ] } ] } ] } ] })");
    Engine::SceneObject* group = Root(*scene, "Group");
    Engine::SceneObject* original = group->Find("Target");

    Engine::SceneObject* copy = Engine::Instantiate(group, nullptr);
    // Only the copy's event fires. Had its listener kept pointing at the original, the two counts
    // below would be swapped.
    copy->Find("Button")->GetComponent<Sender>()->OnClick.Invoke();

    EXPECT_EQ(copy->Find("Target")->GetComponent<Receiver>()->Count, 1);
    EXPECT_EQ(original->GetComponent<Receiver>()->Count, 0);
}

TEST_F(SceneEventTest, AListenerThatCannotBeBoundIsALoadErrorNamingTheSceneTheObjectAndTheMethod)
{
    // Each pair holds the listener JSON and a fragment of the expected error. The first spells out
    // the whole path from scene to listener; the others check just the part that differs. Add is
    // refused on OnClick because that event passes no arguments while Add takes an int32_t.
    const std::pair<const char*, const char*> cases[] = {
        {R"([ { "target": "#/Target:Receiver", "method": "Pong" } ])",
         "scenes/Events: objects[1] 'Button': components[0] Sender.OnClick[0]: Receiver has no method 'Pong' (it "
         "offers Ping, Add, Reset)"},
        {R"([ { "target": "#/Target:Receiver", "method": "NotOffered" } ])", "Receiver has no method 'NotOffered'"},
        {R"([ { "target": "#/Target:Receiver", "method": "Add" } ])",
         "Sender.OnClick[0]: the method Receiver.Add does not take the event's arguments"},
        {R"([ { "target": "#/Target", "method": "Ping" } ])", "names the component whose method runs"},
        {R"([ { "target": "#/Button:Sender", "method": "Ping" } ])", "Sender has no method 'Ping' (it offers none)"},
        {R"([ { "target": "#/Nowhere:Receiver", "method": "Ping" } ])", "no object at '#/Nowhere:Receiver'"},
        {R"([ { "target": "#/Button:Receiver", "method": "Ping" } ])", "no component Receiver on '#/Button:Receiver'"},
        {R"([ { "target": "#/Target:Receiver" } ])", "Sender.OnClick[0]: a listener is"},
        {R"({ "target": "#/Target:Receiver", "method": "Ping" })", "Sender.OnClick: an event is an array"},
    };
    // The listener text is streamed into the failure message, so a failing case can be told from
    // the others in the loop.
    for (const auto& [listeners, expected] : cases)
        EXPECT_THAT(BuildError(Document(listeners)), HasSubstr(expected)) << listeners;
}
