#pragma once

#include "framework/Core/DependencyDescriptor.h"

namespace Korvel::Framework::Screens::Core
{
    class IScreenItem;

    class IScreenLocator
    {
    public:
        virtual ~IScreenLocator() = default;
        // The item is filed under the class it is given as (see DependencyDescriptor).
        virtual void Register(Korvel::Framework::Core::DependencyDescriptor<IScreenItem> dependency) = 0;
        virtual void OnUpdate(float time) = 0;
        virtual void OnDestroy() = 0;
    };
} // namespace Korvel::Framework::Screens::Core
