/*
 * Uncovers the fog of war around a list of positions whenever a collider enters the trigger.
 * Initialize stores the map service and its own copy of the positions; Reveal then uncovers a
 * square of the same size at each of them.
 */
#include "game/MapGates/VipZoneRevealTriggerBehaviour.h"

#include "game/Map/FogOfWar/IFogOfWarMapService.h"
#include "game/Map/IMapService.h"
#include "game/Map/IWorldMap.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    void VipZoneRevealTriggerBehaviour::Initialize(Map::IMapService* mapService,
                                                   const std::vector<Engine::Vector3>& positions)
    {
        m_MapService = mapService;
        m_Positions = positions;
    }

    void VipZoneRevealTriggerBehaviour::OnTriggerEnter2D(Engine::World2D::Collider2D&)
    {
        Reveal();
    }

    void VipZoneRevealTriggerBehaviour::Reveal()
    {
        Map::IWorldMap* map = m_MapService != nullptr ? m_MapService->LoadedMap() : nullptr;
        Map::FogOfWar::IFogOfWarMapService* fog = map != nullptr ? map->FogOfWarMapService() : nullptr;
        // The map is looked up at each contact, so entering before one is loaded does nothing and
        // a later contact can still reveal.
        if (fog == nullptr)
            return;
        for (const Engine::Vector3& position : m_Positions)
            fog->Reveal(position, {m_RevealSize, m_RevealSize});
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
