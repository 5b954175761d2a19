#pragma once

#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

namespace Scripts::Runtime::Boothstrap
{
    // A game context made in code around a service container the caller fills: no game state
    // and no general locator. Battles run by tools and tests live in one.
    class ServiceContainerGameContext final : public IZelvanGameContext
    {
    public:
        using IService = Korvel::Framework::Core::IService;
        using Container = Korvel::Framework::Services::PrioritizedDependencyManager<IService, IZelvanGameContext>;

        Korvel::Framework::Core::ILocator<IService>& ServiceLocator() const override { return m_Container; }
        IZelvanGameState* GameState() const override { return nullptr; }
        Korvel::Framework::Core::ILocator<Engine::RootType>* GeneralLocator() const override { return nullptr; }
        Korvel::Framework::Services::IDependencyManager<IService>& DependencyManager() const override
        {
            return m_Container;
        }

    private:
        mutable Container m_Container{*const_cast<ServiceContainerGameContext*>(this), false, true};
    };
} // namespace Scripts::Runtime::Boothstrap
