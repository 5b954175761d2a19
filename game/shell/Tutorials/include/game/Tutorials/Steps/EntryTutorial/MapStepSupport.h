#pragma once

#include "engine/async/Task.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/TutorialManager/ITutorialContext.h"
#include "framework/TutorialManager/OnBoarding/TutorialOverlay.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Tutorials/AvatarTutorialHint.h"

#include <cstdint>
#include <string>

namespace Engine::Render
{
    class Camera;
}
namespace Scripts::Runtime::Map
{
    class CameraControl;
    class IWorldMap;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial::Detail
{
    // The map steps' frame for the tap: 250 by 250 overlay units around the object.
    inline constexpr float ClickableAreaSize = 250.0f;

    // When the run has no world map filed yet, files the scene's world map and hero.
    void RegisterLoadedMap(Korvel::Framework::TutorialManager::ITutorialContext& context);

    // The first of the map's objects with the id, active or not; null when none has it.
    Interaction::IMapInteractable* FindInteractable(const Map::IWorldMap* worldMap, int32_t id);

    // std::bad_cast when the overlay's hint is not the speaker's.
    void ShowAvatarHint(Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay& overlay, Avatar avatar,
                        const std::string& text);

    // The hole over where the map camera shows the object, and the click guide on it.
    void FrameObject(Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay& overlay,
                     const Interaction::IMapInteractable& target, const Engine::Render::Camera* mapCamera);
    void ShowClickGuide(Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay& overlay);

    // Free look, then the look target glides to the point; ends when the glide has played.
    Engine::Task<> GlideTo(Map::CameraControl& camera, Engine::Vector3 worldPosition, float seconds);
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial::Detail
