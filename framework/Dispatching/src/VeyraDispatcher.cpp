/*
 * Keeps one shared component reference that is looked up lazily, and relays the component's
 * lifecycle calls to subscriber lists. Instance() checks the reference first and runs the
 * find-or-create step only when it is null or destroyed; both constructors fill the lists, so they
 * are ready before Awake invokes them.
 */
#include "framework/Dispatching/VeyraDispatcher.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Korvel::Framework::Core::Dispatching
{
    Engine::ObjectRef<VeyraDispatcher> VeyraDispatcher::_instance;

    namespace
    {
        void Nothing() {}
    } // namespace

    VeyraDispatcher::VeyraDispatcher()
    {
        AddEmptyCallbacks();
    }

    // Only the base is copied: the three lists start fresh, so subscribers of `other` do not carry
    // over.
    VeyraDispatcher::VeyraDispatcher(const VeyraDispatcher& other) : Behaviour(other)
    {
        AddEmptyCallbacks();
    }

    // Each list starts with one callback that does nothing, so it is never empty.
    void VeyraDispatcher::AddEmptyCallbacks()
    {
        m_OnAwake->Add(&Nothing);
        m_OnStart->Add(&Nothing);
        m_OnUpdate->Add(&Nothing);
    }

    VeyraDispatcher* VeyraDispatcher::Instance()
    {
        if (_instance.IsNullOrDestroyed())
            InstantiateAndInitialize();
        return _instance.Get();
    }

    void VeyraDispatcher::InstantiateAndInitialize()
    {
        Engine::World* world = Engine::World::Current();
        // Leaves _instance as it was, so Instance() can come back without a live dispatcher.
        if (world == nullptr)
            return;
        VeyraDispatcher* found = world->FindObjectOfType<VeyraDispatcher>();
        if (found == nullptr)
            found = Engine::SceneObject::Create("VeyraDispatcher")->AddComponent<VeyraDispatcher>();
        _instance = found;
    }

    void VeyraDispatcher::Reset()
    {
        _instance.Reset();
    }

    void VeyraDispatcher::Awake()
    {
        Engine::KeepAcrossSceneLoads(Owner());
        m_OnAwake->Invoke();
    }

    void VeyraDispatcher::Start()
    {
        m_OnStart->Invoke();
    }

    void VeyraDispatcher::Update()
    {
        m_OnUpdate->Invoke();
    }
} // namespace Korvel::Framework::Core::Dispatching
