/*
 * Registers the two reward view asset classes by name, so a name changed here must also change
 * wherever assets are declared with it.
 */
#include "game/RewardScreens/RewardScreenTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "game/RewardScreens/Views/RewardPrefabService.h"
#include "game/RewardScreens/Views/RewardPreviewPrefabs.h"

namespace Scripts::Runtime::Rewards
{
    void RegisterRewardScreenTypes()
    {
        Engine::DataAssetTypes::Register<Views::RewardPrefabService>("RewardPrefabService");
        Engine::DataAssetTypes::Register<Views::RewardPreviewPrefabs>("RewardPreviewPrefabs");
    }
} // namespace Scripts::Runtime::Rewards
