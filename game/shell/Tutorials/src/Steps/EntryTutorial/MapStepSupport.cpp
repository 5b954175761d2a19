/*
 * Gives the map lessons their common tools: registering the loaded map, finding an interactable by
 * id, showing a speaker's hint, framing an object and gliding the camera. The functions keep no
 * state of their own and work on their arguments and the running world. FrameObject stores the
 * target in the overlay and ShowClickGuide reads it back from there, so the framing has to come
 * first.
 */
#include "game/Tutorials/Steps/EntryTutorial/MapStepSupport.h"

#include "engine/async/Awaiters.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/DependencyDescriptor.h"
#include "game/Map/CameraControl.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Map/ZelvanWorldMap.h"

#include <typeinfo>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial::Detail
{
    // A world map already in the locator ends the call, so a repeated call adds nothing. That one
    // test also covers the navigation, which is not looked up separately. Without a running world
    // nothing is registered, and a later call can still do it.
    void RegisterLoadedMap(Korvel::Framework::TutorialManager::ITutorialContext& context)
    {
        auto& locator = context.TutorialDependencyLocator();
        if (locator.Get<Map::IWorldMap>() != nullptr)
            return;
        auto* runtime = Engine::Runtime::Current();
        if (runtime == nullptr)
            return;
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;
        auto& world = runtime->GetWorld();
        if (auto* worldMap = world.FindObjectOfType<Map::ZelvanWorldMap>())
            locator.Register(Descriptor(worldMap));
        if (auto* navigation = world.FindObjectOfType<Map::PlayerMapNavigation>())
            locator.Register(Descriptor(navigation));
    }

    // Gives null for a missing map, a missing collection or an unknown id. Null entries are
    // skipped, and if two entries share an id the first one is returned.
    Interaction::IMapInteractable* FindInteractable(const Map::IWorldMap* worldMap, int32_t id)
    {
        const auto* interactables = worldMap != nullptr ? worldMap->Interactables() : nullptr;
        if (interactables == nullptr)
            return nullptr;
        for (Interaction::IMapInteractable* interactable : interactables->Interactables())
            if (interactable != nullptr && interactable->Id() == id)
                return interactable;
        return nullptr;
    }

    void ShowAvatarHint(Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay& overlay, Avatar avatar,
                        const std::string& text)
    {
        // The cast gives null both when the overlay has no hint and when the hint is of another
        // type, so either case ends in the exception.
        auto* hint = dynamic_cast<AvatarTutorialHint*>(overlay.WithHint());
        if (hint == nullptr)
            throw std::bad_cast();
        hint->WithAvatar(avatar).WithText(text);
    }

    void FrameObject(Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay& overlay,
                     const Interaction::IMapInteractable& target, const Engine::Render::Camera* mapCamera)
    {
        const Engine::Vector3 world = target.WorldPosition();
        // Without a map camera the world position is used as the screen point unchanged.
        const Engine::Vector3 screen = mapCamera != nullptr ? mapCamera->WorldToScreenPoint(world) : world;
        // Starts as the screen point, so an overlay without a layout rect still gets a position.
        Engine::Vector2 local{screen.x, screen.y};
        if (auto* rect = overlay.Owner()->GetComponent<Engine::UI::LayoutRect>())
            rect->ScreenPointToLocalPointInRectangle({screen.x, screen.y}, local);
        // The rect's x and y hold the centre of the area, not a corner. That is why ShowClickGuide
        // can place the hand at them without adding half the size.
        overlay.SetTarget(Engine::Rect(local.x, local.y, ClickableAreaSize, ClickableAreaSize));
    }

    void ShowClickGuide(Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay& overlay)
    {
        if (auto* guide = overlay.WithClickGuide())
        {
            const Engine::Rect rect = overlay.TargetRect();
            guide->WithLoacaPosition({rect.x, rect.y, 0}).Show();
        }
    }

    Engine::Task<> GlideTo(Map::CameraControl& camera, Engine::Vector3 worldPosition, float seconds)
    {
        // The camera is still in FreeLook when the glide ends; a caller that wants another mode
        // has to set it afterwards.
        camera.SetState(Map::CameraControl::CameraState::FreeLook);
        // The tween outlives this call's first wait, so its lambdas reach the camera through this
        // reference and do nothing once the camera is gone. The plain reference parameter is not
        // used after the waiting starts.
        const Engine::ObjectRef<Map::CameraControl> held(&camera);
        Engine::Tween glide = Engine::Tween::To(
                                  [held]
                                  {
                                      const Map::CameraControl* control = held.Get();
                                      return control != nullptr ? control->CameraPosition() : Engine::Vector2{};
                                  },
                                  [held](Engine::Vector2 position)
                                  {
                                      if (Map::CameraControl* control = held.Get())
                                          control->SetCameraPosition(position);
                                  },
                                  Engine::Vector2{worldPosition.x, worldPosition.y}, seconds)
                                  .Target(&camera);
        // A stopped or paused tween ends the loop as well, so returning from here does not prove
        // that the camera reached the target.
        while (glide.IsActive() && glide.IsPlaying())
            co_await Engine::NextFrame();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial::Detail
