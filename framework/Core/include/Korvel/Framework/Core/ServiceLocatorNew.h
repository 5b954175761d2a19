#pragma once

#include "Korvel/Framework/Core/DependencyLocator.h"
#include "Korvel/Framework/Core/IService.h"

namespace Korvel::Framework::Core
{
    // A plain locator of services.
    class ServiceLocatorNew : public DependencyLocator<IService>
    {
    public:
        using DependencyLocator<IService>::DependencyLocator;
    };
} // namespace Korvel::Framework::Core
