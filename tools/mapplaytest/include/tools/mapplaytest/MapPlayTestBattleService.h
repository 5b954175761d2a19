/*
 * Stands in for the battle system so that map objects can start a fight without one. Preparing a
 * combat yields an empty setup, and paying rewards or closing the combat does nothing. Calls
 * outside that path throw NotImplemented with the name of the method, so unexpected use shows up
 * at once.
 */
#pragma once

#include "game/Battle/IBattleService.h"
#include "tools/mapplaytest/NotImplemented.h"

namespace Scripts::Editor::ZelvanGeodrift
{
    // Every battle of a play-test is won at once and pays nothing.
    class MapPlayTestBattleService final : public Scripts::Runtime::Battle::IBattleService
    {
    public:
        ENGINE_DECLARE_BASES(MapPlayTestBattleService, Scripts::Runtime::Battle::IBattleService);

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}

        // There is no co_await or co_return here, so this is a plain function: it throws at the
        // call itself, not when the task is awaited.
        Engine::Task<> ArenaCombat() override { throw NotImplemented("IBattleService.ArenaCombat"); }
        // The outcome is handed back through the task, so callers await it as they would a real
        // fight.
        Engine::Task<std::shared_ptr<BattleResult>> StartCombat(std::shared_ptr<CombatSetup> setup,
                                                                std::shared_ptr<BattleSourceData> source) override;
        // Completes without reading the result, so a null pointer is harmless here.
        Engine::Task<> ProcessBattleRewards(std::shared_ptr<BattleResult>) override { co_return; }
        void CloseCombat(const BattleResult&) override {}
        Engine::Task<> CloseCombatAndShowResult(std::shared_ptr<BattleResult>) override { co_return; }
        // The battle, hero and environment arguments are ignored; each call returns a new default
        // setup, never null.
        std::shared_ptr<CombatSetup> CreateCombatSetup(const Scripts::Runtime::Interaction::BattleSetup&,
                                                       const Scripts::Runtime::Interaction::HeroSetup&,
                                                       std::shared_ptr<BattleEnvironmentSetup>) override
        {
            return std::make_shared<CombatSetup>();
        }
        // The coroutine form of CreateCombatSetup: it gives the same empty setup, but through a
        // task.
        Engine::Task<std::shared_ptr<CombatSetup>> PrepareCombat(const Scripts::Runtime::Interaction::BattleSetup&,
                                                                 const Scripts::Runtime::Interaction::HeroSetup&,
                                                                 std::shared_ptr<BattleEnvironmentSetup>,
                                                                 std::shared_ptr<BattleSourceData>) override
        {
            co_return std::make_shared<CombatSetup>();
        }
        // Only battles set up on the map are supported, so the overload for generated opponents
        // throws instead of returning an empty setup.
        Engine::Task<std::shared_ptr<CombatSetup>> PrepareCombat(const Scripts::AI::Opponents::GeneratedOpponent&,
                                                                 std::shared_ptr<BattleEnvironmentSetup>,
                                                                 std::shared_ptr<BattleSourceData>) override
        {
            throw NotImplemented("IBattleService.PrepareCombat for a generated opponent");
        }
        // This and the two setters below throw rather than drop the reward, so a scene that
        // depends on battle rewards fails visibly.
        void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards&) override
        {
            throw NotImplemented("IBattleService.SetCurrencyRewards");
        }
        void SetChestReward(const std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>&, int32_t) override
        {
            throw NotImplemented("IBattleService.SetChestReward");
        }
        void SetCardRewards(const std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>>&) override
        {
            throw NotImplemented("IBattleService.SetCardRewards");
        }
    };
} // namespace Scripts::Editor::ZelvanGeodrift
