#pragma once

#include "Engine/TypeInfo.h"
#include "Korvel/Framework/Core/IContext.h"
#include "Korvel/Framework/Core/ILocator.h"
#include "Korvel/Framework/Core/IService.h"
#include "Korvel/Framework/Services/IDependencyManager.h"
#include "Scripts/Runtime/Boothstrap/IZelvanGameState.h"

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
