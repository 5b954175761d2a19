/*
 * Tests challenges from settings through scoring, rewards and saved progress. The fixture builds a
 * small game from a persistence context, a JSON repository and test services; Run creates and
 * starts a challenge from its settings, and Restart rebuilds the game over the saved text. Points
 * arrive through published messages or direct calls to OnPointsChange, pass thresholds and make
 * reward steps claimable, and the outcome is read from the challenge, the recorders or the stored
 * JSON. Some tests drive single modules against a PointsRecorder instead of a whole challenge.
 */
#include "ChallengeFixture.h"

#include "framework/Currencies/CurrencyChange.h"
#include "game/Challenges/ChallengeSettingsTypes.h"
#include "game/Challenges/Modules/GameEventModules.h"
#include "game/Challenges/Modules/HeroSpellCardModules.h"
#include "game/Challenges/Modules/UnitCardModules.h"
#include "game/Challenges/Points/ChallengePointsSettingsTypes.h"
#include "game/Rewards/UnitCardRewardAmount.h"

#include <gtest/gtest.h>

using namespace ChallengeTesting;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Challenges::ChallengeSettings;
using Scripts::Runtime::Challenges::ChallengeSimpleJsonRepository;
using Scripts::Runtime::Challenges::CurrentChallengeData;
using Scripts::Runtime::Challenges::IChallenge;
using Channels = Scripts::Runtime::Events::ChannelId;

namespace
{
    class ChallengeTest : public ::testing::Test
    {
    protected:
        // The settings have to be loaded before a challenge is created from an id; the first call
        // to Restart then merely starts the game, as there is nothing to carry over.
        ChallengeTest() : m_Settings("ChallengeSettings", Json(m_Json.Build()), &RegisterTypes) { Restart(); }
        ~ChallengeTest() override
        {
            // Challenges go first, because they were initialised with references to the repository
            // and the context. The repository goes before the context, whose backend it points to.
            // The bus is reset last.
            m_Challenges.clear();
            m_Repository.reset();
            m_Context.reset();
            Messages::Reset();
        }

        // A new game over what the last one saved.
        void Restart()
        {
            // The text is read while the old context still exists and written back after the new
            // one is built, so the saved progress carries over whatever a context does to Prefs.
            // The first call has no context and skips this.
            std::string saved;
            if (m_Context != nullptr)
                saved = Engine::Storage::Prefs::GetString("Challenges");
            // Done while the repository and the context are still alive, since the challenges hold
            // on to both.
            for (auto& challenge : m_Challenges)
                challenge->DeInitialize();
            m_Challenges.clear();
            m_Repository.reset();
            m_Context.reset();
            m_Context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
            if (!saved.empty())
                Engine::Storage::Prefs::SetString("Challenges", saved);
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            // The services belong to the fixture and outlive the context. Their state, such as the
            // ranks recorded by the factory, therefore survives a restart.
            m_Context->Start({Descriptor(&Progress), Descriptor(&Random), Descriptor(&Factory), Descriptor(&Cards)});
            // Loading comes last: the saved text must be back in Prefs and the repository
            // registered with the manager by then.
            m_Repository = std::make_unique<ChallengeSimpleJsonRepository>("Challenges", &m_Context->Backend);
            m_Repository->RegisterToManager(m_Context->Manager);
            m_Repository->Load();
        }

        // The returned reference stays valid when more challenges are run, since the vector holds
        // pointers, but Restart destroys the challenge behind it.
        IChallenge& Run(const std::string& id)
        {
            auto* settings = IdOf(id).GetSettings<ChallengeSettings>();
            EXPECT_NE(settings, nullptr);
            m_Challenges.push_back(settings->CreateChallenge());
            // Initialise hands over the services and the store, so it has to come before Start.
            m_Challenges.back()->Initialise(*m_Context, *m_Repository);
            m_Challenges.back()->Start();
            return *m_Challenges.back();
        }

        ChallengeSimpleJsonRepository& Repository() { return *m_Repository; }

