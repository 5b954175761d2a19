/*
 * A pick-up kind for spell cards: it overrides the card lookup of CardPickableItemType and carries
 * its own shared reference to the spell card repository beside it.
 */
#pragma once

#include "game/Interaction/CardPickableItemType.h"

#include <memory>

namespace Scripts::Runtime::Spells
{
    class SpellCardsRepositoryScriptableService;
}

namespace Scripts::Runtime::Interaction
{
    class SpellCardPickableItemType : public Engine::DataAssetOf<SpellCardPickableItemType, CardPickableItemType>
    {
    public:
        Scripts::Cards::GameCardReference<> GetCard(int32_t cardId) const override;

        std::shared_ptr<Spells::SpellCardsRepositoryScriptableService> m_Repository;
    };
} // namespace Scripts::Runtime::Interaction
