/*
 * Builds the chests, chest types and battle results that the reward tests share, so that each test
 * states only the values it cares about. A chest type is made first and passed into the chest that
 * uses it; battle results are built separately from pairs of numbers. The functions are inline
 * because several test sources include this header, and each would otherwise define them again.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/CombatTesting/UnitTemplateStub.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Units/UnitStats.h"

#include <memory>
#include <string>

namespace RewardsTests
{
    using RewardChestType = Korvel::Framework::MetaRewards::RewardChest::RewardChestType;
    using RewardChest = Korvel::Framework::MetaRewards::RewardChest::RewardChest;
    using Scripts::Runtime::Rewards::ZelvanRewardChest;

    inline std::shared_ptr<RewardChestType> ChestType(const std::string& name, int value = 1, int64_t unlockSeconds = 0)
    {
        auto type = Engine::DataAsset::Create<RewardChestType>();
        type->SetName(name);
        type->Value = value;
        // The time span is made from seconds given as a double, hence the cast. The default of 0
        // gives a type with no waiting time.
        type->UnlockTime.SetTimeSpan(Engine::TimeSpan::FromSeconds(static_cast<double>(unlockSeconds)));
        return type;
    }

    inline std::shared_ptr<ZelvanRewardChest> Chest(const std::string& name, int id,
                                                    const std::shared_ptr<RewardChestType>& type)
    {
        auto chest = Engine::DataAsset::Create<ZelvanRewardChest>();
        chest->SetName(name);
        // A chest has two layers: the asset carries the name, while the inner chest made here
        // carries the id and the type. The asset's own id is not set, so tests must read the id
        // through the inner chest.
        chest->Chest = std::make_shared<RewardChest>();
        chest->Chest->Id = id;
        chest->Chest->Type = type;
        return chest;
    }

    using FakeProgress = Scripts::Testing::InMemoryBattleProgress;

    // A battle side's result with the given losses (count lost, one creature's health).
    inline External_Assets::HexCombat::Scripts::Core::PlayerResult Losses(
        std::initializer_list<std::pair<int, float>> losses, bool win = false)
    {
        External_Assets::HexCombat::Scripts::Core::PlayerResult result;
        result.Win = win;
        for (const auto& [count, health] : losses)
        {
            // Every pair becomes one unit, in the order given, and an empty list leaves the side
            // without units. The pair {3, 12.0f} gives a starting count of 4 and a count of 3.
            auto unit = std::make_shared<External_Assets::HexCombat::Scripts::Core::UnitCombat>();
            unit->SetUnitTemplate(std::make_shared<Scripts::Testing::UnitTemplateStub>(1, health));
            unit->SetStartingCount(count + 1);
            unit->SetCount(count);
            result.UnitState.push_back(unit);
        }
        return result;
    }
} // namespace RewardsTests
