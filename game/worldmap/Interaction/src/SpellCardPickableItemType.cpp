/*
 * Finds a spell card by walking the repository's links in order and taking the first whose loaded
 * card has the given id.
 */
#include "game/Interaction/SpellCardPickableItemType.h"

#include "game/SpellCards/SpellCardsRepositoryScriptableService.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Interaction
{
    Scripts::Cards::GameCardReference<> SpellCardPickableItemType::GetCard(int32_t cardId) const
    {
        // No repository set, a link with a null card and an unmatched id end alike in the throw
        // below, so the reference returned holds a card.
        if (m_Repository != nullptr)
            for (const auto& link : m_Repository->CardRepository)
                if (const auto& card = link.Shared(); card != nullptr && card->Id() == cardId)
                    return Scripts::Cards::GameCardReference<>(std::shared_ptr<Scripts::Cards::GameCard>(card));
        throw std::out_of_range("No spell card " + std::to_string(cardId) + " in the repository of pick-up kind " +
                                Name() + ".");
    }
} // namespace Scripts::Runtime::Interaction
