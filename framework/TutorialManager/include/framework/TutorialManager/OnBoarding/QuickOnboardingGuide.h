#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "framework/TutorialManager/OnBoarding/ITutorialTargetProvider.h"
#include "framework/TutorialManager/OnBoarding/OnboardingGuide.h"

#include <cstdint>

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    enum class MonoTargetingMethodType : int32_t
    {
        // The target set in the editor.
        Static = 0,
        // Ask the provider.
        Callback = 1,
    };

    // A guide that goes away after one tap.
    class QuickOnboardingGuide : public Engine::Behaviour<QuickOnboardingGuide, OnboardingGuide>
    {
    public:
        static constexpr int MaxRetries = 5;
        static constexpr float RetryDelay = 0.2f;

        Engine::Event<QuickOnboardingGuide*> _OnClick;
        MonoTargetingMethodType _TargetType = MonoTargetingMethodType::Static;
        // The object that carries the target provider.
        Engine::ObjectRef<Engine::SceneObject> TargetProvider;

        int Retries() const { return *_retries; }

        void Setup() override;
        void OnClick() override;
        void Refresh() override { Setup(); }

    protected:
        void Awake() override;

    private:
        Engine::Routine RetryLater();

        Engine::Transient<ITutorialTargetProvider*> m_Provider;
    };
} // namespace Korvel::Framework::TutorialManager::OnBoarding
