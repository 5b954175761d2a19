#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

namespace Korvel::Framework::Screens
{
    class IScreenHolder;
}

namespace Scripts::Runtime::Screens
{
    // How every other part of the game reaches the screen stack.
    class IScreenHolderLocator : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IScreenHolderLocator, Korvel::Framework::Core::IService);

        // The holder that registered itself; null before its initialisation (or once its object is gone).
        virtual Korvel::Framework::Screens::IScreenHolder* GetScreenHolder() const = 0;
    };
} // namespace Scripts::Runtime::Screens
