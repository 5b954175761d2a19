/*
 * Compares the saved build number with the running one at start-up and publishes a message when
 * they differ. Initialize must come first, as it registers the object with the persistence
 * manager; OnStart then loads the record and reads the outcome from m_Data straight after. The two
 * load handlers leave m_Data holding the running build as its current version, and OnSave hands
 * out that same object.
 */
#include "game/Tracking/VersionUpdateService.h"

#include "framework/Core/Messages.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Player/IGameSessionService.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Tracking/AppUpdate.h"
#include "game/UnitCards/MigrationHelper.h"

#include <stdexcept>

namespace Korvel::Tracking::Versions
{
    VersionUpdateService::VersionUpdateService()
        : VersionUpdateService(Scripts::Utils::SettingsConstants::APP_VERSION())
    {
    }

    VersionUpdateService::VersionUpdateService(int32_t runningVersion) : m_RunningVersion(runningVersion) {}

    void VersionUpdateService::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        auto* manager = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        // Without a manager the record could be neither loaded nor saved, so start-up stops here.
        // A null session service is accepted and handled in OnStart.
        if (manager == nullptr)
            throw std::invalid_argument("IPersistenceManager service not registered in game context locator!! while "
                                        "calling Initialize at VersionUpdateService");
        m_SessionService = locator.Get<Scripts::Runtime::Player::IGameSessionService>();
        m_RemoteConfigService = locator.Get<Scripts::Runtime::RemoteConfig::IZelvanRemoteConfigService>();
        RegisterToManager(*manager);
    }

    void VersionUpdateService::OnStart()
    {
        Load();
        // A missing session service counts as a player who is not returning, so nothing is
        // published.
        const bool returning = m_SessionService != nullptr && m_SessionService->Session().SessionNumber > 1;
        // AppUpdate takes the current number first, while VersionInfoData lists the last one
        // first; swapping them would still compile.
        if (m_Data->AppWasUpdated && returning)
            Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::APP_VERSION_UPDATED,
                                                       AppUpdate{m_Data->CurrentVersion, m_Data->LastVersion});
    }

    void VersionUpdateService::OnLoadSuccessful(std::shared_ptr<VersionInfoData> loadedData)
    {
        if (loadedData == nullptr)
        {
            OnLoadUnSuccessful();
            return;
        }
        m_Data = std::move(loadedData);
        // Worked out before the numbers move, and over whatever flag was saved. A record of 140
        // and 141 met by build 142 becomes 141 and 142 with the flag set.
        m_Data->AppWasUpdated = m_Data->CurrentVersion != m_RunningVersion;
        if (m_Data->AppWasUpdated)
        {
            m_Data->LastVersion = m_Data->CurrentVersion;
            m_Data->CurrentVersion = m_RunningVersion;
        }
    }

    void VersionUpdateService::OnLoadUnSuccessful()
    {
        m_Data = std::make_shared<VersionInfoData>();
        // Both numbers start equal, so a first run does not look like an update.
        m_Data->LastVersion = m_RunningVersion;
        m_Data->CurrentVersion = m_RunningVersion;
        m_Data->AppWasUpdated = false;
    }
} // namespace Korvel::Tracking::Versions
