#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

namespace Korvel::Framework::Core::Utilities
{
    // The framework's central per-frame dispatch: three lists of callbacks run every
    // frame, in the order before, update, after, from one hidden runner object named
    // "~FastUpdate" instead of a per-frame hook on every component. The runner is made on
    // the first registration, and again on the next one after it was destroyed; the
    // lists survive that. Main thread only; Reset() for tests.
    class FastUpdate
    {
    public:
        using Action = Engine::Delegate<void()>;

        static void AddOnBeforeUpdate(Action action);
        static void AddOnUpdate(Action action);
        static void AddOnAfterUpdate(Action action);
        // Each removes the most recently added equal callback, if there is one.
        static void RemoveOnBeforeUpdate(const Action& action);
        static void RemoveOnUpdate(const Action& action);
        static void RemoveOnAfterUpdate(const Action& action);

        // Makes the runner object with its FastUpdateMono.
        static void Init();
        // Runs the before list, then the update list, then the after list.
        static void UpdateFromMono();

        static Engine::SceneObject* Runner() { return m_FastUpdateGameObject.Get(); }
        static size_t BeforeUpdateCount() { return m_OnBeforeUpdate.Count(); }
        static size_t UpdateCount() { return m_OnUpdate.Count(); }
        static size_t AfterUpdateCount() { return m_OnAfterUpdate.Count(); }

        // Empties the lists and forgets the runner.
        static void Reset();

    private:
        static void EnsureRunner();

        static Engine::ObjectRef<Engine::SceneObject> m_FastUpdateGameObject;
        static Engine::Event<> m_OnBeforeUpdate;
        static Engine::Event<> m_OnUpdate;
        static Engine::Event<> m_OnAfterUpdate;
    };

    // The component on the runner object: it calls FastUpdate::UpdateFromMono every frame.
    class FastUpdateMono : public Engine::Behaviour<FastUpdateMono>
    {
    protected:
        void Update() override;
    };
} // namespace Korvel::Framework::Core::Utilities
