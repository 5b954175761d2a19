#pragma once

#include "framework/Core/DependencyLocator.h"
#include "framework/Core/IService.h"

namespace Korvel::Framework::Core
{
    // A plain locator of services.
    class ServiceLocatorNew : public DependencyLocator<IService>
    {
    public:
        using DependencyLocator<IService>::DependencyLocator;
    };
} // namespace Korvel::Framework::Core
