#pragma once

#include "engine/async/Awaiters.h"
#include "engine/async/Task.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Screens/IScreen.h"
#include "framework/TutorialManager/ITutorialContext.h"
#include "framework/TutorialManager/ITutorialStep.h"
#include "framework/TutorialManager/OnBoarding/TutorialOverlay.h"
#include "framework/TutorialManager/TutorialDefinition.h"

#include <string>

namespace Korvel::Framework::TutorialManager
{
    // The base of every step: T is the screen the step works on (Screens::IScreenView for any
    // screen). A subclass implements OnStart, which usually frames the target and sets the
    // hint; the step then ends at a tap on the target (and, with a next button or
    // completeOnClick, at a tap outside it) or when the subclass calls Complete. A subclass that
    // drives itself overrides OnStartAsync; the step then ends when that task ends.
    template <typename T> class TutorialStep : public ITutorialStep
    {
    public:
        explicit TutorialStep(const TutorialStepDefinition* definition) : TutorialStep(false, definition) {}
        TutorialStep(bool completeOnClick, const TutorialStepDefinition* definition)
            : Definition(definition != nullptr ? *definition : TutorialStepDefinition{}),
              m_CompleteOnClick(completeOnClick)
        {
        }

        // Never empty: a step built without one has an empty definition.
        TutorialStepDefinition Definition;

        int Index() const override { return m_Index; }
        void SetIndex(int index) override { m_Index = index; }
        bool Completed() const override { return m_Completed; }
        void SetCompleted(bool completed) override { m_Completed = completed; }
        TutorialManager::Tutorial* Tutorial() const override { return m_Tutorial; }
        Engine::Event<int>& OnCompleted() override { return m_OnCompleted; }

        void Initialize(ITutorialContext& context) override { m_TutorialContext = &context; }
        void DeInitialize() override {}

        void Setup(Screens::IScreenView* screen, OnBoarding::TutorialOverlay* tutorialOverlay,
                   TutorialManager::Tutorial* runningTutorial) override
        {
            triggerScreen = dynamic_cast<T*>(screen);
            m_TutorialOverlay = tutorialOverlay;
            m_Tutorial = runningTutorial;
            if (tutorialOverlay == nullptr)
                return;
            tutorialOverlay->Owner()->SetActive(true);
            tutorialOverlay->OnClickEvent.Add(TargetClickHandler());
            tutorialOverlay->OnClickOutsideEvent.Add(OutsideClickHandler());
        }

        void Start() override
        {
            BeforeStart();
            OnStart();
        }

        Engine::Task<> StartAsync() override
        {
            BeforeStart();
            co_await OnStartAsync();
        }

        void Complete() override
        {
            m_Completed = true;
            if (auto* overlay = m_TutorialOverlay.Get())
            {
                overlay->OnClickEvent.Remove(TargetClickHandler());
                overlay->OnClickOutsideEvent.Remove(OutsideClickHandler());
            }
            m_OnCompleted.Invoke(m_Index);
        }

    protected:
        virtual void OnStart() = 0;

        virtual Engine::Task<> OnStartAsync()
        {
            OnStart();
            co_await WaitForCompleted();
        }

        // Ends on the first frame check that finds the step completed (at once when it is).
        Engine::Task<> WaitForCompleted()
        {
            return Engine::WaitUntil([this] { return m_Completed; });
        }

        virtual void BeforeStart()
        {
            auto* overlay = m_TutorialOverlay.Get();
            if (overlay == nullptr)
                return;
            overlay->Default();
            if (Definition.HasNextClick)
                if (auto* navigation = overlay->WithNavigation())
                    navigation->WithNext([this] { Complete(); });
        }

        // Shows the hint, only for a step whose definition describes one; an empty `text`
        // shows the definition's text.
        virtual void SetHint(const Engine::Transform* target, const std::string& text, bool withPosition)
        {
            if (!Definition.Description.has_value())
                return;
            const std::string ownText = HintText();
            if (ownText.empty())
                return;
            auto* overlay = m_TutorialOverlay.Get();
            OnBoarding::TutorialHint* hint = overlay != nullptr ? overlay->WithHint() : nullptr;
            if (hint == nullptr)
                return;
            hint->WithText(text.empty() ? ownText : text);
            if (withPosition)
            {
                const StepDescription& description = *Definition.Description;
                if (description.Ofset && target != nullptr)
                    hint->WithPosition(target->Position() + description.TargetPosition);
                else
                    hint->WithPosition(description.TargetPosition);
            }
            hint->Show();
        }

        virtual std::string HintText()
        {
            return Definition.Description.has_value() ? Definition.Description->Text.Value() : std::string();
        }

        // Frames the target and takes the hole's shape from the definition's mask, else from the
        // first image on or below the target.
        virtual void SetTarget(Engine::UI::LayoutRect* target)
        {
            auto* overlay = m_TutorialOverlay.Get();
            if (overlay == nullptr)
                return;
            overlay->SetTarget(target, Engine::Vector3{0, 0, 0});
            if (const Engine::SpriteAsset* mask = Definition.OwerideMask.Get())
            {
                overlay->SetMask(mask->Sprite());
                return;
            }
            Engine::UI::Image* image =
                target != nullptr ? target->Owner()->template GetComponentInChildren<Engine::UI::Image>() : nullptr;
            overlay->SetMask(image != nullptr ? image->GetSprite() : nullptr);
        }

        virtual void OnTargetClick(Engine::Vector3 clickPosition)
        {
            (void)clickPosition;
            Complete();
        }

        virtual void OnOutsideClick(Engine::Vector3 clickPosition)
        {
            (void)clickPosition;
            if (Definition.HasNextClick || m_CompleteOnClick)
                Complete();
        }

        // Presses a control the way a tap does: the submit event on that one object (a button
        // honours its interactable switch). False when nothing there takes it.
        static bool ClickOn(Engine::SceneObject* object)
        {
            return Engine::Input::EventSystem::Execute<Engine::Input::ISubmit>(object);
        }

        T* triggerScreen = nullptr;
        Engine::ObjectRef<OnBoarding::TutorialOverlay> m_TutorialOverlay;
        TutorialManager::Tutorial* m_Tutorial = nullptr;
        ITutorialContext* m_TutorialContext = nullptr;
        bool m_CompleteOnClick = false;

    private:
        Engine::Delegate<void(Engine::Vector3)> TargetClickHandler()
        {
            return Engine::Delegate<void(Engine::Vector3)>(this, &TutorialStep::HandleTargetClick);
        }
        Engine::Delegate<void(Engine::Vector3)> OutsideClickHandler()
        {
            return Engine::Delegate<void(Engine::Vector3)>(this, &TutorialStep::HandleOutsideClick);
        }
        // Non-virtual entries, so the handlers compare equal whatever a subclass overrides.
        void HandleTargetClick(Engine::Vector3 position) { OnTargetClick(position); }
        void HandleOutsideClick(Engine::Vector3 position) { OnOutsideClick(position); }

        int m_Index = 0;
        bool m_Completed = false;
        Engine::Event<int> m_OnCompleted;
    };
} // namespace Korvel::Framework::TutorialManager
