/*
 * Builds the set-up a battle starts from: both sides, the environment and whether the fight itself
 * is skipped. Arena fights with a fit army go straight to a set-up, while the others pass through
 * PrepareFight, which shows the pre-fight popup and turns the player's choice into a set-up or
 * null. The battleground is preloaded on both paths, and PrepareFight unloads it again when no
 * fight follows.
 */
#include "game/Battle/BattlePreparation.h"

#include "game/Battle/BattleRules.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
#include "game/UI/IBattleGroundService.h"

#include <stdexcept>

namespace Scripts::Runtime::Battle
{
    BattlePreparation::BattlePreparation(PlayerSetup::IPlayerSetupFactory& setupFactory,
                                         UI::IBattleGroundService& battleGround,
                                         Currencies::ICurrencyInventory& currencies, IPreFightPrompt& prompt,
                                         Bribe bribe, Caption caption)
        : m_SetupFactory(setupFactory), m_BattleGround(battleGround), m_Currencies(currencies), m_Prompt(prompt),
          m_Bribe(bribe), m_Caption(std::move(caption))
    {
    }

    Engine::Task<std::shared_ptr<BattlePreparation::CombatSetup>> BattlePreparation::PrepareCombat(
        const AI::Opponents::GeneratedOpponent& opponent, std::shared_ptr<BattleEnvironmentSetup> battleArena,
        std::shared_ptr<BattleSourceData> battleSource)
    {
        // Index 0 is the player and index 1 the opponent, the same order in which PlayersSetup
        // lists them later.
        auto player = m_SetupFactory.ConstructDefaultPlayerSetup(0);
        auto opponentSetup = m_SetupFactory.ConstructDefaultOpponent(1, opponent, std::nullopt);
        co_return co_await PrepareFight(std::move(player), std::move(opponentSetup), std::move(battleArena),
                                        std::move(battleSource), nullptr, true);
    }

    Engine::Task<std::shared_ptr<BattlePreparation::CombatSetup>> BattlePreparation::PrepareArenaCombat(
        const AI::Opponents::GeneratedOpponent& opponent, std::shared_ptr<BattleEnvironmentSetup> arena,
        std::shared_ptr<BattleSourceData> source)
    {
        auto player = m_SetupFactory.ConstructDefaultPlayerSetup(0);
        auto opponentSetup = m_SetupFactory.ConstructDefaultOpponent(1, opponent, std::nullopt);
        // The army check below dereferences the player side, so a missing one has to stop here.
        if (player == nullptr)
            throw std::logic_error("The player set-up factory gave no player side.");
        // The popup steps in only for an injured or empty army, and then with the opponent's army
        // hidden. A null from it means the player backed out.
        if (BattleRules::HaveInjuredOrEmptyArmy(*player))
            co_return co_await PrepareFight(std::move(player), std::move(opponentSetup), std::move(arena),
                                            std::move(source), nullptr, false);

        auto setup = std::make_shared<CombatSetup>();
        setup->PlayersSetup = {player, opponentSetup};
        setup->EnvironmentSetup = arena;
        m_BattleGround.PreLoadBattleGround(arena);
        co_return setup;
    }

    Engine::Task<std::shared_ptr<BattlePreparation::CombatSetup>> BattlePreparation::PrepareFight(
        std::shared_ptr<CardZelvanPlayerSetup> player, std::shared_ptr<CardZelvanPlayerSetup> opponent,
        std::shared_ptr<BattleEnvironmentSetup> battleArena, std::shared_ptr<BattleSourceData> battleSource,
        std::shared_ptr<const Rewards::RewardsSetupCollection> battleRewards, bool showArmy)
    {
        // Lives in the coroutine's frame, so the reference handed to Show stays valid while the
        // popup is being shown.
        PreFightScreenData data;
        data.BattleSourceData = battleSource;
        data.Player = player;
        data.Opponent = opponent;
        data.ShowArmy = showArmy;
        // The caption source is optional; without one the popup gets an empty caption.
        data.Caption = m_Caption ? m_Caption() : std::string();
        data.BattleSetup = battleArena;
        data.Rewards = std::move(battleRewards);
        co_await m_Prompt.Show(data);
        // Requested before the answer is awaited, so the preload does not wait for the player to
        // decide. The price is that each way out without a fight must unload it.
        m_BattleGround.PreLoadBattleGround(battleArena);

        const PreFightChoice choice = co_await m_Prompt.WaitForFinished();
        bool bribed = false;
        // Only this branch closes the popup here; when the player chooses to fight, closing it is
        // left to the caller.
        if (choice.Bribe)
        {
            m_Prompt.Close();
            if (m_Bribe.Gems == nullptr)
                throw std::logic_error("The fight-skip bribe has no gem currency.");
            // A spend the wallet refuses buys nothing: the fight counts as left, not as won.
            bribed = m_Currencies.WithReason("battle_bribe", std::nullopt)->TrySpend(*m_Bribe.Gems, m_Bribe.GemCost);
        }
        // Leaving and bribing both arrive here. With Bribe true and GoToFight false, a paid bribe
        // unloads the battleground but still returns a set-up with SkipFight true; a refused
        // payment leaves bribed false and returns null, just like closing the popup.
        if (!choice.GoToFight)
        {
            m_BattleGround.Unload();
            if (!bribed)
                co_return nullptr;
        }

        auto setup = std::make_shared<CombatSetup>();
        setup->PlayersSetup = {player, opponent};
        setup->EnvironmentSetup = battleArena;
        setup->SkipFight = bribed;
        co_return setup;
    }
} // namespace Scripts::Runtime::Battle
