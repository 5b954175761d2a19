#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChestCollection.h"
#include "game/Rewards/ZelvanRewardChestReference.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // The chest catalogue, a designer asset: every chest of the game, the tutorial chests, the
    // arena chest cycle and the kinds that are arena, video-reward and double-reward chests.
    // Chests are matched to kinds by the kind's asset name.
    class ChestDefinitions : public Engine::DataAssetOf<ChestDefinitions>, public IRewardChestDefinitions
    {
    public:
        ENGINE_DECLARE_BASES(ChestDefinitions, IRewardChestDefinitions);

        using TypeLink = Engine::AssetLink<RewardChestType>;

        std::vector<TypeLink> m_ChestCycle;
        Engine::AssetLink<ZelvanRewardChestCollection> m_GameChests;
        // In the order of the battles won before the first arena rank.
        Engine::AssetLink<ZelvanRewardChestCollection> m_TutorialChests;
        std::vector<TypeLink> m_ArenaChestTypes;
        std::vector<TypeLink> m_VideoRewardChestTypes;
        std::vector<TypeLink> m_DoubleRewardedChests;

        const ZelvanRewardChestReference* GetZelvanChest(int32_t chestId) const override;
        const ZelvanRewardChestReference* GetByType(const RewardChestType& type) const override;
        bool DoubleRewardsAvailable(const RewardChestType* chestType) const override;
        std::vector<const ZelvanRewardChestReference*> GetVideoRewards() const override;
        const ZelvanRewardChestReference* GetBattleChest(Arena::IBattleProgressService& playerProgress) override;
        bool IsSLotChest(const RewardChest* chest) const override;

        int32_t ChestCycleCount() const { return static_cast<int32_t>(m_ChestCycle.size()); }
        // The game chests; empty without a collection.
        const std::vector<ZelvanRewardChestReference>& GameChests() const;
        // The kind of the next arena chest at this chest progress: the entry at the progress
        // for the first n - 1 chests, then the first n - 1 entries over again (the last entry
        // of a longer cycle is never given). One entry always gives it; none gives none.
        const RewardChestType* GetNextRewardChestType(const Arena::IBattleProgressService& progress) const;
        // The game chests of an arena kind, in authored order (rebuilt while empty).
        const std::vector<const ZelvanRewardChestReference*>& EnsureArenaChests() const;
        // The game chests of a video-reward kind, likewise.
        const std::vector<const ZelvanRewardChestReference*>& EnsureVideoChests() const;

    private:
        const std::vector<ZelvanRewardChestReference>& TutorialChests() const;

        mutable std::vector<const ZelvanRewardChestReference*> m_ArenaChests;
        mutable std::vector<const ZelvanRewardChestReference*> m_VideoChests;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ChestDefinitions>()
{
    using T = Scripts::Runtime::Rewards::ChestDefinitions;
    return Record<T>("ChestDefinitions")
        .Field("m_ChestCycle", &T::m_ChestCycle)
        .Field("m_GameChests", &T::m_GameChests)
        .Field("m_TutorialChests", &T::m_TutorialChests)
        .Field("m_ArenaChestTypes", &T::m_ArenaChestTypes)
        .Field("m_VideoRewardChestTypes", &T::m_VideoRewardChestTypes)
        .Field("m_DoubleRewardedChests", &T::m_DoubleRewardedChests);
}
