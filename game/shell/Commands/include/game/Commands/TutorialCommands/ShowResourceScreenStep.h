#pragma once

#include "engine/async/Task.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/Popups/CurrencyConfirmPopup.h"

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // On a currency popup whose cost the player cannot pay yet: the castle explains with the
    // step's text, and after any tap the popup closes unpaid. A payable cost is left to the
    // player; a popup that is not on top is left alone.
    class ShowResourceScreenStep final
        : public Korvel::Framework::TutorialManager::TutorialStep<Screens::Popups::CurrencyConfirmPopup>
    {
    public:
        explicit ShowResourceScreenStep(
            const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition = nullptr)
            : TutorialStep(definition)
        {
        }

        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context) override;

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        // std::bad_cast when the overlay's hint is not the game's avatar hint.
        Engine::Task<> OnStartAsync() override;

    private:
        bool CanPay(const Screens::Popups::CurrencyConfirmPopup& popup) const;

        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
