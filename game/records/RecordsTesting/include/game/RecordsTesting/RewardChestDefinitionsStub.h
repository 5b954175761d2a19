#pragma once

#include "engine/assets/DataAsset.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Scripts::Testing
{
    // The chest catalogue by id that the test fills, found by id or kind; the kinds in Doublable
    // may be doubled, no chest is a video or battle chest and none goes into a slot.
    class RewardChestDefinitionsStub : public Scripts::Runtime::Rewards::IRewardChestDefinitions
    {
    public:
        ENGINE_DECLARE_BASES(RewardChestDefinitionsStub, IRewardChestDefinitions);
        using Reference = Scripts::Runtime::Rewards::ZelvanRewardChestReference;

        // A chest of the kind (a kind of its own when none is given) under the id.
        std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest> Add(
            int32_t id, std::shared_ptr<RewardChestType> type = nullptr)
        {
            auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
            chest->Chest = std::make_shared<RewardChest>();
            chest->Chest->Id = id;
            chest->Chest->Type = type != nullptr ? std::move(type) : Engine::DataAsset::Create<RewardChestType>();
            ById[id] = std::make_shared<Reference>(chest);
            return chest;
        }

        const Reference* GetZelvanChest(int32_t id) const override
        {
            auto found = ById.find(id);
            return found != ById.end() ? found->second.get() : nullptr;
        }
        const Reference* GetByType(const RewardChestType& type) const override
        {
            for (const auto& [id, reference] : ById)
                if (reference->Asset() != nullptr && reference->Asset()->Chest->Type.Get() == &type)
                    return reference.get();
            return nullptr;
        }
        bool DoubleRewardsAvailable(const RewardChestType* type) const override { return Doublable.contains(type); }
        std::vector<const Reference*> GetVideoRewards() const override { return {}; }
        const Reference* GetBattleChest(Scripts::Runtime::Arena::IBattleProgressService&) override { return nullptr; }
        bool IsSLotChest(const RewardChest*) const override { return false; }

        std::map<int32_t, std::shared_ptr<Reference>> ById;
        std::set<const RewardChestType*> Doublable;
    };
} // namespace Scripts::Testing
