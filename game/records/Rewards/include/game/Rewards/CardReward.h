/*
 * Describes a card reward by its rarity and defines the value that goes with it. The reward is an
 * asset that holds only the rarity, while the card id and the number of copies live in the details
 * object, and the value class ties both types together.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaRewards/BaseRewards/ScriptableReward.h"
#include "framework/MetaRewards/RewardValue.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Scripts::Runtime::Rewards
{
    // A card of a rarity as a reward of the value-based model.
    class CardReward
        : public Engine::DataAssetOf<CardReward, Korvel::Framework::MetaRewards::BaseRewards::ScriptableReward>
    {
    public:
        CardReward() = default;
        explicit CardReward(std::string name) : DataAssetOf(std::move(name)) {}
        // Declaring the copy constructor suppresses the implicit move constructor, so moving a
        // CardReward copies it.
        CardReward(const CardReward&) = default;

        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> Rarity;

        bool IsGenerateed() const { return true; }

    private:
        // Describe is private here, so the reflection code needs this friendship to reach it.
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<CardReward>("CardReward")
                .Base<Korvel::Framework::MetaRewards::BaseRewards::ScriptableReward>()
                .Field("Rarity", &CardReward::Rarity);
        }
    };

    // So many copies of one card.
    class CardRewardValueDetails : public Korvel::Framework::MetaRewards::IRewardValueDetails
    {
    public:
        int32_t CardId = 0;
        int32_t Count = 0;
    };

    // Adds no members; it gives the pairing of details and reward a type of its own.
    class CardRewardValue : public Korvel::Framework::MetaRewards::RewardValue<CardRewardValueDetails, CardReward>
    {
    };
} // namespace Scripts::Runtime::Rewards
