#pragma once

#include <functional>
#include <utility>

namespace Korvel::Framework::Core::Utils
{
    // Runs an action when disposed: at Dispose(), or when the scope ends if it was not
    // disposed before. The action runs at most once, however often the scope is disposed.
    // Move-only, so a copy cannot run it a second time.
    class BatchScope
    {
    public:
        BatchScope() = default;
        explicit BatchScope(std::function<void()> onDispose) : _onDispose(std::move(onDispose)) {}

        BatchScope(BatchScope&& other) noexcept : _onDispose(std::exchange(other._onDispose, nullptr)) {}

        BatchScope& operator=(BatchScope&& other) noexcept
        {
            if (this != &other)
            {
                Dispose();
                _onDispose = std::exchange(other._onDispose, nullptr);
            }
            return *this;
        }

        BatchScope(const BatchScope&) = delete;
        BatchScope& operator=(const BatchScope&) = delete;

        ~BatchScope() { Dispose(); }

        void Dispose()
        {
            if (auto action = std::exchange(_onDispose, nullptr))
                action();
        }

    private:
        std::function<void()> _onDispose;
    };
} // namespace Korvel::Framework::Core::Utils
