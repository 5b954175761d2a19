#pragma once

#include "framework/Core/DependencyLocator.h"
#include "framework/Core/IContext.h"
#include "framework/TutorialManager/ITutorialContext.h"

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Tutorials
{
    // What the runs and steps of one tutorial command reach the game through. Being a game
    // context too, it gives a step every service.
    class TutorialContext final : public Korvel::Framework::TutorialManager::ITutorialContext,
                                  public Korvel::Framework::Core::IGameContext
    {
    public:
        TutorialContext(Screens::IScreenHolderLocator& screenHolderLocator,
                        Korvel::Framework::TutorialManager::ITutorialDataStorage& dataStorage,
                        Korvel::Framework::Core::ILocator<Korvel::Framework::Core::IService>& serviceLocator);

        Korvel::Framework::TutorialManager::ITutorialDataStorage& DataStorage() const override
        {
            return *m_DataStorage;
        }
        // The screen holder's root, read at every use; null while there is no holder.
        Engine::Transform* TutorialOverlayParent() const override;
        Korvel::Framework::Screens::IScreenView* CurrentVisibleScreen() const override;
        // The tutorial settings' alpha, read at every use.
        float BackgroundAlpha() const override;
        Korvel::Framework::Core::ILocator<Engine::RootType>& TutorialDependencyLocator() const override
        {
            return m_TutorialDependencyLocator;
        }
        Korvel::Framework::Core::ILocator<Korvel::Framework::Core::IService>& ServiceLocator() const override
        {
            return *m_ServiceLocator;
        }

    private:
        Screens::IScreenHolderLocator* m_ScreenHolderLocator;
        Korvel::Framework::TutorialManager::ITutorialDataStorage* m_DataStorage;
        Korvel::Framework::Core::ILocator<Korvel::Framework::Core::IService>* m_ServiceLocator;
        // Each object is filed under its own class too, so a step finds a concrete component.
        mutable Korvel::Framework::Core::DependencyLocator<Engine::RootType> m_TutorialDependencyLocator{true};
    };
} // namespace Scripts::Runtime::Tutorials
