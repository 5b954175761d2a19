/*
 * Declares a scene component that creates the player details service and the player army service
 * and registers both with the game context. The settings asset is the only part filled in from
 * outside; the services are made at run time and kept in the component.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>

namespace Scripts::Runtime::Player
{
    class PlayerDetailsService;
    class PlayerArmyService;
} // namespace Scripts::Runtime::Player

namespace Scripts::Runtime::Boothstrap
{
    // The player's profile services: the account details, with their settings, and the army.
    class PlayerAccountDetailsInstaller : public Engine::Behaviour<PlayerAccountDetailsInstaller>,
                                          public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;

        // Designer field: the player details settings (the default name).
        Engine::AssetRef m_PlayerDetailsSettings;

    private:
        // These members own the services. The registration passes on plain pointers only, so the
        // services have to stay here for as long as the context may use them.
        Engine::Transient<std::shared_ptr<Player::PlayerDetailsService>> m_Details;
        Engine::Transient<std::shared_ptr<Player::PlayerArmyService>> m_Army;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::PlayerAccountDetailsInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::PlayerAccountDetailsInstaller;
    // Only the settings reference is described. The two services are left out because
    // RegisterServices creates them anew.
    return Record<T>("PlayerAccountDetailsInstaller").Field("m_PlayerDetailsSettings", &T::m_PlayerDetailsSettings);
}
