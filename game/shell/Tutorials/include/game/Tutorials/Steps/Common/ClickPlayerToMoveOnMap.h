#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "framework/Screens/IScreen.h"
#include "framework/TutorialManager/TutorialDefinition.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/Map/PlayerMapNavigation.h"

namespace Scripts::Runtime::Tutorials::Steps::Common
{
    // Teaches tap-to-move: only a square around the definition's FollowingObjectOffset takes a
    // tap, and after it the hero walks to the map point under that spot. The offset is the spot
    // in the overlay's space and, through the main camera and the map camera, the destination.
    class ClickPlayerToMoveOnMap final
        : public Korvel::Framework::TutorialManager::TutorialStep<Korvel::Framework::Screens::IScreenView>
    {
    public:
        // The side of the tappable square, in the overlay's units.
        static constexpr float TapAreaSize = 150.0f;

        explicit ClickPlayerToMoveOnMap(
            const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition = nullptr);

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        // std::logic_error without the hero's navigation or a camera to aim with; std::bad_cast
        // when the overlay's hint is not an AvatarTutorialHint.
        Engine::Task<> OnStartAsync() override;

    private:
        Engine::ObjectRef<Map::PlayerMapNavigation> m_Player;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::Common
