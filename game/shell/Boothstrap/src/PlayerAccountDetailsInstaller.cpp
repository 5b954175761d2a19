/*
 * Creates the player account, details, army, heroes, spell book and migration services and
 * registers them with the context's dependency manager. The settings asset is loaded first, the
 * services are then built together in one Owned block, and the manager receives raw pointers into
 * that block. The installer's shared pointer keeps the block alive.
 */
#include "game/Boothstrap/PlayerAccountDetailsInstaller.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "game/HeroCards/PlayerHeroesService.h"
#include "game/Player/PlayerDetailsService.h"
#include "game/PlayerAccount/PlayerAccountService.h"
#include "game/PlayerAccount/PlayerDataService.h"
#include "game/PlayerArmy/PlayerArmyService.h"
#include "game/PlayerSpellBook/PlayerSpellBookService.h"
#include "game/Utils/AssetReferenceExtension.h"

#include <stdexcept>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    // The services live as long as the installer.
    struct PlayerAccountDetailsInstaller::Owned
    {
        Player::PlayerDataService Migration;
        // Held by pointer because it can be built only once the settings are loaded; the other
        // services are default-constructed with the struct.
        std::unique_ptr<Player::PlayerDetailsService> Details;
        Player::PlayerArmyService Army;
        Player::PlayerHeroesService Heroes;
        Player::PlayerSpellBookService SpellBook;
        Players::PlayerAcount::PlayerAccountService Account;
    };

    void PlayerAccountDetailsInstaller::RegisterServices(IZelvanGameContext& context)
    {
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
        auto settings = Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Player::PlayerDetailsSettings>(
            &m_PlayerDetailsSettings);
        // Checked before anything is built or registered, so a failure leaves the installer and
        // the manager unchanged.
        if (settings == nullptr)
            throw std::invalid_argument("The player details settings '" + m_PlayerDetailsSettings.Key() +
                                        "' cannot be loaded.");
        auto owned = std::make_shared<Owned>();
        owned->Details = std::make_unique<Player::PlayerDetailsService>(std::move(settings));
        *m_Owned = owned;
        // The addresses stay valid because the block sits on the heap and is never moved.
        context.DependencyManager().Register(std::vector<Descriptor>{
            Descriptor(&owned->Migration), Descriptor(owned->Details.get()), Descriptor(&owned->Army),
            Descriptor(&owned->Heroes), Descriptor(&owned->SpellBook), Descriptor(&owned->Account)});
    }
} // namespace Scripts::Runtime::Boothstrap
