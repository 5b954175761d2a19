#pragma once

#include "game/Tutorials/Steps/EntryTutorial/ClickToMapInetractabeBase.h"

#include <cstdint>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // Walks the hero to an object and stays until its whole interaction has finished, letting
    // the player's taps through the overlay meanwhile.
    class ClickToInteractAndWaitForResult final : public ClickToMapInetractabeBase
    {
    public:
        ClickToInteractAndWaitForResult(int32_t battleId,
                                        const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
            : ClickToMapInetractabeBase(definition), m_BattleId(battleId)
        {
        }

        int32_t InteractableId() const override { return m_BattleId; }

    protected:
        Engine::Task<> OnInteractableReached(Interaction::IMapInteractable* mapTarget) override;

    private:
        int32_t m_BattleId;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
