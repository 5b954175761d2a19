/*
 * Shows and hides map objects by whether they lie in the camera's view and outside the fog. Start
 * hands the world map's interactables and fog tilemap to Begin, which collects the cullable ones
 * and stores the current view rectangle. Update compares the camera with that stored rectangle and
 * runs Pass only after a move or a change of size. Pass then decides visibility for the whole list
 * and rebuilds the list of visible owners.
 */
#include "game/Map/Culling/InteractableObjectsMapCuller.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Map/ZelvanWorldMap.h"

namespace Scripts::Runtime::Map
{
    namespace
    {
        // Compared with squared lengths, so it stands for a distance of about 0.00001 units.
        constexpr float SameEpsilon = 1e-10f;

        bool Overlap(const Engine::Rect& culling, const Engine::Rect& object)
        {
            // The comparisons are strict, so rectangles that only touch do not overlap: a view
            // ending at x 10 leaves out an object starting at x 10.
            return culling.XMin() < object.XMax() && object.XMin() < culling.XMax() && culling.YMin() < object.YMax() &&
                   object.YMin() < culling.YMax();
        }
    } // namespace

    Engine::Rect InteractableObjectsMapCuller::CullingRect(const Engine::Render::Camera& camera, Engine::Vector2 margin)
    {
        const float size = camera.OrthographicSize();
        const float screenWidth = static_cast<float>(Engine::Screen::Width());
        const float screenHeight = static_cast<float>(Engine::Screen::Height());
        // A screen without height would divide by zero, so it counts as square.
        const float aspect = screenHeight > 0 ? screenWidth / screenHeight : 1.0f;
        // The margin is a total, half of it on each side. Size 5 on a 2:1 screen with margin (2,
        // 2) gives 22 by 12, reaching 11 units left and right of the camera.
        const float width = 2 * size * aspect + margin.x;
        const float height = 2 * size + margin.y;
        const Engine::Vector3 at = camera.Owner()->GetTransform()->Position();
        return {at.x - width / 2, at.y - height / 2, width, height};
    }

    void InteractableObjectsMapCuller::Start()
    {
        if (!m_WorldMap)
            if (auto* runtime = Engine::Runtime::Current())
                m_WorldMap = runtime->GetWorld().FindObjectOfType<ZelvanWorldMap>();
        ZelvanWorldMap* map = m_WorldMap.Get();
        // Without a map or its interactables Begin is not called, m_Begun stays unset and Update
        // does nothing.
        if (map == nullptr || map->Interactables() == nullptr)
            return;
        Begin(map->Interactables()->Interactables(), map->m_FogOfWarTileMap.Get());
    }

    void InteractableObjectsMapCuller::Begin(const std::vector<Interaction::IMapInteractable*>& objects,
                                             Engine::World2D::Tilemap* fog)
    {
        m_CullableObjects->clear();
        for (Interaction::IMapInteractable* object : objects)
        {
            Engine::Component* component = object != nullptr ? object->MonoObject() : nullptr;
            if (component == nullptr || component->Owner() == nullptr)
                continue;
            // Objects without an ICullable on their owner are left out, so Pass does not touch
            // their visibility.
            if (auto* cullable = component->Owner()->GetComponent<ICullable>())
                m_CullableObjects->emplace_back(cullable);
        }
        m_FogOfWarTileMap = fog;
        if (const auto* camera = m_ViewCamera.Get())
            m_CullingRect = CullingRect(*camera, m_CullingCameraMargin);
        m_Begun = true;
    }

    void InteractableObjectsMapCuller::Update()
    {
        const auto* camera = m_ViewCamera.Get();
        if (!m_Begun || camera == nullptr)
            return;
        const Engine::Rect rect = CullingRect(*camera, m_CullingCameraMargin);
        const Engine::Vector3 at = camera->Owner()->GetTransform()->Position();
        const Engine::Vector2 stored = m_CullingRect.Center();
        const float dx = stored.x - at.x;
        const float dy = stored.y - at.y;
        const float dw = rect.width - m_CullingRect.width;
        const float dh = rect.height - m_CullingRect.height;
        // The stored rectangle changes only together with a pass, so slow drift adds up until it
        // crosses the limit instead of being lost frame by frame.
        if (dx * dx + dy * dy < SameEpsilon && dw * dw + dh * dh < SameEpsilon)
            return;
        m_CullingRect = rect;
        Pass();
    }

    void InteractableObjectsMapCuller::Pass()
    {
        m_Visible->clear();
        Engine::World2D::Tilemap* fog = m_FogOfWarTileMap.Get();
        // A fog tilemap without a grid counts as no fog, leaving the view test alone to decide.
        const bool fogged = fog != nullptr && fog->LayoutGrid() != nullptr;
        for (const auto& reference : *m_CullableObjects)
        {
            ICullable* cullable = reference.Get();
            auto* component = dynamic_cast<Engine::Component*>(cullable);
            if (cullable == nullptr || component == nullptr)
                continue;
            if (!Overlap(m_CullingRect, cullable->OccupiedSpace()))
            {
                cullable->SetVisible(false);
                continue;
            }
            if (fogged)
            {
                // A fog tile means a covered cell. One uncovered cell is enough: an object on
                // three cells with two in fog is shown. An object that reports no cells stays
                // hidden while there is fog.
                bool anyFree = false;
                for (const Engine::Vector3Int& cell : cullable->GetOccupuiedTiles(*fog))
                    if (!fog->HasTile(cell))
                    {
                        anyFree = true;
                        break;
                    }
                if (!anyFree)
                {
                    cullable->SetVisible(false);
                    continue;
                }
            }
            m_Visible->push_back(component->Owner());
            cullable->SetVisible(true);
        }
    }
} // namespace Scripts::Runtime::Map
