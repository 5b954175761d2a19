/*
 * Shows the dialogue from the step's definition in a popup and waits until it closes. Initialize
 * fetches the locator that OnStartAsync needs to find the screen holder, and Setup switches the
 * overlay's object off beforehand.
 */
#include "game/Tutorials/Steps/EntryTutorial/ShowDialogPopupStep.h"

#include "game/Popups/CharacterDialogPopup.h"

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    void ShowDialogPopupStep::Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context)
    {
        ScreenStep::Initialize(context);
        m_ScreenHolderLocator = Detail::ServiceOf<Screens::IScreenHolderLocator>(context);
    }

    void ShowDialogPopupStep::Setup(Korvel::Framework::Screens::IScreenView* screen,
                                    Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay* tutorialOverlay,
                                    Korvel::Framework::TutorialManager::Tutorial* runningTutorial)
    {
        // The base class receives the overlay first, while its object has not yet been switched
        // off here. A null overlay is accepted.
        ScreenStep::Setup(screen, tutorialOverlay, runningTutorial);
        // No dimming, hole or hint over the dialogue.
        if (tutorialOverlay != nullptr)
            tutorialOverlay->Owner()->SetActive(false);
    }

    Engine::Task<> ShowDialogPopupStep::OnStartAsync()
    {
        auto* holder = m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        // A reference into m_Definition, not a copy of the pointer.
        const auto& dialog = m_Definition.CharacterDialogDefinition;
        // With no screen holder or no dialogue in the definition, the coroutine ends at once and
        // no popup appears.
        if (holder == nullptr || dialog == nullptr)
            co_return;
        co_await holder->Show(Screens::Popups::CharacterDialogPopup::ID, dialog->DialogData, true)->WaitForHide();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
