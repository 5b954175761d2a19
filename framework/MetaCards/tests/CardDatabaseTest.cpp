/*
 * Exercises the player's card database and the card repository through the fixture kinds. Database
 * tests start from saved JSON in Prefs, change cards by id or through an instance, then look at
 * the records, the recorded hook calls, the save counter and the text written back. Repository
 * tests fill a list of three cards and call Init, which builds the id index, before looking cards
 * up. Prefs are the state that carries over when one test starts a second database.
 */
#include "CardFixtures.h"

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Korvel::Framework::MetaCards;
using namespace CardFixtures;
using Engine::Storage::Prefs;
using Strings = std::vector<std::string>;

namespace
{
    class CardDatabaseTest : public ::testing::Test
    {
    protected:
        // An empty argument leaves Prefs as they are, so a second call within a test loads what
        // the first database saved. The text has to be stored before OnStart, which reads it, and
        // the counter is zeroed afterwards so that tests count just their own saves.
        std::shared_ptr<Database> Started(const std::string& saved = {})
        {
            if (!saved.empty())
                Prefs::SetString("Fixture_Cards", saved);
            auto made = Engine::DataAsset::Create<Database>();
            made->OnStart();
            made->Saves = 0;
            return made;
        }

        // Members are built in this order and destroyed in reverse, so the scoped preferences
        // outlast the runtime.
        Engine::Storage::Testing::ScopedPrefs prefs;
        Engine::Testing::HeadlessRuntime runtime;
    };

    class CardRepositoryTest : public ::testing::Test
    {
    protected:
        // Leaves Init to the tests, so that a test can still add cards before the index is built.
        // The ids 5, 3, 8 are unsorted, which tells list order apart from id order.
        CardRepositoryTest()
        {
            repository = Engine::DataAsset::Create<Repository>();
            for (auto& [id, name] : std::vector<std::pair<int, std::string>>{{5, "Knight"}, {3, "Archer"}, {8, "Mage"}})
                repository->CardRepository.push_back(MakeCard(id, name));
        }

        std::shared_ptr<Repository> repository;
    };

    Strings Names(const std::vector<std::shared_ptr<Card>>& cards)
    {
        Strings names;
        for (const auto& card : cards)
            names.push_back(card->Name());
        return names;
    }
} // namespace

TEST_F(CardDatabaseTest, CopiesAddUpAndEveryChangeIsSavedAndReported)
{
    auto database = Started();
    // A card without a record starts from 0 copies at level 1, so the three calls go 0 + 3 = 3, 3
    // + 2 = 5 and 5 - 2 = 3. Each one gives one count entry and one save; setting the first level
    // is not reported as a level change.
    database->AddCard(7, 3);
    EXPECT_EQ(database->GetCardCurrentStats(7)->Count(), 3);
    EXPECT_EQ(database->GetCardCurrentStats(7)->Level(), 1);
    database->AddCard(7, 2);
    database->RemoveCard(7, 2);
    EXPECT_EQ(database->GetCardCurrentStats(7)->Count(), 3);
    EXPECT_EQ(database->Changes, (Strings{"count 7: 0 -> 3", "count 7: 3 -> 5", "count 7: 5 -> 3"}));
    EXPECT_EQ(database->Saves, 3);
    EXPECT_EQ(Prefs::GetString("Fixture_Cards"), R"({"CardStats":[{"id":7,"count":3,"level":1,"Favourite":false}]})");

    EXPECT_EQ(database->OnSave()->PreferredDestination(),
              Korvel::Framework::Persistence::PersistentDataDestination::Online);
    EXPECT_EQ(database->AddCard(std::shared_ptr<Card>(), 1), nullptr);

    // Removing from a card without a record creates one at 0 - 2 = -2, and the reload below shows
    // that it is saved as well.
    database->RemoveCard(9, 2);
    EXPECT_EQ(database->GetCardCurrentStats(9)->Count(), -2) << "nothing clamps a count";

    // Asking for an unknown card answers a stand-by record of one copy at level 1 without storing
    // it, so a count of 1 does not prove ownership; IsInDatabase does.
    const auto unowned = database->GetCardCurrentStats(11);
    EXPECT_EQ(unowned->Count(), 1);
    EXPECT_EQ(unowned->Level(), 1);
    EXPECT_FALSE(database->IsInDatabase(11));

    auto reloaded = Started();
    EXPECT_EQ(reloaded->GetCardCurrentStats(7)->Count(), 3);
    EXPECT_EQ(reloaded->GetCardCurrentStats(9)->Count(), -2);
}

