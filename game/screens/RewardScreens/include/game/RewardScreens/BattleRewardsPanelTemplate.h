#pragma once

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens
{
    class BattleRewardsPanel;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // Where the battle rewards panel reads its view templates.
    inline constexpr const char* BattleRewardPrefabsAddress = "assets/rewards/RewardPrefabService";

    // Fills the laid-out object with the built-in rewards block: currency rows on the left, then
    // the chest picture, then the card views. The block starts cleared.
    BattleRewardsPanel* BuildBattleRewardsPanel(Engine::SceneObject* object);
} // namespace Scripts::Runtime::Screens::Rewards
