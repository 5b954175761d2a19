#pragma once

#include "engine/core/Event.h"

#include <mutex>
#include <string>
#include <vector>

namespace Engine::Platform
{
    // How the ads stand-ins hand their events back: posted to the main thread (as the game
    // finds them on the desktop), from a worker thread (as a phone's SDK may), or not at all,
    // the test raising them itself.
    enum class SdkDelivery
    {
        MainThread = 0,
        WorkerThread = 1,
        Scripted = 2,
    };

    // An event an outside SDK raises from any thread: listeners are added and removed on the
    // main thread while the SDK's thread may be raising it.
    template <typename... Args> class SdkEvent
    {
    public:
        using Handler = typename Event<Args...>::Handler;

        void Add(Handler handler)
        {
            std::lock_guard lock(m_Mutex);
            m_Event.Add(std::move(handler));
        }

        bool Remove(const Handler& handler)
        {
            std::lock_guard lock(m_Mutex);
            return m_Event.Remove(handler);
        }

        size_t Count() const
        {
            std::lock_guard lock(m_Mutex);
            return m_Event.Count();
        }

        void Clear()
        {
            std::lock_guard lock(m_Mutex);
            m_Event.Clear();
        }

        // Runs the listeners as they were when it began, outside the lock.
        void Invoke(Args... args) const
        {
            Event<Args...> snapshot;
            {
                std::lock_guard lock(m_Mutex);
                snapshot = m_Event;
            }
            snapshot.Invoke(args...);
        }

    private:
        mutable std::mutex m_Mutex;
        Event<Args...> m_Event;
    };

    // One call an SDK stand-in received: the operation's name and its argument as text.
    struct SdkCall
    {
        std::string Kind;
        std::string Text;

        friend bool operator==(const SdkCall&, const SdkCall&) = default;
    };

    // The calls a stand-in received, kept for tests, from any thread.
    class SdkCallLog
    {
    public:
        void Add(SdkCall call)
        {
            std::lock_guard lock(m_Mutex);
            m_Calls.push_back(std::move(call));
        }

        std::vector<SdkCall> All() const
        {
            std::lock_guard lock(m_Mutex);
            return m_Calls;
        }

        std::vector<SdkCall> Of(const std::string& kind) const
        {
            std::vector<SdkCall> calls;
            for (SdkCall& call : All())
                if (call.Kind == kind)
                    calls.push_back(std::move(call));
            return calls;
        }

        void Clear()
        {
            std::lock_guard lock(m_Mutex);
            m_Calls.clear();
        }

    private:
        mutable std::mutex m_Mutex;
        std::vector<SdkCall> m_Calls;
    };
} // namespace Engine::Platform
