/*
 * Keeps a chest catalogue in memory for command tests. A test fills it through Add and marks
 * doublable types, and the lookups then answer from those two containers. The remaining queries
 * give fixed empty answers.
 */
#pragma once

#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace CommandsTesting
{
    // The chest catalogue by id; the kinds in Doublable may be doubled.
    class FakeChests final : public Scripts::Runtime::Rewards::IRewardChestDefinitions
    {
    public:
        ENGINE_DECLARE_BASES(FakeChests, Scripts::Runtime::Rewards::IRewardChestDefinitions);
        using Reference = Scripts::Runtime::Rewards::ZelvanRewardChestReference;

        // Owns the references; the lookups hand out raw pointers that stay valid only while the
        // entry is kept.
        std::map<int32_t, std::shared_ptr<Reference>> ById;
        // Types are matched by address, and the set doesn't keep them alive.
        std::set<const RewardChestType*> Doublable;

        // Builds the full chain the lookups walk: reference, then chest asset, then the inner
        // chest with its id and type. Adding an id again replaces the old entry, and pointers
        // handed out for it may dangle.
        void Add(int32_t id, const std::shared_ptr<RewardChestType>& type)
        {
            auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
            chest->Chest = std::make_shared<RewardChest>();
            chest->Chest->Id = id;
            chest->Chest->Type = type;
            ById[id] = std::make_shared<Reference>(chest);
        }

        const Reference* GetZelvanChest(int32_t id) const override
        {
            auto found = ById.find(id);
            return found != ById.end() ? found->second.get() : nullptr;
        }
        const Reference* GetByType(const RewardChestType& type) const override
        {
            // The map is walked by ascending id, so if chests 2 and 5 share a type, chest 2 is
            // returned. Entries without an asset are skipped.
            for (const auto& [id, reference] : ById)
                if (reference->Asset() != nullptr && reference->Asset()->Chest->Type.Get() == &type)
                    return reference.get();
            return nullptr;
        }
        bool DoubleRewardsAvailable(const RewardChestType* type) const override { return Doublable.contains(type); }
        std::vector<const Reference*> GetVideoRewards() const override { return {}; }
        const Reference* GetBattleChest(Scripts::Runtime::Arena::IBattleProgressService&) override { return nullptr; }
        bool IsSLotChest(const RewardChest*) const override { return false; }
    };
} // namespace CommandsTesting
