#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/DependencyDescriptor.h"

namespace Scripts::Runtime::Commands::Commands
{
    class NoInternetCommand;
}

namespace Scripts::Runtime::Commands
{
    // What the command service needs of the game context that initializes it, beyond the context's
    // interface: the context's one no-internet command and the context itself as the command
    // locator files it (under the bases and interfaces of its own class).
    class ICommandServiceHost
    {
    public:
        ENGINE_DECLARE_BASES(ICommandServiceHost);

        virtual ~ICommandServiceHost() = default;
        // Made on first use, the same object afterwards; owned by the context through shared_ptr.
        virtual Commands::NoInternetCommand& GetNoInternetCommand() = 0;
        virtual Korvel::Framework::Core::DependencyDescriptor<Engine::RootType> CommandLocatorEntry() = 0;
    };
} // namespace Scripts::Runtime::Commands
