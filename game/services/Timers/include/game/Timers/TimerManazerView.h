#pragma once

#include "engine/core/Component.h"
#include "game/Timers/TimeManager.h"

#include <vector>

namespace Scripts::Runtime::Timers
{
    // Mirrors the registry's three timer lists for the inspector. Without a registry it does
    // nothing.
    class TimerManazerView : public Engine::Behaviour<TimerManazerView>
    {
    public:
        std::vector<TimerInfoVO> ExpiredItems;
        std::vector<TimerInfoVO> RunningItems;
        std::vector<TimerInfoVO> FirstTimeExpiredRequest;

        void RefreshView();
        void RefreshView(const void* sender, const void* arguments);

    protected:
        void Update() override;
        void OnDestroy() override;

    private:
        bool m_Started = false;
        TimeManager* m_Subscribed = nullptr;
    };
} // namespace Scripts::Runtime::Timers
