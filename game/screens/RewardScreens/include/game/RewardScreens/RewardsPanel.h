#pragma once

#include "framework/Components/Panels/GenericPrefabSelectPanel.h"
#include "framework/Currencies/GameCurrencyRewards.h"
#include "game/RewardScreens/RewardScript.h"

#include <functional>

namespace Engine
{
    class Transform;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // The currency rows of a rewards list, one per currency change; a row keeps its object
    // while its position in the list stays in use.
    class RewardsPanel final
        : public Engine::Behaviour<RewardsPanel,
                                   Korvel::Framework::Components::Panels::GenericPrefabSelectPanel<RewardScript>>
    {
    public:
        using DestinationGetter = std::function<Engine::Transform*(const Korvel::Framework::Currencies::GameCurrency*)>;

        Korvel::Framework::Currencies::GameCurrencyRewards Rewards;

        void Fill(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards);
        void Multiply(int times);
        void ClaimRewards(bool hide);
        void ClaimRewards(const DestinationGetter& destination);

        const std::vector<RewardScript*>& Rows() const { return *m_Instances; }

    protected:
        void SetupPrefab(RewardScript* row) override;
        void UpdatePrefab(RewardScript* row) override;
    };
} // namespace Scripts::Runtime::Screens::Rewards
