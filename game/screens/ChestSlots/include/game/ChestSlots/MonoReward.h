#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "framework/MetaRewards/Interfaces/IReward.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Scripts::Runtime::ChestSlots
{
    // A view of one reward of the value model; a subclass draws it and claims it.
    template <typename T> class MonoReward : public Engine::Component
    {
        static_assert(std::is_base_of_v<Korvel::Framework::MetaRewards::Interfaces::IReward, T>);

    public:
        const std::shared_ptr<T>& Reward() const { return *reward; }

        // Keeps the reward, then lets the subclass draw it.
        void SetReward(std::shared_ptr<T> shown)
        {
            *reward = std::move(shown);
            SetMonoDetails(*reward);
        }

        virtual void ClaimReward(const T& claimed, bool silent) = 0;

    protected:
        virtual void SetMonoDetails(const std::shared_ptr<T>& shown) = 0;

    private:
        Engine::Transient<std::shared_ptr<T>> reward;
    };
} // namespace Scripts::Runtime::ChestSlots
