/*
 * Looks up reward chests in two linked collections, one for the normal game and one for the
 * tutorial, and decides which chest a battle gives. Below arena rank 1 the number of won battles
 * selects a tutorial chest. From rank 1 on, a cycle of chest types indexed by the player's chest
 * progress selects the type, and the arena chests are searched for it. The arena and video lists
 * are gathered on first use and kept as pointers into the game collection, so that collection must
 * outlive them and its chest list must not be changed.
 */
#include "game/Rewards/ChestDefinitions.h"

#include "game/Arena/IBattleProgressService.h"

#include <algorithm>

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        const std::vector<ZelvanRewardChestReference>& ChestsOf(
            const Engine::AssetLink<ZelvanRewardChestCollection>& link)
        {
            // A static empty list stands in for a missing collection, because the function returns
            // a reference and a local vector would be gone by the time the caller reads it.
            static const std::vector<ZelvanRewardChestReference> none;
            const ZelvanRewardChestCollection* collection = link.Get();
            return collection != nullptr ? collection->Chests() : none;
        }

        const ZelvanRewardChestReference* FirstWithId(const std::vector<ZelvanRewardChestReference>& chests,
                                                      int32_t chestId)
        {
            for (const ZelvanRewardChestReference& chest : chests)
                if (chest.Id() == chestId)
                    return &chest;
            return nullptr;
        }

        // The game chests whose kind is one of the kinds.
        void CollectOfTypes(const std::vector<ZelvanRewardChestReference>& chests,
                            const std::vector<ChestDefinitions::TypeLink>& types,
                            std::vector<const ZelvanRewardChestReference*>& cache)
        {
            // A filled cache is returned as it is, so later changes to the types or the collection
            // do not show. An empty result is not remembered, and the scan runs again on the next
            // call.
            if (!cache.empty())
                return;
            for (const ZelvanRewardChestReference& chest : chests)
            {
                const std::string typeName = chest.RewardTypeName();
                // Chests are matched by type name, and empty type links are skipped. any_of adds a
                // chest once even if several listed types share its name.
                if (std::any_of(types.begin(), types.end(),
                                [&](const ChestDefinitions::TypeLink& type)
                                { return type && type->Name() == typeName; }))
                    cache.push_back(&chest);
            }
        }
    } // namespace

    const std::vector<ZelvanRewardChestReference>& ChestDefinitions::GameChests() const
    {
        return ChestsOf(m_GameChests);
    }

    const std::vector<ZelvanRewardChestReference>& ChestDefinitions::TutorialChests() const
    {
        return ChestsOf(m_TutorialChests);
    }

    const ZelvanRewardChestReference* ChestDefinitions::GetZelvanChest(int32_t chestId) const
    {
        // Game chests take precedence: if both collections hold the id, the tutorial chest is not
        // found through this call.
        if (const ZelvanRewardChestReference* chest = FirstWithId(GameChests(), chestId))
            return chest;
        return FirstWithId(TutorialChests(), chestId);
    }

    // Searches the game chests only, so a type that exists just in the tutorial gives nullptr.
    const ZelvanRewardChestReference* ChestDefinitions::GetByType(const RewardChestType& type) const
    {
        const ZelvanRewardChestCollection* collection = m_GameChests.Get();
        const ZelvanRewardChestReference* chest = nullptr;
        if (collection == nullptr || !collection->TryToGetByType(type, chest))
            return nullptr;
        return chest;
    }

    bool ChestDefinitions::DoubleRewardsAvailable(const RewardChestType* chestType) const
    {
        return std::any_of(m_DoubleRewardedChests.begin(), m_DoubleRewardedChests.end(),
                           [&](const TypeLink& type) { return RewardChestType::Equals(type.Get(), chestType); });
    }

    // Hands out a copy of the cached list, but the pointers in it still refer to the chests of the
    // game collection.
    std::vector<const ZelvanRewardChestReference*> ChestDefinitions::GetVideoRewards() const
    {
        return EnsureVideoChests();
    }

    const std::vector<const ZelvanRewardChestReference*>& ChestDefinitions::EnsureArenaChests() const
    {
        CollectOfTypes(GameChests(), m_ArenaChestTypes, m_ArenaChests);
        return m_ArenaChests;
    }

    const std::vector<const ZelvanRewardChestReference*>& ChestDefinitions::EnsureVideoChests() const
    {
        CollectOfTypes(GameChests(), m_VideoRewardChestTypes, m_VideoChests);
        return m_VideoChests;
    }

    // Gives nullptr for an empty cycle and may also do so for an entry whose link is empty. It
    // only reads the progress; recording the chest is left to GetBattleChest.
    const ChestDefinitions::RewardChestType* ChestDefinitions::GetNextRewardChestType(
        const Arena::IBattleProgressService& progress) const
    {
        const auto count = static_cast<int32_t>(m_ChestCycle.size());
        if (count == 0)
            return nullptr;
        // A one-entry cycle has no n - 1 to wrap by; a progress below zero (a damaged save)
        // starts the cycle over.
        if (count == 1)
            return m_ChestCycle.front().Get();
        const int32_t position = std::max(progress.Progress().ChestProgress.ChestProgress, 0);
        const int32_t index = position < count - 1 ? position : position % (count - 1);
        return m_ChestCycle[static_cast<size_t>(index)].Get();
    }

    const ZelvanRewardChestReference* ChestDefinitions::GetBattleChest(Arena::IBattleProgressService& playerProgress)
    {
        if (playerProgress.ArenaRank() < 1)
        {
            const std::vector<ZelvanRewardChestReference>& tutorial = TutorialChests();
            // This check has to precede the clamp, because an empty list would make the upper
            // bound -1, and std::clamp is undefined when the upper bound is below the lower.
            if (tutorial.empty())
                return nullptr;
            // The first won battle gets the first chest; none won yet gets it too.
            const int32_t last = static_cast<int32_t>(tutorial.size()) - 1;
            // With three tutorial chests, 0 or 1 battles won give index 0, 2 give 1, and 3 or more
            // stay at 2.
            const int32_t index = std::clamp(playerProgress.Progress().BattlesWon - 1, 0, last);
            return &tutorial[static_cast<size_t>(index)];
        }
        const RewardChestType* type = GetNextRewardChestType(playerProgress);
        if (type == nullptr)
            return nullptr;
        // The type is chosen before the chest is logged, so whatever logging changes in the
        // progress cannot affect the present choice. Tutorial chests return earlier and are not
        // logged.
        playerProgress.LogChest();
        for (const ZelvanRewardChestReference* chest : EnsureArenaChests())
            if (chest->RewardTypeName() == type->Name())
                return chest;
        return nullptr;
    }

    bool ChestDefinitions::IsSLotChest(const RewardChest* chest) const
    {
        if (chest == nullptr)
            return false;
        const RewardChestType* type = chest->Type.Get();
        // Only a chest whose type has an unlock time above zero seconds counts; a missing chest or
        // type gives false.
        return type != nullptr && type->UnlockTime.TotalSeconds() > 0;
    }
} // namespace Scripts::Runtime::Rewards
