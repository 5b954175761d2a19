#pragma once

#include "game/Cards/GameCardReference.h"
#include "game/Interaction/PickableItemType.h"

#include <cstdint>

namespace Scripts::Runtime::Interaction
{
    // A card lying on the map; the card is found by its id in the kind's repository.
    class CardPickableItemType : public PickableItemType
    {
    public:
        // The first card of the repository with the id; fails when there is none.
        virtual Scripts::Cards::GameCardReference<> GetCard(int32_t cardId) const = 0;
    };
} // namespace Scripts::Runtime::Interaction
