/*
 * Implements a reward amount of one game currency: its icon, its id, whether ads may double it,
 * and how it is copied and merged. Each of these goes through the Currency link, which may resolve
 * to nothing, so every method has an answer for a missing currency instead of dereferencing it.
 */
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"

#include "framework/Core/Helpers/StringHelper.h"

namespace Korvel::Framework::MetaRewards::Amounts
{
    std::shared_ptr<Engine::Render::Sprite> CurrencyRewardAmount::Graphic() const
    {
        const Currencies::GameCurrency* currency = Currency.Get();
        const Engine::SpriteAsset* icon = currency != nullptr ? currency->Icon.Get() : nullptr;
        return icon != nullptr ? icon->Sprite() : nullptr;
    }

    bool CurrencyRewardAmount::IsIncreasable() const
    {
        const Currencies::GameCurrency* currency = Currency.Get();
        return currency != nullptr && currency->CanBeDoubledForAds();
    }

    // Derived from the asset name, so renaming the currency asset changes the id. Without a
    // currency it is 0.
    int32_t CurrencyRewardAmount::RewardId() const
    {
        const Currencies::GameCurrency* currency = Currency.Get();
        return currency != nullptr ? Core::Helpers::StringHelper::GetDeterministicHashCode(currency->Name()) : 0;
    }

    bool CurrencyRewardAmount::CanMerge(const Interfaces::IMergeable* other) const
    {
        // An amount without a currency stands for nothing to add up with.
        const auto* amount = dynamic_cast<const CurrencyRewardAmount*>(other);
        // The cast also gives null for a null other, so both cases end here.
        if (amount == nullptr)
            return false;
        const Currencies::GameCurrency* mine = Currency.Get();
        const Currencies::GameCurrency* theirs = amount->Currency.Get();
        return mine != nullptr && theirs != nullptr && mine->Id() == theirs->Id();
    }

    std::shared_ptr<CurrencyRewardAmount> CurrencyRewardAmount::Clone() const
    {
        auto clone = std::make_shared<CurrencyRewardAmount>();
        clone->Currency = Currency;
        // Currency is set by hand above; the remaining state is left to CopyMe.
        CopyMe(*clone);
        return clone;
    }

    std::string CurrencyRewardAmount::ToString() const
    {
        const Currencies::GameCurrency* currency = Currency.Get();
        // A currency named Gold with amount 50 gives "Gold:50"; without a currency the text is
        // ":50".
        return (currency != nullptr ? currency->Name() : std::string()) + ":" + std::to_string(Amount());
    }
} // namespace Korvel::Framework::MetaRewards::Amounts
