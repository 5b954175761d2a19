#pragma once

#include "framework/Core/IService.h"
#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/PersistentObjectBase.h"
#include "game/Tracking/VersionInfoData.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Player
{
    class IGameSessionService;
}

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Korvel::Tracking::Versions
{
    class IApplicationUpdateService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IApplicationUpdateService, Korvel::Framework::Core::IService);

        virtual const VersionInfoData& VersionData() const = 0;
    };

    // Remembers the build number the game last ran with and, at start-up, notices an update
    // (any other number, a downgrade too). A returning player (session number above 1) hears
    // of it once on APP_VERSION_UPDATED; the record saved with the next save holds the new
    // number, so the next start is quiet. Starts at priority -2, after the session service.
    class VersionUpdateService final
        : public IApplicationUpdateService,
          public Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
          public Scripts::Runtime::Boothstrap::IInitializableContext,
          public Scripts::Runtime::Firebase::PersistentObjectBase<std::shared_ptr<VersionInfoData>>
    {
    public:
        ENGINE_DECLARE_BASES(VersionUpdateService, IApplicationUpdateService,
                             Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                             Scripts::Runtime::Boothstrap::IInitializableContext);

        static constexpr const char* PersistenceKey = "VersionInfo";

        // The running build number: the application's version number unless given.
        VersionUpdateService();
        explicit VersionUpdateService(int32_t runningVersion);

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t Priority() const override { return -2; }
        void OnStart() override;

        const VersionInfoData& VersionData() const override { return *m_Data; }

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<VersionInfoData> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<VersionInfoData> OnSave() override { return m_Data; }

    private:
        int32_t m_RunningVersion;
        std::shared_ptr<VersionInfoData> m_Data = std::make_shared<VersionInfoData>();
        Scripts::Runtime::Player::IGameSessionService* m_SessionService = nullptr;
        Scripts::Runtime::RemoteConfig::IZelvanRemoteConfigService* m_RemoteConfigService = nullptr;
    };
} // namespace Korvel::Tracking::Versions
