#pragma once

#include "engine/core/Component.h"
#include "engine/text/TimeSpan.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Core/TimeService.h"

#include <string>

namespace Scripts::Runtime::Timers
{
    // A designer's component that fires once when its interval has passed since the last reset.
    // Its next moment is kept in the preferences store under SaveId, on the device's clock, so
    // the wait survives restarts (and follows the device clock when it is moved).
    class TimedComponent : public Engine::Component
    {
    public:
        // Designer values.
        std::string SaveId;
        Korvel::Framework::Core::Serialization::SerializableTimeSpan _RewardInterval;
        Korvel::Framework::Core::Serialization::SerializableTimeSpan _CheckEvery;

        Korvel::Framework::Core::Serialization::SerializableDateTime _NextReward;
        float m_lastTime = 0;
        // Fired since the last reset; not stored, so an expired moment fires again after a
        // restart until it is reset.
        bool m_triggered = false;

        virtual void TriggerExpire() = 0;
        // The next moment is a full interval from now.
        virtual void ResetTime();
        // Fires once when the moment has come.
        void Check();
        // Negative once the moment has passed.
        Engine::TimeSpan Remaining() const;
        bool Save();
        bool Load();

    protected:
        void OnEnable() override;
        void Update() override;
        void OnDisable() override;

    private:
        Korvel::Framework::Core::TimeService m_Clock;
    };
} // namespace Scripts::Runtime::Timers
