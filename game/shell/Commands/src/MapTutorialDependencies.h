#pragma once

#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "framework/Core/DependencyLocator.h"
#include "game/Map/CameraControl.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Map/ZelvanWorldMap.h"
#include "game/Tutorials/TutorialContext.h"

namespace Scripts::Runtime::Commands::TutorialCommands::Detail
{
    // Hands the map's camera control, hero navigation and world map to the tutorial's steps, the
    // camera no longer draggable; `pinCamera` also puts the camera on the hero.
    inline void RegisterMapDependencies(Tutorials::TutorialContext& context, bool pinCamera)
    {
        auto* runtime = Engine::Runtime::Current();
        if (runtime == nullptr)
            return;
        auto& world = runtime->GetWorld();
        auto& locator = context.TutorialDependencyLocator();
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;
        if (auto* camera = world.FindObjectOfType<Map::CameraControl>())
        {
            camera->DragEnabled = false;
            if (pinCamera)
                camera->SetState(Map::CameraControl::CameraState::Player);
            locator.Register(Descriptor(camera));
        }
        if (auto* navigation = world.FindObjectOfType<Map::PlayerMapNavigation>())
            locator.Register(Descriptor(navigation));
        if (auto* worldMap = world.FindObjectOfType<Map::ZelvanWorldMap>())
            locator.Register(Descriptor(worldMap));
    }

    // Lets the player drag the map's camera again.
    inline void ReleaseMapCamera(Tutorials::TutorialContext* context)
    {
        if (context != nullptr)
            if (auto* camera = context->TutorialDependencyLocator().Get<Map::CameraControl>())
                camera->DragEnabled = true;
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands::Detail
