#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"
#include "framework/MetaRewards/RewardType.h"

#include <vector>

namespace Scripts::Runtime::Rewards::Views
{
    class RewardPrefab;

    // A reward type and the view template of its previews.
    struct RewardPreviewPrefab
    {
        Engine::AssetLink<Korvel::Framework::MetaRewards::RewardType> RewardType;
        Engine::AssetLink<Engine::SceneObject> Prefab;
    };

    // The designer table of preview templates by reward type; chests always take ChestPrefab.
    class RewardPreviewPrefabs final : public Engine::DataAssetOf<RewardPreviewPrefabs>
    {
    public:
        static constexpr float RewardWidth = 450.0f;

        std::vector<RewardPreviewPrefab> Prefabs;
        Engine::AssetLink<Engine::SceneObject> ChestPrefab;

        // The template's view, or null (logged) when the preview's type has no row.
        RewardPrefab* GetRewardPrefab(const Korvel::Framework::MetaRewards::Interfaces::IRewardPreview& reward) const;
        float GetRewardPrefabWidth() const { return RewardWidth; }
    };
} // namespace Scripts::Runtime::Rewards::Views

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::Views::RewardPreviewPrefab>()
{
    using T = Scripts::Runtime::Rewards::Views::RewardPreviewPrefab;
    return Record<T>("RewardPreviewPrefab").Field("RewardType", &T::RewardType).Field("Prefab", &T::Prefab);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::Views::RewardPreviewPrefabs>()
{
    using T = Scripts::Runtime::Rewards::Views::RewardPreviewPrefabs;
    return Record<T>("RewardPreviewPrefabs").Field("Prefabs", &T::Prefabs).Field("ChestPrefab", &T::ChestPrefab);
}
