#pragma once

#include "engine/async/Task.h"

namespace Engine
{
    class Object;
}

namespace Korvel::Framework::Screens::Core
{
    // The stack's context as its items hand it to screens and widgets: an object that implements
    // IInitializable or IInitializeWithContextAsync for the stack's context type is initialised
    // and de-initialised through here (ScreenHolder<TContext> makes the one for its type).
    class IScreenContext
    {
    public:
        enum class Kind
        {
            None,
            // IInitializable<TContext>.
            Sync,
            // IInitializeWithContextAsync<TContext> (and not IInitializable<TContext>).
            Async,
        };

        virtual ~IScreenContext() = default;
        virtual Kind KindOf(Engine::Object& target) const = 0;
        virtual void Initialize(Engine::Object& target) = 0;
        virtual Engine::Task<> InitializeAsync(Engine::Object& target) = 0;
        // Through IInitializable when it has it, else through the asynchronous form; nothing
        // for neither.
        virtual void DeInitialize(Engine::Object& target) = 0;
    };
} // namespace Korvel::Framework::Screens::Core
