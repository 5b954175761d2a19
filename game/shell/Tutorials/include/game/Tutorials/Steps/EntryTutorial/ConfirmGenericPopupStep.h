/*
 * Chooses the button for PressPopupButtonStep, which does the framing, the waiting and the click
 * itself.
 */
#pragma once

#include "game/Popups/GenericZelvanPopup.h"
#include "game/Tutorials/Steps/EntryTutorial/PressPopupButtonStep.h"

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // Presses the message popup's confirm button with the player.
    class ConfirmGenericPopupStep final : public PressPopupButtonStep<Screens::GenericZelvanPopup>
    {
    public:
        explicit ConfirmGenericPopupStep(
            const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition = nullptr)
            : PressPopupButtonStep(definition)
        {
        }

    protected:
        Engine::UI::Button* Button(Screens::GenericZelvanPopup& popup) const override
        {
            // A null button makes the base return before framing or clicking; otherwise it holds
            // the button in an ObjectRef and rechecks it after each wait.
            return popup.ConfirmButton.Get();
        }
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
