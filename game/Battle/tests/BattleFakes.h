/*
 * Lets a test run the battle steps without screens, a real wallet or real effects, and hold them
 * at chosen points. The fakes built on Steps append to one list, so calls to different neighbours
 * can be checked in order. Where a battle has to wait for the player or the fade-in, the fake
 * returns a task from a TaskCompletionSource that stays open until the test completes it. The
 * wallet and the setup factory write no steps; they keep their own records in public members
 * instead.
 */
#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Battle/IBattleScreens.h"
#include "game/Battle/ICombatScreenRunner.h"
#include "game/Battle/IPreFightPrompt.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
#include "game/UI/IBattleGroundService.h"
#include "game/UI/IScreenEffects.h"

#include "PlayerSetupFakes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The battle service's neighbours as the battle tests see them: each records its step in one
// shared log.
namespace BattleTesting
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using PlayerSetupTests::FakeHeroes;
    using PlayerSetupTests::FakePower;
    using Scripts::Runtime::Analytics::BattleStatistics;
    using Scripts::Runtime::Battle::PreFightChoice;
    using Scripts::Runtime::Battle::PreFightScreenData;
    using Scripts::Runtime::Currencies::Reason;
    using Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup;

    // Records every step in one log so that the order shows.
    struct Steps
    {
        // The fakes hold a reference to their Steps, so it must be declared before them and
        // outlive them.
        std::vector<std::string> Log;
    };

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

        // Works on the wallet directly and has no commit step: what a call changes or records is
        // there as soon as it returns.
        class Transaction final : public Scripts::Runtime::Currencies::ICurrencyTransaction
        {
        public:
            Transaction(FakeWallet& wallet, Reason reason) : m_Wallet(wallet), m_Reason(std::move(reason)) {}
            void Add(const CurrencyChange& change) override
            {
                // Written as reason, currency id and amount: 50 of currency 2 for "win" becomes
                // "win 2 50". Without a currency the id is -1; without a reason the text starts
                // with the space. The balance stays as it is.
                m_Wallet.Added.push_back(m_Reason.value_or("") + " " +
                                         std::to_string(change.Currency ? change.Currency->Id() : -1) + " " +
                                         std::to_string(change.Value));
            }
            void Add(const GameCurrency&, int32_t) override {}
            // A spend that does not ask whether the balance covers it is not carried out, only
            // flagged, so a test can demand that Unchecked stays false.
            void Spend(const CurrencyChange&) override { m_Wallet.Unchecked = true; }
            void Spend(const GameCurrency&, int32_t) override { m_Wallet.Unchecked = true; }
            void Spend(const std::vector<CurrencyChange>&) override { m_Wallet.Unchecked = true; }
            // Refuses whatever the balance; the overload below is the one way to spend from this
            // wallet.
            bool TrySpend(const CurrencyChange&) override { return false; }
            bool TrySpend(const GameCurrency& currency, int32_t cost) override
            {
                // The whole balance may be spent: with 10 gems a cost of 10 leaves 0, while 11 is
                // refused with nothing taken or recorded.
                if (cost > m_Wallet.Balance)
                    return false;
                m_Wallet.Balance -= cost;
                m_Wallet.Spent.push_back(m_Reason.value_or("") + " " + std::to_string(currency.Id()) + " " +
                                         std::to_string(cost));
                return true;
            }
            void Set(const GameCurrency&, int32_t) override {}

        private:
            FakeWallet& m_Wallet;
            Reason m_Reason;
        };

        int32_t operator[](const GameCurrency&) const override { return Balance; }
        // The three checks answer no even when the balance would do, so code that asks here first
        // sees a player who cannot pay. The last one also leaves its currency pointer untouched.
        bool HasEnough(const GameCurrency&, int32_t, const Reason&) override { return false; }
        bool HasEnough(const CurrencyChange&, const Reason&) override { return false; }
        bool HasEnough(const std::vector<CurrencyChange>&, const GameCurrency*&, const Reason&) override
        {
            return false;
        }
        void Spend(const GameCurrency&, int32_t) override { Unchecked = true; }
        void Spend(const CurrencyChange&) override { Unchecked = true; }
        void Spend(const std::vector<CurrencyChange>&) override { Unchecked = true; }
        bool TrySpend(const GameCurrency&, int32_t) override { return false; }
        bool TrySpend(const CurrencyChange&) override { return false; }
        void Add(const CurrencyChange&) override {}
        void Add(const GameCurrency&, int32_t) override {}
        void Set(const GameCurrency&, int32_t) override {}
        std::unique_ptr<Scripts::Runtime::Currencies::ICurrencyTransaction> WithReason(const Reason& reason,
                                                                                       const Reason&) override
        {
            // Only the first reason is kept. The transaction refers back to this wallet and must
            // not outlive it.
            return std::make_unique<Transaction>(*this, reason);
        }
        InsufficientEvent& OnInsufficientCurrency() override { return m_Insufficient; }

        int32_t Balance = 0;
        bool Unchecked = false;
        std::vector<std::string> Spent;
        std::vector<std::string> Added;

    private:
        InsufficientEvent m_Insufficient;
    };

    class FakePrompt final : public Scripts::Runtime::Battle::IPreFightPrompt
    {
    public:
        ENGINE_DECLARE_BASES(FakePrompt, Scripts::Runtime::Battle::IPreFightPrompt);

        explicit FakePrompt(Steps& steps) : m_Steps(steps) {}
        Engine::Task<> Show(const PreFightScreenData& data) override
        {
            Shown.push_back(data);
            m_Steps.Log.push_back("show popup");
            return Engine::Task<>::CompletedTask();
        }
        // Stays pending until the test completes Choice, so the log can be checked while the popup
        // is open. The wait itself adds no step.
        Engine::Task<PreFightChoice> WaitForFinished() override { return Choice.GetTask(); }
        void Close() override { m_Steps.Log.push_back("close popup"); }

        std::vector<PreFightScreenData> Shown;
        Engine::TaskCompletionSource<PreFightChoice> Choice;

    private:
        Steps& m_Steps;
    };

    // Hands out the same two setups on every call, whatever number is asked for. A test can
    // therefore fill Player or Opponent beforehand and later compare pointers, and a change made
    // to them during the battle stays visible here.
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
        // BattleService passes 1 and an empty name, so -1 and "unset" show that no opponent was
        // asked for.
        int OpponentNumber = -1;
        std::optional<std::string> OpponentName = "unset";
    };

    class FakeEffects final : public Scripts::UI::IScreenEffects
    {
    public:
        ENGINE_DECLARE_BASES(FakeEffects, Scripts::UI::IScreenEffects);
        explicit FakeEffects(Steps& steps) : m_Steps(steps) {}
        // The step is logged when the fade begins, not when it ends; the task stays open until the
        // test completes FadeIn, which shows what waits for the fade.
        Engine::Task<> BattleFadeInAsync(const Source&) override
        {
            m_Steps.Log.push_back("fade in");
            return FadeIn.GetTask();
        }
        // Not logged, unlike BattleFadeOut below, so "fade out" in the log stands for the call
        // that is not awaited.
        Engine::Task<> BattleFadeOutAsync(const Source&) override { return Engine::Task<>::CompletedTask(); }
        void BattleFadeIn(const Source&) override {}
        void BattleFadeOut(const Source&) override { m_Steps.Log.push_back("fade out"); }

        Engine::TaskCompletionSource<> FadeIn;

    private:
        Steps& m_Steps;
    };

    class FakeCombat final : public Scripts::Runtime::Battle::ICombatScreenRunner
    {
    public:
        explicit FakeCombat(Steps& steps) : m_Steps(steps) {}
        Engine::Task<> ShowCombatScreen(std::shared_ptr<Core::CombatSetup> setup) override
        {
            Shown = setup;
            m_Steps.Log.push_back("show combat");
            return Engine::Task<>::CompletedTask();
        }
        // The same text as FakePrompt::Close, so with one shared Steps the log does not say which
        // of the two closed the popup.
        void ClosePreFightPopup() override { m_Steps.Log.push_back("close popup"); }
        Engine::Task<std::shared_ptr<BattleStatistics>> WaitToFinish() override { return Finished.GetTask(); }

        std::shared_ptr<Core::CombatSetup> Shown;
        Engine::TaskCompletionSource<std::shared_ptr<BattleStatistics>> Finished;

    private:
        Steps& m_Steps;
    };

    class FakeScreens final : public Scripts::Runtime::Battle::IBattleScreens
    {
    public:
        explicit FakeScreens(Steps& steps) : m_Steps(steps) {}
        void CloseCombatScreen() override { m_Steps.Log.push_back("close combat"); }
        void ShowMapScreen() override { m_Steps.Log.push_back("show map"); }
        Engine::Task<> ShowResultPopup(const Scripts::Runtime::Analytics::BattleStatistics& stats) override
        {
            // The address and not a copy, so a test can check for the very same object but may
            // read it only while the caller keeps it alive.
            Shown = &stats;
            m_Steps.Log.push_back("show result");
            return Engine::Task<>::CompletedTask();
        }
        void ShowRewards(const Scripts::Runtime::Rewards::RewardsSetupCollection& rewards) override
        {
            // An empty collection gives 0, the same as no call; the "show rewards" step tells them
            // apart.
            ShownRewards = rewards.GetRewards().size();
            m_Steps.Log.push_back("show rewards");
        }
        // Open until the test completes Hidden, which plays the part of the player dismissing the
        // popup.
        Engine::Task<> WaitForResultHidden() override { return Hidden.GetTask(); }

        const Scripts::Runtime::Analytics::BattleStatistics* Shown = nullptr;
        size_t ShownRewards = 0;
        Engine::TaskCompletionSource<> Hidden;

    private:
        Steps& m_Steps;
    };
} // namespace BattleTesting
