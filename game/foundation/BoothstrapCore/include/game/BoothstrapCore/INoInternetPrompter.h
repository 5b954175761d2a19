#pragma once

#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/NoInternetPrompt.h"

namespace Scripts::Runtime::Boothstrap
{
    // Where a service below the command pipeline raises a blocking connection prompt: the
    // no-internet command implements it, and the game's context hands it out.
    class INoInternetPrompter
    {
    public:
        ENGINE_DECLARE_BASES(INoInternetPrompter);

        virtual ~INoInternetPrompter() = default;
        // Registers the instigator once and shows the prompt.
        virtual void Push(const void* instigator, const NoInternetPrompt& prompt) = 0;
        // Withdraws the instigator and its prompt.
        virtual void Pop(const void* instigator) = 0;
    };

    // What a context may offer beyond its interface: the game's own context its no-internet
    // command, a context made in code whatever it was given.
    class INoInternetPrompterSource
    {
    public:
        ENGINE_DECLARE_BASES(INoInternetPrompterSource);

        virtual ~INoInternetPrompterSource() = default;
        // Null when there is none.
        virtual INoInternetPrompter* NoInternetPrompter() = 0;
    };
} // namespace Scripts::Runtime::Boothstrap
