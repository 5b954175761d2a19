/*
 * Checks the step from two sides and an arena to a combat set-up, including the popup on which the
 * player fights, leaves or pays a bribe. Each test starts the preparation, looks at what was shown
 * and logged while the task is pending, then completes the prompt's choice and reads the result. A
 * null set-up means that no battle follows, while a set-up with SkipFight means that the battle
 * counts without being fought. The arena route may pass the popup by, depending on the losses in
 * the player's army.
 */
#include "game/Battle/BattlePreparation.h"
#include "engine/async/TaskCompletionSource.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
#include "game/UI/IBattleGroundService.h"
#include "game/Units/CardUnitStack.h"

#include "BattleFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
    using namespace BattleTesting;
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Scripts::Runtime::Battle::BattlePreparation;
    using Scripts::Runtime::Battle::PreFightChoice;
    using Scripts::Runtime::Battle::PreFightScreenData;
    using Scripts::Runtime::Currencies::Reason;
    using Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup;

    class BattlePreparationTest : public ::testing::Test
    {
    protected:
        BattlePreparationTest()
        {
            // The bribe is paid in the currency with id 2. A balance of 100 covers the cost of 30
            // used below.
            m_Gems.SetId(2);
            m_Wallet.Balances[2] = 100;
        }

        BattlePreparation Preparation()
        {
            // The object works on the fixture's fakes and on the address of m_Gems, so it must not
            // outlive the fixture. The caption is given as a callable instead of finished text.
            return BattlePreparation(m_Factory, m_Ground, m_Wallet, m_Prompt, {&m_Gems, 30},
                                     [] { return std::string("Prepare for battle"); });
        }

        // Takes the preparation by reference because the returned task is normally still waiting
        // for the choice. The caller has to keep the object until the task is done.
        Engine::Task<std::shared_ptr<Core::CombatSetup>> Prepare(BattlePreparation& preparation, bool showArmy)
        {
            return preparation.PrepareFight(m_Factory.Player, m_Factory.Opponent, m_Arena, m_Source, nullptr, showArmy);
        }

        // Comes first because the ground and the prompt keep a reference to it.
        Steps m_Steps;
        FakeFactory m_Factory;
        FakeBattleGround m_Ground{m_Steps};
        FakeWallet m_Wallet;
        FakePrompt m_Prompt{m_Steps};
        GameCurrency m_Gems;
        std::shared_ptr<Core::BattleEnvironmentSetup> m_Arena = std::make_shared<Core::BattleEnvironmentSetup>();
        std::shared_ptr<Core::BattleSourceData> m_Source = std::make_shared<Core::ArenaSourceData>(3);
    };

    TEST_F(BattlePreparationTest, ThePopupShowsBothSidesThenTheBattlegroundPreloadsAndAFightGivesTheSetUp)
    {
        auto preparation = Preparation();
        auto task = Prepare(preparation, false);
        ASSERT_EQ(m_Prompt.Shown.size(), 1u);
        const auto& shown = m_Prompt.Shown[0];
        EXPECT_EQ(shown.Player, m_Factory.Player);
        EXPECT_EQ(shown.Opponent, m_Factory.Opponent);
        EXPECT_EQ(shown.BattleSetup, m_Arena);
        EXPECT_EQ(shown.BattleSourceData, m_Source);
        EXPECT_EQ(shown.Caption, "Prepare for battle");
        EXPECT_FALSE(shown.ShowArmy);
        // The battleground is preloaded while the popup is up, without waiting for the answer.
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"show popup", "preload"}));
        EXPECT_FALSE(task.IsCompleted());

        // The first flag means fight and the second means bribe; with both false the player
        // leaves.
        m_Prompt.Choice.TrySetResult(PreFightChoice{true, false});
        ASSERT_TRUE(task.IsCompleted());
        const auto setup = task.Result();
        ASSERT_NE(setup, nullptr);
        ASSERT_EQ(setup->PlayersSetup.size(), 2u);
        EXPECT_EQ(setup->PlayersSetup[0], m_Factory.Player);
        EXPECT_EQ(setup->PlayersSetup[1], m_Factory.Opponent);
        EXPECT_EQ(setup->EnvironmentSetup, m_Arena);
        EXPECT_FALSE(setup->SkipFight);
        // No "unload" follows, since the fight that comes next needs the preloaded ground.
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"show popup", "preload"}));
        EXPECT_TRUE(m_Wallet.Log.empty());
    }

    TEST_F(BattlePreparationTest, LeavingThePopupGivesNoSetUpAndUnloadsTheBattleground)
    {
        auto preparation = Preparation();
        auto task = Prepare(preparation, true);
        m_Prompt.Choice.TrySetResult(PreFightChoice{false, false});
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), nullptr);
        // The ground was preloaded on the chance of a fight, so leaving has to release it again.
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"show popup", "preload", "unload"}));
        EXPECT_TRUE(m_Wallet.Log.empty());
    }

    TEST_F(BattlePreparationTest, ABribeClosesThePopupSpendsTheGemCostAndSkipsTheFight)
    {
        auto preparation = Preparation();
        auto task = Prepare(preparation, true);
        m_Prompt.Choice.TrySetResult(PreFightChoice{false, true});
        ASSERT_TRUE(task.IsCompleted());
        const auto setup = task.Result();
        ASSERT_NE(setup, nullptr);
        EXPECT_TRUE(setup->SkipFight);
        EXPECT_EQ(setup->PlayersSetup[1], m_Factory.Opponent);
        // The ground is unloaded although a set-up is returned, because a skipped fight never
        // shows it.
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"show popup", "preload", "close popup", "unload"}));
        EXPECT_EQ(m_Wallet.Log, (std::vector<FakeWallet::Entry>{{"battle_bribe", "<none>", 2, -30}}));
        // 100 - 30 = 70, so the cost was taken exactly once.
        EXPECT_EQ(m_Wallet[m_Gems], 70);
        EXPECT_EQ(m_Wallet.UncheckedSpends, 0);
    }

    TEST_F(BattlePreparationTest, ABribeTheWalletRefusesCountsAsLeavingNotAsAFreeWin)
    {
        // 10 is less than the cost of 30, so the wallet turns the spend down.
        m_Wallet.Balances[2] = 10;
        auto preparation = Preparation();
        auto task = Prepare(preparation, true);
        m_Prompt.Choice.TrySetResult(PreFightChoice{false, true});
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), nullptr);
        // The steps are the same as for a paid bribe. Only the null set-up and the untouched
        // wallet tell the two apart, so a caller has to look at the result.
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"show popup", "preload", "close popup", "unload"}));
        EXPECT_TRUE(m_Wallet.Log.empty());
        EXPECT_EQ(m_Wallet[m_Gems], 10);
    }

    TEST_F(BattlePreparationTest, AnArenaFightOpensThePopupOnlyForAnEmptyOrInjuredArmy)
    {
        const auto stack = [](int count, int maxCount)
        {
            auto unit = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
            unit->SetCount(count);
            unit->SetMaxCount(maxCount);
            return unit;
        };
        struct Case
        {
            const char* Name;
            std::vector<std::shared_ptr<Scripts::Runtime::Units::CardUnitStack>> Army;
            bool Popup;
        };
        // Losses are added up over the stacks: (10 - 9) + (4 - 3) = 2 goes straight in, while (10
        // - 8) + (4 - 3) = 3 opens the popup. The two cases differ by one creature and so pin the
        // limit for this army of 14. An empty army has no losses to count and needs its own rule.
        const std::vector<Case> cases = {
            {"full", {stack(10, 10), stack(4, 4)}, false},
            {"two missing", {stack(9, 10), stack(3, 4)}, false},
            {"three missing", {stack(8, 10), stack(3, 4)}, true},
            {"empty", {}, true},
        };
        for (const auto& c : cases)
        {
            // Each case gets its own log, fakes and factory. A choice completed in one case would
            // otherwise already be there in the next, and the popup could no longer be seen
            // waiting.
            Steps steps;
            FakeBattleGround ground{steps};
            FakePrompt prompt{steps};
            FakeFactory factory;
            // For the empty case this is a list without stacks, not a null pointer.
            factory.Player->Units = std::make_shared<CardZelvanPlayerSetup::StackList>(c.Army);
            BattlePreparation preparation(factory, ground, m_Wallet, prompt, {&m_Gems, 30},
                                          [] { return std::string("caption"); });
            // With a healthy army the task is already complete when this returns. Otherwise it
            // waits for the choice made below, and the checks after the branch apply to both
            // routes.
            auto task = preparation.PrepareArenaCombat(Scripts::AI::Opponents::GeneratedOpponent{}, m_Arena, m_Source);
            EXPECT_EQ(factory.OpponentNumber, 1) << c.Name;
            EXPECT_EQ(factory.OpponentName, std::nullopt) << c.Name;
            if (c.Popup)
            {
                // Asserted, not just expected, because the next line reads the first element.
                ASSERT_EQ(prompt.Shown.size(), 1u) << c.Name;
                EXPECT_FALSE(prompt.Shown[0].ShowArmy) << c.Name;
                EXPECT_FALSE(task.IsCompleted()) << c.Name;
                prompt.Choice.TrySetResult(PreFightChoice{true, false});
            }
            else
            {
                EXPECT_TRUE(prompt.Shown.empty()) << c.Name;
                EXPECT_EQ(steps.Log, (std::vector<std::string>{"preload"})) << c.Name;
            }
            ASSERT_TRUE(task.IsCompleted()) << c.Name;
            const auto setup = task.Result();
            ASSERT_NE(setup, nullptr) << c.Name;
            EXPECT_EQ(setup->PlayersSetup,
                      (std::vector<std::shared_ptr<Core::IPlayerSetup>>{factory.Player, factory.Opponent}))
                << c.Name;
            EXPECT_EQ(setup->EnvironmentSetup, m_Arena) << c.Name;
            EXPECT_FALSE(setup->SkipFight) << c.Name;
        }
    }

    TEST_F(BattlePreparationTest, AnEventOpponentIsSideOneWithARandomNameAndItsArmyShown)
    {
        auto preparation = Preparation();
        auto task = preparation.PrepareCombat(Scripts::AI::Opponents::GeneratedOpponent{}, m_Arena, m_Source);
        EXPECT_EQ(m_Factory.OpponentNumber, 1);
        // No name is passed on for the opponent, so choosing one is left to the factory.
        EXPECT_EQ(m_Factory.OpponentName, std::nullopt);
        ASSERT_EQ(m_Prompt.Shown.size(), 1u);
        // In contrast to the arena route, which opens the same popup with ShowArmy false.
        EXPECT_TRUE(m_Prompt.Shown[0].ShowArmy);
        m_Prompt.Choice.TrySetResult(PreFightChoice{true, false});
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_NE(task.Result(), nullptr);
    }
} // namespace
