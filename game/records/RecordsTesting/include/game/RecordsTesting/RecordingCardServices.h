#pragma once

#include "game/RecordsTesting/OwnedSpellCardsStub.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Scripts::Testing
{
    // The card additions a developer's tool makes, written down as (card id, count).
    using CardAdditions = std::vector<std::pair<int32_t, int32_t>>;

    // Knows the unit cards the test puts in All; every addition by id is written down.
    struct RecordingUnitCards final : UnitCardServiceStub
    {
        ENGINE_DECLARE_BASES(RecordingUnitCards, UnitCardServiceStub);
        using UnitCardServiceStub::AddZelvanCard;
        CardAdditions Added;
        std::vector<UnitCardReference> All;
        void AddZelvanCard(int32_t card, int32_t count) override { Added.emplace_back(card, count); }
        const std::vector<UnitCardReference>& GetAllUnitCards() const override { return All; }
    };

    // Knows the spell cards the test gained; every addition, by id or to the player's own card,
    // is written down.
    struct RecordingSpellCards final : OwnedSpellCardsStub
    {
        ENGINE_DECLARE_BASES(RecordingSpellCards, OwnedSpellCardsStub);
        using OwnedSpellCardsStub::AddZelvanCard;
        CardAdditions Added;
        void AddZelvanCard(int32_t card, int32_t count) override { Added.emplace_back(card, count); }
        Scripts::Runtime::Spells::ZelvanSpellCard& AddZelvanCard(Scripts::Runtime::Spells::ZelvanSpellCard& card,
                                                                 int32_t count) override
        {
            Added.emplace_back(card.Id(), count);
            return card;
        }
        std::vector<std::shared_ptr<SpellCard>> GetAllCards() override
        {
            std::vector<std::shared_ptr<SpellCard>> cards;
            for (const auto& owned : Owned)
                cards.push_back(owned->Card());
            return cards;
        }
    };
} // namespace Scripts::Testing
