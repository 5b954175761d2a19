#pragma once

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/ILocator.h"

namespace Korvel::Framework::Screens
{
    class IScreenView;
}

namespace Korvel::Framework::TutorialManager
{
    class ITutorialDataStorage;

    // What a tutorial run and its steps get from the game.
    class ITutorialContext
    {
    public:
        virtual ~ITutorialContext() = default;

        // The progress store the run reports to.
        virtual ITutorialDataStorage& DataStorage() const = 0;
        // The parent of the run's overlay.
        virtual Engine::Transform* TutorialOverlayParent() const = 0;
        // The screen on top of the screen stack at the moment of reading; null when none.
        virtual Screens::IScreenView* CurrentVisibleScreen() const = 0;
        // The dimming alpha of a tutorial that sets none.
        virtual float BackgroundAlpha() const = 0;
        // What a tutorial command makes available to its steps.
        virtual Core::ILocator<Engine::RootType>& TutorialDependencyLocator() const = 0;
    };
} // namespace Korvel::Framework::TutorialManager
