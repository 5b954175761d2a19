/*
 * Counts and logs task failures that nobody read, keeps the latest message, and aborts the process
 * when set to fatal. Count and message are guarded by a mutex; the fatal flag is atomic and read
 * without it.
 */
#include "engine/async/UnobservedErrors.h"

#include "engine/core/DescribeException.h"
#include "engine/log/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Engine
{
    namespace
    {
        struct State
        {
            std::mutex Mutex;
            size_t Count = 0;
            std::string Last;
            std::atomic<bool> Fatal{false};
        };

        State& Errors()
        {
            // Never deleted, so a task destroyed during static teardown can still report here.
            static State* state = new State();
            return *state;
        }
    } // namespace

    void UnobservedErrors::Report(std::exception_ptr error)
    {
        const std::string message = DescribeException(error);
        {
            auto& state = Errors();
            // The lock ends with this block, so logging runs without it and a log handler may call
            // Count or LastMessage without deadlock.
            std::lock_guard lock(state.Mutex);
            ++state.Count;
            state.Last = message;
        }
        Log::Get("Engine.UnobservedErrors").Error("Unobserved task exception: {}", message);
        if (Errors().Fatal.load())
        {
            // Written to stderr as well, since abort skips the destructors and exit handlers that
            // might flush a log.
            std::fprintf(stderr, "Unobserved task exception (fatal): %s\n", message.c_str());
            std::abort();
        }
    }

    void UnobservedErrors::SetFatal(bool fatal)
    {
        Errors().Fatal.store(fatal);
    }
    bool UnobservedErrors::IsFatal()
    {
        return Errors().Fatal.load();
    }

    size_t UnobservedErrors::Count()
    {
        auto& state = Errors();
        std::lock_guard lock(state.Mutex);
        return state.Count;
    }

    std::string UnobservedErrors::LastMessage()
    {
        auto& state = Errors();
        std::lock_guard lock(state.Mutex);
        return state.Last;
    }

    void UnobservedErrors::Reset()
    {
        auto& state = Errors();
        std::lock_guard lock(state.Mutex);
        state.Count = 0;
        state.Last.clear();
        state.Fatal.store(false);
    }
} // namespace Engine
