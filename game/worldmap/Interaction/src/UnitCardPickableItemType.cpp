/*
 * Finds a unit card by comparing the ids stored in the repository's references, so the result is
 * built from key and sub-object name without touching a card.
 */
#include "game/Interaction/UnitCardPickableItemType.h"

#include "game/UnitCards/UnitCardsRepositoryService.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Interaction
{
    Scripts::Cards::GameCardReference<> UnitCardPickableItemType::GetCard(int32_t cardId) const
    {
        // With no repository the search is skipped and the throw below reports the id as not
        // found.
        if (m_Repository != nullptr)
            for (const Scripts::Cards::UnitCardReference& reference : m_Repository->m_CardRepository)
                if (reference.Id() == cardId)
                    return Scripts::Cards::GameCardReference<>(reference.Key(), reference.SubObjectName());
        throw std::out_of_range("No unit card " + std::to_string(cardId) + " in the repository of pick-up kind " +
                                Name() + ".");
    }
} // namespace Scripts::Runtime::Interaction
