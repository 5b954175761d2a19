#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
    // Everything the object model keeps for one runtime: the scenes in load order, the
    // start queue, the update lists, pending destructions and the retained remains of
    // destroyed objects. The runtime owns one and makes it current; the frame loop
    // calls its passes. Objects are created in the current world.
    class World
    {
    public:
        World();
        ~World();
        World(const World&) = delete;
        World& operator=(const World&) = delete;

        // The current world: the newest one still alive unless SetCurrent chose another;
        // null when none is alive. Worlds may go in any order.
        static World* Current();
        // Makes `world` current (null allowed) and returns the previous one. A world that is
        // gone is never made current: the newest live one is, then.
        static World* SetCurrent(World* world);

        // --- scenes ---

        // A new empty scene, appended to the load order. It becomes the active scene
        // when there is none. `activated` false leaves its objects inactive in the
        // hierarchy until ActivateScene.
        Scene* CreateScene(std::string name, bool activated = true);
        // Activates the scene: Awake and OnEnable run for its active objects, roots in order.
        void ActivateScene(Scene* scene);
        // Destroys the scene's objects at once (hooks run) and removes the scene. Hooks may
        // unload or load scenes meanwhile, this one included; a removed scene stays in
        // memory until ReleaseDestroyed, as destroyed objects do.
        void UnloadScene(Scene* scene);
        // Unloads every regular scene (a single load); the keep-across-loads scene stays.
        void UnloadRegularScenes();

        // Loaded scenes in load order (the keep-across-loads scene where it was created;
        // never the templates).
        std::vector<Scene*> Scenes() const;
        Scene* FindScene(std::string_view name) const;
        // Any scene of this world by its handle (activated or not); null once unloaded.
        Scene* FindSceneByHandle(int handle) const;
        Scene* ActiveScene() const { return m_ActiveScene; }
        void SetActiveScene(Scene* scene);
        Scene* KeepScene();
        Scene* TemplateScene();

        // --- scene-wide lookup: loaded scenes in load order, roots in order, pre-order ---

        template <typename T> T* FindObjectOfType(bool includeInactive = false) const
        {
            for (Scene* scene : Scenes())
                for (SceneObject* root : scene->GetRootObjects())
                    if (auto* found = root->GetComponentInChildren<T>(includeInactive))
                        return found;
            return nullptr;
        }

        template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
        {
            std::vector<T*> all;
            for (Scene* scene : Scenes())
                for (SceneObject* root : scene->GetRootObjects())
                {
                    auto some = root->GetComponentsInChildren<T>(includeInactive);
                    all.insert(all.end(), some.begin(), some.end());
                }
            return all;
        }

        // The first active object with this name.
        SceneObject* FindObject(std::string_view name) const;

        // --- the frame loop's passes ---

        // Start hooks of components that became enabled since the last pass, in the
        // order they became enabled (components enabled during the pass included).
        void RunStartPass();
        void RunUpdatePass();
        void RunLateUpdatePass();
        // Pending destructions, including those requested while the pass runs.
        void RunDestroyPass();
        // Drops what destroyed objects left behind (run once per frame, at its end).
        void ReleaseDestroyed();

        void SendApplicationPause(bool paused);
        void SendApplicationFocus(bool focused);
        void SendApplicationQuit();

        // Destroys every scene at once (hooks run), templates included.
        void DestroyAll();

        size_t PendingDestroyCount() const { return m_PendingDestroy.size(); }

        // --- used by the object model itself ---

        void MarkForDestroy(Object* object);
        void DestroyImmediate(Object* object);
        void KeepAcrossLoads(Object* object);
        // Brings the component's hooks in line with its state (Awake, OnEnable, OnDisable).
        void SyncComponent(Component* component);
        // Recomputes "active in hierarchy" below `object` and runs the hooks that follow.
        void RefreshActivation(SceneObject* object);
        // Records `scene` as the scene of the object and its descendants.
        static void MoveToScene(SceneObject* object, Scene* scene);

    private:
        class DispatchList
        {
        public:
            void Add(Component* component);
            void Remove(Component* component);
            template <typename F> void ForEach(F&& call);
            bool Empty() const { return m_Entries.empty() && m_Pending.empty(); }

        private:
            struct Entry
            {
                uint64_t Id;
                Component* Target;
            };
            void Merge();
            std::vector<Entry> m_Entries;
            std::vector<Entry> m_Pending;
            int m_Walking = 0;
            bool m_HasHoles = false;
        };

        void Invoke(Component* component, void (Component::*hook)(), const char* name);
        static std::string DemangledHookSite(const Component& component, const char* hook);
        void SendToAwoken(const std::function<void(Component&)>& hook, const char* name);
        void AddToLists(Component* component);
        void RemoveFromLists(Component* component);
        void QueueStart(Component* component);
        void DestroyComponent(Component* component);
        static bool IsTransformOfItsObject(const Component* component);
        void DestroySceneObject(SceneObject* object);
        void CancelDestroySignals(const std::vector<Component*>& components);
        void RunDestroyPassQuietly();
        Scene* MakeScene(std::string name, Scene::Kind kind, bool activated);

        int m_NextSceneHandle = 1;
        std::vector<std::unique_ptr<Scene>> m_Scenes;
        // Unloaded scenes: a hook further up the stack may still be walking one.
        std::vector<std::unique_ptr<Scene>> m_UnloadedScenes;
        Scene* m_ActiveScene = nullptr;
        Scene* m_KeepScene = nullptr;
        Scene* m_TemplateScene = nullptr;

        // Weak: a component destroyed before its start pass is not kept for it.
        std::vector<std::weak_ptr<Object>> m_StartQueue;
        DispatchList m_Update;
        DispatchList m_LateUpdate;
        std::map<uint64_t, Component*> m_Awoken;
        std::vector<std::shared_ptr<Object>> m_PendingDestroy;
        std::vector<std::shared_ptr<Object>> m_Released;
        // Stands in for the sibling list of an object that has no scene any more.
        std::vector<std::shared_ptr<SceneObject>> m_Orphans;
        bool m_TearingDown = false;
    };
} // namespace Engine
