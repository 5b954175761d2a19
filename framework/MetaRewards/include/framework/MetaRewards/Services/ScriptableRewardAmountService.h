#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeInfo.h"
#include "framework/MetaRewards/Services/IRewardAmountService.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Korvel::Framework::MetaRewards::Amounts
{
    // An amount service that is a designer asset, so a factory asset can name it.
    class ScriptableRewardAmountServiceBase : public Engine::DataAsset, public IRewardAmountService
    {
    public:
        ENGINE_DECLARE_BASES(ScriptableRewardAmountServiceBase, IRewardAmountService);
    };

    // The typed service asset: the untyped calls take the amount as T. An amount of another
    // class is the caller's error (std::invalid_argument); null passes as null.
    template <typename T>
    class ScriptableRewardAmountService : public ScriptableRewardAmountServiceBase, public IRewardAmountServiceOf<T>
    {
    public:
        ENGINE_DECLARE_BASES(ScriptableRewardAmountService, ScriptableRewardAmountServiceBase);

        using IRewardAmountServiceOf<T>::Claim;
        using IRewardAmountServiceOf<T>::GenerateIfNecessary;

        void Claim(const Interfaces::IRewardAmount& reward) override
        {
            const T* typed = dynamic_cast<const T*>(&reward);
            if (typed == nullptr)
                throw WrongAmount(reward);
            Claim(*typed);
        }
        std::shared_ptr<Interfaces::IRewardAmount> GenerateIfNecessary(
            const std::shared_ptr<Interfaces::IRewardAmount>& amount) override
        {
            return GenerateIfNecessary(As(amount));
        }

    private:
        static std::shared_ptr<T> As(const std::shared_ptr<Interfaces::IRewardAmount>& amount)
        {
            if (amount == nullptr)
                return nullptr;
            auto typed = std::dynamic_pointer_cast<T>(amount);
            if (typed == nullptr)
                throw WrongAmount(*amount);
            return typed;
        }

        static std::invalid_argument WrongAmount(const Interfaces::IRewardAmount& amount)
        {
            return std::invalid_argument("The amount " + Engine::DemangledName(typeid(amount)) + " is not a " +
                                         Engine::DemangledName(typeid(T)) + ".");
        }
    };
} // namespace Korvel::Framework::MetaRewards::Amounts
