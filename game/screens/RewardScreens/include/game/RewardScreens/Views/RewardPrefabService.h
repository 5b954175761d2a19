#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/RewardScreens/Views/IRewardPrefabService.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Rewards::Views
{
    // A reward amount class, by its registered name, and the address of its view template.
    struct RewardTypePrefab
    {
        std::string RewardType;
        Engine::AssetRef PrefabReference;
    };

    // The designer table of view templates by reward amount class. A reward takes the first row
    // whose class it is an instance of, so a base class listed first shadows its subclasses.
    // Every lookup loads (and holds) its template once more; the holds end with the asset.
    class RewardPrefabService final : public Engine::DataAssetOf<RewardPrefabService>, public IRewardPrefabService
    {
    public:
        ENGINE_DECLARE_BASES(RewardPrefabService, IRewardPrefabService);

        static constexpr float RewardWidth = 450.0f;

        RewardPrefabService() = default;
        // A copy holds no templates of its own yet.
        RewardPrefabService(const RewardPrefabService& other) : DataAssetOf(other), Prefabs(other.Prefabs) {}
        RewardPrefabService& operator=(const RewardPrefabService&) = delete;

        std::vector<RewardTypePrefab> Prefabs;

        RewardPrefab* GetRewardPrefab(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward) override;
        float GetRewardPrefabWidth() const override { return RewardWidth; }

        size_t LoadedReferenceCount() const { return m_LoadedRewardReferences.size(); }
        // Gives back every template hold; also when the asset is unloaded.
        void ReleaseLoadedReferences();

    protected:
        void OnDisable() override { ReleaseLoadedReferences(); }

    private:
        std::vector<Engine::AssetOp<Engine::SceneObject>> m_LoadedRewardReferences;
    };
} // namespace Scripts::Runtime::Rewards::Views

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::Views::RewardTypePrefab>()
{
    using T = Scripts::Runtime::Rewards::Views::RewardTypePrefab;
    return Record<T>("RewardTypePrefab")
        .Field("RewardType", &T::RewardType)
        .Field("PrefabReference", &T::PrefabReference);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::Views::RewardPrefabService>()
{
    using T = Scripts::Runtime::Rewards::Views::RewardPrefabService;
    return Record<T>("RewardPrefabService").Field("Prefabs", &T::Prefabs);
}
