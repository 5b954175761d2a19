#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"

namespace Korvel::Framework::Core::Dispatching
{
    // A component that forwards its own creation, first frame and per-frame calls to
    // three subscribable callback lists. There is one, found or made on first use, kept
    // across scene loads. Reset() for tests.
    class VeyraDispatcher : public Engine::Behaviour<VeyraDispatcher>
    {
    public:
        VeyraDispatcher();
        VeyraDispatcher(const VeyraDispatcher& other);

        // The dispatcher; found in the loaded scenes or made when there is none (or it
        // was destroyed).
        static VeyraDispatcher* Instance();
        static void InstantiateAndInitialize();
        static void Reset();

        Engine::Transient<Engine::Event<>> m_OnAwake;
        Engine::Transient<Engine::Event<>> m_OnStart;
        Engine::Transient<Engine::Event<>> m_OnUpdate;

    protected:
        void Awake() override;
        void Start() override;
        void Update() override;

    private:
        void AddEmptyCallbacks();

        static Engine::ObjectRef<VeyraDispatcher> _instance;
    };
} // namespace Korvel::Framework::Core::Dispatching
