#pragma once

#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/TutorialStepDefinitionDialog.h"

#include <utility>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // A character dialogue on top of the stack, with the overlay out of the way until the next
    // step sets it up again; the step ends once the dialogue has closed, without completing.
    class ShowDialogPopupStep final : public ScreenStep
    {
    public:
        explicit ShowDialogPopupStep(TutorialStepDefinitionDialog definition)
            : ScreenStep(nullptr), m_Definition(std::move(definition))
        {
        }

        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context) override;
        void Setup(Korvel::Framework::Screens::IScreenView* screen,
                   Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay* tutorialOverlay,
                   Korvel::Framework::TutorialManager::Tutorial* runningTutorial) override;

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        Engine::Task<> OnStartAsync() override;

    private:
        TutorialStepDefinitionDialog m_Definition;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
