#pragma once

#include "engine/reflect/Describe.h"
#include "game/Rewards/ConcreteCardReward.h"
#include "game/Rewards/IMergeableRewardsSetup.h"
#include "game/Rewards/IRewardSetup.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    class CardRewardAmount;

    // Fixed cards: fills card targets with one amount per line.
    class CardRewardSetup : public IRewardSetup, public IMergeableRewardsSetup
    {
    public:
        std::vector<ConcreteCardReward> CardRewards;

        void DoSetup(IRewardsTarget& target) const override;
        std::shared_ptr<IRewardSetup> Clone() const override { return std::make_shared<CardRewardSetup>(*this); }

        // One amount per line, in order; throws std::logic_error at a line without a unit,
        // spell or hero card.
        std::vector<std::shared_ptr<CardRewardAmount>> CreateConcreteCardRewards() const;
        // The line's card as an amount of its kind (a fixed amount, probability 100);
        // std::logic_error when the reference names no card of a known kind.
        static std::shared_ptr<CardRewardAmount> DefaultReward(const ConcreteCardReward& reward);

        // Only a set-up of exactly this class.
        bool CanMerge(const IMergeableRewardsSetup& other) const override;
        // Lines of one card id and card class add their counts; other lines are copied in.
        void Merge(const IMergeableRewardsSetup& other) override;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::CardRewardSetup>()
{
    using T = Scripts::Runtime::Rewards::CardRewardSetup;
    return Record<T>("CardRewardSetup").Field("CardRewards", &T::CardRewards);
}
