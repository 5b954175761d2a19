/*
 * Stands in for what a battle's rewards depend on: the currencies and rank settings, the chest
 * definitions, the chest slots and the competitions. A test sets public fields such as Free, Type
 * or Objective, runs the reward code, then reads back what the fakes recorded, such as Given and
 * ChestSources. Side and MakeChest build the inputs, a side's statistics and a chest, that pass
 * through that code. The recorded state builds up over a fake's life, so a test that makes several
 * calls sees their sum.
 */
#pragma once

#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/Combat/GameResult.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/RecordsTesting/CompetitionsServiceStub.h"
#include "game/Rewards/BattleRewardConfig.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/ScreensTesting/ChestSlotsServiceStub.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

// The reward neighbours of the battle service as the reward tests see them.
namespace BattleTesting
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Korvel::Framework::Currencies::GameCurrency;
    using Korvel::Framework::MetaRewards::RewardChest::RewardChest;
    using Scripts::Runtime::Competitions::CompetitionType;
    using Scripts::Runtime::Rewards::ZelvanRewardChest;

    inline std::shared_ptr<GameCurrency> MakeCurrency(int id)
    {
        auto currency = std::make_shared<GameCurrency>();
        currency->SetId(id);
        return currency;
    }

    // What battles pay in: experience (currency 7), trophies (8) and competition points (9).
    // Rank 3 wins 30 trophies and loses 20, down to its floor of 50.
    class BattleRewardSettings
    {
    protected:
        // The members' initializers have already run here, so m_Ranks can be filled at once. The
        // config shares the pointers of the members, so a later change to m_Ranks also shows
        // through m_Config.
        BattleRewardSettings()
        {
            m_Ranks->RanksDefinition.push_back({});
            auto& rank = m_Ranks->RanksDefinition.back();
            // Must match the rank that the fixture puts into the player's progress, or these rates
            // would not be the ones found for him.
            rank.Rank = 3;
            rank.TrophiesFrom = 50;
            rank.WinRate = 30;
            rank.LoseRate = 20;
            m_Config.HeroExperience = m_Xp;
            m_Config.Score = m_Trophies;
            m_Config.ArenaProgressConfig = m_Ranks;
        }

        std::shared_ptr<GameCurrency> m_Xp = MakeCurrency(7);
        std::shared_ptr<GameCurrency> m_Trophies = MakeCurrency(8);
        std::shared_ptr<GameCurrency> m_Points = MakeCurrency(9);
        std::shared_ptr<Scripts::Runtime::Arena::ArenaRankConfiguration> m_Ranks =
            std::make_shared<Scripts::Runtime::Arena::ArenaRankConfiguration>();
        Scripts::Runtime::Rewards::BattleRewardConfig m_Config;
    };

    inline std::shared_ptr<ZelvanRewardChest> MakeChest(int id)
    {
        // Two objects are needed: the outer chest is what a reward refers to, and the inner one
        // carries the id that slot checks and messages read.
        auto chest = std::make_shared<ZelvanRewardChest>();
        chest->Chest = std::make_shared<RewardChest>();
        chest->Chest->Id = id;
        return chest;
    }

    // Hands out its chests in turn, counting the cycle's steps; the slot chests are by id.
    class FakeChests final : public Scripts::Runtime::Rewards::IRewardChestDefinitions
    {
    public:
        ENGINE_DECLARE_BASES(FakeChests, Scripts::Runtime::Rewards::IRewardChestDefinitions);
        using Reference = Scripts::Runtime::Rewards::ZelvanRewardChestReference;

        // Owns the references. GetBattleChest hands out raw pointers into it, which survive later
        // calls of Add because the vector moves the shared pointers and not the objects.
        std::vector<std::shared_ptr<Reference>> Cycle;
        std::set<int> SlotChests;
        // Counts the chests handed out, not the calls: an empty cycle returns before the step.
        int Given = 0;

        void Add(const std::shared_ptr<ZelvanRewardChest>& chest)
        {
            Cycle.push_back(std::make_shared<Reference>(chest));
        }

        const Reference* GetZelvanChest(int32_t) const override { return nullptr; }
        const Reference* GetByType(const RewardChestType&) const override { return nullptr; }
        bool DoubleRewardsAvailable(const RewardChestType*) const override { return false; }
        std::vector<const Reference*> GetVideoRewards() const override { return {}; }
        const Reference* GetBattleChest(Scripts::Runtime::Arena::IBattleProgressService&) override
        {
            // Without this check the remainder below would divide by zero.
            if (Cycle.empty())
                return nullptr;
            // The step comes after the read, so with two chests Given 0, 1, 2 picks index 0, 1 and
            // 0 again.
            return Cycle[static_cast<size_t>(Given++) % Cycle.size()].get();
        }
        bool IsSLotChest(const RewardChest* chest) const override
        {
            return chest != nullptr && SlotChests.contains(chest->Id);
        }
    };

    class FakeSlots final : public Scripts::Testing::ChestSlotsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeSlots, Scripts::Testing::ChestSlotsServiceStub);
        bool Free = true;
        bool HaveEmptySlot() const override { return Free; }
        // One flag answers for every slot index, so the slots are all free or all filled.
        bool IsSlotFilled(int32_t) const override { return !Free; }
    };

    class FakeCompetitions final : public Scripts::Testing::CompetitionsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeCompetitions, Scripts::Testing::CompetitionsServiceStub);
        using RewardAmount = std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>;

        bool Active = true;
        CompetitionType Type = CompetitionType::None;
        bool AdventureBattle = false;
        int32_t Objective = 0;
        // Null unless a test sets it, and then opening a chest adds no points to its rewards.
        RewardAmount ChestPoints;
        std::vector<Scripts::Events::ChestSource> ChestSources;

        bool IsCompetitionActiveAndAllowed() const override { return Active; }
        CompetitionType CurrentCompetitionType() const override { return Type; }
        bool IsAdventureBattle(const BattleSourceData*) const override { return AdventureBattle; }
        int32_t GetAdventureBattleObjectiveScore(const BattleSourceData*, bool won) const override
        {
            // A lost battle scores no objective, whatever Objective holds.
            return won ? Objective : 0;
        }
        RewardAmount GetRewardForChestOpened(const RewardChest*, Scripts::Events::ChestSource source) const override
        {
            // The interface makes this query const, yet the call has to be recorded. The cast
            // holds as long as the fake itself is not declared const.
            const_cast<FakeCompetitions*>(this)->ChestSources.push_back(source);
            return ChestPoints;
        }
    };

    // A side's result: each stack with its starting count and its losses.
    inline std::shared_ptr<Core::PlayerResult> Side(bool win, std::vector<std::pair<int, int>> stacks = {})
    {
        auto result = std::make_shared<Core::PlayerResult>();
        result->Win = win;
        for (const auto& [starting, lost] : stacks)
        {
            auto unit = std::make_shared<Core::UnitCombat>();
            unit->SetStartingCount(starting);
            // The count holds the losses here, not the survivors: {4, 4} is a stack wiped out,
            // while {5, 2} still has three creatures left.
            unit->SetCount(lost);
            result->UnitState.push_back(unit);
        }
        return result;
    }
} // namespace BattleTesting
