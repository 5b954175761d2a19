#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "game/Heroes/Fraction.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/UnitCards/UnitCard.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // Copies of a unit card. A randomly chosen card must belong to one of the factions when
    // any are listed; clones share the faction list with their source.
    class UnitCardRewardAmount : public CardRewardAmount
    {
    public:
        ENGINE_DECLARE_BASES(UnitCardRewardAmount, CardRewardAmount);

        using FractionList = std::vector<Engine::AssetLink<Scripts::Runtime::Heroes::Fraction>>;

        UnitCardRewardAmount() = default;
        UnitCardRewardAmount(const UnitCardRewardAmount&) = default;
        UnitCardRewardAmount& operator=(const UnitCardRewardAmount&) = default;

        std::shared_ptr<FractionList> Fractions = std::make_shared<FractionList>();

        // The card when it is exactly a unit card.
        ::Scripts::Cards::UnitCard* UnitCard() const;
        // Same card, the same faction list object, then the copied fields.
        std::shared_ptr<UnitCardRewardAmount> Clone() const;
        // "{card asset name}:{amount}".
        std::string ToString() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = UnitCardRewardAmount;
            return Engine::Reflect::Record<T>("UnitCardRewardAmount")
                .Base<CardRewardAmount>()
                .Field("Fractions", &T::Fractions);
        }
    };
} // namespace Scripts::Runtime::Rewards