        // Declared before m_Settings, whose initialiser calls Build on it.
        ChallengeSettingsJson m_Json;
        Scripts::Testing::SettingsRegistryLoad m_Settings;
        Scripts::Testing::InMemoryBattleProgress Progress;
        Scripts::Runtime::Utils::VeyraRandomService Random;
        FakeRewardFactory Factory;
        UnitCards Cards;

    private:
        std::unique_ptr<Scripts::Runtime::Firebase::Testing::TestPersistenceContext> m_Context;
        std::unique_ptr<ChallengeSimpleJsonRepository> m_Repository;
        std::vector<std::unique_ptr<IChallenge>> m_Challenges;
    };

    // Takes the place of a challenge as a module's listener and keeps the gains in the order they
    // arrive.
    struct PointsRecorder final : Scripts::Runtime::Challenges::IChallengePointsChangedListener
    {
        void OnPointsChange(int32_t change) override { Changes.push_back(change); }
        std::vector<int32_t> Changes;
    };
} // namespace

TEST_F(ChallengeTest, TheStoreAppendsNewEntriesReplacesInPlaceAndDeletesOnlyKnownIds)
{
    // Saving two ids and then the first one again separates replacing from appending: the list
    // must keep two entries in the same order.
    const auto first = IdOf(m_Json.ArenaId);
    const auto second = IdOf(m_Json.CollectId);
    CurrentChallengeData data;
    data.CurrentPoints = 5;
    Repository().SaveData(first, data);
    Repository().SaveData(second, data);
    data.CurrentPoints = 9;
    Repository().SaveData(first, data);
    const auto saved = SavedRecord();
    ASSERT_EQ(saved["ActiveChallenges"].size(), 2u);
    EXPECT_EQ(saved["ActiveChallenges"][0]["ChallengeId"]["I"], m_Json.ArenaId) << "replaced in its place";
    // The progress is stored as a JSON text inside the JSON record, so it has to be parsed a
    // second time.
    EXPECT_EQ(nlohmann::json::parse(saved["ActiveChallenges"][0]["SerializedData"].get<std::string>())["CurrentPoints"],
              9);
    EXPECT_EQ(saved["ActiveChallenges"][1]["ChallengeId"]["I"], m_Json.CollectId);

    // The marker would be overwritten by a write of the record, which makes an unwanted save
    // visible.
    Engine::Storage::Prefs::SetString("Challenges", "untouched");
    Repository().DeleteData(IdOf(m_Json.DungeonId));
    EXPECT_EQ(Engine::Storage::Prefs::GetString("Challenges"), "untouched") << "an unknown id writes nothing";
    // Deleting a known id writes the whole record from memory, replacing the marker, so the text
    // can be parsed again on the next line.
    Repository().DeleteData(first);
    EXPECT_EQ(SavedRecord()["ActiveChallenges"].size(), 1u);
}

TEST_F(ChallengeTest, UnreadableProgressStartsAfreshAndIsKeptAside)
{
    const auto id = IdOf(m_Json.ArenaId);
    // The outer record is valid and just the inner progress text is broken, so the damage concerns
    // one challenge and not the whole list.
    Engine::Storage::Prefs::SetString(
        "Challenges", nlohmann::json({{"ActiveChallenges",
                                       {{{"ChallengeId", {{"I", m_Json.ArenaId}}}, {"SerializedData", "{not json"}}}}})
                          .dump());
    Restart();
    // Unreadable progress is reported as null, the same as having none, while the raw text is kept
    // under a key made from the id.
    EXPECT_EQ(Repository().GetData<CurrentChallengeData>(id), nullptr);
    EXPECT_EQ(Engine::Storage::Prefs::GetString(ChallengeSimpleJsonRepository::CorruptKey(id)), "{not json");

    IChallenge& challenge = Run(m_Json.ArenaId);
    EXPECT_TRUE(challenge.IsFreshStart());
    EXPECT_EQ(challenge.CurrentPoints(), 0);
    // One entry, not two: the new progress takes the place of the one with the same id.
    ASSERT_EQ(SavedRecord()["ActiveChallenges"].size(), 1u) << "the fresh progress replaces the broken entry";
}

