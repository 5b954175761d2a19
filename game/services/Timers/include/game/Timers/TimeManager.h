#pragma once

#include "engine/core/Event.h"
#include "framework/Core/Serialization/SerializableDateTime.h"

#include <map>
#include <string>
#include <vector>

namespace Scripts::Runtime::Timers
{
    // One timer as the timer lists show it.
    struct TimerInfoVO
    {
        std::string _Id;
        Korvel::Framework::Core::Serialization::SerializableDateTime _ExpirateDateTime;
        std::string _ExpirateDateTimeString;
        float _SecondsRemaining = 0;
        float _Duration = 0;
        bool _IsExpired = false;
    };

    struct TimeManagerVO
    {
        std::map<std::string, TimerInfoVO> _ExpiredTimer;
        std::map<std::string, TimerInfoVO> _RunningTimer;
        std::map<std::string, TimerInfoVO> _FirstTimeExpiredRequestTimer;
    };

    // A registry of timer records for the timer lists view. The game provides no instance: a
    // registry exists only once one is set.
    class TimeManager
    {
    public:
        Engine::Event<const void*, const void*> SignalRefresh;
        TimeManagerVO m_TimeManagerVO;

        // std::logic_error when no instance is set.
        static TimeManager& Instance();
        static bool HasInstance() { return s_Instance != nullptr; }
        static void SetInstance(TimeManager* instance) { s_Instance = instance; }

        std::vector<TimerInfoVO> GetExpiredIds() const { return Values(m_TimeManagerVO._ExpiredTimer); }
        std::vector<TimerInfoVO> GetRunningIds() const { return Values(m_TimeManagerVO._RunningTimer); }
        std::vector<TimerInfoVO> GetViewFirstTimeExpiredRequest() const
        {
            return Values(m_TimeManagerVO._FirstTimeExpiredRequestTimer);
        }

    private:
        static std::vector<TimerInfoVO> Values(const std::map<std::string, TimerInfoVO>& timers);

        static inline TimeManager* s_Instance = nullptr;
    };
} // namespace Scripts::Runtime::Timers
