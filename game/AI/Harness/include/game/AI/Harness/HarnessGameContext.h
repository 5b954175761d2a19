#pragma once

#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

namespace Scripts::AI::Harness
{
    // The game context of a battle made in code: a service container the caller may fill,
    // no game state and no general locator.
    class HarnessGameContext final : public Scripts::Runtime::Boothstrap::IZelvanGameContext
    {
    public:
        using IService = Korvel::Framework::Core::IService;
        using Container =
            Korvel::Framework::Services::PrioritizedDependencyManager<IService,
                                                                      Scripts::Runtime::Boothstrap::IZelvanGameContext>;

        Korvel::Framework::Core::ILocator<IService>& ServiceLocator() const override { return m_Container; }
        Scripts::Runtime::Boothstrap::IZelvanGameState* GameState() const override { return nullptr; }
        Korvel::Framework::Core::ILocator<Engine::RootType>* GeneralLocator() const override { return nullptr; }
        Korvel::Framework::Services::IDependencyManager<IService>& DependencyManager() const override
        {
            return m_Container;
        }

    private:
        mutable Container m_Container{*const_cast<HarnessGameContext*>(this), false, true};
    };
} // namespace Scripts::AI::Harness
