#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "framework/Screens/IScreen.h"
#include "framework/TutorialManager/TutorialDefinition.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/Map/CameraControl.h"
#include "game/Map/PlayerMapNavigation.h"

namespace Scripts::Runtime::Tutorials::Steps::Common
{
    // Stops the hero and pans the free-look camera to a fixed map position. Of the given
    // definition only FollowingObjectOffset is kept, as the position: the step shows nothing, a
    // tap during the pan completes it without shortening the pan, and it ends with the pan.
    class FocusMapPositionStep final
        : public Korvel::Framework::TutorialManager::TutorialStep<Korvel::Framework::Screens::IScreenView>
    {
    public:
        FocusMapPositionStep(const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition,
                             float duration);

        Engine::Vector3 TargetPosition() const { return m_TargetPosition; }
        float Duration() const { return m_Duration; }

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        // std::logic_error without the map camera's control or the hero's navigation.
        Engine::Task<> OnStartAsync() override;

    private:
        Engine::ObjectRef<Map::CameraControl> m_Camera;
        Engine::Vector3 m_TargetPosition;
        Engine::ObjectRef<Map::PlayerMapNavigation> m_PlayerNavigation;
        // Seconds; none or less places the camera at once.
        float m_Duration;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::Common
