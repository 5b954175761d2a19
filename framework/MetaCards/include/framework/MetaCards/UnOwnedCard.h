#pragma once

#include "framework/Interfaces/IIdentificable.h"
#include "framework/MetaCards/IGameCard.h"

#include <cstdint>
#include <memory>

namespace Korvel::Framework::MetaCards
{
    // A card the player does not have yet, and whether it is unlocked.
    class UnOwnedCard : public virtual Core::Interfaces::IIdentificable
    {
    public:
        UnOwnedCard() = default;
        UnOwnedCard(const UnOwnedCard& other) = default;
        UnOwnedCard& operator=(const UnOwnedCard& other) = default;

        // The card's id; -1 without a card. Setting it changes nothing.
        int32_t Id() const override { return Card ? Card->Id() : -1; }
        void SetId(int32_t) override {}

        std::shared_ptr<IGameCard> Card;
        bool Unlocked = false;
    };
} // namespace Korvel::Framework::MetaCards
