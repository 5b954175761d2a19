/*
 * Turns registered builder functions into scenes of the runtime's world. LoadAsync only queues an
 * operation; ProcessLoads, run by the runtime in its IoCompletions phase, builds the queued scenes
 * and passes them to Complete, which unloads the others for a single load, activates the new scene
 * and calls the callbacks. LoadNow takes the same path at once, without the queue. A failed build
 * throws from LoadNow, but is logged and kept in the operation for a queued load.
 */
#include "engine/runtime/SceneManager.h"

#include "engine/core/Diagnostics.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{
    // A callback added after completion runs at once, inside this call, and its exceptions reach
    // the caller; those stored for later are caught and reported by Complete.
    void SceneLoadOperation::OnCompleted(std::function<void(SceneLoadOperation&)> callback)
    {
        if (!callback)
            return;
        if (m_Done)
        {
            callback(*this);
            return;
        }
        m_Callbacks.push_back(std::move(callback));
    }

    SceneManager::SceneManager(Runtime& runtime) : m_Runtime(runtime) {}

    SceneManager::~SceneManager() = default;

    // Registering a key again replaces its builder; a queued load uses whichever builder is
    // registered when it is processed.
    void SceneManager::RegisterBuilder(std::string key, Builder builder)
    {
        m_Builders[std::move(key)] = std::move(builder);
    }

    bool SceneManager::HasBuilder(std::string_view key) const
    {
        return m_Builders.find(key) != m_Builders.end();
    }

    // The key is not checked here: an unknown one shows up as a failed operation in ProcessLoads.
    // Two requests for the same key are two operations and build two scenes.
    std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(std::string key, LoadSceneMode mode,
                                                                bool activateOnLoad, int priority)
    {
        auto operation = std::make_shared<SceneLoadOperation>();
        operation->m_Key = std::move(key);
        operation->m_Mode = mode;
        operation->m_Priority = priority;
        operation->m_AllowActivation = activateOnLoad;
        operation->m_Sequence = m_NextSequence++;
        m_Pending.push_back(operation);
        return operation;
    }

    // Returns a scene that is not yet activated, or null with the error filled. The caller must
    // pass an empty error, since a non-empty text is what marks failure here.
    Scene* SceneManager::Build(const std::string& key, const Builder& builder, LoadSceneMode mode, std::string& error)
    {
        (void)mode;
        World& world = m_Runtime.GetWorld();
        Scene* scene = world.CreateScene(key, false);
        // Objects the builder creates without naming a scene land in the new one.
        Scene* previousActive = world.ActiveScene();
        world.SetActiveScene(scene);
        try
        {
            builder(*scene);
        }
        catch (const std::exception& e)
        {
            error = "The builder of scene '" + key + "' failed: " + e.what();
        }
        catch (...)
        {
            error = "The builder of scene '" + key + "' failed.";
        }
        // The former active scene comes back even after a failure, before the half-built scene is
        // unloaded. Whether the new scene becomes the active one is left to Complete.
        if (previousActive != nullptr)
            world.SetActiveScene(previousActive);
        if (!error.empty())
        {
            world.UnloadScene(scene);
            return nullptr;
        }
        return scene;
    }

    // Builds and activates before returning, whatever the frame phase. The result can be null
    // without an exception when an unload hook removed the new scene during Complete.
    Scene* SceneManager::LoadNow(std::string key, LoadSceneMode mode)
    {
        auto found = m_Builders.find(key);
        if (found == m_Builders.end())
            throw std::invalid_argument("No scene builder is registered for '" + key + "'.");
        SceneLoadOperation operation;
        operation.m_Key = key;
        operation.m_Mode = mode;
        std::string error;
        // A copy, because the builder may register its own key again and so replace the function
        // that is running.
        Builder builder = found->second;
        operation.m_Scene = Build(key, builder, mode, error);
        if (operation.m_Scene == nullptr)
            throw std::runtime_error(error);
        Complete(operation);
        return operation.m_Scene;
    }

    // Also called with a null scene for a failed load, so that waiting callers still see the
    // operation done and get their callbacks.
    void SceneManager::Complete(SceneLoadOperation& operation)
    {
        World& world = m_Runtime.GetWorld();
        Scene* scene = operation.m_Scene;
        if (scene != nullptr)
        {
            if (operation.m_Mode == LoadSceneMode::Single)
            {
                // Unload hooks may unload or load scenes themselves: each scene is looked up
                // again by its handle before it is touched.
                std::vector<int> others;
                for (Scene* other : world.Scenes())
                    if (other != scene && other->GetKind() == Scene::Kind::Regular)
                        others.push_back(other->Handle());
                for (int handle : others)
                    if (Scene* other = world.FindSceneByHandle(handle))
                        world.UnloadScene(other);
            }
            if (world.FindSceneByHandle(scene->Handle()) != scene)
            {
                // A hook unloaded the new scene itself.
                operation.m_Scene = nullptr;
            }
            else
            {
                // Unactivated scenes of other pending loads are not in Scenes(); a single load
                // leaves them to their own activation.
                if (operation.m_Mode == LoadSceneMode::Single || world.ActiveScene() == nullptr)
                    world.SetActiveScene(scene);
                world.ActivateScene(scene);
            }
        }
        operation.m_Progress = 1.0f;
        operation.m_Done = true;
        // The operation is already marked done, so a callback that adds another one has it run at
        // once and the list being walked does not grow.
        auto callbacks = std::move(operation.m_Callbacks);
        operation.m_Callbacks.clear();
        for (auto& callback : callbacks)
        {
            try
            {
                callback(operation);
            }
            catch (...)
            {
                Diagnostics::ReportException(std::current_exception(), "a scene load callback");
            }
        }
    }

    // Builds each queued scene once. A load that may not activate yet stays queued with its scene
    // at progress 0.9, and later calls only test its permission again.
    void SceneManager::ProcessLoads()
    {
        if (m_Pending.empty())
            return;
        // Works on a list of its own, so loads queued by builders, hooks or callbacks wait for the
        // next call instead of changing the vector being walked.
        auto pending = std::move(m_Pending);
        m_Pending.clear();
        // Higher priority first, then request order: priorities 0, 5, 0 requested in that order
        // run as second, first, third.
        std::stable_sort(pending.begin(), pending.end(),
                         [](const auto& a, const auto& b)
                         {
                             if (a->m_Priority != b->m_Priority)
                                 return a->m_Priority > b->m_Priority;
                             return a->m_Sequence < b->m_Sequence;
                         });
        for (auto& operation : pending)
        {
            if (operation->m_Scene == nullptr)
            {
                auto found = m_Builders.find(operation->m_Key);
                if (found == m_Builders.end())
                {
                    operation->m_Error = "No scene builder is registered for '" + operation->m_Key + "'.";
                }
                else
                {
                    Builder builder = found->second;
                    operation->m_Scene = Build(operation->m_Key, builder, operation->m_Mode, operation->m_Error);
                }
                if (operation->m_Scene == nullptr)
                {
                    // The text goes in as an argument, so braces in a scene key are not read as
                    // format fields.
                    Log::Get("Engine").Error("{}", operation->m_Error);
                    Complete(*operation);
                    continue;
                }
                operation->m_Progress = 0.9f;
            }
            if (operation->m_AllowActivation)
                Complete(*operation);
            else
                m_Pending.push_back(operation);
        }
    }

    Scene* SceneManager::CreateScene(std::string name)
    {
        return m_Runtime.GetWorld().CreateScene(std::move(name));
    }

    void SceneManager::Unload(Scene* scene)
    {
        m_Runtime.GetWorld().UnloadScene(scene);
    }

    Scene* SceneManager::ActiveScene() const
    {
        return m_Runtime.GetWorld().ActiveScene();
    }

    std::string SceneManager::ActiveSceneName() const
    {
        Scene* scene = ActiveScene();
        return scene != nullptr ? scene->Name() : std::string();
    }

    void SceneManager::SetActiveScene(Scene* scene)
    {
        m_Runtime.GetWorld().SetActiveScene(scene);
    }

    Scene* SceneManager::GetSceneByName(std::string_view name) const
    {
        return m_Runtime.GetWorld().FindScene(name);
    }

    std::vector<Scene*> SceneManager::LoadedScenes() const
    {
        return m_Runtime.GetWorld().Scenes();
    }
} // namespace Engine
