/*
 * Glides the camera to a map object, shows an avatar hint if one is configured, pings the object
 * and waits for a tap anywhere. A missing object ends the start quietly, but a missing camera
 * control raises an error.
 */
#include "game/Tutorials/Steps/EntryTutorial/FocusMapInteractableTutorialStep.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "game/Interaction/IPingable.h"
#include "game/Map/CameraControl.h"
#include "game/Map/IWorldMap.h"
#include "game/Tutorials/Steps/EntryTutorial/MapStepSupport.h"

#include <stdexcept>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    namespace
    {
        constexpr float GlideSeconds = 0.8f;
    }

    Engine::Task<> FocusMapInteractableTutorialStep::OnStartAsync()
    {
        auto& locator = m_TutorialContext->TutorialDependencyLocator();
        m_Camera = locator.Get<Map::CameraControl>();
        const Engine::ObjectRef<Interaction::IMapInteractable> target(
            Detail::FindInteractable(locator.Get<Map::IWorldMap>(), m_InteractableId));
        // Tested before the camera, so a map without the object does not raise the camera error.
        if (target.Get() == nullptr)
            co_return;
        if (m_Camera == nullptr)
            throw std::logic_error("The map focus step runs without the map's camera control");
        co_await Detail::GlideTo(*m_Camera, target.Get()->WorldPosition(), GlideSeconds);
        // Fetched only after the glide, since the overlay could have gone while it ran.
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            co_return;
        if (m_Avatar.has_value())
            Detail::ShowAvatarHint(*overlay, *m_Avatar, HintText());
        // The object may have vanished during the glide, and not every object can be pinged. Each
        // missing link only drops the ping; the wait for the tap still follows.
        if (Interaction::IMapInteractable* object = target.Get())
            if (Engine::Component* component = object->MonoObject())
                if (auto* pingable = component->Owner()->GetComponentInChildren<Interaction::IPingable>())
                    pingable->Ping();
        co_await overlay->WaitForAnyClick();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
