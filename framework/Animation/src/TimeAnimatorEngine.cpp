/*
 * Ties a time controler to the component's life cycle and passes its value to UpdateProgress,
 * whose body here is empty. OnEnable starts play and sends 0, OnUpdate sends the new value with a
 * turn-off flag, and OnDisable sends 0 with that flag set. GlobalTimeSettings may be null, and
 * then the last progress value is simply sent again.
 */
#include "framework/Animation/TimeAnimatorEngine.h"

#include "framework/Extensions/ObjectExtensions.h"

namespace Korvel::Framework::Animation::TimeControler
{
    // The copy gets its own time controler, because a unique_ptr cannot be shared; a null one
    // stays null.
    TimeAnimatorEngine::TimeAnimatorEngine(const TimeAnimatorEngine& other)
        : Engine::Behaviour<TimeAnimatorEngine, Core::Utilities::UpdateInEditorCore>(other),
          GlobalTimeSettings(other.GlobalTimeSettings ? std::make_unique<TimeControler>(*other.GlobalTimeSettings)
                                                      : nullptr),
          Optimalization(other.Optimalization), m_ProgressValue(other.m_ProgressValue)
    {
    }

    bool TimeAnimatorEngine::UpdateAdvancedTiming()
    {
        if (!GlobalTimeSettings)
            return Optimalization;
        m_ProgressValue = GlobalTimeSettings->Update(GetDeltaTime());
        if (GlobalTimeSettings->IsCompleted())
            return Optimalization;
        // Until completion the turn-off flag needs both Optimalization and a loop that is not
        // progressing, as during a delay.
        return Optimalization && !GlobalTimeSettings->IsLoopingProgressing();
    }

    void TimeAnimatorEngine::UpdateProgress(float, bool) {}

    void TimeAnimatorEngine::ResetAnimation()
    {
        if (GlobalTimeSettings)
            GlobalTimeSettings->Reset(false, false);
    }

    void TimeAnimatorEngine::ResetTimers()
    {
        if (!IsActiveAndEnabled())
            return;
        OnEnable();
        // Runs after OnEnable and clears the started mark that ProcessPlay set, so a "once" play
        // mode can start again on the next enable.
        ResetAnimation();
    }

    void TimeAnimatorEngine::ResetAllTimers()
    {
        for (IResetTimers* timers : Core::Extensions::ObjectExtensions::GetComponentsInHierarchy<IResetTimers>(Owner()))
            timers->ResetTimers();
    }

    void TimeAnimatorEngine::OnUpdate()
    {
        const bool turnOff = UpdateAdvancedTiming();
        UpdateProgress(m_ProgressValue, turnOff);
    }

    void TimeAnimatorEngine::OnEnable()
    {
        if (GlobalTimeSettings)
            GlobalTimeSettings->ProcessPlay();
        UpdateProgress(0.0f, false);
        UpdateInEditorCore::OnEnable();
    }

    void TimeAnimatorEngine::OnDisable()
    {
        UpdateProgress(0.0f, true);
        UpdateInEditorCore::OnDisable();
    }

    void TimeAnimatorEngine::OnDestroy()
    {
        UpdateInEditorCore::OnDestroy();
        GlobalTimeSettings.reset();
    }
} // namespace Korvel::Framework::Animation::TimeControler
