/*
 * Lets a step target an object outside the map's active list: with m_NotActive set it is looked up
 * by id alone, otherwise the base's active check applies.
 */
#include "game/Tutorials/Steps/EntryTutorial/ClickToMoveToMapObject.h"

#include "game/Tutorials/Steps/EntryTutorial/MapStepSupport.h"

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    Interaction::IMapInteractable* ClickToMoveToMapObject::GetInteractable(const Map::IWorldMap* worldMap,
                                                                           const Map::MapInstance* mapServiceCurrentMap)
    {
        if (m_NotActive)
            return Detail::FindInteractable(worldMap, m_ObjectId);
        return ClickToMapInetractabeBase::GetInteractable(worldMap, mapServiceCurrentMap);
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
