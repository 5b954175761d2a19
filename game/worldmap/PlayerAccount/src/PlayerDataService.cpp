/*
 * Connects the persistence layer with the services that take over an old profile. Initialize
 * registers this object and looks up the three receivers. When an old profile arrives,
 * OnMigratedLoaded passes on the heroes first, then the army and the account details, and ends
 * with a fresh marker record.
 */
#include "game/PlayerAccount/PlayerDataService.h"

#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/HeroesSettingCollection.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/HeroCards/PlayerHeroesService.h"
#include "game/Player/PlayerDetailsService.h"
#include "game/PlayerAccount/ProfileMigration.h"
#include "game/PlayerArmy/PlayerArmyService.h"
#include "game/Settings/SettingsManager.h"

#include <stdexcept>

namespace Scripts::Runtime::Player
{
    void PlayerDataService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        auto& locator = context.ServiceLocator();
        auto* manager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (manager == nullptr)
            throw std::invalid_argument("The profile migration needs the persistence manager.");
        RegisterToManager(*manager);
        // Each cast gives null when the service is absent or is another implementation;
        // OnMigratedLoaded then skips that part instead of failing.
        m_Heroes = dynamic_cast<PlayerHeroesService*>(locator.Get<IPlayerHeroes>());
        m_Army = dynamic_cast<PlayerArmyService*>(locator.Get<IPlayerArmy>());
        m_Details = dynamic_cast<PlayerDetailsService*>(locator.Get<IPlayerDetails>());
    }

    void PlayerDataService::RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        using Korvel::Framework::Persistence::Migration::IPersitenceManagerWithMigration;
        auto* migrating = dynamic_cast<IPersitenceManagerWithMigration*>(&manager);
        // A manager without migration support gets the plain registration, which does not mention
        // the old profile type.
        if (migrating == nullptr)
        {
            PersistentObjectBase::RegisterToManager(manager);
            return;
        }
        // This path does not go through the base's RegisterToManager, so the manager pointer is
        // set here by hand.
        m_PresistenceManager = &manager;
        migrating->Register<Record, std::shared_ptr<PlayerDetailsDataV1>>(
            static_cast<Korvel::Framework::Persistence::Migration::IMigrationPersistentDataObject<
                Record, std::shared_ptr<PlayerDetailsDataV1>>&>(*this));
    }

    // With null data no service is called, and only the marker is renewed.
    void PlayerDataService::OnMigratedLoaded(std::shared_ptr<PlayerDetailsDataV1> data)
    {
        if (data != nullptr)
        {
            if (m_Heroes != nullptr && m_Context != nullptr)
            {
                auto& locator = m_Context->ServiceLocator();
                const auto* heroCards = locator.Get<Scripts::Cards::IHeroCardsService>();
                const auto* configuration = locator.Get<Configuration::IZelvanConfiguration>();
                const auto* settings = dynamic_cast<const Scripts::Cards::HeroesSettingCollection*>(
                    Settings::SettingsManager::HeroesSettingsCollection());
                // Thrown before a service has received its part, so a missing dependency does not
                // leave the profile half converted by this method.
                if (heroCards == nullptr || configuration == nullptr || settings == nullptr)
                    throw std::logic_error("The old profile's heroes cannot be converted without the hero cards, the "
                                           "root configuration and the hero settings.");
                // The converted record enters the hero service the same way as a loaded one,
                // replacing what it held, and is then saved under that service's own record.
                m_Heroes->OnLoadSuccessful(
                    ProfileMigration::MigrateHeroes(*data, heroCards->GetAll(), *configuration, *settings));
                m_Heroes->Save();
            }
            if (m_Army != nullptr)
                m_Army->MigrateFromPlayerData(data->PlayerArmy);
            if (m_Details != nullptr)
                m_Details->MigrateFromPlayerData(data->Level, data->Username, data->Score, data->Experience);
        }
        m_PlayerData = std::make_shared<PlayerAccountDetailsData>();
    }
} // namespace Scripts::Runtime::Player
