/*
 * Hands a chest's id to the shared map walk and keeps the base's arrival action, which completes
 * the step before the interaction starts.
 */
#pragma once

#include "game/Tutorials/Steps/EntryTutorial/ClickToMapInetractabeBase.h"

#include <cstdint>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // Walks the hero to a chest and starts its opening.
    class ClickToOpenChest final : public ClickToMapInetractabeBase
    {
    public:
        // The id is stored as given, with no check that it names a chest.
        ClickToOpenChest(int32_t chetsId, const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
            : ClickToMapInetractabeBase(definition), m_ChestId(chetsId)
        {
        }

        int32_t InteractableId() const override { return m_ChestId; }

    private:
        int32_t m_ChestId;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
