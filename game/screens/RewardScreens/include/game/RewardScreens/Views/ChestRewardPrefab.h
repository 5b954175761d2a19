#pragma once

#include "game/Rewards/Views/RewardPrefab.h"

namespace Scripts::Runtime::Screens::Rewards
{
    // A chest among the rewards: its kind's name and icon. It is never marked new.
    class ChestRewardPrefab final
        : public Engine::Behaviour<ChestRewardPrefab, Scripts::Runtime::Rewards::Views::RewardPrefab>
    {
    public:
        void SetNew(bool) override {}

    protected:
        void SetupDetails(const IRewardAmount& reward) override;
        void SetupDetails(const IRewardPreview& preview) override;
    };
} // namespace Scripts::Runtime::Screens::Rewards
