#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/Rewards/ZelvanCurrency.h"
#include "game/Spells/SpellCard.h"
#include "game/UnitCards/UnitCard.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Rewards
{
    enum class SerializedRewardType : int32_t
    {
        Currency = 0,
        CurrencyType = 1,
        Hero = 2,
        Unit = 3,
        Spell = 4,
    };

    // A designer reward priced in dollars: a currency, a random currency of a category, or a hero,
    // unit or spell card (the referenced one, or a random one of a rarity).
    struct SerializedReward
    {
        SerializedRewardType RewardType = SerializedRewardType::Currency;
        bool RarityBased = false;
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> Currency;
        Engine::AssetLink<Currencies::CurrencyType> CurrencyType;
        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> Rarity;
        ::Scripts::Cards::UnitCardReference Unit;
        External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference Hero;
        ::Scripts::Cards::Spells::SpellCardReference Spell;
        float Dollars = 0;

        // The object the reward names: the currency, the category, the rarity of a rarity-based
        // card, else the referenced card; null for none.
        const Engine::Object* GetObject() const;
        // "{type} {object name} : ${dollars}".
        std::string ToString() const;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::SerializedReward>()
{
    using T = Scripts::Runtime::Rewards::SerializedReward;
    return Record<T>("SerializedReward")
        .Field("RewardType", &T::RewardType)
        .Field("RarityBased", &T::RarityBased)
        .Field("Currency", &T::Currency)
        .Field("CurrencyType", &T::CurrencyType)
        .Field("Rarity", &T::Rarity)
        .Field("Unit", &T::Unit)
        .Field("Hero", &T::Hero)
        .Field("Spell", &T::Spell)
        .Field("Dollars", &T::Dollars);
}
