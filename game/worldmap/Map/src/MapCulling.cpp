/*
 * Tracks the space and tiles a map object takes up, and switches its visual on and off. The tiles
 * derive from the rectangle; both are worked out on first request and then kept. SetVisible passes
 * a change on to the visual and to one of two events.
 */
#include "game/Map/Culling/MapCulling.h"

#include "engine/core/SceneObject.h"
#include "game/Map/Culling/TileMapExtensions.h"

namespace Scripts::Runtime::Map
{
    void MapCulling::Initialize(Boothstrap::IZelvanGameContext&)
    {
        if (!m_MapInteractableObjectVisual)
            m_MapInteractableObjectVisual = Interaction::MapInteractableObjectVisual::FindOn(Owner());
    }

    Engine::Rect MapCulling::OccupiedSpace()
    {
        // The owner's position is read only while this cache is empty. Without a box the result is
        // a zero-sized rectangle at that position.
        if (!m_MyRect->has_value())
        {
            const Engine::Vector3 position = Owner()->GetTransform()->Position();
            const auto* box = m_OccupiedSpace.Get();
            *m_MyRect = box != nullptr ? TileMapExtensions::BoxSpace(position, *box)
                                       : Engine::Rect{position.x, position.y, 0, 0};
        }
        return **m_MyRect;
    }

    const std::vector<Engine::Vector3Int>& MapCulling::GetOccupuiedTiles(const Engine::World2D::Tilemap& tilemap)
    {
        if (!m_OccupiedCells->has_value())
            *m_OccupiedCells = TileMapExtensions::GetMapTiles(OccupiedSpace(), tilemap, 1);
        return **m_OccupiedCells;
    }

    void MapCulling::SetVisible(bool visible)
    {
        // Repeating the current state returns early, so listeners hear one event per change.
        if (visible == m_Visible)
            return;
        auto* visual = m_MapInteractableObjectVisual.Get();
        if (visual != nullptr)
            visual->Owner()->SetActive(visible);
        if (visible)
            OnVisible.Invoke();
        else
            OnNotVisible.Invoke();
        m_Visible = visible;
    }
} // namespace Scripts::Runtime::Map
