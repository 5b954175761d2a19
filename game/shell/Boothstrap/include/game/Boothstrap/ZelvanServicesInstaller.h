#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "game/Backend/BackendHttpErrorResolver.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    // The game's main installer: most long-lived services, in one ordered registration. It
    // registers the services of its list that exist so far, in the list's order.
    class ZelvanServicesInstaller : public Engine::Behaviour<ZelvanServicesInstaller>,
                                    public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;

        const std::vector<Engine::AssetRef>& ScriptableServices() const { return m_ScriptableServices; }

        // Designer field: designer assets that are services, registered after the coded ones.
        std::vector<Engine::AssetRef> m_ScriptableServices;
        // Designer field: the battle sides' factory; the start goes on without one.
        Engine::AssetRef m_PlayerSetupFactory;
        // Designer field: the opponent generator, which also answers the power scores; the start
        // goes on without one.
        Engine::AssetRef m_OpponentsChooserFactory;
        // Designer field: the texts of the backend's retry prompt.
        Backend::BackendHttpErrorResolver::BackendTexts m_BackendTexts;
        // Designer field: the local league's settings; without them there is no league service.
        Engine::AssetRef m_PlayerLeaderboardSettings;
        // Designer field: the league bots' names, one text of comma-separated names.
        Engine::AssetRef m_LeaderboardUsernames;
        // Designer field: the promo server's settings; without them promo codes are not redeemed.
        Engine::AssetRef m_UserGiftsSettings;
        // Designer field: the badge kinds the game's events count; without them no badge counts.
        Engine::AssetRef m_MiniNotificationTypes;

    private:
        struct Owned;
        Engine::Transient<std::shared_ptr<Owned>> m_Owned;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::ZelvanServicesInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::ZelvanServicesInstaller;
    return Record<T>("ZelvanServicesInstaller")
        .Field("m_ScriptableServices", &T::m_ScriptableServices)
        .Field("m_PlayerSetupFactory", &T::m_PlayerSetupFactory)
        .Field("m_OpponentsChooserFactory", &T::m_OpponentsChooserFactory)
        .Field("m_BackendTexts", &T::m_BackendTexts)
        .Field("m_PlayerLeaderboardSettings", &T::m_PlayerLeaderboardSettings)
        .Field("m_LeaderboardUsernames", &T::m_LeaderboardUsernames)
        .Field("m_UserGiftsSettings", &T::m_UserGiftsSettings)
        .Field("m_MiniNotificationTypes", &T::m_MiniNotificationTypes);
}
