#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IInitializable.h"

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;

    // The initialization contract of every game service and installer.
    class IInitializableContext : public Korvel::Framework::Core::IInitializable<IZelvanGameContext>
    {
    public:
        ENGINE_DECLARE_BASES(IInitializableContext, Korvel::Framework::Core::IInitializable<IZelvanGameContext>);
    };
} // namespace Scripts::Runtime::Boothstrap
