#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "framework/Connectivity/IConnectivityService.h"
#include "framework/Core/IApplicationState.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/IUpdateable.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Scripts::Runtime::Timers
{
    // The game's clock: the server's time from the last connectivity probe's "date" header,
    // carried on by the frame clock between probes and eased toward each new server time, so
    // that a player changing the device clock changes nothing. The device's universal time
    // stands in until the first server time is known. A debug time warp stored in the
    // preferences store is added on top.
    class ServerTimeService final : public Korvel::Framework::Core::ITimeService,
                                    public Boothstrap::IInitializableContext,
                                    public Korvel::Framework::Core::IUpdateable,
                                    public Korvel::Framework::Core::IApplicationState,
                                    public Korvel::Framework::Core::IConnectivityListener
    {
    public:
        ENGINE_DECLARE_BASES(ServerTimeService, Korvel::Framework::Core::ITimeService,
                             Boothstrap::IInitializableContext, Korvel::Framework::Core::IUpdateable);

        static constexpr const char* PREFS_KEY = "ServerTimeService.TimeShift";

        // Reads the stored time warp (needs the preferences store).
        explicit ServerTimeService(bool withInterpolationByRequest);
        ~ServerTimeService() override;
        ServerTimeService(const ServerTimeService&) = delete;
        ServerTimeService& operator=(const ServerTimeService&) = delete;

        Engine::DateTime UtcNow() const override;
        Engine::DateTime Now() const override;
        // The engine's time since start-up (needs a current runtime).
        float Time() const override;

        // Without the time warp.
        Engine::DateTime GetServerUtcNow() const;

        // Only a span longer than zero is added; the warp is stored either way.
        void AddTimeWarp(Engine::TimeSpan span);
        void ClearTimeWarp();
        Engine::TimeSpan TimeWarp() const { return m_TimeWarpTimeSpan; }
        // Seconds by which the shown time still differs from the server's.
        float InterpolationDesyncDiff() const { return m_InterpolationDesyncDiff; }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnUpdate() override;
        void ApplicationPause(bool pause) override;
        void ApplicationFocus(bool focus) override;
        void StatusChanged(Korvel::Framework::Core::IConnectivityService& connectivity) override;

    private:
        void ExtractServerTime();
        void StoreTimeWarp();
        void Paused();
        void Resumed();

        double m_SecondsSinceServerHit = 0;
        float m_InterpolationDesyncDiff = 0;
        bool m_InterpolateTime;
        float m_TimeAtPause = 0;
        float m_AppPausedTime = 0;
        Engine::DateTime m_ServerHitUtc = Engine::DateTime::MinValue();
        Korvel::Framework::Core::IConnectivityService* m_Connectivity = nullptr;
        Engine::TimeSpan m_TimeWarpTimeSpan;
    };
} // namespace Scripts::Runtime::Timers
