/*
 * Keeps the callbacks that run when a cancellation is requested. Registering before the cancel
 * queues a callback under the mutex, registering after it runs the callback at once. The cancel
 * takes effect one time and hands the whole list to the cancelling thread. Tokens share the state,
 * while registrations refer to it weakly.
 */
#include "engine/async/CancellationToken.h"

#include "engine/async/OperationCanceled.h"

#include <exception>

namespace Engine
{
    namespace detail
    {
        uint64_t CancellationState::Register(std::function<void()> callback)
        {
            {
                std::lock_guard lock(m_Mutex);
                if (!m_Cancelled.load(std::memory_order_relaxed))
                {
                    const uint64_t id = m_NextId++;
                    m_Callbacks.push_back(Entry{id, std::move(callback)});
                    return id;
                }
            }
            // Run outside the lock, so the callback may use this state again without a deadlock.
            // Id 0 tells the registration that there is nothing to remove.
            callback();
            return 0;
        }

        bool CancellationState::Unregister(uint64_t id)
        {
            std::lock_guard lock(m_Mutex);
            for (auto it = m_Callbacks.begin(); it != m_Callbacks.end(); ++it)
                if (it->Id == id)
                {
                    m_Callbacks.erase(it);
                    return true;
                }
            return false;
        }

        bool CancellationState::Cancel()
        {
            std::vector<Entry> callbacks;
            {
                std::lock_guard lock(m_Mutex);
                if (m_Cancelled.load(std::memory_order_relaxed))
                    return false;
                m_Cancelled.store(true, std::memory_order_release);
                // Taking the list out lets callbacks register or unregister while it runs. An
                // Unregister from now on returns false although its callback may still be called.
                callbacks = std::move(m_Callbacks);
                m_Callbacks.clear();
            }
            std::exception_ptr first;
            for (auto& entry : callbacks)
            {
                try
                {
                    entry.Callback();
                }
                catch (...)
                {
                    // One failing callback doesn't keep the rest from running; the first error is
                    // rethrown at the end and later ones are dropped.
                    if (!first)
                        first = std::current_exception();
                }
            }
            if (first)
                std::rethrow_exception(first);
            return true;
        }
    } // namespace detail

    bool CancellationRegistration::Unregister()
    {
        auto state = m_State.lock();
        m_State.reset();
        return state && m_Id != 0 && state->Unregister(m_Id);
    }

    void CancellationToken::ThrowIfCancellationRequested() const
    {
        if (IsCancellationRequested())
            throw OperationCanceled(*this);
    }

    CancellationRegistration CancellationToken::Register(std::function<void()> callback) const
    {
        if (!m_State || !callback)
            return {};
        const uint64_t id = m_State->Register(std::move(callback));
        return CancellationRegistration(m_State, id);
    }
} // namespace Engine
