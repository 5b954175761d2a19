#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/core/ObjectRef.h"
#include "framework/Addressables/IAddressableHandle.h"

#include <cstdint>
#include <memory>

namespace Engine
{
    class Component;
}

namespace Utils
{
    // One handle tracked for a component: disposing it disposes the handle and drops the
    // component's entry. An active component disposes it when destroyed.
    class TrackedAddressableHandle final : public Korvel::Framework::Addressables::IDisposable,
                                           public std::enable_shared_from_this<TrackedAddressableHandle>
    {
    public:
        static std::shared_ptr<TrackedAddressableHandle> Create(
            std::shared_ptr<Korvel::Framework::Addressables::IAddressableHandle<>> handle,
            Engine::Component* component);

        TrackedAddressableHandle(std::shared_ptr<Korvel::Framework::Addressables::IAddressableHandle<>> handle,
                                 Engine::Component* component);

        void Dispose() override;
        void DisposeWithAsset() { Dispose(); }
        bool IsDisposed() const { return m_Disposed; }
        const std::shared_ptr<Korvel::Framework::Addressables::IAddressableHandle<>>& InnerHandle() const
        {
            return m_InnerHandle;
        }

    private:
        std::shared_ptr<Korvel::Framework::Addressables::IAddressableHandle<>> m_InnerHandle;
        uint64_t m_ComponentInstanceId = 0;
        bool m_Disposed = false;
        Engine::ObjectRef<Engine::Component> m_ComponentRef;
        Engine::CancellationRegistration m_TokenRegistration;
    };

    // Exactly one handle per component (by instance id): a new one disposes the one before.
    // The map is safe from any thread.
    class ComponentHandleTracker
    {
    public:
        // Nothing for a missing or destroyed component (the handle is not tracked).
        static void TrackHandle(Engine::Component* component,
                                std::shared_ptr<Korvel::Framework::Addressables::IAddressableHandle<>> handle);
        static void RemoveHandle(uint64_t instanceId);
        // The tracked handle of the component's id; null when there is none.
        static std::shared_ptr<TrackedAddressableHandle> Tracked(uint64_t instanceId);
    };
} // namespace Utils
