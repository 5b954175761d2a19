#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IContext.h"
#include "framework/Core/ILocator.h"
#include "framework/Core/IService.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/BoothstrapCore/IZelvanGameState.h"

namespace Scripts::Runtime::Boothstrap
{
    // What every service may ask of the game context. ServiceLocator and DependencyManager are
    // the same container.
    class IZelvanGameContext : public Korvel::Framework::Core::IGameContext
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanGameContext, Korvel::Framework::Core::IGameContext);

        // Null before the context has started.
        virtual IZelvanGameState* GameState() const = 0;
        // Every registered service, filed by its bases; null until registration has ended.
        virtual Korvel::Framework::Core::ILocator<Engine::RootType>* GeneralLocator() const = 0;
        virtual Korvel::Framework::Services::IDependencyManager<Korvel::Framework::Core::IService>& DependencyManager()
            const = 0;
    };
} // namespace Scripts::Runtime::Boothstrap