TEST_F(CardDatabaseTest, ALevelGoesUpUntilTheMaximumAndAnUnownedCardIsGrantedInstead)
{
    // The saved records leave out Favourite, which a record may do. Card 8 already stands at the
    // maximum of 4 set below, and card 7 is one level short of it.
    auto database = Started(R"({"CardStats":[{"id":7,"count":9,"level":3},{"id":8,"count":2,"level":4}]})");
    CardUpgradeDetails details;
    details.SetMaxLevel(4);

    EXPECT_FALSE(database->UpgradeCard(8, details));
    EXPECT_EQ(database->GetCardCurrentStats(8)->Level(), 4);
    EXPECT_EQ(database->Saves, 0) << "a refused upgrade saves nothing";

    EXPECT_TRUE(database->UpgradeCard(7, details));
    EXPECT_EQ(database->GetCardCurrentStats(7)->Level(), 4);
    EXPECT_EQ(database->GetCardCurrentStats(7)->Count(), 9) << "an upgrade consumes no copies";
    EXPECT_EQ(database->Saves, 1);

    // Card 12 has no record, so the call grants one copy at level 1 and answers false, because no
    // level was gained. The grant is reported as a count change, not as a level change.
    EXPECT_FALSE(database->UpgradeCard(12, details));
    EXPECT_TRUE(database->IsInDatabase(12));
    EXPECT_EQ(database->GetCardCurrentStats(12)->Count(), 1);
    EXPECT_EQ(database->GetCardCurrentStats(12)->Level(), 1);
    EXPECT_EQ(database->Changes, (Strings{"level 7: +1", "count 12: 0 -> 1"}));
}

TEST_F(CardDatabaseTest, OwnedInstancesShareTheirRecordAndAreSetUpAgainAfterAChange)
{
    auto database = Started(R"({"CardStats":[{"id":5,"count":1,"level":1}]})");
    const auto knight = MakeCard(5, "Knight");
    const auto archer = MakeCard(3, "Archer");
    const auto mage = MakeCard(8, "Mage");

    // The fixture rules ask for as many copies as the number of the next level: at level 1 that is
    // 2, and the single copy is one short.
    auto owned = database->GetConcreteCard(knight);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->UpgradeDetails()->CardsNeededForNextLevel(), 2);
    EXPECT_FALSE(owned->IsUpgradable());
    database->AddCard(5, 1);
    EXPECT_EQ(owned->CurrentStats()->Count(), 2) << "the instance holds the database's record";
    // Adding zero copies keeps the count at 1 + 1 = 2 but passes the instance through the database
    // again, after which it meets the 2 copies needed.
    database->AddCard(*owned, 0);
    EXPECT_TRUE(owned->IsUpgradable());

    // Level 2 selects the card's second level entry, power 20, and the next step, to level 3,
    // needs 3 copies.
    database->UpgradeCard(*owned);
    EXPECT_EQ(owned->CurrentStats()->Level(), 2);
    EXPECT_EQ(owned->UpgradeDetails()->CardsNeededForNextLevel(), 3) << "set up with the new level's details";
    EXPECT_EQ(owned->CurrentAtributes().Power, 20);

    // An upgrade through an instance requires an existing record and throws without one, whereas
    // the overload taking an id grants the card. Archer still counts as unowned further down, so
    // the failed call leaves no record behind.
    Instance stranger;
    stranger.Setup(archer, CardStatsData{3, 1, 1}.ToData<State>(), nullptr);
    EXPECT_THROW(database->UpgradeCard(stranger), std::out_of_range);
    EXPECT_EQ(database->GetConcreteCard(nullptr), nullptr);

    const auto added = database->AddCard(mage, 2);
    EXPECT_EQ(added->CurrentStats()->Count(), 2);

    // Cards 5 and 8 have records by now, 3 and 9 have none. Both queries keep the order of the
    // list passed in.
    const std::vector<std::shared_ptr<Card>> all{archer, knight, MakeCard(9, "Scout"), mage};
    Strings owners;
    for (const auto& card : database->GetOwnedCards(all))
        owners.push_back(card->DisplayName());
    EXPECT_EQ(owners, (Strings{"Knight", "Mage"}));
    Strings others;
    for (const auto& card : database->GetUnOwnedCards(all))
    {
        EXPECT_TRUE(card->Unlocked);
        others.push_back(card->Card->DisplayName());
    }
    EXPECT_EQ(others, (Strings{"Archer", "Scout"}));
}

