/*
 * Answers map queries from public fields that a test fills in, with no scene, camera or fog behind
 * them. FakeWorldMap holds a FakeMapInteractables by value and hands it out through Interactables,
 * while the hero's position and tile both come from the Hero transform. Calls that would move the
 * player or show, hide or set up the map do nothing, so a test moves the hero through its
 * transform. Hero and the listed objects are raw pointers that must stay valid while they are in
 * use.
 */
#pragma once

#include "engine/core/Event.h"
#include "game/Map/FogOfWar/MiniMapData.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/Interactables/IMapInteractables.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Scripts::Testing
{
    // A map's objects as its readers see them: the list, and the kind of each (Other unless told).
    class FakeMapInteractables final : public Scripts::Runtime::Map::Interactables::IMapInteractables
    {
    public:
        using IMapInteractable = Scripts::Runtime::Interaction::IMapInteractable;
        using MapInetractableType = Scripts::Runtime::Map::Interactables::MapInetractableType;

        // The event is handed out by reference, so a test can raise it on the same object its
        // listeners subscribed to. Changing List does not raise it.
        Engine::Event<IMapInteractable*>& OnDestroyed() override { return m_Destroyed; }
        // Readers get the live list, so adding or removing an entry while one of them iterates can
        // invalidate its iterators.
        const std::vector<IMapInteractable*>& Interactables() const override { return List; }
        void SetupInteractableSettings(const Scripts::Runtime::Map::Interactables::MapInteractablesSettings*) override
        {
        }
        MapInetractableType GetObjectType(int32_t objectId) const override
        {
            // Kinds are looked up by id alone, apart from List: an object can be listed without a
            // kind, or have a kind without being listed. Using find keeps a query from adding an
            // entry.
            const auto found = Of.find(objectId);
            return found != Of.end() ? found->second : MapInetractableType::Other;
        }
        std::optional<Scripts::Runtime::Map::Interactables::InteractableBuildingType> GetBuildingType(
            int32_t) const override
        {
            return std::nullopt;
        }

        std::vector<IMapInteractable*> List;
        std::map<int32_t, MapInetractableType> Of;

    private:
        Engine::Event<IMapInteractable*> m_Destroyed;
    };

    // A map scene root as the map's widgets and detector read it: its objects, its mini map, the
    // hero's transform and the tile under a world position, as Tile tells.
    class FakeWorldMap final : public Scripts::Runtime::Map::IWorldMap
    {
    public:
        Scripts::Runtime::Map::Interactables::IMapInteractables* Interactables() const override
        {
            // The method is const but the interface returns a mutable pointer, hence the cast. The
            // pointer is to a member, so it lasts only as long as this map.
            return const_cast<FakeMapInteractables*>(&Kinds);
        }
        Scripts::Runtime::Map::InteractablesDetector* InteractablesDetector() const override { return nullptr; }
        bool Active() const override { return true; }
        Engine::Render::Camera* MapCamera() const override { return nullptr; }
        Engine::Vector3 PlayerPosition() const override
        {
            // Without a hero the position falls back to the default vector, while PlayerTransform
            // answers null.
            return Hero != nullptr ? Hero->Position() : Engine::Vector3{};
        }
        Engine::Transform* PlayerTransform() const override { return Hero; }
        const Scripts::Runtime::Map::FogOfWar::MiniMapData& MiniMap() const override { return Mini; }
        Engine::BoundsInt GridBounds() const override { return {}; }
        Scripts::Runtime::Map::FogOfWar::IFogOfWarMapService* FogOfWarMapService() const override { return nullptr; }
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void SetupMap(Scripts::Runtime::Map::MonoMapSetup&) override {}
        void MovePlayerToPosition(Engine::Vector3) override {}
        void MovePlayerToOrigin() override {}
        // World and grid positions are the same here; only the tile queries convert, through Tile.
        Engine::Vector3 GetGridPosition(Engine::Vector3 worldPosition) const override { return worldPosition; }
        Engine::Vector3Int GetTilePositionNormalized(Engine::Vector3 worldPosition) const override
        {
            // Calling an empty std::function throws, so an unset Tile has to be checked for first.
            return Tile ? Tile(worldPosition) : Engine::Vector3Int{};
        }
        void Hide() override {}
        void Show() override {}
        Engine::Vector3Int GetPlayerTilePositionNormalized() const override
        {
            // Going through the same two methods keeps the hero's tile in step with Tile. If Tile
            // rounds down and the hero stands at (2.5, 3.5), the answer is (2, 3); with no hero,
            // Tile is given the default position.
            return GetTilePositionNormalized(PlayerPosition());
        }
        void OnDeFocus() override {}
        void OnUpdate() override {}

        FakeMapInteractables Kinds;
        Scripts::Runtime::Map::FogOfWar::MiniMapData Mini;
        Engine::Transform* Hero = nullptr;
        // Null: every position is tile (0, 0).
        std::function<Engine::Vector3Int(Engine::Vector3)> Tile;
    };
} // namespace Scripts::Testing
