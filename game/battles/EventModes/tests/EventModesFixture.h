/*
 * Lets a battle mode run a whole event without real battles. A test fills the setting and calls
 * Begin, which initialises the mode against the registered fakes and opens a timed event over it;
 * the test then reads what the fakes wrote down. Outcomes have to be queued before the battles
 * that use them, and the journal keeps the steps in the order the mode took them. Some service
 * calls do nothing, and those for other kinds of battle throw. Time stands at the opening until a
 * test moves the clock.
 */
#pragma once

// What the battle modes' tests share: a battle service that plays scripted outcomes, an opponent
// generator whose opponents show the random draws they were made with, an army of a set score,
// and a running battle event over a mode with these services around it.
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Testing/ManualClock.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Battle/BattleResult.h"
#include "game/Battle/IBattleService.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/GameResult.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/Rewards/ChestRewardsSetup.h"
#include "game/TimedEvents/DateIntervalEventSchedule.h"
#include "game/TimedEvents/TimedEventData.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/TimedEvents/TimedGameEvent.h"
#include "game/Units/UnitArmy.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace EventModesTesting
{
    using Scripts::Runtime::Battle::IBattleService;
    using BattleResult = IBattleService::BattleResult;
    using CombatSetup = IBattleService::CombatSetup;
    using BattleSourceData = IBattleService::BattleSourceData;
    using BattleEnvironmentSetup = IBattleService::BattleEnvironmentSetup;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // A battle result the player won or lost.
    inline std::shared_ptr<BattleResult> Outcome(bool won)
    {
        // The player is player one of the statistics, whose Win is what tells the two outcomes
        // apart.
        auto stats = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
        stats->PlayerOneResult = std::make_shared<External_Assets::HexCombat::Scripts::Core::PlayerResult>();
        stats->PlayerOneResult->Win = won;
        return std::make_shared<BattleResult>(stats);
    }

    // The chests of a result, by name.
    inline std::vector<std::string> Chests(const BattleResult& result)
    {
        std::vector<std::string> names;
        // Rewards of other kinds are passed over. A chest reward without its chest still counts,
        // under the name "?".
        for (const auto& setup : result.RewardsObtained.GetRewards())
            if (auto* chest = dynamic_cast<const Scripts::Runtime::Rewards::ChestRewardsSetup*>(setup.get()))
                names.push_back(chest->ChestReward.Get() != nullptr ? chest->ChestReward->Name() : "?");
        return names;
    }

    // Plays the outcomes the test queues, one per battle, and writes down each step.
    class ScriptedBattles final : public IBattleService
    {
    public:
        ENGINE_DECLARE_BASES(ScriptedBattles, IBattleService);

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        // Not a coroutine, so it throws at the call itself and not when the task is awaited.
        Engine::Task<> ArenaCombat() override { throw std::logic_error("not an event battle"); }
        Engine::Task<std::shared_ptr<BattleResult>> StartCombat(std::shared_ptr<CombatSetup>,
                                                                std::shared_ptr<BattleSourceData>) override
        {
            // Each battle uses up one outcome, so a test has to queue as many as the mode will
            // play.
            if (Outcomes.empty())
                throw std::logic_error("no outcome queued");
            std::shared_ptr<BattleResult> result = Outcome(Outcomes.front());
            Outcomes.pop_front();
            // The list shares the pointer with the caller, so a test can see rewards added to the
            // result afterwards.
            Results.push_back(result);
            co_return result;
        }
        Engine::Task<> ProcessBattleRewards(std::shared_ptr<BattleResult>) override
        {
            Journal.push_back("grant");
            co_return;
        }
        void CloseCombat(const BattleResult&) override {}
        Engine::Task<> CloseCombatAndShowResult(std::shared_ptr<BattleResult>) override
        {
            Journal.push_back("show");
            co_return;
        }
        std::shared_ptr<CombatSetup> CreateCombatSetup(const Scripts::Runtime::Interaction::BattleSetup&,
                                                       const Scripts::Runtime::Interaction::HeroSetup&,
                                                       std::shared_ptr<BattleEnvironmentSetup>) override
        {
            throw std::logic_error("not a map battle");
        }
        Engine::Task<std::shared_ptr<CombatSetup>> PrepareCombat(const Scripts::Runtime::Interaction::BattleSetup&,
                                                                 const Scripts::Runtime::Interaction::HeroSetup&,
                                                                 std::shared_ptr<BattleEnvironmentSetup>,
                                                                 std::shared_ptr<BattleSourceData>) override
        {
            throw std::logic_error("not a map battle");
        }
        Engine::Task<std::shared_ptr<CombatSetup>> PrepareCombat(
            const Scripts::AI::Opponents::GeneratedOpponent& opponent, std::shared_ptr<BattleEnvironmentSetup>,
            std::shared_ptr<BattleSourceData> source) override
        {
            // The power is cut to a whole number: 110.0 gives "prepare 110".
            Journal.push_back("prepare " + std::to_string(static_cast<int>(opponent.ArmyPower)));
            // A source that is null or not from an event is noted as -1, which keeps one id per
            // prepared battle.
            auto* fromEvent = dynamic_cast<External_Assets::HexCombat::Scripts::Core::EventSourceData*>(source.get());
            EventIds.push_back(fromEvent != nullptr ? fromEvent->EventId : -1);
            // The step and the id are already noted, so a battle the player backs out of still
            // leaves its trace.
            if (BackOut)
                co_return nullptr;
            co_return std::make_shared<CombatSetup>();
        }
        void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards&) override {}
        void SetChestReward(const std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>& chest,
                            int32_t rank) override
        {
            // Gives for example "chest ThirdFloor rank 3", so a test checks the chest and the rank
            // passed with it in one line.
            Journal.push_back("chest " + (chest != nullptr ? chest->Name() : std::string("?")) + " rank " +
                              std::to_string(rank));
        }
        void SetCardRewards(const std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>>&) override
        {
        }

        // True is a win; the front entry decides the next battle.
        std::deque<bool> Outcomes;
        // While set, each opponent prepared for battle ends in a null setup.
        bool BackOut = false;
        std::vector<std::string> Journal;
        std::vector<int32_t> EventIds;
        std::vector<std::shared_ptr<BattleResult>> Results;
    };

    // Each opponent has the requested power; its type is the draw it was made with.
    class DrawingOpponents final : public Scripts::AI::Opponents::IOpponentGeneratorService
    {
    public:
        ENGINE_DECLARE_BASES(DrawingOpponents, Scripts::AI::Opponents::IOpponentGeneratorService);

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        // Takes no draw from the random source and gives a blank opponent.
        Scripts::AI::Opponents::GeneratedOpponent GetMeOpponent(
            Korvel::Framework::Core::Randomization::IRandom*) override
        {
            return {};
        }
        Scripts::AI::Opponents::GeneratedOpponent GetMeOpponent(
            const Scripts::AI::Opponents::OpponentGenerationSetup& setup,
            Korvel::Framework::Core::Randomization::IRandom* random, const BattleEnvironmentSetup*) override
        {
            Scripts::AI::Opponents::GeneratedOpponent opponent;
            opponent.ArmyPower = setup.ArmyPower;
            // Takes exactly one draw per opponent, so two lists made from equal random sequences
            // carry equal types, and a changed order shows up.
            opponent.Type = std::to_string(random->Next());
            return opponent;
        }
        Scripts::AI::Opponents::GeneratedOpponent CreateArmyOpponent(
            const Scripts::Runtime::Interaction::BattleSetup&, const Scripts::Runtime::Interaction::HeroSetup&) override
        {
            return {};
        }
    };

    // An army of a set score, lower when a constraint applies; it counts how often it is measured.
    class ScoredArmy final : public Scripts::Testing::InMemoryArmy
    {
    public:
        ENGINE_DECLARE_BASES(ScoredArmy, Scripts::Testing::InMemoryArmy);

        int64_t GetArmyScore() const override
        {
            ++Measured;
            return Score;
        }
        int64_t GetArmyScore(
            const std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>>*,
            const std::vector<std::shared_ptr<Scripts::Runtime::Units::UnitTemplateConstrain>>& constraints)
            const override
        {
            ++Measured;
            // Only whether there are constraints matters, not what they say; the modificators are
            // ignored.
            return constraints.empty() ? Score : ConstrainedScore;
        }

        // Stays 0 unless a test sets it, so a constrained army then scores nothing.
        int64_t ConstrainedScore = 0;
        // Mutable because the score methods that count are const; both overloads add to it.
        mutable int Measured = 0;
    };

    // A constraint that no unit meets, told apart by its name. The using line keeps the base's
    // other IsConditionMet overloads visible, which the override would hide.
    class NamedConstraint final : public Scripts::Runtime::Units::UnitTemplateConstrain
    {
    public:
        explicit NamedConstraint(std::string name) : m_Name(std::move(name)) {}
        using Scripts::Runtime::Units::UnitTemplateConstrain::IsConditionMet;
        bool IsConditionMet(const External_Assets::HexCombat::Scripts::Core::IUnitTemplate*) const override
        {
            return false;
        }
        std::string Name() const override { return m_Name; }

    private:
        std::string m_Name;
    };

    // Counts the calls of the events it listens to.
    struct CallCounter
    {
        int Calls = 0;
        void Call() { ++Calls; }
    };

    // Only the power varies between opponents; the slots are fixed at three.
    inline Scripts::AI::Opponents::OpponentGenerationSetup Opponent(float power)
    {
        Scripts::AI::Opponents::OpponentGenerationSetup setup;
        setup.ArmyPower = power;
        setup.ArmySlots = 3;
        return setup;
    }

    // The name is what Chests and the battle journal show, so it identifies the chest in a test.
    inline std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest> Chest(const std::string& name)
    {
        auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
        chest->SetName(name);
        return chest;
    }
    // A fixed moment, so the event's times do not depend on the day the tests run.
    inline const Engine::DateTime EventOpening(2026, 3, 1, 10, 0, 0);

    // A battle event from its opening for `length`, played at that arena, with the battles,
    // opponents, army, progress and clock the modes take from the context.
    class BattleEventTest : public ::testing::Test
    {
    protected:
        BattleEventTest(int32_t id, const char* name, Engine::TimeSpan length, int32_t arena)
        {
            auto schedule = std::make_shared<Scripts::Runtime::TimedEvents::DateIntervalEventSchedule>();
            schedule->StartDate = EventOpening;
            schedule->EndDate = EventOpening + length;
            setting->Id = id;
            setting->SetName(name);
            setting->Schedule = schedule;
            progress.State.ArenaProgres.MaxArenaReached = arena;
            // Registers the addresses of the fixture's own members, so they have to live as long
            // as the context is used.
            context.DependencyManager().Register(
                std::vector<Descriptor>{{&battles}, {&opponents}, {&army}, {&progress}, {&clock}});
            // The clock starts at the opening, so the event has its full length ahead.
            clock.Utc = EventOpening;
        }

        // The event runs the mode from its opening, restored from `saved` when it is given.
        template <typename TMode> TMode& Begin(std::unique_ptr<TMode> game, const std::string& saved = {})
        {
            // A second Begin replaces the event and the mode it was given, so a reference to the
            // earlier mode must not be used after it.
            data = std::make_shared<Scripts::Runtime::TimedEvents::TimedEventData>();
            data->Id = setting->Id;
            data->EventData = saved;
            // The mode needs its services before the event starts it.
            game->Initialize(context);
            // Taken before the move, after which game is empty.
            TMode* mode = game.get();
            timedEvent =
                std::make_unique<Scripts::Runtime::TimedEvents::TimedGameEvent>(data, *setting, std::move(game), clock);
            timedEvent->StartEvent(EventOpening);
            return *mode;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        ScriptedBattles battles;
        DrawingOpponents opponents;
        ScoredArmy army;
        Scripts::Testing::InMemoryBattleProgress progress;
        Korvel::Framework::Testing::ManualClock clock;
        std::shared_ptr<Scripts::Runtime::TimedEvents::SingleTimedEventSetting> setting =
            std::make_shared<Scripts::Runtime::TimedEvents::SingleTimedEventSetting>();
        std::shared_ptr<Scripts::Runtime::TimedEvents::TimedEventData> data;
        // Declared last so that it is destroyed first, while the services, clock and setting it
        // was made with still exist.
        std::unique_ptr<Scripts::Runtime::TimedEvents::TimedGameEvent> timedEvent;
    };
} // namespace EventModesTesting
