#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Battle/BattleResult.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/CombatSetup.h"
#include "game/Interaction/BattleSetup.h"
#include "game/Interaction/HeroSetup.h"
#include "game/OpponentGeneration/GeneratedOpponent.h"
#include "game/Rewards/IRewardsTarget.h"

#include <memory>

namespace Scripts::Runtime::Battle
{
    // The one entry of every battle from the rest of the game: the battle hub's arena fight,
    // map battles and timed events. It is the target that grants a battle's rewards.
    class IBattleService : public Korvel::Framework::Core::IService,
                           public Boothstrap::IInitializableContext,
                           public Rewards::ICurrencyRewardsTarget,
                           public Rewards::IChestRewardsTarget,
                           public Rewards::ICardRewardsTarget
    {
    public:
        ENGINE_DECLARE_BASES(IBattleService, Korvel::Framework::Core::IService, Boothstrap::IInitializableContext);

        using BattleResult = External_Assets::HexCombat::Scripts::Core::BattleResult;
        using CombatSetup = External_Assets::HexCombat::Scripts::Core::CombatSetup;
        using BattleSourceData = External_Assets::HexCombat::Scripts::Core::BattleSourceData;
        using BattleEnvironmentSetup = External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup;

        // A whole arena battle, from the generated opponent to the dismissed result popup; ends
        // without a battle when the player backs out of the pre-fight popup.
        virtual Engine::Task<> ArenaCombat() = 0;
        virtual Engine::Task<std::shared_ptr<BattleResult>> StartCombat(std::shared_ptr<CombatSetup> setup,
                                                                        std::shared_ptr<BattleSourceData> source) = 0;
        // Grants the result's rewards; the task is complete when it is returned.
        virtual Engine::Task<> ProcessBattleRewards(std::shared_ptr<BattleResult> result) = 0;
        // Hides the battleground and closes the combat screen; the map comes back after a map
        // battle.
        virtual void CloseCombat(const BattleResult& result) = 0;
        // Ends when the player dismisses the result popup.
        virtual Engine::Task<> CloseCombatAndShowResult(std::shared_ptr<BattleResult> result) = 0;
        // A map battle without the pre-fight popup.
        virtual std::shared_ptr<CombatSetup> CreateCombatSetup(const Runtime::Interaction::BattleSetup& setup,
                                                               const Runtime::Interaction::HeroSetup& heroSetup,
                                                               std::shared_ptr<BattleEnvironmentSetup> battleArena) = 0;
        // Through the pre-fight popup; null when the player backs out.
        virtual Engine::Task<std::shared_ptr<CombatSetup>> PrepareCombat(
            const Runtime::Interaction::BattleSetup& setup, const Runtime::Interaction::HeroSetup& heroSetup,
            std::shared_ptr<BattleEnvironmentSetup> battleArena, std::shared_ptr<BattleSourceData> battleSource) = 0;
        virtual Engine::Task<std::shared_ptr<CombatSetup>> PrepareCombat(
            const AI::Opponents::GeneratedOpponent& opponent, std::shared_ptr<BattleEnvironmentSetup> battleArena,
            std::shared_ptr<BattleSourceData> battleSource) = 0;
    };
} // namespace Scripts::Runtime::Battle
