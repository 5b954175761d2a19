#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TestSupport
{
    // Every hook a Recorder receives, as "Name.Hook".
    inline std::vector<std::string>& HookLog()
    {
        static std::vector<std::string> log;
        return log;
    }

    inline std::vector<std::string> TakeLog()
    {
        auto taken = HookLog();
        HookLog().clear();
        return taken;
    }

    class Recorder : public Engine::Behaviour<Recorder>
    {
    public:
        Recorder() = default;
        explicit Recorder(std::string label) : Label(std::move(label)) {}

        std::string Label;

    protected:
        void Awake() override { Note("Awake"); }
        void OnEnable() override { Note("OnEnable"); }
        void Start() override { Note("Start"); }
        void Update() override { Note("Update"); }
        void LateUpdate() override { Note("LateUpdate"); }
        void OnDisable() override { Note("OnDisable"); }
        void OnDestroy() override { Note("OnDestroy"); }

    private:
        void Note(const char* hook) { HookLog().push_back((Label.empty() ? Name() : Label) + "." + hook); }
    };

    // A world with one scene, driven through the passes the frame loop runs.
    class WorldTest : public ::testing::Test
    {
    protected:
        WorldTest() { HookLog().clear(); }
        ~WorldTest() override { HookLog().clear(); }

        void Frame()
        {
            world.RunStartPass();
            world.RunUpdatePass();
            world.RunLateUpdatePass();
            world.RunDestroyPass();
            world.ReleaseDestroyed();
        }

        Engine::World world;
        Engine::Scene* scene = world.CreateScene("Main");
    };

    using Log = std::vector<std::string>;
} // namespace TestSupport
