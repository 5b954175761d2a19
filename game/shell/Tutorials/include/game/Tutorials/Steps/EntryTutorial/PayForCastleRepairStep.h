/*
 * Supplies the confirm button to the base's run, which frames it, waits for the tap, clicks it and
 * then waits for the popup to hide.
 */
#pragma once

#include "game/Popups/CurrencyConfirmPopup.h"
#include "game/Tutorials/Steps/EntryTutorial/PressPopupButtonStep.h"

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // Presses the currency popup's confirm button with the player: the cost is paid.
    class PayForCastleRepairStep final : public PressPopupButtonStep<Screens::Popups::CurrencyConfirmPopup>
    {
    public:
        explicit PayForCastleRepairStep(
            const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition = nullptr)
            : PressPopupButtonStep(definition)
        {
        }

    protected:
        // Asked once per run, before the two layout frames, so a button swapped in later is not
        // picked up.
        Engine::UI::Button* Button(Screens::Popups::CurrencyConfirmPopup& popup) const override
        {
            return popup.ConfirmButton.Get();
        }
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
