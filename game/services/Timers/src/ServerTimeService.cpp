/*
 * Keeps a clock based on the last server time reported by the connectivity service, and uses the
 * device's clock until there is one. ExtractServerTime sets the base on Initialize and on status
 * changes, and OnUpdate adds frame time to it when interpolation is on. GetServerUtcNow puts these
 * parts together; UtcNow and Now add the debug time warp, which is kept in Prefs across runs. Time
 * stands apart: it returns the engine's scaled time, without server time or warp.
 */
#include "game/Timers/ServerTimeService.h"

#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Timers/TimerDebugView.h"

#include <algorithm>
#include <cmath>

namespace Scripts::Runtime::Timers
{
    using Engine::Storage::Prefs;
    using Korvel::Framework::Core::IConnectivityService;
    using Korvel::Framework::Core::Serialization::SerializableTimeSpan;

    ServerTimeService::ServerTimeService(bool withInterpolationByRequest)
        : m_InterpolateTime(withInterpolationByRequest)
    {
        // With no stored warp there is nothing to parse and no debug view to open.
        if (!Prefs::HasKey(PREFS_KEY))
            return;
        const std::string stored = Prefs::GetString(PREFS_KEY);
        try
        {
            m_TimeWarpTimeSpan = Engine::Reflect::FieldJson::FromJson<SerializableTimeSpan>(stored).TimeSpan();
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            // A debug value only: a bad one is dropped, the clock runs unshifted.
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ServerTimeService>().Error(
                "the stored time warp cannot be read ({}); running without it", error.what());
            return;
        }
        // A shifted clock is shown on screen, once however often the service is made again.
        if (m_TimeWarpTimeSpan.TotalSeconds() > 0 && TimerDebugView::Find() == nullptr)
            TimerDebugView::Show(this);
    }

    ServerTimeService::~ServerTimeService()
    {
        // The debug view holds a plain pointer to this clock, so it has to let go before the
        // object is gone.
        TimerDebugView::Forget(this);
        if (m_Connectivity != nullptr)
            m_Connectivity->Unregister(this);
    }

    Engine::DateTime ServerTimeService::GetServerUtcNow() const
    {
        // MinValue marks that no server time has arrived yet.
        if (m_ServerHitUtc == Engine::DateTime::MinValue())
            return Engine::DateTime::UtcNow();
        // Without interpolation the clock stands at the last server time and only the pause length
        // is added. With it, a server time of 12:00:00, 30 s of frames and a difference of 2 s
        // give 12:00:32.
        const double ahead =
            (m_InterpolateTime ? m_SecondsSinceServerHit + m_InterpolationDesyncDiff : 0.0) + m_AppPausedTime;
        return Engine::DateTime(m_ServerHitUtc.AddSeconds(ahead).Ticks(), Engine::DateTimeKind::Utc);
    }

    Engine::DateTime ServerTimeService::UtcNow() const
    {
        return Engine::DateTime(GetServerUtcNow().Add(m_TimeWarpTimeSpan).Ticks(), Engine::DateTimeKind::Utc);
    }

    Engine::DateTime ServerTimeService::Now() const
    {
        // The device's current offset from universal time, to whole seconds.
        const Engine::TimeSpan offset = Engine::DateTime::Now() - Engine::DateTime::UtcNow();
        // The two clock reads happen at slightly different instants, so an offset of two hours may
        // come out as 7199.9999 s. Rounding makes it 7200 again.
        const double offsetSeconds = std::round(offset.TotalSeconds());
        const Engine::DateTime local = GetServerUtcNow().AddSeconds(offsetSeconds).Add(m_TimeWarpTimeSpan);
        return Engine::DateTime(local.Ticks(), Engine::DateTimeKind::Local);
    }

    float ServerTimeService::Time() const
    {
        return Engine::Time::ScaledTime();
    }

