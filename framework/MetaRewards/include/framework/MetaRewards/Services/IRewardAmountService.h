#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"

#include <memory>

namespace Korvel::Framework::MetaRewards::Amounts
{
    // Completes and grants the amounts of one kind: GenerateIfNecessary fills a template amount
    // (picks the card, draws the count) just before it is shown or granted; Claim gives it to the
    // player.
    class IRewardAmountService : public Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IRewardAmountService, Core::IService);

        virtual void Claim(const Interfaces::IRewardAmount& reward) = 0;
        // The completed amount, or null when nothing could be chosen for it.
        virtual std::shared_ptr<Interfaces::IRewardAmount> GenerateIfNecessary(
            const std::shared_ptr<Interfaces::IRewardAmount>& amount) = 0;
    };

    // The same operations on the service's own amount class.
    template <typename T> class IRewardAmountServiceOf
    {
    public:
        virtual ~IRewardAmountServiceOf() = default;

        virtual void Claim(const T& reward) = 0;
        virtual std::shared_ptr<T> GenerateIfNecessary(const std::shared_ptr<T>& amount) = 0;
    };
} // namespace Korvel::Framework::MetaRewards::Amounts
