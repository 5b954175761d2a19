/*
 * Keeps one process-wide list of reset callbacks and runs them in the order they were registered.
 * Entries are never removed, so each runs again at every ResetAll.
 */
#include "framework/Singleton/SingletonStatics.h"

#include <mutex>
#include <vector>

namespace Korvel::Framework::Core::Singleton
{
    namespace
    {
        struct Registry
        {
            std::mutex Mutex;
            std::vector<std::function<void()>> Resets;
        };

        Registry& Get()
        {
            // Never deleted, so it can still be used while other statics are destroyed at exit.
            static Registry* registry = new Registry();
            return *registry;
        }
    } // namespace

    void SingletonStatics::RegisterReset(std::function<void()> reset)
    {
        auto& registry = Get();
        std::lock_guard lock(registry.Mutex);
        registry.Resets.push_back(std::move(reset));
    }

    void SingletonStatics::ResetAll()
    {
        // Copied under the lock but run without it: a reset that registers another would otherwise
        // lock the same mutex twice. One added meanwhile waits for the next ResetAll.
        std::vector<std::function<void()>> resets;
        {
            auto& registry = Get();
            std::lock_guard lock(registry.Mutex);
            resets = registry.Resets;
        }
        for (auto& reset : resets)
            reset();
    }
} // namespace Korvel::Framework::Core::Singleton
