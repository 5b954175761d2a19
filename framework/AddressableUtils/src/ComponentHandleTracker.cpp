/*
 * Keeps the current handle of each component in one map shared by the whole program. TrackHandle
 * disposes the old entry, wraps the new handle and stores it; the wrapper's Dispose gives up the
 * inner handle, leaves the destroy token and removes the entry. The lock guards the map alone:
 * Dispose is called without it, because it comes back into RemoveHandle, which takes the same
 * non-recursive mutex.
 */
#include "framework/AddressableUtils/ComponentHandleTracker.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/AddressableUtils/MonoBehaviourExtensions.h"

#include <map>
#include <mutex>

namespace Utils
{
    namespace
    {
        struct Tracker
        {
            std::mutex Lock;
            std::map<uint64_t, std::shared_ptr<TrackedAddressableHandle>> Handles;
        };

        Tracker& TheTracker()
        {
            static Tracker tracker;
            return tracker;
        }
    } // namespace

    std::shared_ptr<TrackedAddressableHandle> TrackedAddressableHandle::Create(
        std::shared_ptr<Korvel::Framework::Addressables::IAddressableHandle<>> handle, Engine::Component* component)
    {
        auto tracked = std::make_shared<TrackedAddressableHandle>(std::move(handle), component);
        // Done here and not in the constructor, because the registration needs a shared pointer to
        // the finished object.
        if (component != nullptr && component->Owner() != nullptr && component->Owner()->ActiveInHierarchy())
            tracked->m_TokenRegistration = RegisterToToken(tracked, component->DestroyToken());
        return tracked;
    }

    TrackedAddressableHandle::TrackedAddressableHandle(
        std::shared_ptr<Korvel::Framework::Addressables::IAddressableHandle<>> handle, Engine::Component* component)
        : m_InnerHandle(std::move(handle)), m_ComponentInstanceId(component != nullptr ? component->InstanceId() : 0),
          m_ComponentRef(component)
    {
    }

    void TrackedAddressableHandle::Dispose()
    {
        if (m_Disposed)
            return;
        // Set before the inner handle is disposed, so a call that comes back here during that
        // returns at once.
        m_Disposed = true;
        // Kept alive to the end: the map entry may be its last owner.
        const std::shared_ptr<TrackedAddressableHandle> self = weak_from_this().lock();
        const auto inner = std::move(m_InnerHandle);
        m_InnerHandle.reset();
        if (inner)
            inner->Dispose();
        // The callback registered in Create holds a shared pointer to this object, so it is
        // withdrawn once nothing is left to dispose.
        m_TokenRegistration.Dispose();
        ComponentHandleTracker::RemoveHandle(m_ComponentInstanceId);
    }

    void ComponentHandleTracker::TrackHandle(
        Engine::Component* component, std::shared_ptr<Korvel::Framework::Addressables::IAddressableHandle<>> handle)
    {
        if (Engine::IsNullOrDestroyed(component))
            return;
        const uint64_t id = component->InstanceId();
        // Must come before the new entry is stored: Dispose erases by instance id and would
        // otherwise take out the new handle.
        if (const std::shared_ptr<TrackedAddressableHandle> previous = Tracked(id))
            previous->Dispose();
        auto tracked = TrackedAddressableHandle::Create(std::move(handle), component);
        // Declared before the lock, as in RemoveHandle: locals are destroyed in reverse order, so
        // a last owner's destructor runs with the mutex free.
        std::shared_ptr<TrackedAddressableHandle> replaced;
        Tracker& tracker = TheTracker();
        const std::lock_guard lock(tracker.Lock);
        replaced = std::exchange(tracker.Handles[id], std::move(tracked));
    }

    void ComponentHandleTracker::RemoveHandle(uint64_t instanceId)
    {
        std::shared_ptr<TrackedAddressableHandle> removed;
        Tracker& tracker = TheTracker();
        const std::lock_guard lock(tracker.Lock);
        if (const auto found = tracker.Handles.find(instanceId); found != tracker.Handles.end())
        {
            removed = std::move(found->second);
            tracker.Handles.erase(found);
        }
    }

    std::shared_ptr<TrackedAddressableHandle> ComponentHandleTracker::Tracked(uint64_t instanceId)
    {
        Tracker& tracker = TheTracker();
        const std::lock_guard lock(tracker.Lock);
        const auto found = tracker.Handles.find(instanceId);
        return found != tracker.Handles.end() ? found->second : nullptr;
    }
} // namespace Utils
