#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/Map/FogOfWar/InteractableLayer.h"
#include "game/Map/WorldMapRef.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Scripts::Runtime::Interaction
{
    class IMapInteractable;
}

namespace Scripts::Runtime::Map
{
    class IWorldMap;
    class IWorldMapMovement;
} // namespace Scripts::Runtime::Map

namespace Scripts::UI::MapScreen
{
    // A marker layer whose template is an object of the widget itself.
    struct MiniMapMarkerLayer : Runtime::Map::FogOfWar::InteractableLayer
    {
        Engine::ObjectRef<Engine::SceneObject> Marker;
    };

    // The loaded map as a small picture (terrain and fog), a marker per object and the hero's
    // arrow; the picture scrolls with the hero, and a button slides the widget out and in.
    class MiniMapView : public Engine::Behaviour<MiniMapView, Korvel::Framework::Screens::ScreenWidget>
    {
    public:
        // Interface units per tile.
        float Scale = 1;
        std::vector<Engine::ObjectRef<Engine::UI::LayoutRect>> MapTransforms;
        Engine::ObjectRef<Engine::UI::RawImage> Terrain;
        Engine::ObjectRef<Engine::UI::RawImage> FogOfWar;
        Engine::ObjectRef<Engine::UI::LayoutRect> Interactales;
        Engine::ObjectRef<Engine::SceneObject> PlayerObject;
        std::vector<MiniMapMarkerLayer> InteractablesSetup;
        Engine::ObjectRef<Engine::UI::Button> HideButton;

        void MapLoaded(Runtime::Map::IWorldMap* mapObject);
        void Unload();
        void Show();
        void Hide();
        void ShowToggle();
        void SetInteractables(Runtime::Map::IWorldMap* mapObject);
        void UpdateMapPosition();
        void HandleObjectDestroyed(Runtime::Interaction::IMapInteractable* obj);
        // Degrees from up: 0 up, -90 right, 90 left, 180 down.
        static float GetAngle(Engine::Vector2 velocity);

        bool Visible() const { return m_Visible; }
        // The marker of an object, or null.
        Engine::SceneObject* Marker(int32_t objectId) const;

    protected:
        void Start() override;
        void OnUpdate(float time, bool isTopScreen) override;

    private:
        Runtime::Map::WorldMapRef<Runtime::Map::IWorldMap> m_MapObject;
        Runtime::Map::IWorldMapMovement* m_PlayerMovement = nullptr;
        Engine::Vector2 m_scale;
        Engine::Vector2 m_MapSize;
        std::map<int32_t, Engine::ObjectRef<Engine::SceneObject>> m_Interactables;
        Engine::Vector3 m_LocalPosition;
        bool m_Visible = true;
    };
} // namespace Scripts::UI::MapScreen
