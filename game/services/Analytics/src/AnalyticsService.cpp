/*
 * Runs the analytics of a game session: it owns the backends, the repository and the tracked
 * events, and creates the events that other code fills and tracks. The backends are made on demand
 * by Initialize or OnStart, whichever comes first, and take their user id from KorvId. Initialize
 * then connects everything to the game context, OnStart starts the backends and those tracked
 * events that want it, and DeInitialize undoes the connections. The helpers at the end append
 * device and network details to an event.
 */
#include "game/Analytics/AnalyticsService.h"

#include "engine/platform/Device.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "framework/Connectivity/ConnectivityService.h"
#include "framework/Connectivity/IConnectivityService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/Guid.h"
#include "game/Analytics/AnalyticsBackends.h"
#include "game/Analytics/AnalyticsRepository.h"
#include "game/Analytics/AppsFlyerSettings.h"
#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::Analytics
{
    AnalyticsService::AnalyticsService(const AppsFlyerSettings* appsFlyerSettings)
        : m_SessionGuid(Korvel::Framework::Settings::Guid::NewGuid().ToString()), m_AppsFlyerSettings(appsFlyerSettings)
    {
    }

    // Defaulted here, where the backend and repository types are complete, as std::unique_ptr
    // needs that to delete them.
    AnalyticsService::~AnalyticsService() = default;

    // Looks for the user id in the cached member, then in the stored preferences, then takes the
    // advertising identifier or, if that is empty, the device's unique one. An id taken from the
    // device is stored, so later runs find it in the preferences even if the device would then
    // report another.
    std::string AnalyticsService::KorvId()
    {
        if (!m_KorvId.empty())
            return m_KorvId;
        m_KorvId = Engine::Storage::Prefs::GetString(KorvIdPrefName);
        if (m_KorvId.empty())
        {
            m_KorvId = Engine::Platform::Device::AdvertisingIdentifier();
            if (m_KorvId.empty())
                m_KorvId = Engine::Platform::Device::UniqueIdentifier();
            Engine::Storage::Prefs::SetString(KorvIdPrefName, m_KorvId);
        }
        return m_KorvId;
    }

    void AnalyticsService::SetKorvId(const std::string& kvid, bool setBackends)
    {
        m_KorvId = kvid;
        Engine::Storage::Prefs::SetString(KorvIdPrefName, kvid);
        // With setBackends false the new id is only cached and stored, and existing backends keep
        // the old one. Backends created later pick up the new id through KorvId.
        if (setBackends && m_Backend != nullptr)
        {
            // Flush goes first, while the backends still hold the old id, so that events tracked
            // before the change are not left to the new one.
            m_Backend->Flush();
            m_Backend->SetUserId(kvid);
        }
    }

    std::string AnalyticsService::GetSessionId()
    {
        return m_SessionGuid;
    }

    void AnalyticsService::EnsureBackendsCreated()
    {
        if (m_Backend == nullptr)
            CreateBackends();
    }

    void AnalyticsService::CreateBackends()
    {
        const std::string userId = KorvId();
        // Without settings the attribution backend is still created, with empty keys.
        const std::string appKey = m_AppsFlyerSettings != nullptr ? m_AppsFlyerSettings->AppKey : std::string();
        const std::string appleId = m_AppsFlyerSettings != nullptr ? m_AppsFlyerSettings->AppleID : std::string();
        std::vector<std::unique_ptr<IZelvanAnalyticsBackend>> backends;
        backends.push_back(std::make_unique<ConsoleLogBackend>(userId, false));
        backends.push_back(std::make_unique<FirebaseBackend>(userId));
        backends.push_back(std::make_unique<AppsFlyerBackend>(appKey, appleId, userId));
        // The list order is the order in which the backends receive each call.
        m_Backend = std::make_unique<MultipleAnalyticsBackend>(std::move(backends));
        Boothstrap::StandIns::Say("analytics", "the cloud analytics, crash-report and attribution SDKs are local "
                                               "stand-ins that log what they would send");
        // Made together with the backends, so a non-null m_Backend implies a repository, which
        // Initialize relies on. It reads and stores nothing until its Init.
        m_Repository = std::make_unique<AnalyticsRepository>();
    }

    // The event holds a plain pointer to the backend, so it must not outlive this service. If it
    // is made before the backends exist, it stays without one and Track drops it, even when they
    // are created in between.
    AnalyticsEvent AnalyticsService::Event(std::string eventName)
    {
        if (m_Backend == nullptr)
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<AnalyticsService>().Warning(
                "The analytics event {} is made before the analytics backends exist.", eventName);
        AnalyticsEvent analyticsEvent(m_Backend.get(), std::move(eventName));
        analyticsEvent.AddParam("session_guid", m_SessionGuid);
        return analyticsEvent;
    }

    // Appends the player's state as the source reports it now. Call it at most once per event,
    // since a repeated parameter name makes AddParam throw.
    void AnalyticsService::AddDefaultParams(AnalyticsEvent& analyticsEvent)
    {
        // The source is set only between Initialize and DeInitialize, so a call outside that span
        // throws.
        if (m_DefaultParams == nullptr)
            throw std::logic_error("The analytics default parameters are read before the service is initialized.");
        IAnalyticsDefaultParamsSource& source = *m_DefaultParams;
        const auto leaderboard = source.CurrentLeaderboard();
        // Missing data gets a fixed value instead of being left out, so the set of parameters
        // stays the same: without a leaderboard the position is -1 and the tier "NO LEADERBOARD",
        // and without a map the name is "none".
        analyticsEvent.AddParam("a_leaderboard_position", leaderboard ? leaderboard->Position : -1);
        analyticsEvent.AddParam("a_leaderboard_tier",
                                AnalyticsValue(AnalyticsEnumValue{leaderboard ? leaderboard->Tier : "NO LEADERBOARD"}));
        analyticsEvent.AddParam("a_session_counter", source.SessionCounter());
        analyticsEvent.AddParam("a_trophy_rating", source.TrophyRating());
        analyticsEvent.AddParam("a_arena_ID", source.ArenaId());
        analyticsEvent.AddParam("a_purchase_price_tier", source.PurchasePriceTier());
        analyticsEvent.AddParam("a_purchase_price_tier_p", source.PurchasePriceTierPoints());
        const auto map = source.CurrentMapName();
        analyticsEvent.AddParam("a_current_map_name", map ? *map : std::string("none"));
        analyticsEvent.AddParam("a_dataId", source.DataId());
        analyticsEvent.AddParam("a_testing_group", source.TestingGroup());
    }

    void AnalyticsService::Clear()
    {
        if (m_Repository != nullptr)
            m_Repository->Clear();
        if (m_Backend != nullptr)
            m_Backend->Clear();
    }

    void AnalyticsService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_DefaultParams = locator.Get<IAnalyticsDefaultParamsSource>();
        EnsureBackendsCreated();
        // The factory is optional; without one, events can still be made by hand. It receives the
        // repository by reference, so the backends and repository must have been created above.
        if (auto* factory = locator.Get<IAnalyticsCatalogueFactory>())
            m_TrackedEvents = factory->CreateEvents(*this, *m_Repository);
        // The repository and the backends come before the tracked events, so that these can
        // already read their stored slots and track while they initialize.
        m_Repository->Init(context);
        m_Backend->Init(context);
        for (const auto& trackedEvent : m_TrackedEvents)
            trackedEvent->Initialize(context);
    }

    void AnalyticsService::OnStart()
    {
        EnsureBackendsCreated();
        // The backends start first, so an event tracked from a tracked event's OnStart meets
        // backends that have already started.
        m_Backend->Start();
        for (const auto& trackedEvent : m_TrackedEvents)
            if (auto* startable = dynamic_cast<Korvel::Framework::Core::IStarteable*>(trackedEvent.get()))
                startable->OnStart();
    }

    void AnalyticsService::DeInitialize()
    {
        // The reverse of Initialize: tracked events go first, while the repository can still take
        // their last updates, then the data is saved, then the backends disconnect. The backends
        // themselves are kept, so a later Initialize uses them again.
        for (const auto& trackedEvent : m_TrackedEvents)
            trackedEvent->DeInitialize();
        m_TrackedEvents.clear();
        if (m_Repository != nullptr)
            m_Repository->Save();
        if (m_Backend != nullptr)
            m_Backend->DeInit();
        m_DefaultParams = nullptr;
    }

    // Returns the same event, so calls can be chained. Names of platform, language and device type
    // go in as enumeration values, which ValueText writes by name.
    AnalyticsEvent& AddSystemInfoParams(AnalyticsEvent& analyticsEvent)
    {
        namespace Device = Engine::Platform::Device;
        return analyticsEvent.AddParam("app_version", Engine::Application::Version())
            .AddParam("veyra_version", Device::EngineVersion())
            .AddParam("platform", AnalyticsValue(AnalyticsEnumValue{Device::PlatformName()}))
            .AddParam("system_language", AnalyticsValue(AnalyticsEnumValue{Device::SystemLanguageName()}))
            .AddParam("device_model", Device::Model())
            .AddParam("device_type", AnalyticsValue(AnalyticsEnumValue{Device::DeviceTypeName()}))
            .AddParam("operating_system", Device::OperatingSystem())
            .AddParam("system_memory_mb", static_cast<int32_t>(Device::SystemMemorySizeMb()))
            .AddParam("graphics_device", Device::GraphicsDeviceName())
            .AddParam("graphics_memory_mb", Device::GraphicsMemorySizeMb())
            .AddParam("processor_type", Device::ProcessorType())
            .AddParam("processor_count", Device::ProcessorCount())
            .AddParam("screen_width", Engine::Screen::Width())
            .AddParam("screen_height", Engine::Screen::Height())
            .AddParam("screen_dpi", Engine::Screen::Dpi());
    }

    AnalyticsEvent& AddConnectivityParams(AnalyticsEvent& analyticsEvent,
                                          const Korvel::Framework::Core::IConnectivityService* connectivity)
    {
        using Korvel::Framework::Core::ConnectivityState;
        // Without a connectivity service the event goes on without any network parameters.
        if (connectivity == nullptr)
            return analyticsEvent;
        std::string state;
        switch (connectivity->CurrentState())
        {
        case ConnectivityState::Unreachable:
            state = "unreachable";
            break;
        case ConnectivityState::ReachableNoInternet:
            state = "reachable-no-internet";
            break;
        case ConnectivityState::Connected:
            state = "connected";
            break;
        }
        const double lastResponse = connectivity->LastResponseTime();
        // Seconds since the last response, or -1 if there has been none: a response at 118.0 read
        // at 120.5 gives 2.5. The subtraction requires LastResponseTime to use the same real-time
        // clock.
        const double age = lastResponse <= 0 ? -1.0 : Engine::Time::RealtimeAsDouble() - lastResponse;
        return analyticsEvent.AddParam("network_type", Korvel::Framework::Core::ConnectivityService::NetworkType())
            .AddParam("connectivity_state", state)
            .AddParam("is_connected", connectivity->CurrentState() == ConnectivityState::Connected)
            .AddParam("last_latency", connectivity->LastResponseLatency())
            .AddParam("last_latency_age", age);
    }
} // namespace Scripts::Runtime::Analytics
