/*
 * Picks the view template for a reward preview, by its C++ class for chests and by its reward type
 * for the rest. The templates are direct links, so nothing is loaded or released here.
 */
#include "game/RewardScreens/Views/RewardPreviewPrefabs.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Rewards/ChestRewardPreview.h"
#include "game/Rewards/Views/RewardPrefab.h"

namespace Scripts::Runtime::Rewards::Views
{
    namespace
    {
        RewardPrefab* ViewOf(const Engine::AssetLink<Engine::SceneObject>& prefab)
        {
            Engine::SceneObject* object = prefab.Get();
            return object != nullptr ? object->GetComponent<RewardPrefab>() : nullptr;
        }
    } // namespace

    RewardPrefab* RewardPreviewPrefabs::GetRewardPrefab(
        const Korvel::Framework::MetaRewards::Interfaces::IRewardPreview& reward) const
    {
        // Tested before the table, so a row in Prefabs cannot override the view for a chest.
        if (dynamic_cast<const ChestRewardPreview*>(&reward) != nullptr)
            return ViewOf(ChestPrefab);
        const auto type = reward.Type();
        // The first equal row ends the search, even if its link is empty; the result is then null
        // and no error is logged.
        for (const RewardPreviewPrefab& row : Prefabs)
            if (Korvel::Framework::MetaRewards::RewardType::Equals(row.RewardType.Get(), type.get()))
                return ViewOf(row.Prefab);
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<RewardPreviewPrefabs>().Error(
            "Missing rewardType: {0} in {1}", type != nullptr ? type->Name() : std::string("None"), Name());
        return nullptr;
    }
} // namespace Scripts::Runtime::Rewards::Views
