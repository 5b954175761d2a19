/*
 * Makes rewards available as designer assets by answering the reward interface from asset data:
 * the name comes from the asset and the type from a linked RewardType. IntReward is the concrete
 * kind and inherits both answers.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Interfaces/IReward.h"
#include "framework/MetaRewards/RewardType.h"

#include <memory>
#include <string>
#include <utility>

namespace Korvel::Framework::MetaRewards::BaseRewards
{
    // A reward as a designer asset: named by the asset, of the type it is given.
    class ScriptableReward : public Engine::DataAsset, public virtual Interfaces::IReward
    {
    public:
        Engine::AssetLink<RewardType> type;

        // The qualified call is needed, since a plain Name() would resolve to this override and
        // recurse without end.
        const std::string& Name() const override { return Engine::DataAsset::Name(); }
        std::shared_ptr<RewardType> Type() const override { return type.Shared(); }

    protected:
        // Protected constructors mean that a reward is created through a derived kind, not as a
        // bare ScriptableReward.
        ScriptableReward() = default;
        explicit ScriptableReward(std::string name) : DataAsset(std::move(name)) {}
        ScriptableReward(const ScriptableReward&) = default;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ScriptableReward>("ScriptableReward").Field("type", &ScriptableReward::type);
        }
    };

    // A reward counted in whole numbers.
    class IntReward : public Engine::DataAssetOf<IntReward, ScriptableReward>
    {
    public:
        IntReward() = default;
        explicit IntReward(std::string name) : DataAssetOf(std::move(name)) {}
        IntReward(const IntReward&) = default;

        bool IsGenerateed() const { return false; }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            // Includes the base description, which is where the type link is listed; a derived
            // kind that leaves it out would not describe that field.
            return Engine::Reflect::Record<IntReward>("IntReward").Base<ScriptableReward>();
        }
    };
} // namespace Korvel::Framework::MetaRewards::BaseRewards
