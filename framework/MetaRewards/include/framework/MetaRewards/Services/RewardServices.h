#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IService.h"
#include "framework/MetaRewards/BaseRewards/ScriptableReward.h"
#include "framework/MetaRewards/Interfaces/IReward.h"
#include "framework/MetaRewards/RewardValue.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::MetaRewards
{
    using GeneralRewardValue = RewardValue<IRewardValueDetails, Interfaces::IReward>;

    // Grants and rolls the value records of one reward asset (the older value model).
    class IRewardService : public Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IRewardService, Core::IService);

        virtual void ClaimReward(const GeneralRewardValue& reward) = 0;
        virtual std::shared_ptr<GeneralRewardValue> GenerateValue(
            const std::shared_ptr<Interfaces::IReward>& reward) = 0;
    };

    // The same operations on the service's own value and reward kinds.
    template <typename T, typename R> class IRewardServiceOf
    {
    public:
        virtual ~IRewardServiceOf() = default;

        virtual void Claim(const std::shared_ptr<R>& reward, const std::shared_ptr<T>& details) = 0;
        virtual std::shared_ptr<RewardValue<T, R>> Generate(const std::shared_ptr<R>& reward) = 0;
    };

    // A value service that is a designer asset, so a factory asset can name it.
    class ScriptableRewardServiceBase : public Engine::DataAsset, public IRewardService
    {
    public:
        ENGINE_DECLARE_BASES(ScriptableRewardServiceBase, IRewardService);
    };

    // The typed service asset: the general calls take the reward and value as this service's
    // kinds; one of another kind arrives as none.
    template <typename T, typename R>
    class ScriptableRewardService : public ScriptableRewardServiceBase, public IRewardServiceOf<T, R>
    {
    public:
        ENGINE_DECLARE_BASES(ScriptableRewardService, ScriptableRewardServiceBase);

        void ClaimReward(const GeneralRewardValue& value) override
        {
            this->Claim(std::dynamic_pointer_cast<R>(value.Reward), std::dynamic_pointer_cast<T>(value.Value));
        }

        std::shared_ptr<GeneralRewardValue> GenerateValue(const std::shared_ptr<Interfaces::IReward>& reward) override
        {
            const std::shared_ptr<RewardValue<T, R>> generated = this->Generate(std::dynamic_pointer_cast<R>(reward));
            return generated != nullptr ? generated->GetBase() : nullptr;
        }
    };

    // Which value service serves a reward asset.
    class IRewardServiceFactory : public Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IRewardServiceFactory, Core::IService);

        virtual IRewardService* GetService(const Interfaces::IReward& reward) = 0;
    };

    // One row of the value-service factory: the very reward asset and its service.
    struct RewardTypeService
    {
        Engine::AssetLink<BaseRewards::ScriptableReward> RewardType;
        Engine::AssetLink<ScriptableRewardServiceBase> Service;
    };

    // The designer list of value services ("Meta Rewards/Reward Service Factory"). Rows match by
    // the reward object itself, not by an equal one.
    class ScriptableRewardServiceFactory final : public Engine::DataAssetOf<ScriptableRewardServiceFactory>,
                                                 public IRewardServiceFactory
    {
    public:
        ENGINE_DECLARE_BASES(ScriptableRewardServiceFactory, IRewardServiceFactory);

        std::vector<RewardTypeService> Services;

        // A reward no row holds is std::invalid_argument "No reward service defined for " and
        // the reward's name.
        IRewardService* GetService(const Interfaces::IReward& reward) override;
    };
} // namespace Korvel::Framework::MetaRewards

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaRewards::RewardTypeService>()
{
    using T = Korvel::Framework::MetaRewards::RewardTypeService;
    return Record<T>("RewardTypeService").Field("RewardType", &T::RewardType).Field("Service", &T::Service);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaRewards::ScriptableRewardServiceFactory>()
{
    using T = Korvel::Framework::MetaRewards::ScriptableRewardServiceFactory;
    return Record<T>("ScriptableRewardServiceFactory").Field("Services", &T::Services);
}
