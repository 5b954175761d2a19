/*
 * Checks that Instantiate copies an object tree or a single component while the source keeps its
 * own state. The tests build small trees, mostly as templates, copy them, then compare pointers,
 * values and the recorder's hook log. References into the copied tree must end up on the copied
 * counterparts, while a reference that leads out of it stays as it is. Hooks wait until a copy is
 * active, so the log is emptied between steps to show which call caused which hook.
 */
#include "ObjectModelTestSupport.h"

#include "engine/core/Transient.h"

using namespace Engine;
using namespace TestSupport;

namespace
{
    class Target : public Behaviour<Target>
    {
    public:
        int Value = 0;
    };

    // Refers to a child, a component on that child, its own object and an object outside the tree,
    // so a single copy exercises the different outcomes.
    class Wiring : public Behaviour<Wiring>
    {
    public:
        ObjectRef<SceneObject> Child;
        ObjectRef<Target> ChildTarget;
        ObjectRef<SceneObject> Self;
        ObjectRef<SceneObject> Outside;
        std::vector<std::vector<ObjectRef<Target>>> Nested;
        // Runtime state: the original holds one element when it is copied, yet the copy starts
        // with an empty vector. The plain Designed field below is carried over.
        Transient<std::vector<int>> Spawned;
        int Designed = 0;
    };

    class CloneTest : public WorldTest
    {
    };
} // namespace

TEST_F(CloneTest, CopyRepointsReferencesIntoItselfAndDropsTransientState)
{
    SceneObject* outside = SceneObject::Create("Outside");
    SceneObject* original = SceneObject::CreateTemplate("Row");
    SceneObject* child = SceneObject::Create("Label", original);
    auto* target = child->AddComponent<Target>();
    target->Value = 5;
    auto* wiring = original->AddComponent<Wiring>();
    wiring->Child = child;
    wiring->ChildTarget = target;
    wiring->Self = original;
    wiring->Outside = outside;
    // The copy must keep this shape: a first list whose references are repointed, and a second
    // list that stays empty.
    wiring->Nested = {{target, target}, {}};
    wiring->Spawned->push_back(1);
    wiring->Designed = 7;
    child->SetActive(false);

    // The new parent is also the object that Outside refers to, so landing beneath it must not
    // cause that reference to be repointed.
    SceneObject* copy = Instantiate(original, outside);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    auto* copiedWiring = copy->GetComponent<Wiring>();
    SceneObject* copiedChild = copy->GetChild(0);
    ASSERT_NE(copiedWiring, nullptr);
    ASSERT_NE(copiedChild, nullptr);
    auto* copiedTarget = copiedChild->GetComponent<Target>();

    struct Case
    {
        const char* Name;
        // Untyped addresses let references to objects and to components share one table.
        const void* Actual;
        const void* Expected;
    };
    const std::vector<Case> cases = {
        {"child", copiedWiring->Child.Get(), copiedChild},
        {"component on the child", copiedWiring->ChildTarget.Get(), copiedTarget},
        {"the root itself", copiedWiring->Self.Get(), copy},
        {"outside the tree: unchanged", copiedWiring->Outside.Get(), outside},
        {"nested container", copiedWiring->Nested[0][1].Get(), copiedTarget},
        {"the original keeps its own", wiring->ChildTarget.Get(), target},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Actual, c.Expected) << c.Name;

    EXPECT_TRUE(copiedWiring->Spawned->empty());
    EXPECT_EQ(wiring->Spawned->size(), 1u);
    EXPECT_EQ(copiedWiring->Designed, 7);
    EXPECT_EQ(copiedTarget->Value, 5);
    EXPECT_EQ(copiedWiring->Nested[1].size(), 0u);

    // Names, flags and place.
    EXPECT_EQ(copy->Name(), "Row");
    EXPECT_EQ(copiedChild->Name(), "Label");
    EXPECT_FALSE(copiedChild->ActiveSelf());
    // A template is inactive in the hierarchy, but its copy is not. The child's own inactive flag,
    // checked above, does pass to the copy.
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->Parent(), outside);
    EXPECT_EQ(copy->GetScene(), scene);
    EXPECT_TRUE(original->IsTemplate());
    EXPECT_FALSE(original->ActiveInHierarchy());
}

TEST_F(CloneTest, HooksOfACopyRunOnlyWhenItLandsActive)
{
    SceneObject* active = SceneObject::CreateTemplate("Active");
    active->AddComponent<LifecycleRecorder>();
    SceneObject* inactive = SceneObject::CreateTemplate("Inactive");
    inactive->AddComponent<LifecycleRecorder>();
    inactive->SetActive(false);
    EXPECT_EQ(LifecycleRecorder::TakeLog(), Log{}) << "templates never run hooks";

    Instantiate(active);
    EXPECT_EQ(LifecycleRecorder::TakeLog(), (Log{"Active.Awake", "Active.OnEnable"})) << "during Instantiate";

    SceneObject* copy = Instantiate(inactive);
    // Only the first copy has hooks to run here. Its Start belongs to the next frame, not to
    // Instantiate.
    Frame();
    EXPECT_EQ(LifecycleRecorder::TakeLog(), (Log{"Active.Start", "Active.Update", "Active.LateUpdate"}))
        << "the inactive copy is not created";
    copy->SetActive(true);
    EXPECT_EQ(LifecycleRecorder::TakeLog(), (Log{"Inactive.Awake", "Inactive.OnEnable"}));
}

TEST_F(CloneTest, InstantiatingAComponentReturnsItsCopy)
{
    SceneObject* original = SceneObject::CreateTemplate("Card");
    SceneObject* icon = SceneObject::Create("Icon", original);
    icon->AddComponent<LifecycleRecorder>();
    auto* target = icon->AddComponent<Target>();
    target->Value = 3;

    Target* copy = Instantiate(target);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, target);
    EXPECT_EQ(copy->Value, 3);
    // The component's own object is copied (a root of the active scene), not its template's root.
    EXPECT_EQ(copy->Owner()->Name(), "Icon");
    EXPECT_EQ(copy->Owner()->Parent(), nullptr);
    EXPECT_NE(copy->GetComponent<LifecycleRecorder>(), nullptr);
    EXPECT_EQ(copy->Owner()->GetScene(), scene);
}

TEST_F(CloneTest, ACopyOfALiveObjectIsIndependent)
{
    SceneObject* original = SceneObject::Create("Live");
    original->AddComponent<Target>()->Value = 1;
    SceneObject* copy = Instantiate(original);
    copy->GetComponent<Target>()->Value = 2;
    EXPECT_EQ(original->GetComponent<Target>()->Value, 1);
    EXPECT_EQ(scene->RootCount(), 2u);
    // The original is root 0, so its copy is appended as root 1.
    EXPECT_EQ(copy->SiblingIndex(), 1);

    // A bare nullptr names no pointee type, so the cast says what kind of object is being copied.
    EXPECT_EQ(Instantiate(static_cast<SceneObject*>(nullptr)), nullptr);
}
