#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "framework/Core/IInitializable.h"
#include "framework/TutorialManager/ITutorialContext.h"
#include "framework/TutorialManager/ITutorialStep.h"
#include "framework/TutorialManager/OnBoarding/TutorialOverlay.h"
#include "framework/TutorialManager/TutorialData.h"
#include "framework/TutorialManager/TutorialDefinition.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::TutorialManager
{
    // One run of a tutorial: its steps one after the other under one overlay, each reported to
    // the progress store as it completes. The steps are built by the caller (a tutorial
    // command) and shared with it; the run and its steps run on the main thread.
    class Tutorial : public Core::IInitializable<ITutorialContext>
    {
    public:
        ENGINE_DECLARE_BASES(Tutorial, Core::IInitializable<ITutorialContext>);

        using StepList = std::vector<std::shared_ptr<ITutorialStep>>;

        // Numbers the steps by their position in the list.
        Tutorial(std::shared_ptr<const TutorialDefinition> definition, StepList steps);
        ~Tutorial() override = default;

        int32_t Id() const { return m_Definition->id; }
        std::string Name() const { return m_Definition->Name(); }
        // The definition's alpha when it is zero or more, else the context's.
        float BackgroundAlpha() const;
        const TutorialDefinition& Definition() const { return *m_Definition; }
        const StepList& Steps() const { return m_Steps; }
        // The overlay of the running run; null before its start and after its end.
        OnBoarding::TutorialOverlay* TutorialOverlayInstance() const { return m_TutorialOverlayInstance.Get(); }

        void Initialize(ITutorialContext& context) override;
        void DeInitialize() override;
        // Takes over whether the tutorial started and completed; the step records stay unread.
        virtual void FillExistingData(const TutorialData& existingData);

        // Runs every step from the first; the task ends when the tutorial has completed. A
        // failing step ends it with the step's error and the tutorial is not completed.
        Engine::Task<> StartTutorialAsync();
        // The event-driven run: starts the step at LastStep; CompleteStep goes on to the next.
        void StartTutorial();
        void CompleteStep(int index);

        void Complete();
        // Completes the running step and then the tutorial.
        void ForceComplete();
        // The start shared by both runs: the overlay and the store's record.
        void SetupStart();
        // Removes the overlay of the run, when there is one.
        void DestroyOverlay();

        // The running step in the event-driven run, the last completed one otherwise; 0 when
        // the tutorial has completed.
        int LastStep = 0;
        bool Started = false;
        bool Completed = false;

        Engine::Event<Tutorial&> OnCompleted;
        Engine::Event<ITutorialStep&> OnStepCompleted;

    protected:
        ITutorialContext& Context() const;
        void SetupAndStartStep(int index);

        std::shared_ptr<const TutorialDefinition> m_Definition;
        StepList m_Steps;
        Engine::ObjectRef<OnBoarding::TutorialOverlay> m_TutorialOverlayInstance;
        ITutorialContext* m_Context = nullptr;

    private:
        static Engine::Task<> RunSteps(Tutorial* self);
    };
} // namespace Korvel::Framework::TutorialManager
