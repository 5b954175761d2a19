#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine
{
    namespace detail
    {
        // Shared by a source and its tokens. Cancel may come from any thread; the
        // callbacks run on the cancelling thread, synchronously, in registration order.
        class CancellationState
        {
        public:
            bool IsCancelled() const { return m_Cancelled.load(std::memory_order_acquire); }
            // Runs the callback at once (and returns 0) when already cancelled.
            uint64_t Register(std::function<void()> callback);
            bool Unregister(uint64_t id);
            // False when it was already cancelled. Every callback runs even when one
            // throws; the first exception is rethrown afterwards.
            bool Cancel();

        private:
            struct Entry
            {
                uint64_t Id;
                std::function<void()> Callback;
            };
            mutable std::mutex m_Mutex;
            std::atomic<bool> m_Cancelled{false};
            std::vector<Entry> m_Callbacks;
            uint64_t m_NextId = 1;
        };
    } // namespace detail

    // A handle to one registered callback; Dispose removes it (it is not removed when
    // the handle goes away, as callers often drop it).
    class CancellationRegistration
    {
    public:
        CancellationRegistration() = default;
        CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
            : m_State(std::move(state)), m_Id(id)
        {
        }

        // True when the callback was still registered (it has not run and will not).
        bool Unregister();
        void Dispose() { Unregister(); }

    private:
        std::weak_ptr<detail::CancellationState> m_State;
        uint64_t m_Id = 0;
    };

    // Tells a piece of work that it should stop. The default token (None) is never
    // cancelled.
    class CancellationToken
    {
    public:
        CancellationToken() = default;
        explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : m_State(std::move(state)) {}

        static CancellationToken None() { return {}; }

        bool CanBeCanceled() const { return m_State != nullptr; }
        bool IsCancellationRequested() const { return m_State && m_State->IsCancelled(); }
        // Throws OperationCanceled when cancellation has been requested.
        void ThrowIfCancellationRequested() const;

        // Runs the callback when the token is cancelled (synchronously inside Cancel, in
        // registration order), or at once when it already is. Nothing for None().
        CancellationRegistration Register(std::function<void()> callback) const;

        friend bool operator==(const CancellationToken& a, const CancellationToken& b)
        {
            return a.m_State == b.m_State;
        }

    private:
        std::shared_ptr<detail::CancellationState> m_State;
    };
} // namespace Engine
