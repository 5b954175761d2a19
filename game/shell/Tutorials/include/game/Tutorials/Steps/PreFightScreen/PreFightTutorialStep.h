#pragma once

#include "framework/TutorialManager/TutorialStep.h"
#include "game/PreFightPopup/PreFightPopup.h"

namespace Engine::UI
{
    class LayoutRect;
}

namespace Korvel::Framework::TutorialManager
{
    class Tutorial;
}

namespace Scripts::Runtime::Tutorials::Steps::PreFightScreen
{
    // Frames the hero's army on the pre-fight popup (the healing bar at the tutorial's third
    // step); a tap inside goes on.
    class PreFightTutorialStep final
        : public Korvel::Framework::TutorialManager::TutorialStep<::Scripts::Screens::Popups::PreFightPopup>
    {
    public:
        PreFightTutorialStep() : TutorialStep(nullptr) {}

        // What to frame; null when the popup lacks that panel.
        static Engine::UI::LayoutRect* GetTarget(
            ::Scripts::Screens::Popups::PreFightPopup& mainScreen,
            const Korvel::Framework::TutorialManager::Tutorial* tutorialDefinition);

    protected:
        // std::logic_error when the pre-fight popup was not on top at set-up.
        void OnStart() override;
        void OnTargetClick(Engine::Vector3) override { Complete(); }
    };
} // namespace Scripts::Runtime::Tutorials::Steps::PreFightScreen
