#pragma once

#include "BattleFakes.h"

#include "game/Battle/BattleService.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"
#include "game/SidesTesting/FakePowerCalculator.h"

#include <memory>
#include <string>
#include <vector>

namespace BattleTesting
{
    // Hands out the opponent a test sets (an empty one unless it does), counting the arena draws
    // and the map armies.
    class FakeOpponents final : public Scripts::AI::Opponents::IOpponentGeneratorService
    {
    public:
        ENGINE_DECLARE_BASES(FakeOpponents, Scripts::AI::Opponents::IOpponentGeneratorService);
        using GeneratedOpponent = Scripts::AI::Opponents::GeneratedOpponent;

        GeneratedOpponent Opponent;
        int Generated = 0;
        int ArmyOpponents = 0;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        GeneratedOpponent GetMeOpponent(Korvel::Framework::Core::Randomization::IRandom*) override
        {
            ++Generated;
            return Opponent;
        }
        GeneratedOpponent GetMeOpponent(const Scripts::AI::Opponents::OpponentGenerationSetup&,
                                        Korvel::Framework::Core::Randomization::IRandom*,
                                        const Core::BattleEnvironmentSetup*) override
        {
            return Opponent;
        }
        GeneratedOpponent CreateArmyOpponent(const Scripts::Runtime::Interaction::BattleSetup&,
                                             const Scripts::Runtime::Interaction::HeroSetup&) override
        {
            ++ArmyOpponents;
            return Opponent;
        }
    };

    // Every neighbour of the battle service as a fake, the screens writing their steps into one
    // log. A test builds its service from ServiceNeighbours(), putting in its own neighbours
    // where it fights with real ones; the arenas are asked for by rank and all are m_Arena.
    class BattleServiceFakes
    {
    protected:
        Scripts::Runtime::Battle::BattleService::Neighbours ServiceNeighbours()
        {
            Scripts::Runtime::Battle::BattleService::Neighbours n;
            n.SetupFactory = &m_Factory;
            n.Opponents = &m_Opponents;
            n.Progress = &m_Progress;
            n.BattleGround = &m_Ground;
            n.Currencies = &m_Wallet;
            n.Effects = &m_Effects;
            n.Heroes = &m_Heroes;
            n.Power = &m_Power;
            n.Prompt = &m_Prompt;
            n.Combat = &m_Combat;
            n.Screens = &m_Screens;
            n.Arenas = [this](int rank)
            {
                m_ArenaRanks.push_back(rank);
                return m_Arena;
            };
            n.Caption = [] { return std::string("caption"); };
            return n;
        }

        Steps m_Steps;
        FakeFactory m_Factory;
        FakeOpponents m_Opponents;
        FakeBattleGround m_Ground{m_Steps};
        FakeWallet m_Wallet;
        FakePrompt m_Prompt{m_Steps};
        FakeEffects m_Effects{m_Steps};
        FakeCombat m_Combat{m_Steps};
        FakeScreens m_Screens{m_Steps};
        FakeHeroes m_Heroes;
        Scripts::Testing::FakePowerCalculator m_Power = HundredPerCreature();
        Scripts::Testing::InMemoryBattleProgress m_Progress;
        std::vector<int> m_ArenaRanks;
        std::shared_ptr<Core::BattleEnvironmentSetup> m_Arena = std::make_shared<Core::BattleEnvironmentSetup>();
    };
} // namespace BattleTesting
