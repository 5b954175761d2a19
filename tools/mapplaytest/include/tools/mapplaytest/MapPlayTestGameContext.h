/*
 * Gives the play-test's services a context to find each other through. Lookup and registration
 * both go to one dependency manager, and the lifecycle calls are passed straight on to it.
 */
#pragma once

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

namespace Scripts::Editor::ZelvanGeodrift
{
    // The game context of a play-test: a container of the few substitute services, without a
    // game state.
    class MapPlayTestGameContext final : public Scripts::Runtime::Boothstrap::IZelvanGameContext
    {
    public:
        using IService = Korvel::Framework::Core::IService;
        using Container = Korvel::Framework::Services::PrioritizedDependencyManager<IService, IZelvanGameContext>;
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<IService>;

        Korvel::Framework::Core::ILocator<IService>& ServiceLocator() const override { return m_Manager; }
        // Null because a play-test has no saved state; a service that uses the game state must
        // check for it.
        Scripts::Runtime::Boothstrap::IZelvanGameState* GameState() const override { return nullptr; }
        Korvel::Framework::Core::ILocator<Engine::RootType>* GeneralLocator() const override { return nullptr; }
        // Returns the same object as ServiceLocator, so a service registered here can be found
        // there.
        Korvel::Framework::Services::IDependencyManager<IService>& DependencyManager() const override
        {
            return m_Manager;
        }

        void Initialize() { m_Manager.Initialize(); }
        void Start() { m_Manager.Start(); }
        void OnUpdate() { m_Manager.OnUpdate(); }
        void Deinitialize() { m_Manager.Deinitialize(); }

    private:
        // Mutable because the accessors above are const in the interface, yet return a non-const
        // manager.
        mutable Container m_Manager{*const_cast<MapPlayTestGameContext*>(this), false, true};
    };
} // namespace Scripts::Editor::ZelvanGeodrift
