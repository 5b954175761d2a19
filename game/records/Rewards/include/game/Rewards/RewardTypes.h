#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/RewardType.h"
#include "framework/Settings/SettingObject.h"

namespace Scripts::Runtime::Rewards
{
    // The reward categories every amount and preview is shown as (the rewards settings'
    // "Types").
    class RewardTypes : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(RewardTypes, Korvel::Framework::Settings::SettingObject);

        using RewardType = Korvel::Framework::MetaRewards::RewardType;
        using TypeLink = Engine::AssetLink<RewardType>;

        TypeLink UnitCardReward;
        TypeLink SpellCardReward;
        TypeLink GemsReward;
        TypeLink GoldReward;
        TypeLink HeroReward;
        TypeLink CardRewardType;
        TypeLink ResourceRewardType;
        TypeLink UpgradeCardReward;

        // Gems when the currency's asset name holds "gem", else gold when it holds "gold"
        // (either case), else the resource type.
        std::shared_ptr<RewardType> GetCurrencyRewardType(
            const Korvel::Framework::Currencies::GameCurrency* currency) const;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = RewardTypes;
            return Engine::Reflect::Record<T>("RewardTypes")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("UnitCardReward", &T::UnitCardReward)
                .Field("SpellCardReward", &T::SpellCardReward)
                .Field("GemsReward", &T::GemsReward)
                .Field("GoldReward", &T::GoldReward)
                .Field("HeroReward", &T::HeroReward)
                .Field("CardRewardType", &T::CardRewardType)
                .Field("ResourceRewardType", &T::ResourceRewardType)
                .Field("UpgradeCardReward", &T::UpgradeCardReward);
        }
    };

    // A reward category paired with a currency (designer data).
    struct CurrencyRewardType
    {
        Engine::AssetLink<Korvel::Framework::MetaRewards::RewardType> Type;
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> Currency;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::CurrencyRewardType>()
{
    using T = Scripts::Runtime::Rewards::CurrencyRewardType;
    return Record<T>("CurrencyRewardType").Field("Type", &T::Type).Field("Currency", &T::Currency);
}
