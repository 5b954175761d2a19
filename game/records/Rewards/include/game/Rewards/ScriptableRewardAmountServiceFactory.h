#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Services/ScriptableRewardAmountService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // One row of the factory: the amount class, by its registered name, and its service.
    struct RewardAmountTypeService
    {
        std::string RewardType;
        Engine::AssetLink<Korvel::Framework::MetaRewards::Amounts::ScriptableRewardAmountServiceBase> Service;
    };

    // The designer list of amount services ("Meta Rewards/Reward Amount Service Factory"). An
    // amount is served by the first row whose class it is an instance of, so a row of a base
    // class also serves the classes derived from it and the row order decides between them.
    class ScriptableRewardAmountServiceFactory final : public Engine::DataAssetOf<ScriptableRewardAmountServiceFactory>,
                                                       public IRewardAmountServiceFactory,
                                                       public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ScriptableRewardAmountServiceFactory, IRewardAmountServiceFactory,
                             Boothstrap::IInitializableContext);

        std::vector<RewardAmountTypeService> Services;

        // Initializes the rows' services (each once) and logs rows that name no amount class or
        // no service.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        Korvel::Framework::MetaRewards::Amounts::IRewardAmountService* GetService(
            const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward) override;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::RewardAmountTypeService>()
{
    using T = Scripts::Runtime::Rewards::RewardAmountTypeService;
    return Record<T>("RewardAmountTypeService").Field("RewardType", &T::RewardType).Field("Service", &T::Service);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ScriptableRewardAmountServiceFactory>()
{
    using T = Scripts::Runtime::Rewards::ScriptableRewardAmountServiceFactory;
    return Record<T>("ScriptableRewardAmountServiceFactory").Field("Services", &T::Services);
}
