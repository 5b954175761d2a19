#pragma once

namespace Engine
{
    template <typename T> class Task;
}

namespace Korvel::Framework::Core
{
    // Asynchronous initialization with a context. The container does not call it; the
    // owner awaits it. Implementers include "Engine/Async/Task.h".
    template <typename TContext> class IInitializeWithContextAsync
    {
    public:
        virtual ~IInitializeWithContextAsync() = default;
        virtual Engine::Task<void> Initialize(TContext& context) = 0;
        virtual void DeInitialize() = 0;
    };
} // namespace Korvel::Framework::Core