TEST_F(CardDatabaseTest, ARecordListingACardTwiceKeepsTheFirstAndTheRest)
{
    Engine::Log::ScopedCapture log;
    // Loading goes on after the repeated id: card 4 keeps count 2 and level 3 from its first
    // entry, and card 6 behind it is still read.
    auto database = Started(R"({"CardStats":[{"id":4,"count":2,"level":3},{"id":4,"count":9,"level":1},)"
                            R"({"id":6,"count":1,"level":1}]})");
    EXPECT_EQ(database->GetCardCurrentStats(4)->Count(), 2);
    EXPECT_TRUE(database->IsInDatabase(6));
    EXPECT_TRUE(log.Contains("The saved cards under Fixture_Cards list the card 4 twice; the first is kept"));

    // A change to another card rewrites the whole record, which drops the second entry for card 4
    // and writes Favourite out with its default.
    database->AddCard(6, 1);
    EXPECT_EQ(
        Prefs::GetString("Fixture_Cards"),
        R"({"CardStats":[{"id":4,"count":2,"level":3,"Favourite":false},{"id":6,"count":2,"level":1,"Favourite":false}]})");
}

TEST_F(CardDatabaseTest, AnUnreadableRecordStartsEmptyAndIsKeptAside)
{
    Engine::Log::ScopedCapture log;
    std::shared_ptr<Database> database;
    // The id is text where a number is expected, so the record is rejected as a whole. The
    // original text is copied to the key with the suffix _corrupt before later saves replace the
    // main one.
    EXPECT_NO_THROW(database = Started(R"({"CardStats":[{"id":"four"}]})"));
    EXPECT_FALSE(database->IsInDatabase(4));
    EXPECT_TRUE(log.Contains("The saved cards under Fixture_Cards could not be read"));
    EXPECT_EQ(Prefs::GetString("Fixture_Cards_corrupt"), R"({"CardStats":[{"id":"four"}]})");

    database->AddCard(1, 1);
    EXPECT_EQ(Prefs::GetString("Fixture_Cards_corrupt"), R"({"CardStats":[{"id":"four"}]})")
        << "the next save leaves the unreadable text where it is";
}

TEST_F(CardRepositoryTest, CardsAreFoundByIdInTheOrderAskedFor)
{
    repository->Init();
    EXPECT_EQ(repository->GetCard(3)->Name(), "Archer");
    EXPECT_THROW(repository->GetCard(99), std::out_of_range);
    // The list lookup skips the unknown id 99, while the single lookup throws for it. Results
    // follow the order of the ids, and the pointer overload differs in that it can be null, which
    // it rejects.
    const std::vector<int32_t> ids{5, 99, 3};
    EXPECT_EQ(Names(repository->GetCards(&ids)), (Strings{"Knight", "Archer"}));
    EXPECT_EQ(Names(repository->GetCards(ids)), (Strings{"Knight", "Archer"}));
    EXPECT_THROW(repository->GetCards(nullptr), std::invalid_argument);
    EXPECT_EQ(Names(repository->GetAllCards()), (Strings{"Knight", "Archer", "Mage"}));
    EXPECT_EQ(repository->GetAllCardsAbstract().size(), 3u);
}

TEST_F(CardRepositoryTest, StaticStatsAreIndexedByTheLevelItselfAndClampedAtTheEnd)
{
    repository->Init();
    const Card& knight = *repository->GetCard(5);
    struct Case
    {
        int32_t level;
        int32_t power;
    };
    // The level is used as a zero-based index here: level 1 reads the second entry, power 20, and
    // from level 2 on the last of the three entries answers 30. Card::GetLevelAttributes counts
    // from 1 instead, so the same level can give different power.
    for (const Case c : {Case{0, 10}, Case{1, 20}, Case{2, 30}, Case{3, 30}, Case{10, 30}})
        EXPECT_EQ(repository->GetCardStaticStats(knight, c.level)->Power, c.power) << c.level;
    // Clamping needs at least one entry; a card with no levels throws even for level 0.
    EXPECT_THROW(repository->GetCardStaticStats(*MakeCard(1, "Empty", 0), 0), std::out_of_range);
}

TEST_F(CardRepositoryTest, ADuplicateIdStopsIndexingWithTheCardsBeforeItKept)
{
    // The repeated id 3 comes fourth and Scout fifth. Indexing stops at the fourth card, so the
    // first three stay available and Scout is never reached.
    repository->CardRepository.push_back(MakeCard(3, "Second archer"));
    repository->CardRepository.push_back(MakeCard(1, "Scout"));
    try
    {
        repository->Init();
        ADD_FAILURE() << "a duplicate id was indexed";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Id duplicate 3 card Second archer about Second archer");
    }
    EXPECT_NO_THROW(repository->Init()) << "the index counts as built";
    EXPECT_EQ(Names(repository->GetAllCards()), (Strings{"Knight", "Archer", "Mage"}));
}
