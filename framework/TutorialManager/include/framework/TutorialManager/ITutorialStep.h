#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/Core/IInitializable.h"

namespace Korvel::Framework::Screens
{
    class IScreenView;
}

namespace Korvel::Framework::TutorialManager
{
    class ITutorialContext;
    class Tutorial;

    namespace OnBoarding
    {
        class TutorialOverlay;
    }

    // One step of a tutorial run: it frames one thing on the visible screen and ends when the
    // player has done it.
    class ITutorialStep : public Core::IInitializable<ITutorialContext>
    {
    public:
        ENGINE_DECLARE_BASES(ITutorialStep, Core::IInitializable<ITutorialContext>);

        // The position in the run, set by the run.
        virtual int Index() const = 0;
        virtual void SetIndex(int index) = 0;
        virtual bool Completed() const = 0;
        virtual void SetCompleted(bool completed) = 0;
        // The running tutorial (set by Setup); null before.
        virtual TutorialManager::Tutorial* Tutorial() const = 0;
        // Raised with the step's index when it completes.
        virtual Engine::Event<int>& OnCompleted() = 0;

        virtual void Complete() = 0;
        virtual void Setup(Screens::IScreenView* screen, OnBoarding::TutorialOverlay* tutorialOverlay,
                           TutorialManager::Tutorial* runningTutorial) = 0;
        // The event-driven start: the step ends when it raises OnCompleted.
        virtual void Start() = 0;
        // The start the game's runs use: the task ends when the step has ended.
        virtual Engine::Task<> StartAsync() = 0;
    };
} // namespace Korvel::Framework::TutorialManager
