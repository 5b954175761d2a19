#pragma once

#include "framework/MetaCards/UnOwnedCard.h"
#include "game/UnitCards/UnitCard.h"

#include <climits>
#include <cstdint>

namespace Scripts::Cards
{
    // A card the player does not own, with where it unlocks.
    class UnOwnedZelvanCard : public Korvel::Framework::MetaCards::UnOwnedCard
    {
    public:
        UnOwnedZelvanCard() = default;
        explicit UnOwnedZelvanCard(const Korvel::Framework::MetaCards::UnOwnedCard& card) : UnOwnedCard(card) {}

        int32_t UnlockRank = INT_MAX;
        bool UnlockInCompetitions = false;
        bool UnlockInShop = false;
    };

    // A unit card listed from its reference: the card asset is loaded only when Card is read.
    class UnOwnedZelvanUnitCard : public UnOwnedZelvanCard
    {
    public:
        // The reference's id; -1 without one.
        int32_t Id() const override { return CardReference ? CardReference->Id() : -1; }
        std::shared_ptr<UnitCard> LoadCard() const { return CardReference ? CardReference->Asset() : nullptr; }

        std::optional<UnitCardReference> CardReference;
    };
} // namespace Scripts::Cards
