/*
 * Shows a small map whose layers are sized from the terrain texture and shifted by their pivots to
 * follow the player, with markers for interactable objects. Loading a map sets the textures, then
 * the scale, then the markers and the first position; later steps read what earlier ones stored.
 * While the player moves, updates shift the layers and turn the arrow, and the map's destroyed
 * event takes markers away. A button slides the panel out and back around the position recorded at
 * start. Unloading detaches the event handler and clears the map pointer, which also stops the
 * updates.
 */
#include "game/Map/MapScreen/MiniMapView.h"

#include "engine/core/MathCs.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/IWorldMapMovement.h"
#include "game/Map/Interactables/IMapInteractables.h"

#include <algorithm>
#include <cmath>
#include <string>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::UI::MapScreen
{
    void MiniMapView::Start()
    {
        // The resting position is the base for both Hide and Show, so it must be recorded before
        // either has moved the panel.
        m_LocalPosition = Owner()->GetTransform()->LocalPosition();
        if (Engine::UI::Button* button = HideButton.Get())
            button->onClick.AddListener({this, &MiniMapView::ShowToggle});
    }

    void MiniMapView::MapLoaded(Runtime::Map::IWorldMap* mapObject)
    {
        // A null map and a map with its mini map switched off are treated alike: the panel is
        // hidden and nothing else is touched.
        const bool active = mapObject != nullptr && mapObject->MiniMap().Active();
        Owner()->SetActive(active);
        if (!active)
            return;
        const auto& miniMap = mapObject->MiniMap();
        if (Engine::UI::RawImage* terrain = Terrain.Get())
            terrain->SetTexture(miniMap.TerainLayer);
        if (Engine::UI::RawImage* fog = FogOfWar.Get())
            fog->SetTexture(miniMap.FOW);
        m_MapObject = mapObject;
        Engine::Transform* player = mapObject->PlayerTransform();
        m_PlayerMovement =
            player != nullptr ? player->Owner()->GetComponent<Runtime::Map::IWorldMapMovement>() : nullptr;
        // The texture's pixel size doubles as the map's size in tiles, since tile coordinates are
        // later divided by it.
        const auto width = static_cast<float>(miniMap.TerainLayer->Width());
        const auto height = static_cast<float>(miniMap.TerainLayer->Height());
        // The layers are resized before the terrain rectangle is measured below, so the measured
        // size can reflect the new layout.
        for (const auto& transform : MapTransforms)
            if (Engine::UI::LayoutRect* rect = transform.Get())
                rect->SetSizeDelta({Scale * width, Scale * height});
        Engine::UI::LayoutRect* terrainRect =
            Terrain.Get() != nullptr ? Terrain->Owner()->GetComponent<Engine::UI::LayoutRect>() : nullptr;
        // The rectangle's own size: a terrain picture stretched over its parent has no size delta.
        const Engine::Vector2 size =
            terrainRect != nullptr ? terrainRect->GetRect().Size() : Engine::Vector2{Scale * width, Scale * height};
        // Interface units per tile: an 800 by 400 rectangle over a 200 by 100 texture gives 4 on
        // both axes. Marker placement reads this, so it has to be set before SetInteractables
        // runs.
        m_scale = {size.x / width, size.y / height};
        m_MapSize = {width, height};
        SetInteractables(mapObject);
        UpdateMapPosition();
    }

    void MiniMapView::SetInteractables(Runtime::Map::IWorldMap* mapObject)
    {
        Runtime::Map::Interactables::IMapInteractables* interactables =
            mapObject != nullptr ? mapObject->Interactables() : nullptr;
        if (interactables == nullptr)
            return;
        // Taking the handler off before it is added again at the end keeps a repeated call for the
        // same map from subscribing twice.
        if (m_MapObject != nullptr && m_MapObject->Interactables() != nullptr)
            m_MapObject->Interactables()->OnDestroyed().Remove({this, &MiniMapView::HandleObjectDestroyed});
        for (auto& [id, marker] : m_Interactables)
            if (Engine::SceneObject* object = marker.Get())
                Engine::Destroy(object);
        m_Interactables.clear();
        Engine::UI::LayoutRect* parent = Interactales.Get();
        // The parent's size is needed because marker positions are measured from its middle, while
        // tiles count from a corner.
        const Engine::Vector2 size = parent != nullptr ? parent->GetRect().Size() : Engine::Vector2{};
        for (Runtime::Interaction::IMapInteractable* object : interactables->Interactables())
        {
            if (object == nullptr || Engine::IsNullOrDestroyed(object->MonoObject()))
                continue;
            const int32_t id = object->Id();
            const auto type = interactables->GetObjectType(id);
            const MiniMapMarkerLayer* layer = nullptr;
            // The first matching layer wins, so the order of InteractablesSetup matters when two
            // layers accept the same type.
            for (const MiniMapMarkerLayer& candidate : InteractablesSetup)
                if (candidate.IsType(type))
                {
                    layer = &candidate;
                    break;
                }
            // A type without a layer, a layer without a prefab and a missing parent all end here;
            // the object is logged and skipped while the rest still get markers.
            if (layer == nullptr || layer->Marker.Get() == nullptr || parent == nullptr)
            {
                LoggingConfiguration::GetLogger<MiniMapView>().Warning("Not found minimap prefab fo {0} {1}",
                                                                       object->MonoObject()->Owner()->Name(),
                                                                       static_cast<int32_t>(type));
                continue;
            }
            const Engine::Vector3Int tile =
                mapObject->GetTilePositionNormalized(object->MonoObject()->Owner()->GetTransform()->Position());
            Engine::SceneObject* marker = Engine::Instantiate(layer->Marker.Get(), parent->Owner());
            marker->SetName(marker->Name() + "_" + std::to_string(id));
            marker->SetActive(true);
            // Scales the tile and moves the origin from corner to centre. With 4 units per tile
            // and a parent 800 wide, tile 50 lands at 4 * 50 - 400 = -200, and tile 100 at 0.
            if (auto* rect = marker->GetComponent<Engine::UI::LayoutRect>())
                rect->SetAnchoredPosition({m_scale.x * static_cast<float>(tile.x) - size.x * 0.5f,
                                           m_scale.y * static_cast<float>(tile.y) - size.y * 0.5f});
            // Keyed by object id so that HandleObjectDestroyed and Marker can find it again.
            m_Interactables.emplace(id, Engine::ObjectRef<Engine::SceneObject>(marker));
        }
        interactables->OnDestroyed().Add({this, &MiniMapView::HandleObjectDestroyed});
    }

    // Runs from the map's destroyed event. Ids that have no marker are ignored.
    void MiniMapView::HandleObjectDestroyed(Runtime::Interaction::IMapInteractable* obj)
    {
        if (obj == nullptr)
            return;
        auto found = m_Interactables.find(obj->Id());
        if (found == m_Interactables.end())
            return;
        Runtime::Map::Interactables::IMapInteractables* interactables =
            m_MapObject != nullptr ? m_MapObject->Interactables() : nullptr;
        // Without a map the building type stays empty, which never equals Castle, so the marker is
        // removed.
        const auto building = interactables != nullptr ? interactables->GetBuildingType(obj->Id()) : std::nullopt;
        // A defeated castle stays a landmark.
        if (building == Runtime::Map::Interactables::InteractableBuildingType::Castle)
            return;
        if (Engine::SceneObject* marker = found->second.Get())
            Engine::Destroy(marker);
        m_Interactables.erase(found);
    }

    // Expresses the player's tile as a fraction of the map and uses it as the pivot of the layers:
    // tile 50 on a map 200 wide gives 0.25. The size check keeps the division from running before
    // a map has been measured.
    void MiniMapView::UpdateMapPosition()
    {
        if (m_MapObject == nullptr || m_MapSize.x <= 0 || m_MapSize.y <= 0)
            return;
        const Engine::Vector3Int tile = m_MapObject->GetPlayerTilePositionNormalized();
        const Engine::Vector2 pivot{static_cast<float>(tile.x) / m_MapSize.x, static_cast<float>(tile.y) / m_MapSize.y};
        for (const auto& transform : MapTransforms)
            if (Engine::UI::LayoutRect* rect = transform.Get())
                rect->SetPivot(pivot);
    }

    void MiniMapView::OnUpdate(float time, bool isTopScreen)
    {
        (void)time;
        (void)isTopScreen;
        if (m_MapObject == nullptr || !m_MapObject->Active() || m_PlayerMovement == nullptr)
            return;
        const Engine::Vector2 velocity = m_PlayerMovement->Velocity();
        // Compares the squared speed, so the threshold is a speed of 0.00001. Below it the arrow
        // keeps its last heading instead of snapping to the zero angle.
        if (velocity.x * velocity.x + velocity.y * velocity.y < 1e-10f)
            return;
        UpdateMapPosition();
        if (Engine::SceneObject* arrow = PlayerObject.Get())
            arrow->GetTransform()->SetLocalEulerAngles({0, 0, GetAngle(velocity)});
    }

    // Angle in degrees between the velocity and straight up, positive towards the left: (0, 1)
    // gives 0, (1, 0) gives -90 and (-1, 0) gives 90.
    float MiniMapView::GetAngle(Engine::Vector2 velocity)
    {
        const double length =
            std::sqrt(static_cast<double>(velocity.x) * velocity.x + static_cast<double>(velocity.y) * velocity.y);
        if (length < 1e-15)
            return 0;
        // Rounding can push the quotient slightly past 1, where acos would return NaN; the clamp
        // prevents that.
        const double cosine = std::clamp(static_cast<double>(velocity.y) / length, -1.0, 1.0);
        const auto degrees = static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
        return velocity.x > 0 ? -degrees : degrees;
    }

    void MiniMapView::Hide()
    {
        float height = 0;
        if (auto* rect = Owner()->GetComponent<Engine::UI::LayoutRect>())
            height = rect->GetRect().height;
        // Measured from the resting position, not the current one, so hiding in mid-slide still
        // ends at the same place. A resting y of -20 and a height of 200 give 190.
        const float target = m_LocalPosition.y + height + 10;
        Engine::Transform* transform = Owner()->GetTransform();
        Engine::Tween::To([transform] { return transform->LocalPosition().y; },
                          [transform](float y)
                          {
                              // Re-reads the position at each step so that the tween changes y
                              // alone.
                              Engine::Vector3 now = transform->LocalPosition();
                              transform->SetLocalPosition({now.x, y, now.z});
                          },
                          target, 0.35f)
            .Ease(Engine::Ease::OutQuint)
            .Target(Owner());
        m_Visible = false;
    }

    void MiniMapView::Show()
    {
        Engine::Transform* transform = Owner()->GetTransform();
        Engine::Tween::To([transform] { return transform->LocalPosition().y; },
                          [transform](float y)
                          {
                              Engine::Vector3 now = transform->LocalPosition();
                              transform->SetLocalPosition({now.x, y, now.z});
                          },
                          m_LocalPosition.y, 0.35f)
            .Ease(Engine::Ease::OutQuint)
            .Target(Owner());
        m_Visible = true;
    }

    void MiniMapView::ShowToggle()
    {
        // The flag flips when a slide begins, not when it ends, so a click during the slide
        // reverses it.
        if (m_Visible)
            Hide();
        else
            Show();
    }

    void MiniMapView::Unload()
    {
        // The handler must come off while the map pointer is still set, as the pointer is the way
        // to the event. Markers stay in place until the next SetInteractables clears them.
        if (m_MapObject != nullptr && m_MapObject->Interactables() != nullptr)
            m_MapObject->Interactables()->OnDestroyed().Remove({this, &MiniMapView::HandleObjectDestroyed});
        m_MapObject = nullptr;
        m_PlayerMovement = nullptr;
    }

    // Returns null for an id without a marker.
    Engine::SceneObject* MiniMapView::Marker(int32_t objectId) const
    {
        auto found = m_Interactables.find(objectId);
        return found != m_Interactables.end() ? found->second.Get() : nullptr;
    }
} // namespace Scripts::UI::MapScreen
