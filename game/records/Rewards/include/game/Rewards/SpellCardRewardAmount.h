/*
 * Narrows a card reward to spell cards: it adds no data, just a typed view of the card, a typed
 * copy and its own text form on top of the base amount.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Spells/SpellCard.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Rewards
{
    // Copies of a spell card.
    class SpellCardRewardAmount : public CardRewardAmount
    {
    public:
        ENGINE_DECLARE_BASES(SpellCardRewardAmount, CardRewardAmount);

        SpellCardRewardAmount() = default;
        SpellCardRewardAmount(const SpellCardRewardAmount&) = default;
        SpellCardRewardAmount& operator=(const SpellCardRewardAmount&) = default;

        // The card when it is exactly a spell card.
        ::Scripts::Cards::Spells::SpellCard* SpellCard() const;
        std::shared_ptr<SpellCardRewardAmount> Clone() const;
        // "{card asset name}:{amount}".
        std::string ToString() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            // There are no Field calls because the class declares no data members; the base link
            // is the whole description.
            return Engine::Reflect::Record<SpellCardRewardAmount>("SpellCardRewardAmount").Base<CardRewardAmount>();
        }
    };
} // namespace Scripts::Runtime::Rewards
