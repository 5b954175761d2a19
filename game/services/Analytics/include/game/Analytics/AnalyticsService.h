#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "game/Analytics/AnalyticsEvent.h"
#include "game/Analytics/AnalyticsEventBase.h"
#include "game/Analytics/IAnalyticsEventProvider.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Framework::Core
{
    class IConnectivityService;
}

namespace Scripts::Runtime::Analytics
{
    class AppsFlyerSettings;
    class IAnalyticsRepository;
    class IZelvanAnalyticsBackend;

    class IAnalyticsService : public Korvel::Framework::Core::IService, public IAnalyticsEventProvider
    {
    public:
        ENGINE_DECLARE_BASES(IAnalyticsService, Korvel::Framework::Core::IService, IAnalyticsEventProvider);

        // A new event carrying "session_guid" first.
        AnalyticsEvent Event(std::string eventName) override = 0;
        // The player's stable analytics id, kept in the preference KorvIdPrefName: the
        // advertising id, else the device id, made once.
        virtual std::string KorvId() = 0;
        // The id of this run's session.
        virtual std::string GetSessionId() = 0;
        // The shared player parameters ("a_leaderboard_position" ... "a_testing_group").
        virtual void AddDefaultParams(AnalyticsEvent& analyticsEvent) = 0;
        // Forgets the stored event data and the backends' per-player state.
        virtual void Clear() = 0;
        // Makes kvid the id; the backends are flushed and told only when setBackends.
        virtual void SetKorvId(const std::string& kvid, bool setBackends) = 0;

        static constexpr const char* KorvIdPrefName = "og_daat_rxLtxM";
    };

    // Where the default parameters come from; the game registers it above this module. An
    // absent value gives the parameter's fallback.
    class IAnalyticsDefaultParamsSource : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IAnalyticsDefaultParamsSource, Korvel::Framework::Core::IService);

        struct Leaderboard
        {
            int32_t Position = 0;
            // The league's enumeration name.
            std::string Tier;
        };

        virtual std::optional<Leaderboard> CurrentLeaderboard() = 0;
        virtual int32_t SessionCounter() = 0;
        virtual int32_t TrophyRating() = 0;
        virtual int32_t ArenaId() = 0;
        virtual int32_t PurchasePriceTier() = 0;
        virtual int32_t PurchasePriceTierPoints() = 0;
        // The current map definition's scene name.
        virtual std::optional<std::string> CurrentMapName() = 0;
        virtual std::string DataId() = 0;
        virtual int32_t TestingGroup() = 0;
    };

    using GameAnalyticsEvent = IAnalyticsEvent<Boothstrap::IZelvanGameContext>;

    // Makes the game's event kinds, in the order they are initialized, started and
    // deinitialized; registered by the game above this module.
    class IAnalyticsCatalogueFactory : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IAnalyticsCatalogueFactory, Korvel::Framework::Core::IService);

        virtual std::vector<std::unique_ptr<GameAnalyticsEvent>> CreateEvents(IAnalyticsEventProvider& provider,
                                                                              IAnalyticsRepository& repository) = 0;
    };

    // The game's one analytics service: hands out events stamped with the session, keeps the
    // player id, owns the backends (console, cloud analytics, attribution) and drives the
    // stored event data and the event kinds through its own lifecycle.
    class AnalyticsService final : public IAnalyticsService,
                                   public Boothstrap::IInitializableContext,
                                   public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(AnalyticsService, IAnalyticsService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        explicit AnalyticsService(const AppsFlyerSettings* appsFlyerSettings);
        ~AnalyticsService() override;

        // Creates the backends and the repository once; events reach them from then on.
        void EnsureBackendsCreated();

        AnalyticsEvent Event(std::string eventName) override;
        std::string KorvId() override;
        std::string GetSessionId() override;
        // Needs Initialize to have run.
        void AddDefaultParams(AnalyticsEvent& analyticsEvent) override;
        void Clear() override;
        void SetKorvId(const std::string& kvid, bool setBackends) override;

        // Builds the catalogue, then initializes the repository, the backends and each kind.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void OnStart() override;
        // Each kind in order, then the repository is saved and the backends detached.
        void DeInitialize() override;

        IZelvanAnalyticsBackend* Backend() const { return m_Backend.get(); }
        IAnalyticsRepository* Repository() const { return m_Repository.get(); }
        const std::vector<std::unique_ptr<GameAnalyticsEvent>>& TrackedEvents() const { return m_TrackedEvents; }

    private:
        void CreateBackends();

        std::string m_SessionGuid;
        const AppsFlyerSettings* m_AppsFlyerSettings;
        std::unique_ptr<IAnalyticsRepository> m_Repository;
        std::unique_ptr<IZelvanAnalyticsBackend> m_Backend;
        std::vector<std::unique_ptr<GameAnalyticsEvent>> m_TrackedEvents;
        IAnalyticsDefaultParamsSource* m_DefaultParams = nullptr;
        std::string m_KorvId;
    };

    // The application, engine, platform, device, graphics, processor and screen parameters.
    AnalyticsEvent& AddSystemInfoParams(AnalyticsEvent& analyticsEvent);
    // "network_type", "connectivity_state", "is_connected", "last_latency", "last_latency_age";
    // nothing without a connectivity service.
    AnalyticsEvent& AddConnectivityParams(AnalyticsEvent& analyticsEvent,
                                          const Korvel::Framework::Core::IConnectivityService* connectivity);
} // namespace Scripts::Runtime::Analytics
