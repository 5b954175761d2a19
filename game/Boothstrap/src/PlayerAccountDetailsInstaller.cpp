/*
 * Loads the player details settings, builds the two player services and registers them as
 * IService. Each service is stored in its member before its plain pointer is registered, so it has
 * an owner that outlasts this call.
 */
#include "game/Boothstrap/PlayerAccountDetailsInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/Player/PlayerDetailsService.h"
#include "game/PlayerArmy/PlayerArmyService.h"
#include "game/Utils/AssetReferenceExtension.h"

#include <stdexcept>

namespace Scripts::Runtime::Boothstrap
{
    void PlayerAccountDetailsInstaller::RegisterServices(IZelvanGameContext& context)
    {
        auto settings =
            Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Player::PlayerDetailsSettings>(&m_PlayerDetailsSettings);
        // Stops before either service exists, so nothing is registered when the settings are
        // missing. The message carries the asset key to show which reference is wrong.
        if (settings == nullptr)
            throw std::invalid_argument("The player details settings '" + m_PlayerDetailsSettings.Key() +
                                        "' cannot be loaded.");
        // The settings are moved into the service, so the local pointer must not be used after
        // this line.
        auto details = std::make_shared<Player::PlayerDetailsService>(std::move(settings));
        *m_Details = details;
        context.DependencyManager().Register(
            Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(details.get()));
        auto army = std::make_shared<Player::PlayerArmyService>();
        *m_Army = army;
        context.DependencyManager().Register(
            Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(army.get()));
    }
} // namespace Scripts::Runtime::Boothstrap
