#pragma once

#include "framework/Animation/IResetTimers.h"
#include "framework/Animation/TimeControler.h"

#include "framework/Utilities/UpdateInEditorCore.h"

#include <memory>

namespace Korvel::Framework::Animation::TimeControler
{
    // A component that runs one time controller every frame and hands its value to
    // UpdateProgress, with turnOff set (under Optimalization) while no loop is running.
    // Enabling starts the controller and shows progress 0; disabling shows 0 switched off.
    class TimeAnimatorEngine : public Engine::Behaviour<TimeAnimatorEngine, Core::Utilities::UpdateInEditorCore>,
                               public IResetTimers
    {
    public:
        TimeAnimatorEngine() = default;
        TimeAnimatorEngine(const TimeAnimatorEngine& other);
        TimeAnimatorEngine& operator=(const TimeAnimatorEngine&) = delete;

        // Null once the component is destroyed.
        std::unique_ptr<TimeControler> GlobalTimeSettings = std::make_unique<TimeControler>();
        bool Optimalization = true;

        bool UpdateAdvancedTiming();
        virtual void UpdateProgress(float progressValue, bool turnOff);
        void ResetAnimation();
        void ResetTimers() override;
        // Every resettable component of the whole hierarchy around this object, once per listing.
        void ResetAllTimers();
        bool isActiveAndEnabled() const override { return IsActiveAndEnabled(); }
        float ProgressValue() const { return m_ProgressValue; }

        void OnUpdate() override;

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void OnDestroy() override;

        float m_ProgressValue = 0.0f;
    };
} // namespace Korvel::Framework::Animation::TimeControler
