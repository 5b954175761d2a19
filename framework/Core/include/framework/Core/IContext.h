#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/ILocator.h"
#include "framework/Core/IService.h"

namespace Korvel::Framework::Core
{
    // A context that carries a locator over every kind of object.
    class IContext
    {
    public:
        virtual ~IContext() = default;
        virtual ILocator<Engine::RootType>* Locator() const = 0;
        virtual void SetLocator(ILocator<Engine::RootType>* locator) = 0;
    };

    // What every service receives at initialization: the way to the other services.
    class IGameContext
    {
    public:
        virtual ~IGameContext() = default;
        virtual ILocator<IService>& ServiceLocator() const = 0;
    };
} // namespace Korvel::Framework::Core
