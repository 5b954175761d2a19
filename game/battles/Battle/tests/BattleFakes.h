/*
 * Test doubles that answer immediately, except at the points where a test has to choose the
 * moment: the popup choice, the end of the fade-in, the end of the fight and the hiding of the
 * result. Those four are public task sources that stay pending until the test completes them. The
 * logging doubles keep a reference to a Steps object, which must be built before them and outlive
 * them. What they are called with is kept in public fields for the test to read.
 */
#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Battle/IBattleScreens.h"
#include "game/Battle/ICombatScreenRunner.h"
#include "game/Battle/IPreFightPrompt.h"
#include "game/BattleTesting/PlayerSetupFactoryStub.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/UI/IBattleGroundService.h"
#include "game/UI/IScreenEffects.h"

#include "game/BattleTesting/PlayerSetupFakes.h"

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
    using PlayerSetupTests::HundredPerCreature;
    using Scripts::Runtime::Analytics::BattleStatistics;
    using Scripts::Runtime::Battle::PreFightChoice;
    using Scripts::Runtime::Battle::PreFightScreenData;
    using Scripts::Runtime::Currencies::Reason;
    using Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup;

    // Records every step in one log so that the order shows.
    struct Steps
    {
        // Tests compare the whole list with exact strings, so a changed word or an extra step in
        // any fake breaks them.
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

    using Scripts::Testing::FakeWallet;

    class FakePrompt final : public Scripts::Runtime::Battle::IPreFightPrompt
    {
    public:
        ENGINE_DECLARE_BASES(FakePrompt, Scripts::Runtime::Battle::IPreFightPrompt);

        explicit FakePrompt(Steps& steps) : m_Steps(steps) {}
        // Completes at once, as it only tells that the popup is up. The player's answer comes
        // separately through WaitForFinished.
        Engine::Task<> Show(const PreFightScreenData& data) override
        {
            Shown.push_back(data);
            m_Steps.Log.push_back("show popup");
            return Engine::Task<>::CompletedTask();
        }
        Engine::Task<PreFightChoice> WaitForFinished() override { return Choice.GetTask(); }
        void Close() override { m_Steps.Log.push_back("close popup"); }

        std::vector<PreFightScreenData> Shown;
        // A test may complete it before or after the wait begins. Until then the code under test
        // stays suspended.
        Engine::TaskCompletionSource<PreFightChoice> Choice;

    private:
        Steps& m_Steps;
    };

    // Hands out the two sides it holds, writing down the opponent's number and name.
    class FakeFactory final : public Scripts::Testing::PlayerSetupFactoryStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeFactory, Scripts::Testing::PlayerSetupFactoryStub);
        // Ignores the index and returns the same object on every call, so tests can compare sides
        // by pointer.
        std::shared_ptr<CardZelvanPlayerSetup> ConstructDefaultPlayerSetup(int) override { return Player; }
        std::shared_ptr<CardZelvanPlayerSetup> ConstructDefaultOpponent(int number, const GeneratedOpponent&,
                                                                        std::optional<std::string> name) override
        {
            OpponentNumber = number;
            OpponentName = name;
            return Opponent;
        }

        std::shared_ptr<CardZelvanPlayerSetup> Player = std::make_shared<CardZelvanPlayerSetup>();
        std::shared_ptr<CardZelvanPlayerSetup> Opponent = std::make_shared<CardZelvanPlayerSetup>();
        // Starts at -1, a number the tests never expect, so a call that was not made shows up.
        int OpponentNumber = -1;
        // Starts as "unset" rather than empty, because an empty optional is what the tests expect
        // to be passed. The default could otherwise be mistaken for a call.
        std::optional<std::string> OpponentName = "unset";
    };

    class FakeEffects final : public Scripts::UI::IScreenEffects
    {
    public:
        ENGINE_DECLARE_BASES(FakeEffects, Scripts::UI::IScreenEffects);
        explicit FakeEffects(Steps& steps) : m_Steps(steps) {}
        // Logs the step when the fade starts, not when it ends; the end comes when the test
        // completes FadeIn.
        Engine::Task<> BattleFadeInAsync(const Source&) override
        {
            m_Steps.Log.push_back("fade in");
            return FadeIn.GetTask();
        }
        // Neither this nor the plain fade-in below leaves a trace in the log. Only the awaited
        // fade-in and the plain fade-out are recorded.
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
        // Logs the same words as FakePrompt::Close, so the log alone does not tell which of the
        // two closed the popup.
        void ClosePreFightPopup() override { m_Steps.Log.push_back("close popup"); }
        Engine::Task<std::shared_ptr<BattleStatistics>> WaitToFinish() override { return Finished.GetTask(); }

        std::shared_ptr<Core::CombatSetup> Shown;
        // Completed by the test with the statistics the fight is meant to have ended with.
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
            // Keeps the address, not a copy. It lets a test check that the very same statistics
            // were shown, but it may be read through only while they exist.
            Shown = &stats;
            m_Steps.Log.push_back("show result");
            return Engine::Task<>::CompletedTask();
        }
        void ShowRewards(const Scripts::Runtime::Rewards::RewardsSetupCollection& rewards) override
        {
            // Only the number of rewards is kept, so their content cannot be checked through this
            // fake.
            ShownRewards = rewards.GetRewards().size();
            m_Steps.Log.push_back("show rewards");
        }
        Engine::Task<> WaitForResultHidden() override { return Hidden.GetTask(); }

        // Null means that the result popup was never shown.
        const Scripts::Runtime::Analytics::BattleStatistics* Shown = nullptr;
        size_t ShownRewards = 0;
        Engine::TaskCompletionSource<> Hidden;

    private:
        Steps& m_Steps;
    };
} // namespace BattleTesting