    void ServerTimeService::AddTimeWarp(Engine::TimeSpan span)
    {
        // The warp only grows: a zero or negative span leaves it as it is, and ClearTimeWarp is
        // the way back to zero.
        if (span.TotalSeconds() > 0)
            m_TimeWarpTimeSpan = m_TimeWarpTimeSpan + span;
        StoreTimeWarp();
    }

    void ServerTimeService::ClearTimeWarp()
    {
        m_TimeWarpTimeSpan = Engine::TimeSpan::Zero();
        Prefs::DeleteKey(PREFS_KEY);
        Prefs::Save();
    }

    void ServerTimeService::StoreTimeWarp()
    {
        Prefs::SetString(PREFS_KEY, Engine::Reflect::FieldJson::ToJson(SerializableTimeSpan(m_TimeWarpTimeSpan)));
        Prefs::Save();
    }

    void ServerTimeService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Connectivity = context.ServiceLocator().Get<IConnectivityService>();
        if (m_Connectivity == nullptr)
            return;
        // Registration comes with an immediate read, so a connection that is already up counts
        // without waiting for a status change.
        m_Connectivity->Register(this);
        ExtractServerTime();
    }

    void ServerTimeService::DeInitialize()
    {
        if (m_Connectivity != nullptr)
            m_Connectivity->Unregister(this);
        // Cleared so that the destructor does not unregister a second time.
        m_Connectivity = nullptr;
    }

    void ServerTimeService::StatusChanged(IConnectivityService&)
    {
        ExtractServerTime();
    }

    void ServerTimeService::ExtractServerTime()
    {
        // The server time is used only while connected and when the last response carried a date
        // header; otherwise the previous base stays in force.
        if (m_Connectivity == nullptr || !m_Connectivity->IsConnected() ||
            !m_Connectivity->LastResponseHeaders().ContainsKey("date"))
            return;
        const Engine::DateTime serverTime(m_Connectivity->LastServerTime().Ticks(), Engine::DateTimeKind::Utc);
        // Taken from where the shown time is now, so a new server time never makes it jump.
        const Engine::DateTime reference =
            m_ServerHitUtc == Engine::DateTime::MinValue() ? serverTime : GetServerUtcNow();
        // With interpolation, a shown time of 12:00:05 and a new server time of 12:00:00 give a
        // difference of 5 s, so the next reading is still 12:00:05. The reference must be read
        // before the two fields below are overwritten.
        m_InterpolationDesyncDiff = static_cast<float>((reference - serverTime).TotalSeconds());
        m_ServerHitUtc = serverTime;
        m_SecondsSinceServerHit = 0;
    }

    void ServerTimeService::OnUpdate()
    {
        // The pause length bridges only the readings between Resumed and the next frame.
        m_AppPausedTime = 0;
        if (!m_InterpolateTime)
            return;
        const float delta = Engine::Time::UnscaledDeltaTime();
        m_SecondsSinceServerHit += delta;
        // Easing a shown time that is ahead back toward the server's may slow the clock down to
        // half speed, never run it backwards.
        const float step = (0.0f - m_InterpolationDesyncDiff) * 0.02f;
        // With 10 s ahead and a frame of 0.016 s, the step of -0.2 is limited to -0.008, so the
        // clock still gains 0.008 s. When the shown time is behind, the step is positive and has
        // no limit.
        m_InterpolationDesyncDiff += std::max(step, -0.5f * delta);
    }

    void ServerTimeService::Paused()
    {
        m_TimeAtPause = Engine::Time::RealtimeSinceStartup();
    }

    void ServerTimeService::Resumed()
    {
        // Assigned, not added: a later resume replaces the length measured by an earlier one.
        m_AppPausedTime = Engine::Time::RealtimeSinceStartup() - m_TimeAtPause;
    }

    void ServerTimeService::ApplicationPause(bool pause)
    {
        pause ? Paused() : Resumed();
    }

    void ServerTimeService::ApplicationFocus(bool focus)
    {
        focus ? Resumed() : Paused();
    }
} // namespace Scripts::Runtime::Timers
