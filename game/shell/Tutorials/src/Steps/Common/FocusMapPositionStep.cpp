/*
 * Moves the map camera to a fixed position, either at once or as a timed pan. The step halts the
 * hero's navigation and puts the camera in free look before writing any position. A pan runs
 * through a tween that reads and writes the camera through a held reference, and the step lasts
 * until the tween completes.
 */
#include "game/Tutorials/Steps/Common/FocusMapPositionStep.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "framework/TutorialManager/ITutorialContext.h"

#include <stdexcept>

namespace Scripts::Runtime::Tutorials::Steps::Common
{
    // The target is copied out of the definition's FollowingObjectOffset, so the definition is not
    // needed after construction. The base receives null in place of it, and a null definition
    // gives a default target.
    FocusMapPositionStep::FocusMapPositionStep(
        const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition, float duration)
        : TutorialStep(true, nullptr),
          m_TargetPosition(definition != nullptr ? definition->FollowingObjectOffset : Engine::Vector3{}),
          m_Duration(duration)
    {
    }

    Engine::Task<> FocusMapPositionStep::OnStartAsync()
    {
        // Without a context the two references are not filled in here, and the check below reports
        // them if they are empty.
        if (m_TutorialContext != nullptr)
        {
            auto& locator = m_TutorialContext->TutorialDependencyLocator();
            m_Camera = locator.Get<Map::CameraControl>();
            m_PlayerNavigation = locator.Get<Map::PlayerMapNavigation>();
        }
        Map::CameraControl* camera = m_Camera.Get();
        Map::PlayerMapNavigation* navigation = m_PlayerNavigation.Get();
        if (camera == nullptr || navigation == nullptr)
            throw std::logic_error(
                "FocusMapPositionStep: the map's CameraControl or PlayerMapNavigation was not made available");

        navigation->Stop();
        camera->SetState(Map::CameraControl::CameraState::FreeLook);
        // The camera is placed in two dimensions, so the z of the stored offset is ignored.
        const Engine::Vector2 target{m_TargetPosition.x, m_TargetPosition.y};
        // A duration of 0 or -1 takes this branch, while 0.5 goes on to the tween. The tween is
        // thus only built with a length above zero.
        if (m_Duration <= 0.0f)
        {
            // A pan of no time lands at once; the step still ends a frame later, as a pan does.
            camera->SetCameraPosition(target);
            co_await Engine::NextFrame();
            co_return;
        }
        // The callbacks capture this reference by value instead of the raw pointer, because the
        // camera may be destroyed during the pan. From then on the getter returns a default
        // position and the setter does nothing.
        Engine::ObjectRef<Map::CameraControl> held(camera);
        Engine::Tween pan = Engine::Tween::To(std::function<Engine::Vector2()>(
                                                  [held]
                                                  {
                                                      const Map::CameraControl* at = held.Get();
                                                      return at != nullptr ? at->CameraPosition() : Engine::Vector2{};
                                                  }),
                                              std::function<void(Engine::Vector2)>(
                                                  [held](Engine::Vector2 position)
                                                  {
                                                      if (Map::CameraControl* at = held.Get())
                                                          at->SetCameraPosition(position);
                                                  }),
                                              target, m_Duration)
                                .Target(camera);
        // The coroutine stays suspended here for the length of the pan, which keeps the step
        // running until the camera has arrived.
        co_await pan.Completion();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::Common