TEST_F(ChallengeTest, ARestoredChallengeKeepsItsPointsRankSeedStepsAndRewards)
{
    Progress.State.ArenaProgres.ArenaRank = 3;
    IChallenge& first = Run(m_Json.ArenaId);
    // A win gives 250 points and a loss 100. The total of 350 reaches step 1 at 250 points but not
    // step 2, so one step can be claimed.
    PublishArenaBattle(true);
    PublishArenaBattle(false);
    first.Rewards().ClaimReward(1);
    std::vector<int32_t> amounts;
    // Rewards can be read for steps that are not reached yet, so the amounts of all four steps are
    // compared after the restart.
    for (int32_t step = 1; step <= 4; ++step)
        amounts.push_back(first.Rewards().GetRewards(step)->Amount());
    // Data is copied here because Restart destroys the first challenge, after which its reference
    // must not be used.
    const auto before = dynamic_cast<Scripts::Runtime::Challenges::Challenge&>(first).Data();

    Restart();
    // The rank is changed on purpose: a restored challenge that read the current rank instead of
    // the saved one would show 7.
    Progress.State.ArenaProgres.ArenaRank = 7;
    IChallenge& restored = Run(m_Json.ArenaId);
    const auto after = dynamic_cast<Scripts::Runtime::Challenges::Challenge&>(restored).Data();
    EXPECT_FALSE(restored.IsFreshStart());
    EXPECT_EQ(after.CurrentPoints, 350);
    EXPECT_EQ(after.ArenaRank, 3) << "the rank is fixed at the first start";
    EXPECT_EQ(after.RewardsData.RewardsSeed, before.RewardsData.RewardsSeed);
    EXPECT_EQ(after.RewardsData.RewardsAchieved, (std::vector<int32_t>{1}));
    EXPECT_EQ(after.RewardsData.RewardsClaimed, (std::vector<int32_t>{1}));
    for (int32_t step = 1; step <= 4; ++step)
        EXPECT_EQ(restored.Rewards().GetRewards(step)->Amount(), amounts[step - 1])
            << "the same seed, the same rewards";
    // The last calls recorded by the factory come from the restored challenge, which generates its
    // rewards again from the saved seed and rank.
    EXPECT_EQ(Factory.Sources.back(), "GenerateChallengeRewards");
    EXPECT_EQ(Factory.Ranks.back(), 3);
}

TEST_F(ChallengeTest, ThresholdsAreReachedAtTheirPointsAndOneGainCanReachSeveral)
{
    IChallenge& challenge = Run(m_Json.ArenaId);
    auto& rewards = challenge.Rewards();
    // Step 0 is the starting point and needs no points; the rewards begin at step 1.
    EXPECT_EQ(rewards.GetRewardStepPointsNeeded(0), 0);
    EXPECT_EQ(rewards.GetRewardStepPointsNeeded(4), 1000);
    // OnPointsChange is the call through which modules report gains, so using it directly gives
    // exact amounts without events.
    auto& listener = dynamic_cast<Scripts::Runtime::Challenges::Challenge&>(challenge);
    listener.OnPointsChange(250);
    EXPECT_TRUE(rewards.RewardStepReached(1)) << "points equal to a threshold reach it";
    EXPECT_FALSE(rewards.RewardStepReached(2));
    // The total becomes 850, which passes steps 2 and 3 but stays below the 1000 of step 4.
    listener.OnPointsChange(600);
    EXPECT_TRUE(rewards.RewardStepReached(2));
    EXPECT_TRUE(rewards.RewardStepReached(3)) << "one gain passes two thresholds";
    EXPECT_EQ(rewards.GetUnclaimedRewardsCount(), 3);

    // Taken before the two calls that must have no effect, so the stored record can be compared as
    // a whole.
    const auto saved = SavedRecord();
    listener.OnPointsChange(0);
    // A negative change is ignored rather than subtracted, so the total stays at 850.
    listener.OnPointsChange(-20);
    EXPECT_EQ(challenge.CurrentPoints(), 850);
    EXPECT_EQ(SavedRecord(), saved) << "no points, no save";
}

