#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/BaseRewards/ScriptableReward.h"
#include "framework/MetaRewards/Interfaces/IReward.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Korvel::Framework::MetaRewards
{
    // A tag of a value's kind, a designer asset.
    class RewardValueType : public Engine::DataAssetOf<RewardValueType>
    {
    public:
        RewardValueType() = default;
        explicit RewardValueType(std::string name) : DataAssetOf(std::move(name)) {}
        RewardValueType(const RewardValueType&) = default;
    };

    // The value half of a reward value.
    class IRewardValueDetails
    {
    public:
        virtual ~IRewardValueDetails() = default;
    };

    class IntValue : public IRewardValueDetails
    {
    public:
        int32_t Value = 0;

        operator int32_t() const { return Value; }
    };

    class RewardValueBase
    {
    public:
        virtual ~RewardValueBase() = default;

        Engine::AssetLink<RewardValueType> ValueType;
    };

    // A reward with its value.
    template <typename T, typename R> class RewardValue : public RewardValueBase
    {
        static_assert(std::is_base_of_v<IRewardValueDetails, T> && std::is_base_of_v<Interfaces::IReward, R>);

    public:
        std::shared_ptr<R> Reward;
        std::shared_ptr<T> Value;

        // The same reward and value objects in the general form; the value type stays behind.
        virtual std::shared_ptr<RewardValue<IRewardValueDetails, Interfaces::IReward>> GetBase() const
        {
            auto general = std::make_shared<RewardValue<IRewardValueDetails, Interfaces::IReward>>();
            general->Reward = Reward;
            general->Value = Value;
            return general;
        }

        // Takes the general form's objects as this form's kinds; none stays none, an object of
        // another kind is an error.
        virtual void ToConcrete(const RewardValue<IRewardValueDetails, Interfaces::IReward>& value)
        {
            auto reward = std::dynamic_pointer_cast<R>(value.Reward);
            auto details = std::dynamic_pointer_cast<T>(value.Value);
            if ((value.Reward && !reward) || (value.Value && !details))
                throw std::invalid_argument("The reward value is not of this kind");
            Reward = std::move(reward);
            Value = std::move(details);
        }
    };

    class IntRewardValue : public RewardValue<IntValue, BaseRewards::IntReward>
    {
    };

    // A reward value as declared for implementers.
    class IRewardValue
    {
    public:
        virtual ~IRewardValue() = default;
        virtual std::shared_ptr<Interfaces::IReward> Reward() const = 0;
        virtual std::shared_ptr<IRewardValueDetails> Value() const = 0;
        virtual std::shared_ptr<RewardValueType> ValueType() const = 0;
    };
} // namespace Korvel::Framework::MetaRewards

namespace Korvel::Framework::MetaRewards::RewardChest
{
    class RewardValueSerializable : public RewardValue<IRewardValueDetails, Interfaces::IReward>
    {
    };
} // namespace Korvel::Framework::MetaRewards::RewardChest
