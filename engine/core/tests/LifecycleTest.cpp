/*
 * Checks which lifecycle hooks run, when and in what order, as objects are activated, enabled,
 * updated and destroyed. Most tests play a list of steps, with the exact hooks expected from each
 * one; the others compare the log after whole frames. Awake and OnEnable run during the call that
 * activates a component, while Start waits for the start pass that precedes the updates. The
 * recorder's log is shared, so it is emptied before the part under test.
 */
#include "ObjectModelTestSupport.h"

#include <functional>

using namespace Engine;
using namespace TestSupport;

namespace
{
    // A scripted sequence of actions, each with the hooks it must cause, in order.
    struct Step
    {
        const char* What;
        std::function<void()> Do;
        Log Expected;
    };

    class LifecycleTest : public WorldTest
    {
    protected:
        // Runs the steps in order on the same objects, so each one relies on the state left by
        // those before it. Taking the log also empties it, which ties the hooks to a single step.
        // An empty expected list is a check too: nothing may run.
        void Play(const std::vector<Step>& steps)
        {
            LifecycleRecorder::TakeLog();
            for (const auto& step : steps)
            {
                step.Do();
                EXPECT_EQ(LifecycleRecorder::TakeLog(), step.Expected) << step.What;
            }
        }
    };
} // namespace

