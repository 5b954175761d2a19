/*
 * Runs a closure that raises SDK events on the thread and after the delay the caller chose, or
 * drops it when delivery is scripted.
 */
#include "SdkDeliveries.h"

#include "engine/async/Awaiters.h"
#include "engine/async/MainThread.h"
#include "engine/async/WorkerPool.h"

#include <chrono>
#include <thread>

namespace Engine::Platform::detail
{
    namespace
    {
        // The coroutine owns `raise` by value, since Deliver has returned by the time the delay
        // ends.
        Task<> RaiseLater(double milliseconds, std::function<void()> raise)
        {
            co_await DelayRealtime(milliseconds);
            raise();
        }
    } // namespace

    void Deliver(SdkDelivery delivery, double seconds, std::function<void()> raise)
    {
        switch (delivery)
        {
        case SdkDelivery::Scripted:
            return;
        case SdkDelivery::WorkerThread:
            WorkerPool::Current().Enqueue(
                [seconds, raise = std::move(raise)]
                {
                    if (seconds > 0)
                        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
                    raise();
                });
            return;
        case SdkDelivery::MainThread:
            // A delay of 0.5 seconds waits 500 milliseconds; with none, the closure is posted
            // without a coroutine.
            if (seconds > 0)
                RaiseLater(seconds * 1000.0, std::move(raise)).Forget();
            else
                MainThread::Post(std::move(raise));
            return;
        }
    }
} // namespace Engine::Platform::detail