TEST_F(ChallengeTest, AClaimPaysAReachedStepOnceAndClaimAllPaysTheRest)
{
    RewardsRecorder recorder;
    IChallenge& challenge = Run(m_Json.ArenaId);
    auto& rewards = challenge.Rewards();
    // With 760 points the first three steps are reached and step 4, at 1000, is not.
    dynamic_cast<Scripts::Runtime::Challenges::Challenge&>(challenge).OnPointsChange(760);

    rewards.ClaimReward(4);
    EXPECT_TRUE(recorder.Received.empty()) << "a step not reached grants nothing";
    rewards.ClaimReward(2);
    rewards.ClaimReward(2);
    ASSERT_EQ(recorder.Received.size(), 1u) << "a double tap grants the step once";
    // The message carries the same reward object that GetRewards returns, so the player is paid
    // what was shown.
    EXPECT_EQ(recorder.Received[0].Rewards.front(), rewards.GetRewards(2));
    EXPECT_EQ(recorder.Received[0].Source, Scripts::Events::RewardSource::Challenge);
    EXPECT_EQ(recorder.Received[0].SourceId, -1);
    EXPECT_TRUE(rewards.RewardStepClaimed(2));

    rewards.ClaimAllRewards();
    ASSERT_EQ(recorder.Received.size(), 2u);
    // The remaining steps, 1 and 3, arrive in one message and in step order.
    ASSERT_EQ(recorder.Received[1].Rewards.size(), 2u);
    EXPECT_EQ(recorder.Received[1].Rewards[0], rewards.GetRewards(1));
    EXPECT_EQ(recorder.Received[1].Rewards[1], rewards.GetRewards(3));
    EXPECT_FALSE(rewards.HaveUnclaimedRewards());
    EXPECT_FALSE(rewards.IsAllRewardsClaimed()) << "step 4 is still ahead";
    // With nothing left to claim, no message is sent, not even an empty one.
    rewards.ClaimAllRewards();
    EXPECT_EQ(recorder.Received.size(), 2u);
    const auto progress =
        nlohmann::json::parse(SavedRecord()["ActiveChallenges"][0]["SerializedData"].get<std::string>());
    // Claims are saved in the order they were made: step 2 by itself, then 1 and 3.
    EXPECT_EQ(progress["RewardsData"]["RewardsClaimed"], nlohmann::json::array({2, 1, 3}));
}

TEST_F(ChallengeTest, LostArenaBattlesScoreAndOtherBattlesDoNot)
{
    IChallenge& challenge = Run(m_Json.ArenaId);
    PublishArenaBattle(false);
    // A lost arena fight is worth 100 points here, so scoring does not depend on winning.
    EXPECT_EQ(challenge.CurrentPoints(), 100);
    using namespace External_Assets::HexCombat::Scripts::Core;
    BattleResult mapBattle(std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>());
    // A battle fought on the map arrives on the same channel, and the module has to tell it apart
    // by its source.
    mapBattle.Source = std::make_shared<MapSourceData>(1, 2);
    Messages::Publish(Channels::Combat::BATTLE_RESULTED, &mapBattle);
    EXPECT_EQ(challenge.CurrentPoints(), 100);
    // Finishing does two things that are checked below: the modules stop listening, and the saved
    // entry is removed.
    challenge.Finish();
    PublishArenaBattle(true);
    EXPECT_EQ(challenge.CurrentPoints(), 100) << "a finished challenge no longer listens";
    EXPECT_TRUE(SavedRecord()["ActiveChallenges"].empty());
}

