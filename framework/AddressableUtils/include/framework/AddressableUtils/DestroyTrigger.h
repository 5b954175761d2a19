#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "framework/AddressableUtils/DisposableBag.h"

#include <memory>

namespace Engine
{
    class CancellationTokenSource;
}

namespace Utils
{
    // Disposes what was added to it when its object is destroyed, and cancels its token then.
    // An object that was never active gets no destroy notification from the engine, so while
    // it stays inactive the trigger looks each frame (at the update phase) whether it is gone.
    class DestroyTrigger final : public Engine::Behaviour<DestroyTrigger>
    {
    public:
        // Cancelled at destruction; already cancelled when asked for afterwards.
        Engine::CancellationToken GetCancellationToken();
        // Disposed at destruction; at once when that has happened.
        void AddDisposableOnDestroy(std::shared_ptr<Korvel::Framework::Addressables::IDisposable> disposable);
        void TryStartActivateMonitoring();

        bool IsActivated() const { return *m_IsActivated; }
        bool CalledDestroy() const { return *m_CalledDestroy; }
        bool IsMonitoring() const { return *m_IsMonitoring; }

        // The per-frame check: false once monitoring ends (activated, or destroyed and run).
        bool MonitorStep();

    protected:
        void Awake() override { *m_IsActivated = true; }
        void OnDestroy() override { RunDestroy(); }

    private:
        void RunDestroy();

        Engine::Transient<bool> m_CalledDestroy;
        Engine::Transient<bool> m_IsActivated;
        Engine::Transient<bool> m_IsMonitoring;
        Engine::Transient<std::shared_ptr<Engine::CancellationTokenSource>> m_CancellationTokenSource;
        Engine::Transient<DisposableBag> m_DisposableBag;
        // The object looked at while monitoring; empty once it is gone.
        Engine::Transient<Engine::ObjectRef<Engine::SceneObject>> m_MonitoredObject;
    };
} // namespace Utils
