/*
 * Carries a list of currency amounts as a set-up that can fill targets, be copied and absorb
 * others. Merge changes the list in place, so code that must keep the original clones it first and
 * merges into the clone.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrencyRewards.h"
#include "game/Rewards/IMergeableRewardsSetup.h"
#include "game/Rewards/IRewardSetup.h"
#include "game/Rewards/IRewardsTarget.h"

#include <memory>

namespace Scripts::Runtime::Rewards
{
    // Currency amounts: fills currency targets with its own list.
    class CurrencyRewardSetup : public Korvel::Framework::Currencies::GameCurrencyRewards,
                                public IRewardSetup,
                                public IMergeableRewardsSetup
    {
    public:
        // Needed because the converting constructor below suppresses the implicit default one.
        CurrencyRewardSetup() = default;
        // A copy of the amounts.
        explicit CurrencyRewardSetup(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards)
            : GameCurrencyRewards(rewards.Rewards)
        {
        }

        void DoSetup(IRewardsTarget& target) const override
        {
            // Targets share IRewardsTarget as a virtual base, which static_cast cannot go down
            // from. A target that takes no currencies gives null and is passed over.
            if (auto* currencyTarget = dynamic_cast<ICurrencyRewardsTarget*>(&target))
                currencyTarget->SetCurrencyRewards(*this);
        }
        // The result is a plain CurrencyRewardSetup, so a derived class with state of its own has
        // to override this.
        std::shared_ptr<IRewardSetup> Clone() const override { return std::make_shared<CurrencyRewardSetup>(*this); }

        // Any currency set-up, derived classes too.
        bool CanMerge(const IMergeableRewardsSetup& other) const override
        {
            return dynamic_cast<const CurrencyRewardSetup*>(&other) != nullptr;
        }
        // Appends the other's amounts; like currencies are not summed here.
        void Merge(const IMergeableRewardsSetup& other) override
        {
            // A set-up of another kind leaves the list unchanged.
            if (const auto* currencies = dynamic_cast<const CurrencyRewardSetup*>(&other))
            {
                // The copy matters when a set-up is merged with itself: inserting a vector's own
                // range into it is not allowed. With it, a list of 2 entries becomes 4.
                const auto added = currencies->Rewards;
                Rewards.insert(Rewards.end(), added.begin(), added.end());
            }
        }
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::CurrencyRewardSetup>()
{
    using T = Scripts::Runtime::Rewards::CurrencyRewardSetup;
    return Record<T>("CurrencyRewardSetup").Base<Korvel::Framework::Currencies::GameCurrencyRewards>();
}
