/*
 * Answers the tutorial framework's questions about the game: where to put the overlay, which
 * screen is on top and how dark the background should be. Nothing is cached, so each answer
 * reflects the state at the time of the call.
 */
#include "game/Tutorials/TutorialContext.h"

#include "engine/ui/LayoutRect.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/SettingsManager.h"
#include "game/Settings/TutorialSettings.h"

#include <stdexcept>

namespace Scripts::Runtime::Tutorials
{
    // Only the addresses of the three arguments are kept, so they have to outlive the context.
    TutorialContext::TutorialContext(
        Screens::IScreenHolderLocator& screenHolderLocator,
        Korvel::Framework::TutorialManager::ITutorialDataStorage& dataStorage,
        Korvel::Framework::Core::ILocator<Korvel::Framework::Core::IService>& serviceLocator)
        : m_ScreenHolderLocator(&screenHolderLocator), m_DataStorage(&dataStorage), m_ServiceLocator(&serviceLocator)
    {
    }

    Engine::Transform* TutorialContext::TutorialOverlayParent() const
    {
        // There may be no screen holder at the moment, and the caller then gets a null parent.
        auto* holder = m_ScreenHolderLocator->GetScreenHolder();
        return holder != nullptr ? holder->GetTransform() : nullptr;
    }

    Korvel::Framework::Screens::IScreenView* TutorialContext::CurrentVisibleScreen() const
    {
        auto* holder = m_ScreenHolderLocator->GetScreenHolder();
        Korvel::Framework::Screens::IScreenView* screen = nullptr;
        // A missing holder and an empty stack both give null.
        if (holder == nullptr || !holder->TryGetTopOnStack(screen))
            return nullptr;
        return screen;
    }

    float TutorialContext::BackgroundAlpha() const
    {
        // The cast also fails on settings of another type, and there is no default alpha to fall
        // back on.
        auto* settings = dynamic_cast<Settings::TutorialSettings*>(Settings::SettingsManager::TutorialSettings());
        if (settings == nullptr)
            throw std::logic_error("The tutorial settings are not loaded");
        return settings->BackgroundAlpha;
    }
} // namespace Scripts::Runtime::Tutorials
