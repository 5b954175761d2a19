#pragma once

#include <functional>

namespace Korvel::Framework::Core::Singleton
{
    // The per-type statics of the singletons register a reset here on first use, so test
    // fixtures can put every singleton back to "never used" with one call.
    class SingletonStatics
    {
    public:
        static void RegisterReset(std::function<void()> reset);
        static void ResetAll();
    };
} // namespace Korvel::Framework::Core::Singleton
