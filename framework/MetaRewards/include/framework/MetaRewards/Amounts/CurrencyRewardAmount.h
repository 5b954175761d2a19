#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Interfaces/IHaveGraphic.h"
#include "framework/MetaRewards/Amounts/RewardAmount.h"

#include <memory>
#include <string>

namespace Korvel::Framework::MetaRewards::Amounts
{
    // An amount of one currency. Without a currency it grants nothing: its RewardId is 0 and
    // it merges with nothing.
    class CurrencyRewardAmount : public RewardAmount, public Core::Interfaces::IHaveGraphic
    {
    public:
        ENGINE_DECLARE_BASES(CurrencyRewardAmount, RewardAmount, Core::Interfaces::IHaveGraphic);

        CurrencyRewardAmount() = default;
        CurrencyRewardAmount(const CurrencyRewardAmount&) = default;
        CurrencyRewardAmount& operator=(const CurrencyRewardAmount&) = default;

        Engine::AssetLink<Currencies::GameCurrency> Currency;

        // The currency's icon.
        std::shared_ptr<Engine::Render::Sprite> Graphic() const override;
        // Only a currency that may be doubled for an advertisement.
        bool IsIncreasable() const override;
        // The string hash of the currency asset's name; 0 without a currency.
        int32_t RewardId() const override;
        // Another currency amount of a currency with the same Id.
        bool CanMerge(const Interfaces::IMergeable* other) const override;
        // An independent copy with the same currency.
        std::shared_ptr<CurrencyRewardAmount> Clone() const;
        // "{currency asset name}:{amount}".
        std::string ToString() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<CurrencyRewardAmount>("CurrencyRewardAmount")
                .Base<RewardAmount>()
                .Field("Currency", &CurrencyRewardAmount::Currency);
        }
    };
} // namespace Korvel::Framework::MetaRewards::Amounts
