/*
 * Runs whole AI battles through RunAiBattle and judges them by their event log, winner, turn count
 * and survivors. One test checks that a battle reaches a sensible result, two compare battles with
 * each other to show that the seed alone decides the play, and the last checks how a battle cut
 * short by its frame cap reports itself. WithMorale and EffectsBrain equip both sides with morale
 * for the cases that need additional random rolls.
 */
#include "game/AI/Harness/AiBattleHarness.h"
#include "game/AI/Harness/HarnessSides.h"

#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/HeroEffects/MoraleEffect.h"
#include "game/Players/BasicEffects.h"
#include "game/Players/ZelvanPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace AiTests
{
    using Scripts::AI::Harness::AiBattleOptions;
    using Scripts::AI::Harness::JoinLog;
    using Scripts::AI::Harness::RunAiBattle;

    namespace
    {
        namespace Core = External_Assets::HexCombat::Scripts::Core;

        // True when some line begins with the given text. rfind with position 0 can match at index
        // 0 alone, so "moves " in the middle of a line does not count.
        bool Has(const std::vector<std::string>& log, const std::string& start)
        {
            return std::any_of(log.begin(), log.end(),
                               [&](const std::string& line) { return line.rfind(start, 0) == 0; });
        }

        // The simple brain whose side also plays the hero effects (morale) a real set-up hands
        // it, from the start of the battle.
        class EffectsBrain final : public Scripts::AI::Brains::ZelvanSimpleAiPlayerBrain
        {
        public:
            EffectsBrain(int side, std::shared_ptr<Core::Players::BasicEffects> effects)
                : ZelvanSimpleAiPlayerBrain(nullptr, side), m_Effects(std::move(effects))
            {
            }

            void InitializeBattle(Core::BattleContext& context) override
            {
                // The base class sets itself up first; the effects are then handed to the player
                // in the context whose number equals this brain's. Players of another type are
                // skipped by the null check on the cast.
                ZelvanSimpleAiPlayerBrain::InitializeBattle(context);
                for (const auto& player : context.Players)
                    if (auto* side = dynamic_cast<Core::Players::ZelvanPlayer*>(player.get());
                        side != nullptr && side->PlayerNumber() == PlayerNumber())
                        side->SetPlayerEffects(*m_Effects);
            }

        private:
            // WithMorale gives the same object to the brains of both sides, hence the shared
            // ownership.
            std::shared_ptr<Core::Players::BasicEffects> m_Effects;
        };

        // Both sides' heroes carry morale (good for side 0, bad for side 1) and play it before
        // each unit's play.
        void WithMorale(AiBattleOptions& options)
        {
            auto effects = std::make_shared<Core::Players::BasicEffects>();
            // Both effects go to both sides; the sides differ in the morale value of their heroes,
            // 0.5 for side 0 and -0.4 for side 1.
            effects->OnBeforeUnitPlayEffects = {std::make_shared<Scripts::Runtime::Heroes::BadMoraleEffect>(),
                                                std::make_shared<Scripts::Runtime::Heroes::GoodMoraleEffect>()};
            for (int side = 0; side < 2; ++side)
            {
                auto hero = std::make_shared<Scripts::AI::Harness::PlainHero>();
                hero->Properties().Add(std::make_shared<Core::Players::StaticValueHeroProperty>(
                    Core::Players::HeroPropertyType::Morale, side == 0 ? 0.5f : -0.4f));
                options.Heroes[static_cast<size_t>(side)] = hero;
                // The brain's side number must equal its index in Brains, since EffectsBrain looks
                // up its player by that number.
                options.Brains[static_cast<size_t>(side)] = std::make_shared<EffectsBrain>(side, effects);
            }
        }
    } // namespace

    TEST(AiBattleTest, TwoAiSidesFightFromSetUpToAResult)
    {
        const auto result = RunAiBattle({7});
        // Fatal on purpose: the winner's number is built into the tag below, so the rest means
        // nothing without a winner of 0 or 1.
        ASSERT_TRUE(result.Winner == 0 || result.Winner == 1) << JoinLog(result.EventLog);
        EXPECT_GE(result.Turns, 1);
        EXPECT_TRUE(Has(result.EventLog, "attack ")) << JoinLog(result.EventLog);
        EXPECT_TRUE(Has(result.EventLog, "moves "));
        EXPECT_TRUE(Has(result.EventLog, "dies "));
        // Somebody of the winner is left, nobody of the loser.
        int winners = 0;
        int losers = 0;
        // A survivor belongs to the winner when its name ends in this tag. For winner 1 the tag "
        // player 1" has 9 characters, so the 13 characters of "wolf player 1" are compared from
        // index 4. The size check comes first because the unsigned subtraction would wrap around
        // on a shorter name.
        const std::string winnerTag = " player " + std::to_string(result.Winner);
        for (const auto& survivor : result.Survivors)
        {
            const bool ofWinner =
                survivor.Unit.size() >= winnerTag.size() &&
                survivor.Unit.compare(survivor.Unit.size() - winnerTag.size(), winnerTag.size(), winnerTag) == 0;
            (ofWinner ? winners : losers) += survivor.Creatures;
        }
        EXPECT_GT(winners, 0);
        EXPECT_EQ(losers, 0);
    }

    TEST(AiBattleTest, TheSameSeedReplaysTheBattleToTheByteAndOtherSeedsPlayOtherBattles)
    {
        const auto first = RunAiBattle({11});
        const auto again = RunAiBattle({11});
        EXPECT_EQ(JoinLog(first.EventLog), JoinLog(again.EventLog));
        EXPECT_EQ(first.Winner, again.Winner);
        EXPECT_EQ(first.Turns, again.Turns);
        EXPECT_EQ(first.Frames, again.Frames);
        // Fatal, because the loop below indexes both lists by the length of the first.
        ASSERT_EQ(first.Survivors.size(), again.Survivors.size());
        for (size_t i = 0; i < first.Survivors.size(); ++i)
        {
            EXPECT_EQ(first.Survivors[i].Unit, again.Survivors[i].Unit);
            EXPECT_EQ(first.Survivors[i].Creatures, again.Survivors[i].Creatures);
        }

        for (int seed : {12, 13})
            EXPECT_NE(JoinLog(RunAiBattle({seed}).EventLog), JoinLog(first.EventLog)) << "seed " << seed;
    }

    // The battle draws from its own stream: half the frame rate, with other draws taken every
    // frame, plays the same battle to the last creature, morale rolls included.
    TEST(AiBattleTest, TheSameSeedPlaysTheSameBattleAtAnyFrameRateWhateverElseDrawsPerFrame)
    {
        struct Case
        {
            int Seed;
            bool Morale;
            // A unit that loses its action to bad morale may be left walking into the next play,
            // where its walk ends on another frame at another frame rate: those battles walk at once.
            float WalkSeconds;
        };
        for (const Case& test :
             {Case{11, false, 0.2f}, Case{14, false, 0.2f}, Case{11, true, 0.0f}, Case{14, true, 0.0f}})
        {
            const std::string name =
                std::string(test.Morale ? "morale" : "plain") + " seed " + std::to_string(test.Seed);
            // Counts over both battles of a case. The handler captures this local by reference, so
            // it is cleared after the second battle and before the checks, one of which can leave
            // the test early.
            int moraleRolls = 0;
            Scripts::Runtime::Heroes::GoodMoraleEffect::OnEffectQuery() += [&](Core::IUnit*) { ++moraleRolls; };
            AiBattleOptions quiet;
            quiet.Seed = test.Seed;
            quiet.WalkSeconds = test.WalkSeconds;
            // Copied before morale is added. A copy made afterwards would share the hero and brain
            // pointers, and the second battle would start with objects the first had already used.
            AiBattleOptions busy = quiet;
            if (test.Morale)
            {
                // Sides of their own for each battle.
                WithMorale(quiet);
                WithMorale(busy);
            }
            busy.FrameSeconds = 1.0 / 30.0;
            busy.DrawsPerFrame = 2;
            const auto expected = RunAiBattle(quiet);
            const auto played = RunAiBattle(busy);
            Scripts::Runtime::Heroes::GoodMoraleEffect::OnEffectQuery().Clear();
            // Guards the test itself: morale cases must really have rolled, and plain ones must
            // not have.
            EXPECT_EQ(moraleRolls > 0, test.Morale) << name;
            EXPECT_EQ(JoinLog(played.EventLog), JoinLog(expected.EventLog)) << name;
            // The frame count is left out of the comparison, unlike in the same-seed test, since
            // the two battles run at different frame rates.
            EXPECT_EQ(played.Winner, expected.Winner) << name;
            EXPECT_EQ(played.Turns, expected.Turns) << name;
            ASSERT_EQ(played.Survivors.size(), expected.Survivors.size()) << name;
            for (size_t i = 0; i < expected.Survivors.size(); ++i)
            {
                EXPECT_EQ(played.Survivors[i].Unit, expected.Survivors[i].Unit) << name;
                EXPECT_EQ(played.Survivors[i].Creatures, expected.Survivors[i].Creatures) << name;
            }
        }
    }

    TEST(AiBattleTest, AStuckBattleFailsWithTheLogSoFar)
    {
        AiBattleOptions options;
        options.Seed = 7;
        // Far too few frames for a battle, so RunAiBattle has to give up with an exception.
        options.FrameCap = 3;
        try
        {
            RunAiBattle(options);
            FAIL() << "three frames are not a battle";
        }
        catch (const std::runtime_error& error)
        {
            const std::string message = error.what();
            EXPECT_NE(message.find("did not finish within 3 frames"), std::string::npos) << message;
            // A set-up line in the message shows that the log gathered before the cap travels with
            // the error.
            EXPECT_NE(message.find("set up "), std::string::npos) << message;
        }
    }
} // namespace AiTests
