/*
 * Checks how objects and components are destroyed, at once or in the destroy phase, and what
 * references, delegates and later calls see afterwards. Destruction has separate stages: a request
 * marks the object, the destroy pass runs its hooks and makes references read as null, and
 * ReleaseDestroyed frees the memory. Tests that need one stage alone call the world's passes
 * directly instead of running a whole frame. Creation also logs hooks, so the log is emptied
 * before the part under test.
 */
#include "ObjectModelTestSupport.h"

using namespace Engine;
using namespace TestSupport;

namespace
{
    class DestructionTest : public WorldTest
    {
    };
} // namespace

TEST_F(DestructionTest, DestroyIsDeferredToTheDestroyPhaseAndRunsChildrenFirst)
{
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", root);
    SceneObject* grandchild = SceneObject::Create("Grandchild", child);
    for (SceneObject* o : {root, child, grandchild})
        o->AddComponent<LifecycleRecorder>();
    // Gets Awake, OnEnable and Start out of the way, so that the log below holds only hooks caused
    // by destruction.
    Frame();
    LifecycleRecorder::TakeLog();

    ObjectRef<SceneObject> rootRef = root;
    ObjectRef<LifecycleRecorder> grandchildComponent = grandchild->GetComponent<LifecycleRecorder>();
    Destroy(root);
    Destroy(root); // a second request changes nothing

    // Still usable in this frame.
    EXPECT_FALSE(root->IsDestroyed());
    EXPECT_TRUE(root->IsDestroyPending());
    // Lookups still find components on an object that is merely pending.
    EXPECT_EQ(root->GetComponentInChildren<LifecycleRecorder>(), root->GetComponent<LifecycleRecorder>());
    EXPECT_EQ(scene->RootCount(), 1u);

    world.RunDestroyPass();
    // Two walks in opposite directions: OnDisable goes from the root down, then OnDestroy from the
    // deepest object up, so a parent still exists while its children are being destroyed.
    EXPECT_EQ(LifecycleRecorder::TakeLog(), (Log{"Root.OnDisable", "Child.OnDisable", "Grandchild.OnDisable",
                                                 "Grandchild.OnDestroy", "Child.OnDestroy", "Root.OnDestroy"}));
    EXPECT_TRUE(rootRef.IsNullOrDestroyed());
    EXPECT_TRUE(grandchildComponent.IsNullOrDestroyed());
    EXPECT_EQ(scene->RootCount(), 0u);
}

TEST_F(DestructionTest, DestroyNowActsAtOnce)
{
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent);
    child->AddComponent<LifecycleRecorder>();
    LifecycleRecorder::TakeLog();

    ObjectRef<SceneObject> childRef = child;
    // No pass is run after this: the hooks, the null reference and the removal from the parent are
    // all complete when the call returns.
    DestroyNow(child);
    EXPECT_EQ(LifecycleRecorder::TakeLog(), (Log{"Child.OnDisable", "Child.OnDestroy"}));
    EXPECT_TRUE(childRef.IsNullOrDestroyed());
    EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST_F(DestructionTest, DestroyingOneComponentLeavesTheObject)
{
    SceneObject* object = SceneObject::Create("A");
    auto* first = object->AddComponent<LifecycleRecorder>("First");
    object->AddComponent<LifecycleRecorder>("Second");
    Frame();
    LifecycleRecorder::TakeLog();
    Destroy(first);
    Frame();
    // The first recorder still takes part in the updates of this frame, because the destroy phase
    // comes after LateUpdate.
    EXPECT_EQ(LifecycleRecorder::TakeLog(), (Log{"First.Update", "Second.Update", "First.LateUpdate",
                                                 "Second.LateUpdate", "First.OnDisable", "First.OnDestroy"}));
    EXPECT_EQ(object->ComponentCount(), 2u) << "the transform and the second recorder";
    EXPECT_EQ(object->GetComponent<LifecycleRecorder>()->Label, "Second");
    EXPECT_FALSE(object->IsDestroyed());
}

TEST_F(DestructionTest, DestroyRequestedWhileDestroyingIsHandledInTheSamePhase)
{
    // Asks for another destruction from inside OnDestroy, while the pass is already working
    // through its requests.
    class DestroysOther : public Behaviour<DestroysOther>
    {
    public:
        ObjectRef<SceneObject> Other;

    protected:
        void OnDestroy() override { Destroy(Other); }
    };

    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    second->AddComponent<LifecycleRecorder>();
    first->AddComponent<DestroysOther>()->Other = second;
    LifecycleRecorder::TakeLog();
    Destroy(first);
    world.RunDestroyPass();
    // The raw pointers can still be read here, because the pass destroys objects without freeing
    // them.
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(LifecycleRecorder::TakeLog(), (Log{"Second.OnDisable", "Second.OnDestroy"}));
    // The request added during the pass was handled by it too, so nothing is left for a later
    // frame.
    EXPECT_EQ(world.PendingDestroyCount(), 0u);
}

