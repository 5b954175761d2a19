/*
 * Runs a reward countdown that outlives the session by storing its deadline in Prefs under SaveId.
 * OnEnable restores the deadline or starts a new interval, Update checks it at a set pace, and
 * OnDisable stores it again. Components with the same SaveId would share one stored deadline.
 */
#include "game/Timers/TimedComponent.h"

#include "engine/reflect/FieldJson.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <exception>

namespace Scripts::Runtime::Timers
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    void TimedComponent::ResetTime()
    {
        // The interval counts from now, not from the old deadline: a reset at 12:07 with a
        // ten-minute interval gives 12:17, even if the last deadline was 12:00.
        _NextReward = m_Clock.Now() + _RewardInterval.TimeSpan();
        m_triggered = false;
        Save();
    }

    void TimedComponent::Check()
    {
        // The flag keeps a passed deadline from firing at every later check.
        if (m_Clock.Now() >= _NextReward.DateTime() && !m_triggered)
        {
            TriggerExpire();
            m_triggered = true;
        }
    }

    Engine::TimeSpan TimedComponent::Remaining() const
    {
        // Turns negative once the deadline has passed.
        return _NextReward.DateTime() - m_Clock.Now();
    }

    bool TimedComponent::Save()
    {
        try
        {
            const std::string json = Engine::Reflect::FieldJson::ToJson(_NextReward);
            // An empty result is not written, so the deadline stored before survives.
            if (json.empty())
                return false;
            Engine::Storage::Prefs::SetString(SaveId, json);
            return true;
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<TimedComponent>().Error("Cannot parse to {} Stack : {}", SaveId,
                                                                    error.what());
            return false;
        }
    }

    bool TimedComponent::Load()
    {
        if (!Engine::Storage::Prefs::HasKey(SaveId))
            return false;
        try
        {
            // Assigned only after parsing has succeeded; on an exception _NextReward keeps its
            // value and the caller gets false.
            _NextReward =
                Engine::Reflect::FieldJson::FromJson<Korvel::Framework::Core::Serialization::SerializableDateTime>(
                    Engine::Storage::Prefs::GetString(SaveId));
            return true;
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<TimedComponent>().Error("Cannot parse from {} Stack : {}", SaveId,
                                                                    error.what());
            return false;
        }
    }

    void TimedComponent::OnEnable()
    {
        // Nothing stored, or nothing readable: a first run waits one full interval.
        if (!Load())
            ResetTime();
    }

    void TimedComponent::Update()
    {
        const float now = Engine::Time::ScaledTime();
        // The pace follows scaled game time while the deadline follows m_Clock, so a changed time
        // scale alters how often Check runs, not when the reward is due.
        if (now - m_lastTime >= static_cast<float>(_CheckEvery.TotalSeconds()))
        {
            m_lastTime = now;
            Check();
        }
    }

    void TimedComponent::OnDisable()
    {
        Save();
    }
} // namespace Scripts::Runtime::Timers
