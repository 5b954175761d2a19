/*
 * Finds map tiles by id, fills them with state and connects their clicks to the panel's own event.
 * SetupPrefab subscribes a tile and remembers it, and OnDestroy undoes this.
 */
#include "game/Campaing/MapInstancePanel.h"

#include <algorithm>

namespace Scripts::Runtime::Campaing
{
    Map::MapInstanceDetail* MapInstancePanel::GetInstance(int32_t mapId) const
    {
        for (Map::MapInstanceDetail* tile : *m_Instances)
            if (tile != nullptr && tile->Id() == mapId)
                return tile;
        return nullptr;
    }

    void MapInstancePanel::SetupPrefab(const Map::MapState& state, Map::MapInstanceDetail* tile)
    {
        tile->SetMapInstance(state);
        tile->OnMapClick->Add(*OnMapClick);
        const Engine::ObjectRef<Map::MapInstanceDetail> ref(tile);
        if (std::find(subscribedInstances->begin(), subscribedInstances->end(), ref) == subscribedInstances->end())
            subscribedInstances->push_back(ref);
    }

    // Refreshes a tile that is already set up, without adding the click listener again.
    void MapInstancePanel::UpdatePrefab(const Map::MapState& state, Map::MapInstanceDetail* tile)
    {
        tile->SetMapInstance(state);
    }

    void MapInstancePanel::OnDestroy()
    {
        for (const auto& tile : *subscribedInstances)
            if (Map::MapInstanceDetail* live = tile.Get())
                live->OnMapClick->Remove(*OnMapClick);
        subscribedInstances->clear();
    }
} // namespace Scripts::Runtime::Campaing