TEST_F(LifecycleTest, HooksOfOneComponentFollowTheFrame)
{
    SceneObject* object = SceneObject::Create("A");
    // Filled in by the first step and used by later ones, which is why the steps capture it by
    // reference.
    LifecycleRecorder* recorder = nullptr;
    Play({
        {"add to an active object",
         [&] { recorder = object->AddComponent<LifecycleRecorder>(); },
         {"A.Awake", "A.OnEnable"}},
        {"first frame", [&] { Frame(); }, {"A.Start", "A.Update", "A.LateUpdate"}},
        {"second frame", [&] { Frame(); }, {"A.Update", "A.LateUpdate"}},
        {"disable", [&] { recorder->SetEnabled(false); }, {"A.OnDisable"}},
        {"disabled frame", [&] { Frame(); }, {}},
        {"enable again", [&] { recorder->SetEnabled(true); }, {"A.OnEnable"}},
        {"no second Start", [&] { Frame(); }, {"A.Update", "A.LateUpdate"}},
        {"destroy is deferred", [&] { Destroy(object); }, {}},
        {"destroy phase", [&] { Frame(); }, {"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}},
        {"nothing afterwards", [&] { Frame(); }, {}},
    });
}

TEST_F(LifecycleTest, ActivationCascadesInHierarchyOrder)
{
    SceneObject* root = SceneObject::Create("Root");
    // Deactivated before any child or component is added, so that no Awake runs during the setup.
    root->SetActive(false);
    SceneObject* child = SceneObject::Create("Child", root);
    SceneObject* grandchild = SceneObject::Create("Grandchild", child);
    SceneObject* sibling = SceneObject::Create("Sibling", root);
    for (SceneObject* o : {root, child, grandchild, sibling})
        o->AddComponent<LifecycleRecorder>();

    // Activation goes depth first, and each object gets both Awake and OnEnable before the next
    // one. Later steps show that Awake and Start run once: reactivating the child logs only
    // OnEnable. The grandchild is then off by its own flag, so it is missing from the last two
    // steps.
    Play({
        {"nothing runs while inactive", [] {}, {}},
        {"activate the root",
         [&] { root->SetActive(true); },
         {"Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable", "Grandchild.Awake", "Grandchild.OnEnable",
          "Sibling.Awake", "Sibling.OnEnable"}},
        {"start pass in activation order",
         [&] { world.RunStartPass(); },
         {"Root.Start", "Child.Start", "Grandchild.Start", "Sibling.Start"}},
        {"deactivate a middle object", [&] { child->SetActive(false); }, {"Child.OnDisable", "Grandchild.OnDisable"}},
        {"own flag of a child under an inactive parent", [&] { grandchild->SetActive(false); }, {}},
        {"reactivate: the child only", [&] { child->SetActive(true); }, {"Child.OnEnable"}},
        {"deactivate the root",
         [&] { root->SetActive(false); },
         {"Root.OnDisable", "Child.OnDisable", "Sibling.OnDisable"}},
    });
    // The child's own flag stays true while the inactive root keeps it inactive in the hierarchy.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_FALSE(grandchild->ActiveSelf());
}

TEST_F(LifecycleTest, DisabledComponentAwakesButStartsOnlyWhenEnabled)
{
    SceneObject* object = SceneObject::Create("A");
    object->SetActive(false);
    auto* recorder = object->AddComponent<LifecycleRecorder>();
    // Awake depends on the object being active, OnEnable and Start also on the component being
    // enabled. Disabling it before activation separates the two.
    recorder->SetEnabled(false);
    Play({
        {"activate with the component disabled", [&] { object->SetActive(true); }, {"A.Awake"}},
        {"frames pass", [&] { Frame(); }, {}},
        {"enable", [&] { recorder->SetEnabled(true); }, {"A.OnEnable"}},
        {"start before its first update", [&] { Frame(); }, {"A.Start", "A.Update", "A.LateUpdate"}},
    });
}

TEST_F(LifecycleTest, DestroyBeforeActivationRunsNoHooks)
{
    SceneObject* object = SceneObject::Create("A");
    object->SetActive(false);
    object->AddComponent<LifecycleRecorder>();
    // The component was never awake, so it gets neither OnDisable nor OnDestroy.
    Destroy(object);
    Frame();
    EXPECT_EQ(LifecycleRecorder::TakeLog(), Log{});
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderAndNewcomersWaitForTheirStart)
{
    class Spawner : public Behaviour<Spawner>
    {
    protected:
        void Update() override
        {
            LifecycleRecorder::Log().push_back("Spawner.Update");
            // Spawns only once; otherwise the second frame would create another object and its
            // hooks would appear in the log.
            if (!m_Spawned)
            {
                m_Spawned = true;
                SceneObject::Create("Late")->AddComponent<LifecycleRecorder>();
            }
        }

    private:
        bool m_Spawned = false;
    };

    SceneObject::Create("First")->AddComponent<LifecycleRecorder>();
    SceneObject::Create("Spawner")->AddComponent<Spawner>();
    SceneObject::Create("Second")->AddComponent<LifecycleRecorder>();
    LifecycleRecorder::TakeLog();
    Frame();
    // The new object gets Awake and OnEnable in the middle of Spawner.Update. The start pass of
    // this frame is already over, so the newcomer has no Start and is left out of both Update and
    // LateUpdate.
    EXPECT_EQ(LifecycleRecorder::TakeLog(),
              (Log{"First.Start", "Second.Start", "First.Update", "Spawner.Update", "Late.Awake", "Late.OnEnable",
                   "Second.Update", "First.LateUpdate", "Second.LateUpdate"}));
    Frame();
    // Now Start comes first, and the newcomer updates after the older objects.
    EXPECT_EQ(LifecycleRecorder::TakeLog(),
              (Log{"Late.Start", "First.Update", "Spawner.Update", "Second.Update", "Late.Update", "First.LateUpdate",
                   "Second.LateUpdate", "Late.LateUpdate"}));
}

TEST_F(LifecycleTest, ThrowingHookIsReportedAndTheOthersRun)
{
    class Faulty : public Behaviour<Faulty>
    {
    protected:
        void Update() override { throw std::runtime_error("update failed"); }
    };

    std::vector<std::string> reported;
    Diagnostics::SetSink(
        [&](Diagnostics::Level level, std::string_view message)
        {
            if (level == Diagnostics::Level::Error)
                reported.emplace_back(message);
        });
    SceneObject::Create("Bad")->AddComponent<Faulty>();
    SceneObject::Create("Good")->AddComponent<LifecycleRecorder>();
    LifecycleRecorder::TakeLog();
    Frame();
    // Removed before the checks because it refers to a local list, and a failing ASSERT would
    // leave the test early.
    Diagnostics::SetSink({});
    EXPECT_EQ(LifecycleRecorder::TakeLog(), (Log{"Good.Start", "Good.Update", "Good.LateUpdate"}));
    ASSERT_EQ(reported.size(), 1u);
    // The message must name the hook as well as the exception's text.
    EXPECT_NE(reported[0].find("Update: update failed"), std::string::npos) << reported[0];
}
