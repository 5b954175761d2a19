/*
 * Owns the scenes and drives the life of their objects: activation, the start, update and late
 * update passes, and destruction. Flag changes come first and hooks follow, since a hook can
 * re-enter the world and change scenes, lists or objects. A component goes from SyncComponent to
 * the start queue and, once started, into the sorted update lists. Destroyed objects are unlinked
 * at once but parked in m_Released, so callers up the stack can still hold them until
 * ReleaseDestroyed runs. Exceptions from hooks are reported and do not stop a pass.
 */
#include "engine/core/World.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace Engine
{
    namespace
    {
        // Either null or a world in s_Live; the constructor, the destructor and SetCurrent
        // maintain this.
        World* s_Current = nullptr;
        // Every world alive, oldest first.
        std::vector<World*> s_Live;

        World* NewestLive()
        {
            return s_Live.empty() ? nullptr : s_Live.back();
        }

        // Objects made by hooks while a scene is torn down are torn down in further
        // rounds; a scene that keeps refilling itself is dropped after this many.
        constexpr int MaxTeardownRounds = 8;

        void CollectPreOrder(SceneObject* object, std::vector<std::shared_ptr<SceneObject>>& out)
        {
            // A parent comes before its children. The shared pointers keep the whole subtree alive
            // while hooks run, even if a hook unlinks part of it.
            out.push_back(std::static_pointer_cast<SceneObject>(object->shared_from_this()));
            for (SceneObject* child : object->Children())
                CollectPreOrder(child, out);
        }
    } // namespace

    // --- the ordered update lists ---

    void World::DispatchList::Add(Component* component)
    {
        const Entry entry{component->InstanceId(), component};
        // Inserting now would shift entries under the index loop in ForEach and make it skip or
        // repeat a component, so additions wait for Merge.
        if (m_Walking > 0)
        {
            m_Pending.push_back(entry);
            return;
        }
        // Entries stay sorted by instance id, which the binary search in Remove needs: with ids 3
        // and 7 present, 5 goes between them. Duplicates are not checked here; the m_InUpdateList
        // and m_InLateUpdateList flags of the component prevent them.
        auto at = std::lower_bound(m_Entries.begin(), m_Entries.end(), entry.Id,
                                   [](const Entry& e, uint64_t id) { return e.Id < id; });
        m_Entries.insert(at, entry);
    }

    void World::DispatchList::Remove(Component* component)
    {
        const uint64_t id = component->InstanceId();
        auto at = std::lower_bound(m_Entries.begin(), m_Entries.end(), id,
                                   [](const Entry& e, uint64_t key) { return e.Id < key; });
        if (at != m_Entries.end() && at->Id == id)
        {
            if (m_Walking > 0)
            {
                // During a walk the entry stays as a hole with its id intact, so positions do not
                // shift and the search order holds. ForEach skips null targets.
                at->Target = nullptr;
                m_HasHoles = true;
            }
            else
            {
                m_Entries.erase(at);
            }
        }
        // A component added and removed within one walk is still waiting here and must not be
        // merged in later.
        m_Pending.erase(std::remove_if(m_Pending.begin(), m_Pending.end(), [id](const Entry& e) { return e.Id == id; }),
                        m_Pending.end());
    }

    template <typename F> void World::DispatchList::ForEach(F&& call)
    {
        // A counter rather than a flag, because a hook may start a nested walk over the same list.
        // Merge does its work when the outermost walk ends.
        ++m_Walking;
        const size_t count = m_Entries.size();
        try
        {
            for (size_t i = 0; i < count; ++i)
                if (Component* target = m_Entries[i].Target)
                    call(target);
        }
        catch (...)
        {
            // Without this the list would count as being walked for good, and later additions
            // would stay in m_Pending.
            --m_Walking;
            Merge();
            throw;
        }
        --m_Walking;
        Merge();
    }

    void World::DispatchList::Merge()
    {
        if (m_Walking > 0)
            return;
        // Holes go before the pending entries come in. A component removed and added again during
        // one walk has both a hole and a pending entry with the same id, and just the new one may
        // remain.
        if (m_HasHoles)
        {
            m_Entries.erase(
                std::remove_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return e.Target == nullptr; }),
                m_Entries.end());
            m_HasHoles = false;
        }
        if (!m_Pending.empty())
        {
            // Moved out first so that the loop does not iterate over the member that Add can write
            // to. With no walk under way, Add inserts straight into m_Entries.
            auto pending = std::move(m_Pending);
            m_Pending.clear();
            for (const Entry& entry : pending)
                Add(entry.Target);
        }
    }

    // --- the world ---

    World::World()
    {
        s_Live.push_back(this);
        // The newest world becomes the current one; its destructor hands the role to the newest
        // world still alive.
        s_Current = this;
    }

    World::~World()
    {
        m_TearingDown = true;
        // Runs while the scenes and queues still exist, because the destroy hooks can call back
        // into this world. The containers are emptied afterwards.
        DestroyAll();
        m_StartQueue.clear();
        m_PendingDestroy.clear();
        m_Released.clear();
        m_Scenes.clear();
        m_UnloadedScenes.clear();
        std::erase(s_Live, this);
        if (s_Current == this)
            s_Current = NewestLive();
    }

    World* World::Current()
    {
        return s_Current;
    }

    World* World::SetCurrent(World* world)
    {
        World* previous = s_Current;
        // The pointer is compared with the live worlds and not dereferenced, so a caller may pass
        // back what an earlier call returned even if that world has died since. In that case the
        // newest live world is used. Null is accepted and leaves no current world.
        const bool live = world == nullptr || std::find(s_Live.begin(), s_Live.end(), world) != s_Live.end();
        s_Current = live ? world : NewestLive();
        return previous;
    }

    Scene* World::MakeScene(std::string name, Scene::Kind kind, bool activated)
    {
        // Handles count upwards and are not reused within a world. The scene is held by
        // unique_ptr, so the returned pointer stays valid when m_Scenes grows.
        std::unique_ptr<Scene> scene(new Scene(*this, std::move(name), m_NextSceneHandle++, kind));
        scene->m_Activated = activated;
        m_Scenes.push_back(std::move(scene));
        return m_Scenes.back().get();
    }

    Scene* World::CreateScene(std::string name, bool activated)
    {
        Scene* scene = MakeScene(std::move(name), Scene::Kind::Regular, activated);
        // The first regular scene becomes the active one even if it is not activated yet; the two
        // states are independent.
        if (m_ActiveScene == nullptr)
            m_ActiveScene = scene;
        return scene;
    }

    void World::ActivateScene(Scene* scene)
    {
        if (scene == nullptr || scene->m_Activated || scene->m_Unloading || scene->m_Kind == Scene::Kind::Templates)
            return;
        // Set before the refresh, because RefreshActivation reads this flag to decide whether a
        // root can be active.
        scene->m_Activated = true;
        for (SceneObject* root : scene->GetRootObjects())
            if (!root->IsDestroyed())
                RefreshActivation(root);
    }

    void World::UnloadScene(Scene* scene)
    {
        auto found =
            std::find_if(m_Scenes.begin(), m_Scenes.end(), [scene](const auto& s) { return s.get() == scene; });
        // A hook that unloads the scene being unloaded leaves it to the unload under way.
        if (found == m_Scenes.end() || scene->m_Unloading)
            return;
        // Also makes ActivateScene and SetActiveScene refuse the scene from here on.
        scene->m_Unloading = true;

        // Roots whose destruction is already under way further up the stack finish there.
        const auto waiting = [scene]
        {
            return std::any_of(scene->m_Roots.begin(), scene->m_Roots.end(),
                               [](const auto& root) { return !root->m_Destroying; });
        };
        // Hooks may add new roots while others are destroyed, so the scene is swept again until
        // nothing is waiting, at most MaxTeardownRounds times.
        for (int round = 0; round < MaxTeardownRounds && waiting(); ++round)
            for (SceneObject* root : scene->GetRootObjects())
                if (root->m_Scene == scene) // a hook may have moved it elsewhere
                    DestroySceneObject(root);
        if (waiting())
        {
            Diagnostics::Write(Diagnostics::Level::Warning,
                               "Scene '" + scene->m_Name + "' kept creating objects while being unloaded.");
            auto stay = std::stable_partition(scene->m_Roots.begin(), scene->m_Roots.end(),
                                              [](const auto& root) { return root->m_Destroying; });
            for (auto root = stay; root != scene->m_Roots.end(); ++root)
                MoveToScene(root->get(), nullptr);
            m_Released.insert(m_Released.end(), stay, scene->m_Roots.end());
            scene->m_Roots.erase(stay, scene->m_Roots.end());
        }

        // Hooks may have created or removed other scenes meanwhile: look the scene up again.
        // It is kept until the frame ends, as a walk further up the stack may still hold it.
        found = std::find_if(m_Scenes.begin(), m_Scenes.end(), [scene](const auto& s) { return s.get() == scene; });
        if (found != m_Scenes.end())
        {
            m_UnloadedScenes.push_back(std::move(*found));
            m_Scenes.erase(found);
        }
        // Forgetting the pointer lets KeepScene make a new scene on the next request; the same
        // goes for the template scene below.
        if (m_KeepScene == scene)
            m_KeepScene = nullptr;
        if (m_TemplateScene == scene)
            m_TemplateScene = nullptr;
        if (m_ActiveScene == scene)
        {
            // The first regular scene left in m_Scenes takes over, activated or not. Without one
            // there is no active scene until CreateScene is called again.
            m_ActiveScene = nullptr;
            for (const auto& other : m_Scenes)
                if (other->m_Kind == Scene::Kind::Regular)
                {
                    m_ActiveScene = other.get();
                    break;
                }
        }
    }

    void World::UnloadRegularScenes()
    {
        // Scenes() returns a copy, so the unloading may change m_Scenes. It also leaves out scenes
        // that are not activated yet, and these stay loaded.
        for (Scene* scene : Scenes())
            if (scene->m_Kind == Scene::Kind::Regular)
                UnloadScene(scene);
    }

    std::vector<Scene*> World::Scenes() const
    {
        std::vector<Scene*> scenes;
        for (const auto& scene : m_Scenes)
            if (scene->m_Kind != Scene::Kind::Templates && scene->m_Activated)
                scenes.push_back(scene.get());
        return scenes;
    }

    Scene* World::FindScene(std::string_view name) const
    {
        // Unlike Scenes(), this also finds scenes that are not activated. Among equal names the
        // first in m_Scenes wins.
        for (const auto& scene : m_Scenes)
            if (scene->m_Kind != Scene::Kind::Templates && scene->m_Name == name)
                return scene.get();
        return nullptr;
    }

    Scene* World::FindSceneByHandle(int handle) const
    {
        // No filter on the kind here: the template scene can be found by its handle.
        for (const auto& scene : m_Scenes)
            if (scene->m_Handle == handle)
                return scene.get();
        return nullptr;
    }

    void World::SetActiveScene(Scene* scene)
    {
        // Any other argument, null included, leaves the active scene as it was.
        if (scene != nullptr && scene->m_Kind == Scene::Kind::Regular && !scene->m_Unloading)
            m_ActiveScene = scene;
    }

    Scene* World::KeepScene()
    {
        // Made on first use and activated from the start, so objects moved into it can run.
        if (m_KeepScene == nullptr)
            m_KeepScene = MakeScene("KeepAcrossSceneLoads", Scene::Kind::KeepAcrossLoads, true);
        return m_KeepScene;
    }

    Scene* World::TemplateScene()
    {
        // Created without activation. RefreshActivation also checks the Templates kind, so objects
        // in here stay inactive and their components are not awoken.
        if (m_TemplateScene == nullptr)
            m_TemplateScene = MakeScene("Templates", Scene::Kind::Templates, false);
        return m_TemplateScene;
    }

    SceneObject* World::FindObject(std::string_view name) const
    {
        struct Walk
        {
            static SceneObject* Find(SceneObject* at, std::string_view wanted)
            {
                // Nothing below an inactive object can be active, so the whole branch is skipped.
                // The search is depth first: an object is tested before its children, and one
                // root's branch is finished before the next root.
                if (!at->ActiveInHierarchy())
                    return nullptr;
                if (at->Name() == wanted)
                    return at;
                for (SceneObject* child : at->Children())
                    if (SceneObject* found = Find(child, wanted))
                        return found;
                return nullptr;
            }
        };
        for (Scene* scene : Scenes())
            for (SceneObject* root : scene->GetRootObjects())
                if (SceneObject* found = Walk::Find(root, name))
                    return found;
        return nullptr;
    }

    // --- activation ---

    void World::MoveToScene(SceneObject* object, Scene* scene)
    {
        // Rewrites the scene pointer of the whole subtree and nothing else. Moving the top object
        // between root lists is up to the caller; null marks the subtree as belonging to no scene.
        object->m_Scene = scene;
        for (auto& child : object->m_Children)
            MoveToScene(child.get(), scene);
    }

    void World::RefreshActivation(SceneObject* object)
    {
        // Flags first, over the whole affected subtree; then the hooks, in pre-order,
        // each component checked again just before its hook (hooks change things).
        std::vector<std::shared_ptr<Component>> changed;
        // Update recomputes m_ActiveInHierarchy from the top down, so a child reads a parent flag
        // that is already up to date. It collects shared pointers, which keep the components alive
        // until their turn even if an earlier hook destroys them.
        struct Walk
        {
            static void Update(SceneObject* at, std::vector<std::shared_ptr<Component>>& changed)
            {
                bool parentActive = false;
                // A child follows its parent and a root follows its scene. An object with neither
                // counts as inactive.
                if (at->m_Parent != nullptr)
                    parentActive = at->m_Parent->m_ActiveInHierarchy;
                else if (at->m_Scene != nullptr)
                    parentActive = at->m_Scene->m_Activated && at->m_Scene->m_Kind != Scene::Kind::Templates;
                const bool active = at->m_ActiveSelf && parentActive && !at->m_Destroying && !at->m_Destroyed;
                // If the result is the same, nothing below can change because of it, so the branch
                // ends here. For example, activating a parent does not reach the children of a
                // child whose own m_ActiveSelf is false.
                if (active == at->m_ActiveInHierarchy)
                    return;
                at->m_ActiveInHierarchy = active;
                if (!active)
                    for (auto& component : at->m_Components)
                        ++component->m_Deactivations;
                changed.insert(changed.end(), at->m_Components.begin(), at->m_Components.end());
                for (auto& child : at->m_Children)
                    Update(child.get(), changed);
            }
        };
        Walk::Update(object, changed);
        for (auto& component : changed)
            SyncComponent(component.get());
    }

    void World::Invoke(Component* component, void (Component::*hook)(), const char* name)
    {
        // A throwing hook is reported and counts as having run, so the remaining components still
        // get theirs.
        try
        {
            (component->*hook)();
        }
        catch (...)
        {
            Diagnostics::ReportException(std::current_exception(), DemangledHookSite(*component, name));
        }
    }

    std::string World::DemangledHookSite(const Component& component, const char* hook)
    {
        // typeid on a reference to a polymorphic type yields the derived class, so the report
        // names the actual component type, as in "Door.Start".
        return DemangledName(typeid(component)) + "." + hook;
    }

    void World::SyncComponent(Component* component)
    {
        // Brings one component in line with its flags by running the hooks that are due. On first
        // activation that is Awake, then OnEnable, with Start queued; later changes give just
        // OnDisable or OnEnable. Calling it again without a change does nothing.
        if (component->m_Destroyed || component->m_Destroying || component->m_Owner == nullptr)
            return;
        SceneObject* owner = component->m_Owner;
        if (owner->m_ActiveInHierarchy && !component->m_Awoken)
        {
            // Set before the hook, so a nested call from inside Awake does not run it twice. Awake
            // does not depend on m_Enabled: a disabled component on an active object is awoken
            // too.
            component->m_Awoken = true;
            m_Awoken.emplace(component->InstanceId(), component);
            Invoke(component, &Component::Awake, "Awake");
            if (component->m_Destroyed || component->m_Destroying)
                return;
        }
        // Evaluated after Awake, which may have disabled the component or deactivated its object.
        const bool wanted = component->m_Awoken && component->m_Enabled && owner->m_ActiveInHierarchy;
        if (wanted && !component->m_EnabledState)
        {
            component->m_EnabledState = true;
            // Start has to come before the first Update, so a component that has not started goes
            // to the queue and enters the lists in RunStartPass. One that was merely disabled
            // returns to the lists directly.
            if (component->m_Started)
                AddToLists(component);
            else
                QueueStart(component);
            Invoke(component, &Component::OnEnable, "OnEnable");
        }
        else if (!wanted && component->m_EnabledState)
        {
            component->m_EnabledState = false;
            // Taken off the lists before the hook, so an update walk under way no longer reaches
            // it.
            RemoveFromLists(component);
            Invoke(component, &Component::OnDisable, "OnDisable");
        }
    }

    void World::QueueStart(Component* component)
    {
        // Disabling and enabling again before the start pass must not queue it twice.
        if (component->m_StartQueued)
            return;
        component->m_StartQueued = true;
        // A weak pointer: waiting for Start does not keep a component alive, and RunStartPass
        // skips expired ones.
        m_StartQueue.push_back(component->weak_from_this());
    }

    void World::AddToLists(Component* component)
    {
        // The In...List flags mirror membership in the dispatch lists, so repeated calls are
        // harmless. They must change together with each Add and Remove.
        if (!component->m_NoUpdate && !component->m_InUpdateList)
        {
            component->m_InUpdateList = true;
            m_Update.Add(component);
        }
        if (!component->m_NoLateUpdate && !component->m_InLateUpdateList)
        {
            component->m_InLateUpdateList = true;
            m_LateUpdate.Add(component);
        }
    }

    void World::RemoveFromLists(Component* component)
    {
        if (component->m_InUpdateList)
        {
            component->m_InUpdateList = false;
            m_Update.Remove(component);
        }
        if (component->m_InLateUpdateList)
        {
            component->m_InLateUpdateList = false;
            m_LateUpdate.Remove(component);
        }
    }

    // --- the passes ---

    void World::RunStartPass()
    {
        // Components enabled by a Start hook start in the same pass.
        for (size_t i = 0; i < m_StartQueue.size(); ++i)
        {
            std::shared_ptr<Component> component = std::static_pointer_cast<Component>(m_StartQueue[i].lock());
            if (!component)
                continue;
            // Cleared before the checks: a component that is skipped because it is disabled can
            // then be queued again when it is next enabled.
            component->m_StartQueued = false;
            if (component->m_Destroyed || component->m_Started || !component->m_EnabledState)
                continue;
            // Set before the hook, so if Start disables and enables the component again,
            // SyncComponent adds it to the lists instead of queueing another Start.
            component->m_Started = true;
            Invoke(component.get(), &Component::Start, "Start");
            // Start may have disabled or destroyed the component, in which case it must stay off
            // the lists.
            if (component->m_EnabledState && !component->m_Destroyed)
                AddToLists(component.get());
        }
        m_StartQueue.clear();
    }

    void World::RunUpdatePass()
    {
        m_Update.ForEach(
            [this](Component* component)
            {
                if (!component->m_EnabledState || component->m_Destroyed)
                    return;
                Invoke(component, &Component::Update, "Update");
                // The flag is looked at after the call, so a component that has it set during
                // Update leaves the list and is not visited in later frames. The walk is still
                // running, so Remove just leaves a hole here.
                if (component->m_NoUpdate && component->m_InUpdateList)
                {
                    component->m_InUpdateList = false;
                    m_Update.Remove(component);
                }
            });
    }

    void World::RunLateUpdatePass()
    {
        m_LateUpdate.ForEach(
            [this](Component* component)
            {
                if (!component->m_EnabledState || component->m_Destroyed)
                    return;
                Invoke(component, &Component::LateUpdate, "LateUpdate");
                // Same rule as in the update pass, but with its own flag and list: a component can
                // drop out of one pass and stay in the other.
                if (component->m_NoLateUpdate && component->m_InLateUpdateList)
                {
                    component->m_InLateUpdateList = false;
                    m_LateUpdate.Remove(component);
                }
            });
    }

    void World::RunDestroyPass()
    {
        while (!m_PendingDestroy.empty())
        {
            // Hooks may mark more objects, which land in the emptied member and are handled by the
            // next turn of the loop, within the same pass. If a parent and its child are both in
            // the batch, the one already destroyed is ignored by DestroyImmediate.
            auto batch = std::move(m_PendingDestroy);
            m_PendingDestroy.clear();
            for (auto& object : batch)
                DestroyImmediate(object.get());
        }
    }

    void World::ReleaseDestroyed()
    {
        // Moved to a local first: a destructor that destroys something else then appends to an
        // empty member vector, not to the one being cleared. Objects are released before the
        // unloaded scenes.
        auto released = std::move(m_Released);
        m_Released.clear();
        released.clear();
        auto unloaded = std::move(m_UnloadedScenes);
        m_UnloadedScenes.clear();
        unloaded.clear();
    }

    void World::SendApplicationPause(bool paused)
    {
        // The lambda carries the argument, since Invoke takes hooks without parameters.
        SendToAwoken([paused](Component& c) { c.OnApplicationPause(paused); }, "OnApplicationPause");
    }

    void World::SendApplicationFocus(bool focused)
    {
        SendToAwoken([focused](Component& c) { c.OnApplicationFocus(focused); }, "OnApplicationFocus");
    }

    void World::SendApplicationQuit()
    {
        SendToAwoken([](Component& c) { c.OnApplicationQuit(); }, "OnApplicationQuit");
    }

    void World::SendToAwoken(const std::function<void(Component&)>& hook, const char* name)
    {
        // Creation order, over the components awoken when the call began.
        std::vector<std::weak_ptr<Object>> targets;
        targets.reserve(m_Awoken.size());
        // Weak pointers, because a hook may destroy components that are still to come; these fail
        // the lock or the m_Destroyed check below.
        for (const auto& [id, component] : m_Awoken)
            targets.push_back(component->weak_from_this());
        for (auto& weak : targets)
        {
            auto locked = weak.lock();
            auto* component = static_cast<Component*>(locked.get());
            // The object has to be active, but m_EnabledState is not looked at, so disabled
            // components on active objects get the message as well.
            if (component == nullptr || component->m_Destroyed || component->m_Owner == nullptr ||
                !component->m_Owner->m_ActiveInHierarchy)
                continue;
            try
            {
                hook(*component);
            }
            catch (...)
            {
                Diagnostics::ReportException(std::current_exception(), DemangledHookSite(*component, name));
            }
        }
    }

    void World::DestroyAll()
    {
        for (int round = 0; round < MaxTeardownRounds; ++round)
        {
            bool any = false;
            for (const auto& scene : m_Scenes)
                any = any || !scene->m_Roots.empty();
            // Usually reached in the second round. Further rounds are needed when hooks created
            // new roots during the first.
            if (!any)
                break;
            // Copied because hooks can create or unload scenes, which changes m_Scenes. The
            // template and keep scenes are included.
            std::vector<Scene*> scenes;
            for (const auto& scene : m_Scenes)
                scenes.push_back(scene.get());
            for (Scene* scene : scenes)
                for (SceneObject* root : scene->GetRootObjects())
                    DestroySceneObject(root);
        }
        for (const auto& scene : m_Scenes)
        {
            for (auto& root : scene->m_Roots)
                MoveToScene(root.get(), nullptr);
            m_Released.insert(m_Released.end(), scene->m_Roots.begin(), scene->m_Roots.end());
            scene->m_Roots.clear();
        }
        RunDestroyPassQuietly();
    }

    void World::RunDestroyPassQuietly()
    {
        // What was marked during a teardown is already gone with its scene.
        m_PendingDestroy.clear();
    }

    // --- destruction ---

    void World::MarkForDestroy(Object* object)
    {
        // Marking twice is harmless: the object gets one entry in the queue.
        if (object == nullptr || object->m_Destroyed || object->m_DestroyPending)
            return;
        if (auto* component = dynamic_cast<Component*>(object);
            component != nullptr && IsTransformOfItsObject(component))
            return;
        // The queue holds a shared pointer so that the object survives until RunDestroyPass. An
        // object that no shared_ptr manages cannot be kept this way and is refused.
        std::shared_ptr<Object> owned = object->weak_from_this().lock();
        if (!owned)
        {
            Diagnostics::Write(Diagnostics::Level::Error, "Destroy: the object is not owned by the engine.");
            return;
        }
        object->m_DestroyPending = true;
        m_PendingDestroy.push_back(std::move(owned));
    }

    void World::DestroyImmediate(Object* object)
    {
        // Also ends the recursion when a hook destroys the object whose destruction is already
        // running.
        if (object == nullptr || object->m_Destroyed || object->m_Destroying)
            return;
        if (auto* sceneObject = dynamic_cast<SceneObject*>(object))
            DestroySceneObject(sceneObject);
        else if (auto* component = dynamic_cast<Component*>(object))
            DestroyComponent(component);
    }

    bool World::IsTransformOfItsObject(const Component* component)
    {
        const SceneObject* owner = component->m_Owner;
        // The transform is cast to its Component base so that both sides have the same pointer
        // type. A match also logs a warning, so this is meant for actual destroy requests and not
        // as a plain query.
        if (owner == nullptr || static_cast<const Component*>(owner->m_Transform) != component)
            return false;
        Diagnostics::Write(Diagnostics::Level::Warning,
                           "Destroying the transform of '" + owner->Name() + "' is not permitted; destroy the object.");
        return true;
    }

    void World::DestroyComponent(Component* component)
    {
        if (component->m_Destroyed || component->m_Destroying || IsTransformOfItsObject(component))
            return;
        // Keeps the component alive to the end of this method, whatever the hooks release.
        std::shared_ptr<Object> keep = component->shared_from_this();
        // While this is set, SyncComponent and further destroy calls return early, so the hooks
        // below cannot enable the component again or start a second destruction.
        component->m_Destroying = true;
        if (component->m_EnabledState)
        {
            component->m_EnabledState = false;
            RemoveFromLists(component);
            Invoke(component, &Component::OnDisable, "OnDisable");
        }
        // OnDestroy is paired with Awake: a component whose object was never active gets neither.
        if (component->m_Awoken)
            Invoke(component, &Component::OnDestroy, "OnDestroy");
        component->m_Destroyed = true;
        component->m_Destroying = false;
        RemoveFromLists(component);
        // SendToAwoken dereferences what it finds in this map, so the entry must go before the
        // component is released.
        m_Awoken.erase(component->InstanceId());
        if (SceneObject* owner = component->m_Owner)
        {
            auto& list = owner->m_Components;
            auto found =
                std::find_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; });
            if (found != list.end())
            {
                // Handed over instead of freed, since a caller up the stack may still use the
                // pointer. ReleaseDestroyed lets go of it later.
                m_Released.push_back(*found);
                list.erase(found);
            }
        }
        std::vector<Component*> cancelled{component};
        CancelDestroySignals(cancelled);
    }

    void World::DestroySceneObject(SceneObject* object)
    {
        if (object->m_Destroyed || object->m_Destroying)
            return;

        std::vector<std::shared_ptr<SceneObject>> nodes;
        CollectPreOrder(object, nodes);
        // The whole subtree is marked before any hook runs, so hooks see it inactive, and
        // RefreshActivation cannot switch a marked object on again.
        for (auto& node : nodes)
        {
            node->m_Destroying = true;
            node->m_ActiveInHierarchy = false;
            for (auto& component : node->m_Components)
                ++component->m_Deactivations;
        }

        // Disable hooks in pre-order, then destroy hooks children first.
        for (auto& node : nodes)
        {
            // A copy, because a hook may add or remove components on this object.
            auto components = node->m_Components;
            for (auto& component : components)
            {
                if (component->m_Destroyed || !component->m_EnabledState)
                    continue;
                component->m_EnabledState = false;
                RemoveFromLists(component.get());
                Invoke(component.get(), &Component::OnDisable, "OnDisable");
            }
        }
        // Reversed pre-order puts children before parents. For A with children B and D, and C
        // below B, the list is A, B, C, D and the destroy order D, C, B, A.
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        {
            auto components = (*node)->m_Components;
            for (auto& component : components)
            {
                // Components that were never awoken get no OnDestroy, as in DestroyComponent.
                if (component->m_Destroyed || component->m_Destroying || !component->m_Awoken)
                    continue;
                component->m_Destroying = true;
                if (component->m_EnabledState)
                {
                    component->m_EnabledState = false;
                    RemoveFromLists(component.get());
                    Invoke(component.get(), &Component::OnDisable, "OnDisable");
                }
                Invoke(component.get(), &Component::OnDestroy, "OnDestroy");
            }
        }

        // Hooks may have added children or components meanwhile; they go too.
        nodes.clear();
        CollectPreOrder(object, nodes);
        std::vector<Component*> cancelled;
        for (auto& node : nodes)
        {
            node->m_Destroyed = true;
            node->m_Destroying = false;
            node->m_ActiveInHierarchy = false;
            for (auto& component : node->m_Components)
            {
                // Destroyed on its own by a hook, so its lists and its signal have been dealt with
                // already.
                if (component->m_Destroyed)
                    continue;
                component->m_Destroyed = true;
                component->m_Destroying = false;
                component->m_EnabledState = false;
                RemoveFromLists(component.get());
                m_Awoken.erase(component->InstanceId());
                cancelled.push_back(component.get());
            }
        }

        // The list that owns the object: the parent's children, the scene's roots or, with
        // neither, m_Orphans. It has to be found before m_Parent and m_Scene are cleared below.
        auto& siblings = object->m_Parent != nullptr
                             ? object->m_Parent->m_Children
                             : (object->m_Scene != nullptr ? object->m_Scene->m_Roots : m_Orphans);
        auto found =
            std::find_if(siblings.begin(), siblings.end(), [object](const auto& s) { return s.get() == object; });
        if (found != siblings.end())
        {
            // Parking the top object is enough, as the rest of the subtree is still owned through
            // the m_Children lists.
            m_Released.push_back(*found);
            siblings.erase(found);
        }
        object->m_Parent = nullptr;
        MoveToScene(object, nullptr);

        CancelDestroySignals(cancelled);
    }

    void World::CancelDestroySignals(const std::vector<Component*>& components)
    {
        // After everything is marked, so the callbacks see the objects destroyed.
        for (Component* component : components)
        {
            // The signal pairs an untyped source with the function that cancels it. Components
            // without one are skipped.
            auto& signal = component->m_DestroySignal;
            if (!signal.Source || signal.Cancel == nullptr)
                continue;
            // A local reference, so the source outlives the call even if a callback resets the
            // signal.
            std::shared_ptr<void> source = signal.Source;
            try
            {
                signal.Cancel(source.get());
            }
            catch (...)
            {
                Diagnostics::ReportException(std::current_exception(), "a destroy-token callback");
            }
        }
    }

    void World::KeepAcrossLoads(Object* object)
    {
        // Accepts an object or one of its components; for a component its owner is moved. Null,
        // destroyed objects and objects without a scene are ignored.
        SceneObject* target = dynamic_cast<SceneObject*>(object);
        if (target == nullptr)
            if (auto* component = dynamic_cast<Component*>(object))
                target = component->Owner();
        if (target == nullptr || target->m_Destroyed || target->m_Scene == nullptr)
            return;
        if (target->m_Parent != nullptr)
        {
            Diagnostics::Write(Diagnostics::Level::Warning, "KeepAcrossSceneLoads only works for root objects.");
            return;
        }
        Scene* keep = KeepScene();
        if (target->m_Scene == keep)
            return;
        auto& roots = target->m_Scene->m_Roots;
        // A parentless object with a scene is listed in that scene's m_Roots; the lookup relies on
        // this.
        auto found = std::find_if(roots.begin(), roots.end(), [target](const auto& r) { return r.get() == target; });
        // Holds the object between the two lists; without it the erase could drop the last
        // reference.
        std::shared_ptr<SceneObject> self = *found;
        roots.erase(found);
        keep->m_Roots.push_back(std::move(self));
        MoveToScene(target, keep);
        // The keep scene is activated, so an object coming from a scene that was not gets its
        // Awake and OnEnable hooks now. For one that was already active nothing changes.
        RefreshActivation(target);
    }
} // namespace Engine