TEST_F(DestructionTest, ObjectRefAnswersTheDestroyedTest)
{
    SceneObject* object = SceneObject::Create("Target");
    auto* component = object->AddComponent<LifecycleRecorder>();

    ObjectRef<SceneObject> empty;
    ObjectRef<SceneObject> toObject = object;
    ObjectRef<LifecycleRecorder> toComponent = component;
    // A reference to a derived component converts to one of its base type and follows the same
    // object.
    ObjectRef<Component> asBase = toComponent;

    EXPECT_TRUE(empty.IsNullOrDestroyed());
    EXPECT_TRUE(IsNullOrDestroyed(static_cast<Object*>(nullptr)));
    EXPECT_EQ(toObject.Get(), object);
    EXPECT_EQ(asBase.Get(), component);

    Destroy(object);
    EXPECT_EQ(toObject.Get(), object) << "still there until the destroy phase";
    world.RunDestroyPass();
    // The different ways to ask must agree once the object is destroyed, including the bool
    // conversion and comparison with null.
    for (bool destroyed : {toObject.IsNullOrDestroyed(), toComponent.IsNullOrDestroyed(), asBase.IsNullOrDestroyed(),
                           !static_cast<bool>(toObject), toObject == nullptr})
        EXPECT_TRUE(destroyed);

    // The memory is released at the end of the frame, and the reference stays safe.
    std::weak_ptr<Object> memory = component->weak_from_this();
    // The weak pointer above does not keep the component alive, so it shows whether this call
    // drops the last owner.
    world.ReleaseDestroyed();
    EXPECT_TRUE(memory.expired());
    EXPECT_EQ(toComponent.Get(), nullptr);
}

TEST_F(DestructionTest, CallsOnDestroyedObjectsAreIgnored)
{
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* object = SceneObject::Create("Object", parent);
    // Holds the memory, so that the calls below reach a destroyed object and not a freed one.
    auto keep = std::static_pointer_cast<SceneObject>(object->shared_from_this());
    DestroyNow(object);
    object->SetActive(false);
    object->SetParent(nullptr);
    EXPECT_EQ(object->AddComponent<LifecycleRecorder>(), nullptr);
    // AddComponent returned null and added nothing, so the count stays at the transform alone.
    EXPECT_EQ(object->ComponentCount(), 1u) << "only its transform";
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_TRUE(object->IsDestroyed());
}

TEST_F(DestructionTest, KeepAcrossSceneLoadsSurvivesUnloading)
{
    SceneObject* kept = SceneObject::Create("Kept");
    kept->AddComponent<LifecycleRecorder>();
    SceneObject* child = SceneObject::Create("Child", kept);
    SceneObject::Create("Dropped")->AddComponent<LifecycleRecorder>();
    LifecycleRecorder::TakeLog();

    std::vector<std::string> warnings;
    Diagnostics::SetSink(
        [&](Diagnostics::Level level, std::string_view message)
        {
            if (level == Diagnostics::Level::Warning)
                warnings.emplace_back(message);
        });
    // The child is not a root, so this call only warns. It moves to the keep scene later, together
    // with its parent.
    KeepAcrossSceneLoads(child);
    // The sink refers to the local list of warnings, so it is removed before that list goes out of
    // scope.
    Diagnostics::SetSink({});
    EXPECT_EQ(warnings, (std::vector<std::string>{"KeepAcrossSceneLoads only works for root objects."}));

    KeepAcrossSceneLoads(kept);
    EXPECT_EQ(kept->GetScene(), world.KeepScene());
    EXPECT_EQ(child->GetScene(), world.KeepScene());
    EXPECT_EQ(LifecycleRecorder::TakeLog(), Log{}) << "moving does not re-run hooks";

    // Only the object left in a regular scene is destroyed; the kept tree logs nothing and stays
    // active.
    world.UnloadRegularScenes();
    EXPECT_EQ(LifecycleRecorder::TakeLog(), (Log{"Dropped.OnDisable", "Dropped.OnDestroy"}));
    EXPECT_FALSE(kept->IsDestroyed());
    EXPECT_TRUE(kept->ActiveInHierarchy());
}

TEST_F(DestructionTest, DelegatesToADestroyedComponentAreSkipped)
{
    class Listener : public Behaviour<Listener>
    {
    public:
        int Calls = 0;
        void OnEvent() { ++Calls; }
    };

    SceneObject* object = SceneObject::Create("Listener");
    auto* listener = object->AddComponent<Listener>();
    auto keep = listener->shared_from_this(); // the memory stays; only the destroyed test changes
    Engine::Event<> event;
    event += Engine::Delegate<void()>(listener, &Listener::OnEvent);
    event.Invoke();
    Destroy(object);
    event.Invoke();
    EXPECT_EQ(listener->Calls, 2) << "still called in the frame it is being destroyed";
    world.RunDestroyPass();
    event.Invoke();
    EXPECT_EQ(listener->Calls, 2);
}
