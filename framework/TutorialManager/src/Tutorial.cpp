/*
 * Runs a tutorial's steps in order, on an overlay made for the run, and reports progress to the
 * data storage. Initialize binds the context and restores the saved flags, and has to come before
 * either start. StartTutorialAsync awaits the steps one after another in a single coroutine, while
 * StartTutorial moves on by callback, with CompleteStep starting the next step. Both go through
 * SetupStart for the overlay and end in Complete, which reports the end, removes the overlay and
 * resets the run.
 */
#include "framework/TutorialManager/Tutorial.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/TutorialManager/ITutorialDataStorage.h"

#include <stdexcept>
#include <utility>

namespace Korvel::Framework::TutorialManager
{
    // Each step gets its list position as its index, the number that CompleteStep and the saved
    // step records go by: three steps get 0, 1 and 2. An empty list is accepted, and such a
    // tutorial completes as soon as it starts.
    Tutorial::Tutorial(std::shared_ptr<const TutorialDefinition> definition, StepList steps)
        : m_Definition(std::move(definition)), m_Steps(std::move(steps))
    {
        if (m_Definition == nullptr)
            throw std::invalid_argument("Value cannot be null. (Parameter 'definition')");
        for (size_t i = 0; i < m_Steps.size(); ++i)
        {
            if (m_Steps[i] == nullptr)
                throw std::invalid_argument("The tutorial " + m_Definition->Name() + " has an empty step at " +
                                            std::to_string(i));
            m_Steps[i]->SetIndex(static_cast<int>(i));
        }
    }

    float Tutorial::BackgroundAlpha() const
    {
        // A negative alpha means "not set" and leaves the choice to the context. Zero is a set
        // value: 0 is returned as 0, while -1 gives the context's alpha.
        if (m_Definition->BackgroundAlpha >= 0)
            return m_Definition->BackgroundAlpha;
        return Context().BackgroundAlpha();
    }

    ITutorialContext& Tutorial::Context() const
    {
        if (m_Context == nullptr)
            throw std::logic_error("The tutorial " + m_Definition->Name() + " is used before Initialize");
        return *m_Context;
    }

    void Tutorial::Initialize(ITutorialContext& context)
    {
        // Kept by address, so the context has to outlive the tutorial's use of it.
        m_Context = &context;
        LastStep = 0;
        Started = false;
        Completed = false;
        for (const auto& step : m_Steps)
            step->Initialize(context);
        // Read after the reset above, so a tutorial with no record keeps its cleared flags. A
        // restored Completed does not stop a new run, but keeps Complete from reporting it again.
        if (const TutorialData* existing = context.DataStorage().GetTutorialData(Id()))
            FillExistingData(*existing);
    }

    void Tutorial::DeInitialize()
    {
        for (const auto& step : m_Steps)
            step->DeInitialize();
    }

    void Tutorial::FillExistingData(const TutorialData& existingData)
    {
        Started = existingData.Started;
        Completed = existingData.Completed;
    }

    void Tutorial::SetupStart()
    {
        ITutorialContext& context = Context();
        const Engine::SceneObject* overlayTemplate = m_Definition->TutorialOverlayPrefab.Get();
        if (overlayTemplate == nullptr)
            throw std::runtime_error("The tutorial " + Name() + " has no overlay template (" +
                                     m_Definition->TutorialOverlayPrefab.Key() + ")");
        Engine::Transform* parent = context.TutorialOverlayParent();
        Engine::SceneObject* overlayObject =
            Engine::Instantiate(overlayTemplate, parent != nullptr ? parent->Owner() : nullptr, false);
        auto* overlay = overlayObject->GetComponent<OnBoarding::TutorialOverlay>();
        if (overlay == nullptr)
        {
            // The copy exists by now, so it is removed before the error leaves; otherwise a failed
            // start would leave it behind.
            Engine::DestroyNow(overlayObject);
            throw std::runtime_error("The overlay template " + m_Definition->TutorialOverlayPrefab.Key() +
                                     " of the tutorial " + Name() + " holds no tutorial overlay");
        }
        m_TutorialOverlayInstance = overlay;
        // Laid out before the first step places its guide and hint in world space: the overlay
        // settling afterwards would carry them off their target.
        Engine::UI::Canvas::ForceUpdateCanvases();
        overlay->Default();
        overlay->SetAlpha(BackgroundAlpha());
        // The storage copies Started into the record, which is why both starts raise the flag
        // before they call SetupStart.
        context.DataStorage().TutorialStarted(*this);
    }

