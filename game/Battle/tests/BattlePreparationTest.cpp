/*
 * Runs BattlePreparation against hand-written fakes and checks what each popup answer leads to: a
 * setup to fight with, a setup that skips the fight, or null. The ground and the prompt write to
 * one shared step log, so a test can compare the order of calls across both. The popup's answer is
 * a completion source that the test resolves itself, which lets it look at the state while the
 * preparation is waiting and again once it has resumed. The factory and the wallet record what
 * they were asked for, and setups are compared by pointer, not by content.
 */
#include "engine/async/TaskCompletionSource.h"
#include "game/Battle/BattlePreparation.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
#include "game/UI/IBattleGroundService.h"
#include "game/Units/CardUnitStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Scripts::Runtime::Battle::BattlePreparation;
    using Scripts::Runtime::Battle::PreFightChoice;
    using Scripts::Runtime::Battle::PreFightScreenData;
    using Scripts::Runtime::Currencies::Reason;
    using Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup;

    // Records every step in one log so that the order shows.
    struct Steps
    {
        // The ground and the prompt append here through references, so a Steps object has to
        // outlive both of them.
        std::vector<std::string> Log;
    };

    // Logs only the name of each call and drops the arguments, so these tests prove when the
    // ground is loaded and unloaded, not which arena it was given.
    class FakeBattleGround final : public Scripts::UI::IBattleGroundService
    {
    public:
        ENGINE_DECLARE_BASES(FakeBattleGround, Scripts::UI::IBattleGroundService);
        explicit FakeBattleGround(Steps& steps) : m_Steps(steps) {}
        void PreLoadBattleGround(const std::shared_ptr<Core::BattleEnvironmentSetup>&) override
        {
            m_Steps.Log.push_back("preload");
        }
        void ShowBattleGround(const Core::CombatSetup&) override { m_Steps.Log.push_back("show ground"); }
        void Hide() override { m_Steps.Log.push_back("hide ground"); }
        void Unload() override { m_Steps.Log.push_back("unload"); }

    private:
        Steps& m_Steps;
    };

    // One gem balance; a spend beyond it is refused.
    class FakeWallet final : public Scripts::Runtime::Currencies::ICurrencyInventory
    {
    public:
        ENGINE_DECLARE_BASES(FakeWallet, Scripts::Runtime::Currencies::ICurrencyInventory);

        // Spends from the wallet that created it and holds it by reference, so it must not outlive
        // that wallet. Only the TrySpend with a currency and a cost can change the balance; the
        // other calls refuse, do nothing or raise the Unchecked flag.
        class Transaction final : public Scripts::Runtime::Currencies::ICurrencyTransaction
        {
        public:
            Transaction(FakeWallet& wallet, Reason reason) : m_Wallet(wallet), m_Reason(std::move(reason)) {}
            void Add(const CurrencyChange&) override {}
            void Add(const GameCurrency&, int32_t) override {}
            // An unconditional spend takes no gems here. It only leaves a mark, so that a test can
            // fail code which pays without asking whether the balance allows it.
            void Spend(const CurrencyChange&) override { m_Wallet.Unchecked = true; }
            void Spend(const GameCurrency&, int32_t) override { m_Wallet.Unchecked = true; }
            void Spend(const std::vector<CurrencyChange>&) override { m_Wallet.Unchecked = true; }
            bool TrySpend(const CurrencyChange&) override { return false; }
            bool TrySpend(const GameCurrency& currency, int32_t cost) override
            {
                // A cost equal to the balance still passes: 30 out of 30 leaves 0. With a balance
                // of 10 and a cost of 30 the refusal comes before any change, so neither Balance
                // nor Spent moves.
                if (cost > m_Wallet.Balance)
                    return false;
                m_Wallet.Balance -= cost;
                // Joins reason, currency id and cost with spaces, so one string comparison checks
                // all three, as in "battle_bribe 2 30". Without a reason the entry starts with a
                // space.
                m_Wallet.Spent.push_back(m_Reason.value_or("") + " " + std::to_string(currency.Id()) + " " +
                                         std::to_string(cost));
                return true;
            }
            void Set(const GameCurrency&, int32_t) override {}

        private:
            FakeWallet& m_Wallet;
            Reason m_Reason;
        };

        // The same balance answers for every currency. Whether the right currency was charged
        // shows only in the id written to Spent.
        int32_t operator[](const GameCurrency&) const override { return Balance; }
        // The HasEnough calls say no whatever the balance is. Code that asked here before paying
        // would be turned down even with 100 gems, so the bribe test passes only if the decision
        // rests on the transaction's TrySpend.
        bool HasEnough(const GameCurrency&, int32_t, const Reason&) override { return false; }
        bool HasEnough(const CurrencyChange&, const Reason&) override { return false; }
        bool HasEnough(const std::vector<CurrencyChange>&, const GameCurrency*&, const Reason&) override { return false; }
        void Spend(const GameCurrency&, int32_t) override { Unchecked = true; }
        void Spend(const CurrencyChange&) override { Unchecked = true; }
        void Spend(const std::vector<CurrencyChange>&) override { Unchecked = true; }
        // Direct spends on the wallet are refused too, which leaves WithReason as the one way to a
        // successful payment and so ties each payment to a reason.
        bool TrySpend(const GameCurrency&, int32_t) override { return false; }
        bool TrySpend(const CurrencyChange&) override { return false; }
        void Add(const CurrencyChange&) override {}
        void Add(const GameCurrency&, int32_t) override {}
        void Set(const GameCurrency&, int32_t) override {}
        // Only the first reason is kept; the second is ignored and never reaches the Spent
        // entries.
        std::unique_ptr<Scripts::Runtime::Currencies::ICurrencyTransaction> WithReason(const Reason& reason,
                                                                                      const Reason&) override
        {
            return std::make_unique<Transaction>(*this, reason);
        }
        InsufficientEvent& OnInsufficientCurrency() override { return m_Insufficient; }

        int32_t Balance = 0;
        // Raised by the unconditional Spend calls of both the wallet and its transactions and
        // never lowered by them, so a single such call stays visible until the end of the test.
        bool Unchecked = false;
        std::vector<std::string> Spent;

    private:
        InsufficientEvent m_Insufficient;
    };

    // Show finishes at once, while WaitForFinished stays pending until the test sets Choice. That
    // gap is where a test can check what happens while the player is still deciding.
    class FakePrompt final : public Scripts::Runtime::Battle::IPreFightPrompt
    {
    public:
        explicit FakePrompt(Steps& steps) : m_Steps(steps) {}
        Engine::Task<> Show(const PreFightScreenData& data) override
        {
            // Keeps its own copy, so the test can inspect the data after Show has returned. The
            // size of the list also tells how often the popup was opened.
            Shown.push_back(data);
            m_Steps.Log.push_back("show popup");
            return Engine::Task<>::CompletedTask();
        }
        Engine::Task<PreFightChoice> WaitForFinished() override { return Choice.GetTask(); }
        void Close() override { m_Steps.Log.push_back("close popup"); }

        std::vector<PreFightScreenData> Shown;
        Engine::TaskCompletionSource<PreFightChoice> Choice;

    private:
        Steps& m_Steps;
    };

    // Hands out the same two setups on every call, so a test can recognise them by pointer in the
    // popup data and in the finished combat setup.
    class FakeFactory final : public Scripts::Runtime::PlayerSetup::IPlayerSetupFactory
    {
    public:
        ENGINE_DECLARE_BASES(FakeFactory, Scripts::Runtime::PlayerSetup::IPlayerSetupFactory);
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        std::shared_ptr<CardZelvanPlayerSetup> ConstructDefaultPlayerSetup(int) override { return Player; }
        std::shared_ptr<CardZelvanPlayerSetup> ConstructDefaultOpponent(int number, const GeneratedOpponent&,
                                                                        std::optional<std::string> name) override
        {
            OpponentNumber = number;
            OpponentName = name;
            return Opponent;
        }
        std::shared_ptr<ZelvanPlayer> ConstructDefaultZelvanPlayer(int) override { return nullptr; }
        std::shared_ptr<IPlayerBrain> GetDefaultAutoFightBrain() override { return nullptr; }
        std::shared_ptr<IPlayerBrain> GetDefaultHumanBrain() override { return nullptr; }

        std::shared_ptr<CardZelvanPlayerSetup> Player = std::make_shared<CardZelvanPlayerSetup>();
        std::shared_ptr<CardZelvanPlayerSetup> Opponent = std::make_shared<CardZelvanPlayerSetup>();
        // Neither starting value is one the tests expect. An opponent number of 1 and an empty
        // name can therefore only come from a real call to ConstructDefaultOpponent, not from a
        // call that never happened.
        int OpponentNumber = -1;
        std::optional<std::string> OpponentName = "unset";
    };

    class BattlePreparationTest : public ::testing::Test
    {
    protected:
        BattlePreparationTest()
        {
            // This id is the middle part of the expected "battle_bribe 2 30". The starting balance
            // of 100 covers the bribe of 30; a test for a refusal lowers it.
            m_Gems.SetId(2);
            m_Wallet.Balance = 100;
        }

        BattlePreparation Preparation()
        {
            // The bribe price points at m_Gems instead of holding a currency of its own, so the
            // preparation is valid only as long as the fixture.
            return BattlePreparation(m_Factory, m_Ground, m_Wallet, m_Prompt, {&m_Gems, 30}, "Prepare for battle");
        }

        Engine::Task<std::shared_ptr<Core::CombatSetup>> Prepare(BattlePreparation& preparation, bool showArmy)
        {
            return preparation.PrepareFight(m_Factory.Player, m_Factory.Opponent, m_Arena, m_Source, showArmy);
        }

        // Has to stay above the ground and the prompt. Members are built in declaration order and
        // destroyed in reverse, so the log exists before the fakes bind to it and is still there
        // when they go.
        Steps m_Steps;
        FakeFactory m_Factory;
        FakeBattleGround m_Ground{m_Steps};
        FakeWallet m_Wallet;
        FakePrompt m_Prompt{m_Steps};
        GameCurrency m_Gems;
        std::shared_ptr<Core::BattleEnvironmentSetup> m_Arena = std::make_shared<Core::BattleEnvironmentSetup>();
        std::shared_ptr<Core::BattleSourceData> m_Source = std::make_shared<Core::ArenaSourceData>(3);
    };

    // Checks the fight path in two halves, before and after the answer. Before it, the popup has
    // its data and the preload has already been asked for; after it, the setup holds player and
    // opponent in that order.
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
        // The preload is in the log although no answer has been given, so the ground loads while
        // the popup is open.
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"show popup", "preload"}));
        EXPECT_FALSE(task.IsCompleted());

        // The first flag means go to the fight, the second means bribe. Setting the result also
        // runs the waiting preparation to its end, which is why the task can be checked on the
        // next line without pumping anything.
        m_Prompt.Choice.TrySetResult(PreFightChoice{true, false});
        ASSERT_TRUE(task.IsCompleted());
        const auto setup = task.Result();
        // An assertion that stops the test, because the lines below dereference the setup and
        // index its two sides.
        ASSERT_NE(setup, nullptr);
        ASSERT_EQ(setup->PlayersSetup.size(), 2u);
        EXPECT_EQ(setup->PlayersSetup[0], m_Factory.Player);
        EXPECT_EQ(setup->PlayersSetup[1], m_Factory.Opponent);
        EXPECT_EQ(setup->EnvironmentSetup, m_Arena);
        EXPECT_FALSE(setup->SkipFight);
        // Choosing the fight adds no step: the preparation does not close the popup itself, and
        // the ground stays loaded for the battle.
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"show popup", "preload"}));
        EXPECT_TRUE(m_Wallet.Spent.empty());
    }

    // With both flags false the result is null, which tells the caller that there is no battle.
    // The preloaded ground is given up again, and the log has no "close popup", unlike the bribe
    // path.
    TEST_F(BattlePreparationTest, LeavingThePopupGivesNoSetUpAndUnloadsTheBattleground)
    {
        auto preparation = Preparation();
        auto task = Prepare(preparation, true);
        m_Prompt.Choice.TrySetResult(PreFightChoice{false, false});
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), nullptr);
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"show popup", "preload", "unload"}));
        EXPECT_TRUE(m_Wallet.Spent.empty());
    }

    // A paid bribe still returns a setup, but with SkipFight set. The popup closes before the
    // ground is unloaded, and the balance drops from 100 to 70.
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
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"show popup", "preload", "close popup", "unload"}));
        EXPECT_EQ(m_Wallet.Spent, (std::vector<std::string>{"battle_bribe 2 30"}));
        EXPECT_EQ(m_Wallet.Balance, 70);
        EXPECT_FALSE(m_Wallet.Unchecked);
    }

    // The wallet holds 10 and the bribe costs 30, so TrySpend refuses. The steps are the same as
    // for a paid bribe, but the result is null instead of a setup with SkipFight, and the 10 gems
    // remain.
    TEST_F(BattlePreparationTest, ABribeTheWalletRefusesCountsAsLeavingNotAsAFreeWin)
    {
        m_Wallet.Balance = 10;
        auto preparation = Preparation();
        auto task = Prepare(preparation, true);
        m_Prompt.Choice.TrySetResult(PreFightChoice{false, true});
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), nullptr);
        EXPECT_EQ(m_Steps.Log, (std::vector<std::string>{"show popup", "preload", "close popup", "unload"}));
        EXPECT_TRUE(m_Wallet.Spent.empty());
        EXPECT_EQ(m_Wallet.Balance, 10);
    }

    // Runs the arena path over a table of armies. The two middle rows sit on either side of the
    // limit: 12 units left out of 14 go straight to the fight, 11 out of 14 open the popup. An
    // army without stacks opens it as well, although nothing in it is injured.
    TEST_F(BattlePreparationTest, AnArenaFightOpensThePopupOnlyForAnEmptyOrInjuredArmy)
    {
        const auto stack = [](int count, int maxCount) {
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
        const std::vector<Case> cases = {
            {"full", {stack(10, 10), stack(4, 4)}, false},
            {"two missing", {stack(9, 10), stack(3, 4)}, false},
            {"three missing", {stack(8, 10), stack(3, 4)}, true},
            {"empty", {}, true},
        };
        for (const auto& c : cases)
        {
            // Each case gets its own fakes, because the log and the list of shown popups only grow
            // and a completion source takes one answer. The wallet can be shared, since no case
            // bribes.
            Steps steps;
            FakeBattleGround ground{steps};
            FakePrompt prompt{steps};
            FakeFactory factory;
            // The army has to be in place before PrepareArenaCombat is called, as the choice
            // between popup and direct fight has already been made when that call returns.
            factory.Player->Units = std::make_shared<CardZelvanPlayerSetup::StackList>(c.Army);
            BattlePreparation preparation(factory, ground, m_Wallet, prompt, {&m_Gems, 30}, "caption");
            auto task = preparation.PrepareArenaCombat(Scripts::AI::Opponents::GeneratedOpponent{}, m_Arena, m_Source);
            EXPECT_EQ(factory.OpponentNumber, 1) << c.Name;
            EXPECT_EQ(factory.OpponentName, std::nullopt) << c.Name;
            // With a popup the task stays open until the choice is set here. Without one nobody
            // answers, so the completion check below also proves that the preparation never waited
            // for the prompt.
            if (c.Popup)
            {
                ASSERT_EQ(prompt.Shown.size(), 1u) << c.Name;
                // The arena path keeps the army hidden, while the event path through PrepareCombat
                // shows it.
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
            EXPECT_EQ(setup->PlayersSetup, (std::vector<std::shared_ptr<Core::IPlayerSetup>>{factory.Player, factory.Opponent}))
                << c.Name;
            EXPECT_EQ(setup->EnvironmentSetup, m_Arena) << c.Name;
            EXPECT_FALSE(setup->SkipFight) << c.Name;
        }
    }

    // Goes through PrepareCombat, which opens the popup without regard to injuries here. An empty
    // name is what leaves the choice of a name to the factory.
    TEST_F(BattlePreparationTest, AnEventOpponentIsSideOneWithARandomNameAndItsArmyShown)
    {
        auto preparation = Preparation();
        auto task = preparation.PrepareCombat(Scripts::AI::Opponents::GeneratedOpponent{}, m_Arena, m_Source);
        EXPECT_EQ(m_Factory.OpponentNumber, 1);
        EXPECT_EQ(m_Factory.OpponentName, std::nullopt);
        ASSERT_EQ(m_Prompt.Shown.size(), 1u);
        EXPECT_TRUE(m_Prompt.Shown[0].ShowArmy);
        m_Prompt.Choice.TrySetResult(PreFightChoice{true, false});
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_NE(task.Result(), nullptr);
    }
} // namespace
