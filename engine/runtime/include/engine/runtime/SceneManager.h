#pragma once

#include "engine/core/Scene.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
    class Runtime;

    enum class LoadSceneMode
    {
        Single,
        Additive,
    };

    // One asynchronous scene load. The scene is built at the next I/O-completions phase
    // (progress 0.9) and activated there when activation is allowed (progress 1, done).
    class SceneLoadOperation
    {
    public:
        const std::string& Key() const { return m_Key; }
        LoadSceneMode Mode() const { return m_Mode; }
        int Priority() const { return m_Priority; }
        float Progress() const { return m_Progress; }
        bool IsDone() const { return m_Done; }
        // An error message when the key has no builder or the builder threw.
        const std::string& Error() const { return m_Error; }
        bool Failed() const { return !m_Error.empty(); }
        // The scene once built; null before and after a failure.
        Engine::Scene* Scene() const { return m_Scene; }

        bool AllowSceneActivation() const { return m_AllowActivation; }
        void SetAllowSceneActivation(bool allow) { m_AllowActivation = allow; }

        // Runs when the operation is done (successfully or not); at once when it is.
        void OnCompleted(std::function<void(SceneLoadOperation&)> callback);

    private:
        friend class SceneManager;
        std::string m_Key;
        LoadSceneMode m_Mode = LoadSceneMode::Single;
        int m_Priority = 0;
        uint64_t m_Sequence = 0;
        float m_Progress = 0.0f;
        bool m_Done = false;
        bool m_AllowActivation = true;
        std::string m_Error;
        Engine::Scene* m_Scene = nullptr;
        std::vector<std::function<void(SceneLoadOperation&)>> m_Callbacks;
    };

    // Scenes in memory: builder functions registered under a key fill a new scene's
    // roots; single loads replace every regular scene (the keep-across-loads scene
    // stays), additive loads add one.
    class SceneManager
    {
    public:
        using Builder = std::function<void(Scene&)>;

        explicit SceneManager(Runtime& runtime);
        ~SceneManager();

        // Registers (or replaces) the builder for a scene key.
        void RegisterBuilder(std::string key, Builder builder);
        bool HasBuilder(std::string_view key) const;

        // Builds and activates the scene at the next I/O-completions phase; loads
        // requested in one frame complete by descending priority, then request order.
        std::shared_ptr<SceneLoadOperation> LoadAsync(std::string key, LoadSceneMode mode = LoadSceneMode::Single,
                                                      bool activateOnLoad = true, int priority = 0);
        // Builds and activates the scene now; throws std::invalid_argument for an unknown
        // key. For the first scene of the app and for tests. Null when an unload hook of the
        // scenes it replaces unloaded the new scene too.
        Scene* LoadNow(std::string key, LoadSceneMode mode = LoadSceneMode::Single);
        // An empty, activated scene added now (made the active scene when none is).
        Scene* CreateScene(std::string name);
        void Unload(Scene* scene);

        Scene* ActiveScene() const;
        // The active scene's name; empty when there is none.
        std::string ActiveSceneName() const;
        void SetActiveScene(Scene* scene);
        Scene* GetSceneByName(std::string_view name) const;
        std::vector<Scene*> LoadedScenes() const;

        // The I/O-completions step of the frame loop.
        void ProcessLoads();

    private:
        Scene* Build(const std::string& key, const Builder& builder, LoadSceneMode mode, std::string& error);
        void Complete(SceneLoadOperation& operation);

        Runtime& m_Runtime;
        std::map<std::string, Builder, std::less<>> m_Builders;
        std::vector<std::shared_ptr<SceneLoadOperation>> m_Pending;
        uint64_t m_NextSequence = 1;
    };
} // namespace Engine
