#pragma once

#include "engine/async/Task.h"
#include "framework/TutorialManager/TutorialDefinition.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/Map/MapOverlays.h"
#include "game/Map/MapScreen.h"

namespace Scripts::Runtime::Tutorials::Steps
{
    // Frames one of the map screen's overlay panels with the step's hint and the click guide on
    // it; the first tap ends the step (completing it inside the panel, or anywhere with a next
    // button). On any other screen it ends at once.
    class FocusOnMapOverlay final : public Korvel::Framework::TutorialManager::TutorialStep<Screens::MapScreen>
    {
    public:
        FocusOnMapOverlay(Screens::OverlayType type,
                          const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition = nullptr);

        Screens::OverlayType Type() const { return m_Type; }

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        // std::logic_error for a map screen without its overlay panels.
        Engine::Task<> OnStartAsync() override;

    private:
        Screens::OverlayType m_Type;
    };
} // namespace Scripts::Runtime::Tutorials::Steps