TEST_F(ChallengeTest, TheDungeonChallengesThreeModulesAddToOneTotal)
{
    IChallenge& challenge = Run(m_Json.DungeonId);
    ASSERT_EQ(challenge.Modules().size(), 3u);
    Messages::Publish(Channels::Dungeons::DUNGEON_FINISHED, 4, Scripts::Runtime::Map::DungeonClass::Gold);
    // The silver dungeon and the battle on map 8 are counterexamples that add nothing. The total
    // of 350 comes from the gold dungeon and the battle on map 7.
    Messages::Publish(Channels::Dungeons::DUNGEON_FINISHED, 5, Scripts::Runtime::Map::DungeonClass::Silver);
    using Scripts::Runtime::Map::Interactables::MapInetractableType;
    Messages::Publish(Channels::Map::MAP_OBJECT_EXHAUSTED, 7, 11, MapInetractableType::Battle, std::nullopt);
    Messages::Publish(Channels::Map::MAP_OBJECT_EXHAUSTED, 8, 11, MapInetractableType::Battle, std::nullopt);
    EXPECT_EQ(challenge.CurrentPoints(), 350) << "a gold dungeon and one battle on map 7";
}

TEST_F(ChallengeTest, CountAndCurrencyModulesScoreOnlyGainsOfWhatTheyCount)
{
    using namespace Scripts::Runtime::Challenges;
    // The points table below refers to the same rarity object that the card service puts on its
    // cards.
    Cards.Rarity->Value = 2;
    RarityCardChallengePointsSettings cardPoints;
    cardPoints.Counts = {{Cards.Rarity, 5}};
    PointsRecorder points;
    // The modules are driven directly here, with a context and a listener of their own, so the
    // recorded changes are not mixed with those of a challenge.
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
    using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
    context.Start({Descriptor(&Cards)});
    UnitCollectingModule collecting(cardPoints.GetCalculator(), Scripts::Runtime::Units::UnitConditions());
    collecting.Initialize(context, points);
    CurrentChallengeData data;
    // A module is initialised, then started, before events are published to it.
    collecting.OnStart(data);
    // Three cards at 5 points give 15. The loss and the zero change must not reach the recorder,
    // not even as a 0.
    for (int32_t change : {3, -2, 0})
        Messages::Publish(Channels::Cards::UNIT_CARD_CHANGED, Scripts::Events::CardChangeArgs{4, change, false, 0, 0});

    auto gold = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
    gold->SetId(1);
    auto gems = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
    gems->SetId(2);
    CurrencyObtainedChallengePointSettings currencyPoints;
    currencyPoints.CurrencyPoints = {{gold, 2}};
    CurrencyObtainedChallengeModule gains(currencyPoints.GetCalculator(), {gold}, false);
    // The last argument selects the direction: false counts gold gained, true counts gold spent.
    CurrencyObtainedChallengeModule spending(currencyPoints.GetCalculator(), {gold}, true);
    gains.Initialize(context, points);
    spending.Initialize(context, points);
    gains.OnStart(data);
    spending.OnStart(data);
    // Both modules hear all three changes. Gaining 10 gold gives 10 x 2 = 20 from the first,
    // spending 4 gives 4 x 2 = 8 from the second, and gems are not on their lists.
    for (auto change : {Korvel::Framework::Currencies::CurrencyChange{gold, 10},
                        Korvel::Framework::Currencies::CurrencyChange{gold, -4},
                        Korvel::Framework::Currencies::CurrencyChange{gems, 10}})
        Messages::Publish(Channels::CURRENCY_CHANGE, &change);
    // The modules are finished before they and the recorder go out of scope.
    collecting.OnFinish(data);
    gains.OnFinish(data);
    spending.OnFinish(data);
    EXPECT_EQ(points.Changes, (std::vector<int32_t>{15, 20, 8}))
        << "3 cards of 5 points, 10 gold gained, 4 gold spent; losses, zeros and gems earn nothing";
}

