#pragma once

#include "game/Tutorials/Steps/EntryTutorial/ClickToMapInetractabeBase.h"

#include <cstdint>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // Walks the hero to any object and starts its interaction; built to, it also leads to an
    // object the map no longer counts active.
    class ClickToMoveToMapObject final : public ClickToMapInetractabeBase
    {
    public:
        ClickToMoveToMapObject(int32_t objectId, bool evenNotActive,
                               const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
            : ClickToMapInetractabeBase(definition), m_ObjectId(objectId), m_NotActive(evenNotActive)
        {
        }

        int32_t InteractableId() const override { return m_ObjectId; }

    protected:
        Interaction::IMapInteractable* GetInteractable(const Map::IWorldMap* worldMap,
                                                       const Map::MapInstance* mapServiceCurrentMap) override;

    private:
        int32_t m_ObjectId;
        bool m_NotActive;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
