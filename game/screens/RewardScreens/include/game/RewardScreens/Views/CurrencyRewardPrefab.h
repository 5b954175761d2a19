#pragma once

#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/Rewards/Views/RewardPrefab.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Screens::Rewards
{
    // An amount of a currency, "+{0}"; claimed, the amount flies from its icon to the top bar.
    class CurrencyRewardPrefab final
        : public Engine::Behaviour<CurrencyRewardPrefab, Scripts::Runtime::Rewards::Views::RewardPrefab>
    {
    public:
        static constexpr float ClaimSeconds = 0.6f;

        Engine::Task<> Claim() override;

        static std::string ValueLabel(int32_t amount);

    protected:
        void SetupDetails(const IRewardAmount& reward) override;
        void SetupDetails(const IRewardPreview& preview) override;

    private:
        std::shared_ptr<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount> m_Amount;
    };
} // namespace Scripts::Runtime::Screens::Rewards