TEST_F(ChallengeTest, UnitUpgradesScoreTheCardsLevelAndIgnoreChangesWithoutALevel)
{
    using namespace Scripts::Runtime::Challenges;
    Cards.Rarity->Value = 1;
    // The score follows this level of the card as the service reports it. The message contains a
    // 1, which would have given 100 instead of 300.
    Cards.Level = 3;
    LevelCardChallengePointsSettings levels;
    for (int32_t level = 0; level < 6; ++level)
        levels.Points.push_back({level, level * 100});
    PointsRecorder points;
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
    using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
    context.Start({Descriptor(&Cards)});
    UnitUpgradeModule upgrades(levels.GetCalculator(), Scripts::Runtime::Units::UnitConditions());
    upgrades.Initialize(context, points);
    CurrentChallengeData data;
    upgrades.OnStart(data);
    // This message adds a card without raising its level and earns nothing; the next one has no
    // new card but a level change, and it scores.
    Messages::Publish(Channels::Cards::UNIT_CARD_CHANGED, Scripts::Events::CardChangeArgs{4, 1, false, 0, 0});
    Messages::Publish(Channels::Cards::UNIT_CARD_CHANGED, Scripts::Events::CardChangeArgs{4, 0, false, 1, 0});
    upgrades.OnFinish(data);
    EXPECT_EQ(points.Changes, (std::vector<int32_t>{300}));
}

TEST_F(ChallengeTest, TheRewardFilterRefusesCardsTheChallengeWouldScore)
{
    using namespace Scripts::Runtime::Challenges;
    RarityCardChallengePointsSettings cardPoints;
    auto all =
        std::make_unique<UnitCollectingModule>(cardPoints.GetCalculator(), Scripts::Runtime::Units::UnitConditions());
    // An Or over an empty list of conditions holds for no unit, while the default-built conditions
    // used above accept the card.
    Scripts::Runtime::Units::UnitConditions none;
    none.ConditionType = Scripts::Runtime::Heroes::ConditionType::Or;
    auto noUnits = std::make_unique<UnitCollectingModule>(cardPoints.GetCalculator(), none);
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
    using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
    context.Start({Descriptor(&Cards)});
    PointsRecorder points;
    all->Initialize(context, points);
    noUnits->Initialize(context, points);

    Scripts::Runtime::Rewards::UnitCardRewardAmount unitReward;
    auto card = std::make_shared<Scripts::Cards::UnitCard>();
    card->SetId(4);
    unitReward.SetGameCard(card);
    // A reward that is not a card cannot score in a collecting challenge, so the filter lets it
    // through.
    Scripts::Testing::FixedRewardAmount gems(10);
    EXPECT_FALSE(all->IsValid(unitReward)) << "a card that earns the challenge points is no reward of it";
    EXPECT_TRUE(all->IsValid(gems));
    // The same card is allowed here, because this module would not count it. The filter depends on
    // the module's conditions and not on the kind of reward alone.
    EXPECT_TRUE(noUnits->IsValid(unitReward));

    // Run through a challenge, the filter sees every generated reward.
    IChallenge& collect = Run(m_Json.CollectId);
    (void)collect;
    // Four rewards are generated, one for each step, and the filter is asked about each of them.
    EXPECT_EQ(Factory.Accepted, (std::vector<bool>{true, true, true, true})) << "the fake's rewards are no cards";
}

TEST_F(ChallengeTest, AHeroChallengeCountsRanksThenAbilitiesAndNeedsATierTableForThem)
{
    using namespace Scripts::Runtime::Challenges;
    auto* settings = IdOf(m_Json.HeroId).GetSettings<UpgradeHeroChallengeSetting>();
    ASSERT_NE(settings, nullptr);
    auto challenge = settings->CreateChallenge();
    // The size is asserted before the two modules are indexed. Their order is part of the check:
    // hero ranks come first, abilities second.
    ASSERT_EQ(challenge->Modules().size(), 2u);
    EXPECT_NE(dynamic_cast<HeroUpgradeModule*>(challenge->Modules()[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<UpgradeHeroAbilityChallengeModule*>(challenge->Modules()[1].get()), nullptr);

    // Works on a copy, so the settings held by the registry stay as they were loaded.
    UpgradeHeroChallengeSetting swapped = *settings;
    // The two fields have the same type, so the exchange compiles, and the wrong kind of points is
    // found when the challenge is created.
    std::swap(swapped.RankPointsSettings, swapped.AbilityPointsSettings);
    EXPECT_THROW((void)swapped.CreateChallenge(), std::invalid_argument)
        << "points settings of another kind of event are a settings error";
}
