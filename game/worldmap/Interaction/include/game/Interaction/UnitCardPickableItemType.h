/*
 * A pick-up kind for unit cards: it overrides the card lookup of CardPickableItemType and keeps a
 * shared reference to the unit card repository beside it.
 */
#pragma once

#include "game/Interaction/CardPickableItemType.h"

#include <memory>

namespace Scripts::Runtime::Cards::Units
{
    class UnitCardsRepositoryService;
}

namespace Scripts::Runtime::Interaction
{
    class UnitCardPickableItemType : public Engine::DataAssetOf<UnitCardPickableItemType, CardPickableItemType>
    {
    public:
        Scripts::Cards::GameCardReference<> GetCard(int32_t cardId) const override;

        std::shared_ptr<Cards::Units::UnitCardsRepositoryService> m_Repository;
    };
} // namespace Scripts::Runtime::Interaction
