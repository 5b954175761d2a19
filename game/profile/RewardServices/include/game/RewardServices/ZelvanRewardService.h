#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/RewardServices/RankRewardsService.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/RewardTypes.h"
#include "game/Rewards/ScriptableRewardAmountServiceFactory.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Korvel::Framework::MetaCards
{
    class GameCardRarity;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
}

namespace Scripts::Runtime::Rewards
{
    // The one entry point that rolls or previews a chest at an arena rank: a card-unlock chest
    // gives its card, any other chest the roll of its rank entry. A designer asset that is a
    // service.
    class ZelvanRewardService final : public Engine::DataAssetOf<ZelvanRewardService>,
                                      public IZelvanRewardService,
                                      public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanRewardService, IZelvanRewardService, Boothstrap::IInitializableContext);

        // Designer fields. Without a factory of its own the registered one completes the amounts;
        // without types, the rewards settings name them.
        Engine::AssetLink<ScriptableRewardAmountServiceFactory> AmountFactory;
        Engine::AssetLink<RewardTypes> RewardTypesConfig;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // At the player's current arena rank.
        PreviewList GetRewardTypeCount(RankRewardsDefinition& definition) override;
        RewardList GetRewards(RankRewardsDefinition& definition, const RewardList& additionalRewards) override;
        RewardList GetRewards(const ZelvanRewardChest& chest, int32_t rank) override;
        RewardList GetRewards(const ZelvanRewardChest& chest, int32_t rank,
                              const RewardList& additionalRewards) override;

        // A new list of `current`'s entries and then the merged ones: a currency already listed is
        // added into its first entry, a new currency goes first, everything else last.
        static RewardList MergeRewards(const RewardList& current, const RewardList& toMerge);
        // The truncated mean of the full strengths of the three strongest army stacks of the
        // rarity; 1 without such a stack.
        int32_t CalculateCardAmount(const Korvel::Framework::MetaCards::GameCardRarity* rarity) const;

    private:
        RewardList Roll(const ZelvanRewardChest& chest, int32_t rank, const RewardList* additionalRewards);
        RankRewardsService& Roller();

        std::optional<RankRewardsService> m_RankRewardsService;
        Configuration::IZelvanConfiguration* m_Configuration = nullptr;
        Arena::IBattleProgressService* m_Progress = nullptr;
        RemoteConfig::IZelvanRemoteConfigService* m_RemoteConfig = nullptr;
        Player::IPlayerArmy* m_Army = nullptr;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ZelvanRewardService>()
{
    using T = Scripts::Runtime::Rewards::ZelvanRewardService;
    return Record<T>("ZelvanRewardService")
        .Field("AmountFactory", &T::AmountFactory)
        .Field("RewardTypesConfig", &T::RewardTypesConfig);
}
