/*
 * Checks that scenes can be unloaded or replaced from inside an OnDestroy hook, while the
 * destruction that called the hook is still under way. A board object in the Battle scene carries
 * the hook's action, and the first two tests repeat their check for each way in Endings of getting
 * rid of it. Afterwards the right scenes must be left, the hook must have run once and the log
 * must be empty.
 */
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
    // Runs its action when destroyed, as a screen that leaves its scene would.
    class OnDestroyAction : public Behaviour<OnDestroyAction>
    {
    public:
        std::function<void()> Action;

    protected:
        void OnDestroy() override
        {
            // Calling an empty std::function would throw, and a board has no action until a test
            // sets one.
            if (Action)
                Action();
        }
    };

    std::vector<std::string> Names(const std::vector<Scene*>& scenes)
    {
        std::vector<std::string> names;
        for (const Scene* scene : scenes)
            names.push_back(scene->Name());
        return names;
    }

    class SceneUnloadTest : public ::testing::Test
    {
    protected:
        // The members are built before this body runs, although they are declared further down, so
        // the runtime is ready here.
        SceneUnloadTest()
        {
            runtime.Scenes().RegisterBuilder("Hub", [](Scene& s) { SceneObject::Create("HubRoot", s); });
            runtime.Scenes().RegisterBuilder("Battle",
                                             [](Scene& s)
                                             {
                                                 SceneObject::Create("Board", s)->AddComponent<OnDestroyAction>();
                                                 SceneObject::Create("Units", s);
                                             });
        }

        // Battle is made active, so that its end also has to hand the active role to another
        // scene. The frame lets its objects start before a test destroys them.
        Scene* LoadBattle()
        {
            Scene* battle = runtime.Scenes().LoadNow("Battle", LoadSceneMode::Additive);
            runtime.Scenes().SetActiveScene(battle);
            runtime.Frame();
            return battle;
        }

        // Relies on the builder creating Board first, which makes it root 0 and Units root 1.
        OnDestroyAction* Board(Scene* battle) { return battle->GetRootObjects()[0]->GetComponent<OnDestroyAction>(); }

        Runtime runtime{RuntimeOptions{.VirtualClock = true}};
        Scene* main = runtime.Scenes().CreateScene("Main");
    };

    // How the board goes: its object destroyed at the frame's destroy phase, destroyed at
    // once, its component alone destroyed at once, or its scene unloaded.
    struct Ending
    {
        const char* Name;
        // The hook must have run by the time this returns, because the tests check its effects
        // straight afterwards. That is why the deferred Destroy case runs a frame itself.
        std::function<void(Runtime&, Scene*, OnDestroyAction*)> Go;
    };

    const Ending Endings[] = {
        {"destroy at the frame's end",
         [](Runtime& runtime, Scene*, OnDestroyAction* board)
         {
             Destroy(board->Owner());
             runtime.Frame();
         }},
        {"destroy now", [](Runtime&, Scene*, OnDestroyAction* board) { DestroyNow(board->Owner()); }},
        {"destroy the component now", [](Runtime&, Scene*, OnDestroyAction* board) { DestroyNow(board); }},
        {"unload its scene",
         [](Runtime& runtime, Scene* battle, OnDestroyAction*) { runtime.Scenes().Unload(battle); }},
    };
} // namespace

TEST_F(SceneUnloadTest, AHookThatUnloadsItsOwnSceneLeavesTheOtherScenes)
{
    for (const auto& ending : Endings)
    {
        Scene* battle = LoadBattle();
        OnDestroyAction* board = Board(battle);
        ObjectRef<SceneObject> units(battle->GetRootObjects()[1]);
        int destroyed = 0;
        // In the last ending this asks for the unload of a scene that is already being unloaded;
        // the nested call must neither run the hook again nor log an error. In the others only the
        // board is being destroyed, and this call is what takes Units along.
        board->Action = [this, battle, &destroyed]
        {
            ++destroyed;
            runtime.Scenes().Unload(battle);
        };

        Log::ScopedCapture capture;
        ending.Go(runtime, battle, board);
        EXPECT_EQ(capture.Lines(), std::vector<std::string>{}) << ending.Name;
        EXPECT_EQ(destroyed, 1) << ending.Name;
        EXPECT_TRUE(units.IsNullOrDestroyed()) << ending.Name;
        EXPECT_EQ(Names(runtime.Scenes().LoadedScenes()), (std::vector<std::string>{"Main"})) << ending.Name;
        EXPECT_EQ(runtime.Scenes().ActiveScene(), main) << ending.Name;
        // A further frame would bring out work left over from the nested unload.
        runtime.Frame();
        EXPECT_EQ(runtime.Scenes().GetSceneByName("Battle"), nullptr) << ending.Name;
    }
}

TEST_F(SceneUnloadTest, AHookThatLoadsASingleSceneEndsInThatSceneAlone)
{
    for (const auto& ending : Endings)
    {
        Scene* battle = LoadBattle();
        OnDestroyAction* board = Board(battle);
        ObjectRef<SceneObject> units(battle->GetRootObjects()[1]);
        Scene* hub = nullptr;
        int destroyed = 0;
        // `hub` is captured by reference, so the scene made inside the hook reaches the checks
        // below.
        board->Action = [this, &hub, &destroyed]
        {
            ++destroyed;
            hub = runtime.Scenes().LoadNow("Hub", LoadSceneMode::Single);
        };

        Log::ScopedCapture capture;
        ending.Go(runtime, battle, board);
        EXPECT_EQ(capture.Lines(), std::vector<std::string>{}) << ending.Name;
        EXPECT_EQ(destroyed, 1) << ending.Name;
        EXPECT_TRUE(units.IsNullOrDestroyed()) << ending.Name;
        ASSERT_NE(hub, nullptr) << ending.Name;
        EXPECT_EQ(Names(runtime.Scenes().LoadedScenes()), (std::vector<std::string>{"Hub"})) << ending.Name;
        EXPECT_EQ(runtime.Scenes().ActiveScene(), hub) << ending.Name;
        // One root means that the builder ran once and nothing from Battle ended up in Hub.
        EXPECT_EQ(hub->RootCount(), 1u) << ending.Name;
        runtime.Frame();
        EXPECT_TRUE(hub->GetRootObjects()[0]->ActiveInHierarchy()) << ending.Name;

        // Back to the starting point for the next case.
        main = runtime.Scenes().CreateScene("Main");
        // The single load removed the old Main, so `main` has to point to a new one before the
        // next case. It is made before Hub goes, which keeps a scene loaded throughout.
        runtime.Scenes().Unload(hub);
    }
}

TEST_F(SceneUnloadTest, ASingleLoadSkipsTheScenesAnUnloadHookAlreadyUnloaded)
{
    Scene* battle = LoadBattle();
    Scene* side = runtime.Scenes().CreateScene("Side");
    ObjectRef<SceneObject> sideRoot(SceneObject::Create("SideRoot", *side));
    // The single load has to unload Battle and Side. Battle's hook unloads Side in the middle of
    // that, so the load must not go on to use its pointer to Side.
    Board(battle)->Action = [this, side] { runtime.Scenes().Unload(side); };

    Scene* hub = runtime.Scenes().LoadNow("Hub", LoadSceneMode::Single);
    EXPECT_TRUE(sideRoot.IsNullOrDestroyed());
    EXPECT_EQ(Names(runtime.Scenes().LoadedScenes()), (std::vector<std::string>{"Hub"}));
    EXPECT_EQ(runtime.Scenes().ActiveScene(), hub);
    runtime.Frame();
}
