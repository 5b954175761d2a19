#pragma once

#include "game/PreFightPopup/PreFightPopup.h"
#include "game/Tutorials/Steps/EntryTutorial/PressPopupButtonStep.h"

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // Presses the pre-fight popup's fight button with the player, or its fight-anyway button
    // while the fight button is switched off.
    class ConfirmPreBattlePopupTutorialStep final
        : public PressPopupButtonStep<::Scripts::Screens::Popups::PreFightPopup>
    {
    public:
        explicit ConfirmPreBattlePopupTutorialStep(
            const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition = nullptr)
            : PressPopupButtonStep(definition)
        {
        }

    protected:
        Engine::UI::Button* Button(::Scripts::Screens::Popups::PreFightPopup& popup) const override
        {
            Engine::UI::Button* fight = popup.FightButton();
            return fight != nullptr && fight->Enabled() ? fight : popup.FightAnywayButton();
        }
        // The world position, as the guide of this popup has always been placed.
        Engine::Vector3 GuidePosition(Engine::UI::Button& button) const override
        {
            return button.Owner()->GetTransform()->Position();
        }
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
