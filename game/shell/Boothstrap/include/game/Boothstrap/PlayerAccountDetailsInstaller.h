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
    class PlayerDataService;
    class PlayerDetailsService;
    class PlayerArmyService;
    class PlayerHeroesService;
    class PlayerSpellBookService;
} // namespace Scripts::Runtime::Player

namespace Scripts::Runtime::Boothstrap
{
    // The player's profile services, in one registration: the old-profile migration, the account
    // details with their settings, the army, the heroes, the spell book and the account.
    class PlayerAccountDetailsInstaller : public Engine::Behaviour<PlayerAccountDetailsInstaller>,
                                          public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;

        // Designer field: the player details settings (the default name).
        Engine::AssetRef m_PlayerDetailsSettings;

    private:
        struct Owned;
        Engine::Transient<std::shared_ptr<Owned>> m_Owned;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::PlayerAccountDetailsInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::PlayerAccountDetailsInstaller;
    return Record<T>("PlayerAccountDetailsInstaller").Field("m_PlayerDetailsSettings", &T::m_PlayerDetailsSettings);
}
