#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Interfaces/IIdentificable.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/Rewards/ChestDropConfiguration.h"
#include "game/Rewards/RankRewardsDefinitions.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Rewards
{
    // A chest, a designer asset: its id and kind, what it holds by arena rank and the specific
    // cards it can drop. Chests are the same chest when their ids are, whichever asset they are.
    class ZelvanRewardChest : public Engine::DataAssetOf<ZelvanRewardChest>,
                              public Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        using RewardChest = Korvel::Framework::MetaRewards::RewardChest::RewardChest;

        // The chest's id and kind; a chest asset may lack it.
        std::shared_ptr<RewardChest> Chest;
        RankRewardsDefinitions RankRewards;
        ::Scripts::Runtime::Rewards::ChestDropConfiguration ChestDropConfiguration;
        // Previews that would show this chest show its contents instead.
        bool ShowContent = false;

        // The chest's id; 0 without a chest.
        int32_t Id() const override { return Chest != nullptr ? Chest->Id : 0; }
        // Without a chest nothing changes.
        void SetId(int32_t id) override
        {
            if (Chest != nullptr)
                Chest->Id = id;
        }

        // The rank table, told that this chest owns it.
        virtual RankRewardsDefinitions& GetRankRewardsDefinitions()
        {
            RankRewards.SetRewardChest(this);
            return RankRewards;
        }

        // False for null and for an object that is not a chest; else the ids.
        bool Equals(const Engine::Object* other) const
        {
            const auto* chest = dynamic_cast<const ZelvanRewardChest*>(other);
            return chest != nullptr && chest->Id() == Id();
        }
        int32_t GetHashCode() const { return Id(); }
        // The == of chests that may be none: two nones are equal, exactly one none is not.
        static bool Equals(const ZelvanRewardChest* left, const ZelvanRewardChest* right)
        {
            if (left == nullptr || right == nullptr)
                return left == right;
            return left->Id() == right->Id();
        }
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ZelvanRewardChest>()
{
    using T = Scripts::Runtime::Rewards::ZelvanRewardChest;
    return Record<T>("ZelvanRewardChest")
        .Field("Chest", &T::Chest)
        .Field("RankRewards", &T::RankRewards)
        .Field("ChestDropConfiguration", &T::ChestDropConfiguration)
        .Field("ShowContent", &T::ShowContent);
}