    Engine::Task<> Tutorial::StartTutorialAsync()
    {
        return RunSteps(this);
    }

    // The coroutine holds a plain pointer across its awaits, so the tutorial has to stay alive
    // until the task ends.
    Engine::Task<> Tutorial::RunSteps(Tutorial* self)
    {
        self->Started = true;
        self->SetupStart();
        // Indexes, not iterators: a step may end the tutorial (ForceComplete) while it runs.
        for (size_t i = 0; i < self->m_Steps.size(); ++i)
        {
            // A shared copy keeps the step alive through the await, even if the list lets go of
            // it.
            std::shared_ptr<ITutorialStep> step = self->m_Steps[i];
            step->Setup(self->Context().CurrentVisibleScreen(), self->m_TutorialOverlayInstance.Get(), self);
            co_await step->StartAsync();
            self->Context().DataStorage().StepCompleted(*step);
            self->OnStepCompleted.Invoke(*step);
            self->LastStep = step->Index();
        }
        self->Complete();
    }

    void Tutorial::StartTutorial()
    {
        Started = true;
        SetupStart();
        // Initialize and Complete leave LastStep at 0, so a run normally begins with the first
        // step. A value outside the list, as with no steps at all, ends the run at once.
        if (LastStep >= 0 && LastStep < static_cast<int>(m_Steps.size()))
            SetupAndStartStep(LastStep);
        else
            Complete();
    }

    void Tutorial::SetupAndStartStep(int index)
    {
        ITutorialStep& step = *m_Steps[static_cast<size_t>(index)];
        step.Setup(Context().CurrentVisibleScreen(), m_TutorialOverlayInstance.Get(), this);
        // Subscribed before Start, so a step that finishes inside Start is still heard.
        step.OnCompleted().Add(Engine::Delegate<void(int)>(this, &Tutorial::CompleteStep));
        step.Start();
    }

    void Tutorial::CompleteStep(int index)
    {
        if (index < 0 || index >= static_cast<int>(m_Steps.size()))
            return;
        // Kept alive through the call: a listener may drop the run's steps.
        std::shared_ptr<ITutorialStep> step = m_Steps[static_cast<size_t>(index)];
        step->OnCompleted().Remove(Engine::Delegate<void(int)>(this, &Tutorial::CompleteStep));
        Context().DataStorage().StepCompleted(*step);
        OnStepCompleted.Invoke(*step);
        // Moved on before the next step starts, because ForceComplete finds the running step
        // through LastStep. With three steps, finishing index 0 sets 1 and starts that step;
        // finishing index 2 sets 3, and Complete brings it back to 0.
        LastStep = index + 1;
        if (index == static_cast<int>(m_Steps.size()) - 1)
            Complete();
        else
            SetupAndStartStep(index + 1);
    }

    void Tutorial::Complete()
    {
        LastStep = 0;
        Started = false;
        if (!Completed)
        {
            Context().DataStorage().TutorialCompleted(*this);
            OnCompleted.Invoke(*this);
        }
        // Also for a run whose record was completed already: its overlay must not stay over
        // the screen.
        DestroyOverlay();
        // Raised last: the storage and the listeners above still see the old value, so
        // TutorialCompleted has to set the record's flag itself.
        Completed = true;
    }

    void Tutorial::ForceComplete()
    {
        if (LastStep >= 0 && LastStep < static_cast<int>(m_Steps.size()))
        {
            std::shared_ptr<ITutorialStep> step = m_Steps[static_cast<size_t>(LastStep)];
            // Unsubscribed first; otherwise completing the step would call CompleteStep, which
            // would start the next step in the middle of the forced end.
            step->OnCompleted().Remove(Engine::Delegate<void(int)>(this, &Tutorial::CompleteStep));
            step->Complete();
        }
        Complete();
    }

    // Clearing the instance makes a second call do nothing.
    void Tutorial::DestroyOverlay()
    {
        if (OnBoarding::TutorialOverlay* overlay = m_TutorialOverlayInstance.Get())
            Engine::Destroy(overlay->Owner());
        m_TutorialOverlayInstance = nullptr;
    }
} // namespace Korvel::Framework::TutorialManager
