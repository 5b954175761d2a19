#pragma once

#include "AppTestSupport.h"

#include "game/Campaing/CampaignDetailPopup.h"
#include "game/Campaing/MapDetailView.h"
#include "game/Map/PlayerWorldMapMovement.h"

#include <cmath>

namespace AppTests
{
    // A tap on the map object where the map camera shows it.
    inline void TapOnTheMap(InProcessGame& game, Scripts::Runtime::Map::IWorldMap& map,
                            const Engine::SceneObject* object)
    {
        const Engine::Vector3 at = map.MapCamera()->WorldToScreenPoint(object->GetTransform()->Position());
        InjectedPointer{game.runtime, {}}.Click({at.x, at.y});
    }

    // A fresh profile's start on the tutorial map, then as a player goes: a tap on its portal, then
    // on map 2 in the campaign's maps; true once map 2 is shown.
    inline bool ReachMapTwoThroughThePortal(InProcessGame& game, Scripts::Runtime::Map::IMapService*& maps,
                                            Scripts::Runtime::Screens::ZelvanScreenHolder*& holder)
    {
        Scripts::Runtime::Map::CameraControl* rig = nullptr;
        if (!game.ReachTheShownMap(maps, rig))
            return false;
        game.runtime.RunFrames(10);
        // The tutorial map's portal.
        constexpr int32_t PortalId = 100070;
        Engine::SceneObject* portal = MapObject(*maps->LoadedMap(), PortalId);
        if (portal == nullptr)
            return false;
        TapOnTheMap(game, *maps->LoadedMap(), portal);
        auto* popup =
            WaitForTop<Scripts::Runtime::Campaing::CampaignDetailPopup>(game.runtime, holder, std::chrono::seconds(30));
        if (popup == nullptr)
            return false;
        game.runtime.RunFrames(30);
        Scripts::Runtime::Campaing::MapDetailView* second = nullptr;
        for (const auto& node : popup->MapDetails())
            if (node.Get() != nullptr && node.Get()->Map().Id() == 2)
                second = node.Get();
        if (second == nullptr)
            return false;
        Engine::Input::InputInjector input;
        Click(game.runtime, input, second->Owner());
        const bool shown = game.runtime.RunUntil(
            [&]
            {
                return SettledTop<Scripts::Runtime::Screens::MapScreen>(holder) != nullptr &&
                       maps->LoadedMapId() == 2 && maps->LoadedMap() != nullptr && maps->LoadedMap()->Active();
            },
            std::chrono::seconds(60));
        game.runtime.RunFrames(30);
        return shown;
    }

    // The loaded map's hero.
    inline Scripts::Runtime::Map::PlayerWorldMapMovement* HeroOf(Scripts::Runtime::Map::IWorldMap& map)
    {
        auto* root = dynamic_cast<Engine::Component*>(&map);
        return root != nullptr ? root->Owner()->GetComponentInChildren<Scripts::Runtime::Map::PlayerWorldMapMovement>()
                               : nullptr;
    }

    // As a player does with an object off the screen: taps on the ground a step towards it until
    // it shows.
    inline bool WalkUntilShown(InProcessGame& game, Scripts::Runtime::Map::IWorldMap& map,
                               const Engine::SceneObject* object)
    {
        Engine::Render::Camera* camera = map.MapCamera();
        auto* hero = HeroOf(map);
        if (camera == nullptr || hero == nullptr)
            return false;
        const Engine::Vector3 target = object->GetTransform()->Position();
        for (int step = 0; step < 12; ++step)
        {
            const Engine::Vector3 at = camera->WorldToScreenPoint(target);
            const float width = static_cast<float>(camera->PixelWidth());
            const float height = static_cast<float>(camera->PixelHeight());
            if (at.x > width * 0.1f && at.x < width * 0.9f && at.y > height * 0.2f && at.y < height * 0.8f)
                return true;
            const Engine::Vector3 from = hero->WorldPosition();
            const float dx = target.x - from.x, dy = target.y - from.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // Short steps: the map screen's side panels take taps far from the middle.
            const Engine::Vector3 ground{from.x + dx / length * 1.5f, from.y + dy / length * 1.5f, 0.0f};
            const Engine::Vector3 tap = camera->WorldToScreenPoint(ground);
            InjectedPointer{game.runtime, {}}.Click({tap.x, tap.y});
            game.runtime.RunFrames(120);
        }
        return false;
    }
} // namespace AppTests
