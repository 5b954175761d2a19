#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "framework/TutorialManager/OnBoarding/ITutorialTargetProvider.h"
#include "framework/TutorialManager/OnBoarding/OnboardingGuide.h"

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    // A guide that walks through its provider's targets, one tap each, and goes away after the
    // last.
    class StepsOnBoardingGuide : public Engine::Behaviour<StepsOnBoardingGuide, OnboardingGuide>
    {
    public:
        static constexpr float StepDelay = 0.15f;
        static constexpr float NextTargetDelay = 0.5f;

        // Raised with the guide and the number of the step just done.
        Engine::Event<StepsOnBoardingGuide*, int> _OnClick;
        Engine::Event<> _OnFinished;
        // The object that carries the step target provider.
        Engine::ObjectRef<Engine::SceneObject> StepTargetProvider;

        int Step() const { return m_step; }

        void Setup() override;
        void OnClick() override;
        void Refresh() override;

    protected:
        void Awake() override;

        int m_step = 0;
        int m_numberOfSteps = 0;

    private:
        Engine::Routine AfterTap();

        Engine::Transient<ITutorialStepTargetProvider*> m_Provider;
    };
} // namespace Korvel::Framework::TutorialManager::OnBoarding
