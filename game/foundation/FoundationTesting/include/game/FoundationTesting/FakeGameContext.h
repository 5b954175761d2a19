#pragma once

#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/IZelvanGameState.h"

namespace Scripts::Testing
{
    // A game context around a service container the test fills, with the game state the test
    // may set (none unless it sets one) and no general locator.
    class FakeGameContext final : public Scripts::Runtime::Boothstrap::IZelvanGameContext
    {
        using IService = Korvel::Framework::Core::IService;
        using Container = Korvel::Framework::Services::PrioritizedDependencyManager<IService, IZelvanGameContext>;

    public:
        Scripts::Runtime::Boothstrap::IZelvanGameState* State = nullptr;

        Korvel::Framework::Core::ILocator<IService>& ServiceLocator() const override { return m_Container; }
        Scripts::Runtime::Boothstrap::IZelvanGameState* GameState() const override { return State; }
        Korvel::Framework::Core::ILocator<Engine::RootType>* GeneralLocator() const override { return nullptr; }
        Korvel::Framework::Services::IDependencyManager<IService>& DependencyManager() const override
        {
            return m_Container;
        }

    private:
        mutable Container m_Container{*const_cast<FakeGameContext*>(this), false, true};
    };
} // namespace Scripts::Testing
