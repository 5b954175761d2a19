#pragma once

#include "engine/ui/LayoutRect.h"

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    // Names the element a guide frames when the guide asks; null while it is not ready.
    class ITutorialTargetProvider
    {
    public:
        virtual ~ITutorialTargetProvider() = default;
        virtual Engine::UI::LayoutRect* GetTarget() = 0;
    };

    // A provider that walks through several targets: each call gives its current step's target.
    class ITutorialStepTargetProvider : public ITutorialTargetProvider
    {
    public:
        virtual int StepsCount() const = 0;
    };
} // namespace Korvel::Framework::TutorialManager::OnBoarding
