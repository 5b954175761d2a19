/*
 * Checks how PlayerDetailsService turns score changes into arena ranks, and how it loads, repairs
 * and saves the player's record. The fixture builds three trophy bands and an avatar collection
 * with a None entry, and Start wires the service to a real BattleProgressService, which holds the
 * rank and the best rank. Moves arrive through the ARENA_MOVED message and score changes through
 * the service's own event; both are collected in vectors and compared with the expected steps.
 * Start has to be called before the service is used, after any extra bands or stored data are in
 * place.
 */
#include "game/Player/PlayerDetailsService.h"

#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Arena/BattleProgressService.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Rewards/ProfileAvatarSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Player;
using Engine::Storage::Prefs;
using Scripts::Events::PlayerMovedArenaArgs;

namespace
{
    // Bands 0-100, 100-300 and 300-600; the avatars Knight and the None avatar.
    class PlayerDetailsTest : public ::testing::Test
    {
    public:
        PlayerDetailsTest()
        {
            // Each row is a rank, the trophies where it begins and the trophies where it ends. The
            // end of one band is the beginning of the next.
            const int32_t bands[][3] = {{1, 0, 100}, {2, 100, 300}, {3, 300, 600}};
            for (const auto& band : bands)
            {
                Scripts::Runtime::Opponents::RankProgressDefinition definition;
                definition.Rank = band[0];
                definition.TrophiesFrom = band[1];
                definition.TrophiesTo = band[2];
                ranks.RanksDefinition.push_back(definition);
            }
            // The service was already built with this pointer, so the name set here reaches it
            // through the shared object.
            settings->DefaultUsername = "Wanderer";
            avatars.None = std::make_shared<Scripts::Runtime::Settings::ProfileAvatarSettings>();
            avatars.None->SetName("None");
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::ARENA_MOVED, onMoved);
        }
        // The subscription refers to this fixture, so it has to be removed before the fixture is
        // gone.
        ~PlayerDetailsTest() override
        {
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::ARENA_MOVED, onMoved);
        }

        // Kept out of the constructor so that a test can add bands or write Prefs first. The
        // progress service is initialized and started before the details service, which works on
        // it, is set up by hand.
        void Start()
        {
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            context.Services().Register(Descriptor(&progress));
            context.Services().Initialize();
            context.Services().Start();
            details.Initialize(context.Manager, progress, ranks, &avatars);
            details.OnStart();
        }

        // Puts the player at a rank and score, as a saved game would.
        void At(int32_t rank, int32_t score, int32_t maxReached)
        {
            progress.Progress().ArenaProgres.ArenaRank = rank;
            progress.Progress().ArenaProgres.MaxArenaReached = maxReached;
            // The rank is set before the score, because AddScore moves the rank until it fits.
            // Going from 80 to 450 with rank 3 already set adds 370 and fits the band 300-600;
            // with rank 1 left in place it would climb.
            details.AddScore(score - details.Score());
            // Reaching the starting point may itself announce changes, so both lists are emptied
            // before the step under test.
            moves.clear();
            changes.clear();
        }

        // Stores a copy, so the later checks do not depend on how long the publisher's object
        // lives.
        void Moved(PlayerMovedArenaArgs* args) { moves.push_back(*args); }
        void Changed(Scripts::Events::IntChangeArgs args)
        {
            changes.push_back(args);
            // The number of moves seen so far shows whether the change was announced after them.
            movesBeforeChange = moves.size();
        }

        // Declared first and therefore destroyed last, after the services that run on it.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        Scripts::Runtime::Arena::BattleProgressService progress;
        Scripts::Runtime::Arena::ArenaRankConfiguration ranks;
        Scripts::Runtime::Settings::ProfileAvatarSettingsCollection avatars;
        // Has to stand above the details service, whose initializer uses it; members are
        // initialized in the order of declaration.
        std::shared_ptr<PlayerDetailsSettings> settings = std::make_shared<PlayerDetailsSettings>();
        PlayerDetailsService details{settings};
        std::vector<PlayerMovedArenaArgs> moves;
        std::vector<Scripts::Events::IntChangeArgs> changes;
        size_t movesBeforeChange = 0;
        // Kept as a member so that subscribing and unsubscribing use the same delegate.
        Engine::Delegate<void(PlayerMovedArenaArgs*)> onMoved{this, &PlayerDetailsTest::Moved};
    };

    TEST_F(PlayerDetailsTest, ScoreChangesWalkTheArenaRankOneAnnouncedStepAtATime)
    {
        Start();
        // The cast gives the object the type that declares the handler, because the test body
        // belongs to a class derived from the fixture.
        details.OnScoreChange().Add({static_cast<PlayerDetailsTest*>(this), &PlayerDetailsTest::Changed});
        struct Step
        {
            const char* What;
            int32_t Rank, Score, MaxReached, Add;
            int32_t ScoreAfter, RankAfter, MaxAfter;
            std::vector<std::vector<int32_t>> Moves; // current, moved to, new arena, max reached, finished
        };
        // A band includes its lower end but not its upper one. So 90 + 20 = 110 leaves 0-100 for
        // rank 2, and 450 - 400 = 50 falls below 300 and then below 100, giving two moves. 590 +
        // 50 is cut from 640 to 600, the end of the last band, and so ends at rank 4, which has no
        // band and is reported as finished. Moves down report a best rank of 0, while the progress
        // service keeps the real one.
        const Step steps[] = {
            {"90 + 20 moves up into a new arena", 1, 90, 1, 20, 110, 2, 2, {{1, 2, 1, 2, 0}}},
            {"110 - 30 moves down, the best rank kept", 2, 110, 2, -30, 80, 1, 2, {{2, 1, 0, 0, 0}}},
            {"450 - 400 moves down twice", 3, 450, 3, -400, 50, 1, 3, {{3, 2, 0, 0, 0}, {2, 1, 0, 0, 0}}},
            {"0 - 5 stays at 0", 1, 0, 1, -5, 0, 1, 1, {}},
            {"590 + 50 is capped and passes the last arena", 3, 590, 3, 50, 600, 4, 4, {{3, 4, 1, 4, 1}}},
            {"a score of exactly TrophiesTo belongs to the next rank", 1, 99, 2, 1, 100, 2, 2, {{1, 2, 0, 2, 0}}},
            {"a score of exactly TrophiesFrom stays", 2, 101, 2, -1, 100, 2, 2, {}},
            {"at rank 0 a low score never steps below the first arena", 0, 0, 0, -5, 0, 0, 0, {}},
        };
        for (const Step& step : steps)
        {
            At(step.Rank, step.Score, step.MaxReached);
            details.AddScore(step.Add);
            EXPECT_EQ(details.Score(), step.ScoreAfter) << step.What;
            EXPECT_EQ(details.CurrentArenaRank(), step.RankAfter) << step.What;
            EXPECT_EQ(progress.MaxArenaReached(), step.MaxAfter) << step.What;
            // A fatal check, because the loop below indexes the expected moves by the number of
            // moves seen.
            ASSERT_EQ(moves.size(), step.Moves.size()) << step.What;
            for (size_t i = 0; i < moves.size(); ++i)
            {
                const std::vector<int32_t> seen{moves[i].Current, moves[i].MovedTo, moves[i].IsNewArena ? 1 : 0,
                                                moves[i].MaxReached, moves[i].Finished ? 1 : 0};
                EXPECT_EQ(seen, step.Moves[i]) << step.What << ", move " << i;
            }
            // One change is announced however many ranks were crossed, and even when the score
            // stays put: 0 - 5 reports a change from 0 to 0.
            ASSERT_EQ(changes.size(), 1u) << step.What;
            EXPECT_EQ(changes[0].From, step.Score) << step.What;
            EXPECT_EQ(changes[0].To, step.ScoreAfter) << step.What;
            EXPECT_EQ(movesBeforeChange, step.Moves.size()) << step.What << ": the change comes after the moves";
        }

        // Rank 4 has no band of its own here, yet losing one trophy must still lead back to rank
        // 3, as 599 lies within 300-600.
        At(4, 600, 4);
        details.AddScore(-1);
        EXPECT_EQ(details.Score(), 599);
        EXPECT_EQ(details.CurrentArenaRank(), 3);
        // AddScore has written the record itself; no save is called here.
        EXPECT_NE(Prefs::GetString(PlayerDetailsService::PersistenceKey).find("\"Score\":599"), std::string::npos);
    }

    TEST_F(PlayerDetailsTest, ArenaProgressIsTheShareOfTheBandAndABandWithoutWidthCountsAsPassed)
    {
        // A band from 600 to 600 has width 0, so a plain share would divide by zero; the expected
        // progress is a full 1.
        ranks.RanksDefinition.push_back({});
        ranks.RanksDefinition.back().Rank = 4;
        ranks.RanksDefinition.back().TrophiesFrom = 600;
        ranks.RanksDefinition.back().TrophiesTo = 600;
        Start();
        // 50 of the 200 trophies between 100 and 300 make 0.25.
        At(2, 150, 2);
        EXPECT_FLOAT_EQ(details.CurrentArenaProgress(), 0.25f);
        At(4, 600, 4);
        EXPECT_FLOAT_EQ(details.CurrentArenaProgress(), 1.0f);
    }

    TEST_F(PlayerDetailsTest, ANewPlayerGetsTheDefaultsAndAStaleAvatarFallsBackToNone)
    {
        Start();
        EXPECT_TRUE(details.IsLoaded());
        EXPECT_EQ(details.Level(), 1);
        EXPECT_EQ(details.Username(), "Wanderer");
        EXPECT_EQ(details.ProfileAvatar(), avatars.None.get());
        // The defaults are already in Prefs although the test asked for no save.
        const std::string saved = Prefs::GetString(PlayerDetailsService::PersistenceKey);
        EXPECT_NE(saved.find(R"("Level":1)"), std::string::npos) << saved;
        EXPECT_NE(saved.find(R"("Username":"Wanderer")"), std::string::npos) << saved;
        EXPECT_NE(saved.find(R"("ProfileAvatar":"None")"), std::string::npos) << saved;
    }

    TEST_F(PlayerDetailsTest, AStoredAvatarThatNoLongerExistsIsReplacedByNoneAndWrittenBack)
    {
        // Stored before Start so that loading finds it. Dragon is not in the avatar collection, so
        // that one field is replaced while the level and the name are kept.
        Prefs::SetString(PlayerDetailsService::PersistenceKey,
                         R"({"Level":4,"Experience":30,"Username":"Ada","Score":12,"ProfileAvatar":"Dragon"})");
        Start();
        EXPECT_EQ(details.Level(), 4);
        EXPECT_EQ(details.Username(), "Ada");
        EXPECT_EQ(details.ProfileAvatar(), avatars.None.get());
        EXPECT_NE(Prefs::GetString(PlayerDetailsService::PersistenceKey).find(R"("ProfileAvatar":"None")"),
                  std::string::npos);

        std::string previous;
        const Engine::Delegate<void(const std::string&)> onRenamed([&](const std::string& name) { previous = name; });
        details.OnUsernameChanged().Add(onRenamed);
        details.ChangeUsername("Grace");
        // The event carries the old name; the new one is found in the saved record.
        EXPECT_EQ(previous, "Ada");
        EXPECT_NE(Prefs::GetString(PlayerDetailsService::PersistenceKey).find(R"("Username":"Grace")"),
                  std::string::npos);
    }
} // namespace
