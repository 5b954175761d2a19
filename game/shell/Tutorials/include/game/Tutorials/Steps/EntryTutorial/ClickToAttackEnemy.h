/*
 * Gives the shared walk-to-object step a battle's id as its map target and overrides nothing else,
 * so what happens on arrival is the base's own handling.
 */
#pragma once

#include "game/Tutorials/Steps/EntryTutorial/ClickToMapInetractabeBase.h"

#include <cstdint>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // Walks the hero to an enemy and starts its battle.
    class ClickToAttackEnemy final : public ClickToMapInetractabeBase
    {
    public:
        ClickToAttackEnemy(int32_t battleId,
                           const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
            : ClickToMapInetractabeBase(definition), m_BattleId(battleId)
        {
        }

        // The battle id doubles as the map object's id, so both must be the same number.
        int32_t InteractableId() const override { return m_BattleId; }

    private:
        int32_t m_BattleId;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
