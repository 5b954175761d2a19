/*
 * Keeps three static callback lists and drives them from a component on a scene object.
 * Registering first makes sure that object is there, then stores the callback; the object's Update
 * calls back into UpdateFromMono, which invokes the lists in turn. Removal touches only the lists
 * and never makes a runner.
 */
#include "framework/Utilities/FastUpdate.h"

#include "engine/core/World.h"

namespace Korvel::Framework::Core::Utilities
{
    Engine::ObjectRef<Engine::SceneObject> FastUpdate::m_FastUpdateGameObject;
    Engine::Event<> FastUpdate::m_OnBeforeUpdate;
    Engine::Event<> FastUpdate::m_OnUpdate;
    Engine::Event<> FastUpdate::m_OnAfterUpdate;

    void FastUpdate::EnsureRunner()
    {
        if (m_FastUpdateGameObject.IsNullOrDestroyed())
            Init();
    }

    void FastUpdate::AddOnBeforeUpdate(Action action)
    {
        EnsureRunner();
        m_OnBeforeUpdate.Add(std::move(action));
    }

    void FastUpdate::AddOnUpdate(Action action)
    {
        EnsureRunner();
        m_OnUpdate.Add(std::move(action));
    }

    void FastUpdate::AddOnAfterUpdate(Action action)
    {
        EnsureRunner();
        m_OnAfterUpdate.Add(std::move(action));
    }

    void FastUpdate::RemoveOnBeforeUpdate(const Action& action)
    {
        m_OnBeforeUpdate.Remove(action);
    }

    void FastUpdate::RemoveOnUpdate(const Action& action)
    {
        m_OnUpdate.Remove(action);
    }

    void FastUpdate::RemoveOnAfterUpdate(const Action& action)
    {
        m_OnAfterUpdate.Remove(action);
    }

    // Does not look for an existing runner; EnsureRunner makes that check, so go through it to
    // keep a single dispatch per frame.
    void FastUpdate::Init()
    {
        // Without a world (no runtime) there is nowhere to put the runner; the lists
        // still take the callbacks, and the next registration tries again.
        if (Engine::World::Current() == nullptr)
            return;
        Engine::SceneObject* runner = Engine::SceneObject::Create("~FastUpdate");
        runner->AddComponent<FastUpdateMono>();
        m_FastUpdateGameObject = runner;
    }

    void FastUpdate::UpdateFromMono()
    {
        if (!m_OnBeforeUpdate.Empty())
            m_OnBeforeUpdate.Invoke();
        // Emptiness is tested when the list's turn comes, so a first update callback added by a
        // before callback still runs this frame.
        if (!m_OnUpdate.Empty())
            m_OnUpdate.Invoke();
        if (!m_OnAfterUpdate.Empty())
            m_OnAfterUpdate.Invoke();
    }

    void FastUpdate::Reset()
    {
        m_OnBeforeUpdate.Clear();
        m_OnUpdate.Clear();
        m_OnAfterUpdate.Clear();
        // Only the reference is dropped here; the runner object itself is not destroyed.
        m_FastUpdateGameObject.Reset();
    }

    void FastUpdateMono::Update()
    {
        FastUpdate::UpdateFromMono();
    }
} // namespace Korvel::Framework::Core::Utilities
