#pragma once

#include "engine/async/Task.h"
#include "engine/runtime/Runtime.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

namespace Engine::Testing
{
    // A runtime for tests: no window, a virtual clock with a fixed step (1/60 s unless
    // set), so every clock (real time included) advances only when frames run. It is
    // current while it lives, and dropping it frees every scene object, clock and queue.
    // Its constructor and destructor reset the engine statics (unobserved errors,
    // application values, main-thread posts).
    class HeadlessRuntime
    {
    public:
        explicit HeadlessRuntime(double fixedStep = 1.0 / 60.0);
        ~HeadlessRuntime();
        HeadlessRuntime(const HeadlessRuntime&) = delete;
        HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

        Runtime& Get() { return m_Runtime; }
        Runtime* operator->() { return &m_Runtime; }
        World& GetWorld() { return m_Runtime.GetWorld(); }
        // The empty scene made at construction (the active scene).
        Scene& MainScene() { return *m_MainScene; }

        void SetFixedStep(double seconds) { m_Runtime.SetVirtualStep(seconds); }

        // Runs exactly n frames.
        void RunFrames(int count);

        // Runs frames until the predicate holds (checked before each frame); false when the
        // wall-clock cap passed first. For waits on real threads or sockets.
        bool RunUntil(const std::function<bool()>& predicate,
                      std::chrono::milliseconds wallClockCap = std::chrono::seconds(10));

        // Runs frames until the task completes, then returns its value or rethrows its
        // failure; throws std::runtime_error when the wall-clock cap passes first.
        template <typename T>
        T Await(const Task<T>& task, std::chrono::milliseconds wallClockCap = std::chrono::seconds(10))
        {
            if (!RunUntil([&task] { return task.IsCompleted(); }, wallClockCap))
                throw std::runtime_error("The task did not complete within " + std::to_string(wallClockCap.count()) +
                                         " ms of wall-clock time.");
            return task.Result();
        }

    private:
        // Resets the statics before the runtime exists and after it is gone.
        struct StaticsReset
        {
            StaticsReset();
            ~StaticsReset();
        };

        StaticsReset m_Reset;
        Runtime m_Runtime;
        Scene* m_MainScene = nullptr;
    };
} // namespace Engine::Testing
