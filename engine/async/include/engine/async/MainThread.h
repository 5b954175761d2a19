#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <thread>

namespace Engine
{
    // The frame loop's thread. Work posted from any thread runs there at the
    // I/O-completions phase of the next frame (work posted while that phase runs waits
    // for the following frame), in the order it was posted.
    class MainThread
    {
    public:
        static void Post(std::function<void()> work);
        // True on the thread of the current runtime (or when none exists).
        static bool IsMainThread();

        struct YieldAwaiter
        {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> handle) const;
            void await_resume() const noexcept {}
        };

        // An awaitable that resumes the coroutine through Post: the continuation of a
        // "standard task" yield.
        static YieldAwaiter Yield() { return {}; }

        // Lets the current runtime run posted work and task continuations from its next
        // frame on, before anything has awaited. Whoever creates a runtime calls it once.
        static void Install();

        // Runs the work posted so far (the frame loop does this; not for game code).
        static void RunPosted();
        // Drops posted work without running it (coroutines waiting in it are destroyed).
        static void Reset();
        static size_t PendingCount();
    };
} // namespace Engine
