/*
 * Runs the player's card database and the unit service on top of it against a small card set built
 * in memory, covering saved records, change announcements, variants, upgrades and unlock ranks.
 * The fixture's constructor wires cards, rarities, upgrade rules and unlock entries together. A
 * test may then write saved data to Prefs, and after that calls Start, which hands the services to
 * the persistence context. From there calls go through the service or straight to the database,
 * and results are read back from card stats, the stored JSON text and the list of announced
 * changes.
 */
#include "game/UnitCards/UnitCardsPlayerDatabaseService.h"
#include "game/UnitCards/ZelvanCardUnitService.h"

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Localization/TextReference.h"
#include "game/Arena/BattleProgressService.h"
#include "game/Configuration/ScriptableConfiguration.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/FoundationTesting/TestPersistenceContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Cards::Units;
using Engine::Storage::Prefs;
using Korvel::Framework::MetaCards::GameCardRarity;
using Scripts::Cards::CardUnlocking;
using Scripts::Cards::UnitCard;
using Scripts::Cards::UnitCardReference;
using Scripts::Events::CardChangeArgs;
using Scripts::Runtime::Units::UnitStats;

namespace
{
    std::shared_ptr<UnitCard> MakeCard(int id, const std::string& name, const std::shared_ptr<GameCardRarity>& rarity,
                                       int levels = 3)
    {
        auto card = std::make_shared<UnitCard>();
        card->SetId(id);
        card->SetName(name);
        card->SetCardName(Korvel::Framework::Core::Localization::TextReference::Create(name));
        card->SetCardRarity(rarity);
        std::vector<UnitStats> stats(static_cast<size_t>(levels));
        for (int i = 0; i < levels; ++i)
        {
            stats[static_cast<size_t>(i)].level = i + 1;
            // Gives each card and level a health of its own: card 100 has 1000, 1001 and 1002,
            // card 101 starts at 1010.
            stats[static_cast<size_t>(i)].Health = static_cast<float>(10 * id + i);
        }
        card->SetLevelAtributes(stats);
        return card;
    }

    // A small card set: Militia (100) promotes to Guard (101) and then Captain (102); Archer (104)
    // is Rare; Scout (105) is named by no unlock entry.
    class UnitCardsDatabaseTest : public ::testing::Test
    {
    public:
        UnitCardsDatabaseTest()
        {
            rare->Value = 2;
            common->Value = 1;
            militia->SetCardVariants({UnitCardReference(guard), UnitCardReference(captain)});
            // Guard and Captain are left out of the list, so they are reached through Militia's
            // variants and not by an entry of their own.
            repository->m_CardRepository = {UnitCardReference(militia), UnitCardReference(archer),
                                            UnitCardReference(scout)};
            // Rules by rarity exist for rare alone, which covers Archer. Militia is common and
            // gets rules of its own in details below.
            upgrades->RarityUpgrades.resize(1);
            upgrades->RarityUpgrades[0].Rarity = rare;
            upgrades->RarityUpgrades[0].LevelDetails = {{2, 0}, {4, 0}, {10, 0}};
            using Scripts::Cards::GameCardReference;
            // Militia tops out at level 3, which makes two steps: 2 copies for level 2 and 5 for
            // level 3. The costs hold one empty entry for each of these steps.
            details->CardMaxLevel = {{GameCardReference<>(militia), 3}};
            details->CardLevelCounts = {{GameCardReference<>(militia), {2, 5}}};
            details->CardLevelCosts = {{GameCardReference<>(militia), {{}, {}}}};

            // The first entry naming a card gives its rank: Archer unlocks at 5, not 2.
            unlocking->RankUnlockCards = {{0, {UnitCardReference(militia)}, {}, {}},
                                          {5, {UnitCardReference(archer)}, {}, {}},
                                          {2, {UnitCardReference(archer)}, {}, {}}};
            // Scout stands in the competition list and in no rank entry, so its rank reads
            // NeverUnlocked while UnlockInCompetitions is true.
            unlocking->CompetitionUnlockCards = {Scripts::Cards::GameCardReference<>(scout)};
            // The unlock entries hang on the arena configuration, which in turn hangs on the
            // configuration service, so the database can reach them once Start has run.
            arena->_unlockConfig = Engine::AssetLink<CardUnlocking>(unlocking);
            configuration.m_ArenaConfig = Engine::AssetLink<Scripts::Runtime::Configuration::ArenaConfiguration>(arena);

            database->UnitsRepository = Engine::AssetLink<UnitCardsRepositoryService>(repository);
            database->upgradeCalculations =
                Engine::AssetLink<Korvel::Framework::MetaCards::CardsUgradeDetails>(upgrades);
            database->upgradeCalculationsDetails = Engine::AssetLink<Scripts::Cards::ZelvanCardUpgradeDetails>(details);
        }

        // The body runs before the members are destroyed, so listener is still valid here. Without
        // it the static Messages could keep a delegate that points at a fixture already gone.
        ~UnitCardsDatabaseTest() override
        {
            Korvel::Framework::Core::Messages::Unsubscribe(
                Scripts::Runtime::Events::ChannelId::Cards::UNIT_CARD_CHANGED, listener);
        }

        // Called by each test and not by the constructor, so that a test can put saved records
        // into Prefs before the database loads them.
        void Start()
        {
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            // Subscribing ahead of the context's start means that an announcement made during
            // loading would be recorded too; the migration test relies on this when it expects no
            // changes.
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::Cards::UNIT_CARD_CHANGED,
                                                         listener);
            // The list puts the repository before the database that links to it, and the service
            // that uses both at the end. The descriptors get raw pointers, so the fixture stays
            // the owner and has to outlive their use.
            context.Start({Descriptor(&progress), Descriptor(&configuration), Descriptor(repository.get()),
                           Descriptor(database.get()), Descriptor(&service)});
        }

        void Changed(CardChangeArgs args) { changes.push_back(args); }

        // Declared first, so it is built before the services and cards below and destroyed after
        // them.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        Scripts::Runtime::Arena::BattleProgressService progress;
        Scripts::Runtime::Configuration::ScriptableConfiguration configuration;
        std::shared_ptr<Scripts::Runtime::Configuration::ArenaConfiguration> arena =
            std::make_shared<Scripts::Runtime::Configuration::ArenaConfiguration>();
        std::shared_ptr<CardUnlocking> unlocking = std::make_shared<CardUnlocking>();
        // The rarities must stay above the cards: members are initialised in the order of
        // declaration, and the card initialisers pass these pointers to MakeCard.
        std::shared_ptr<GameCardRarity> common = std::make_shared<GameCardRarity>();
        std::shared_ptr<GameCardRarity> rare = std::make_shared<GameCardRarity>();
        std::shared_ptr<UnitCard> guard = MakeCard(101, "Guard", common);
        std::shared_ptr<UnitCard> captain = MakeCard(102, "Captain", common);
        std::shared_ptr<UnitCard> militia = MakeCard(100, "Militia", common);
        std::shared_ptr<UnitCard> archer = MakeCard(104, "Archer", rare);
        std::shared_ptr<UnitCard> scout = MakeCard(105, "Scout", common);
        std::shared_ptr<UnitCardsRepositoryService> repository = std::make_shared<UnitCardsRepositoryService>();
        std::shared_ptr<Korvel::Framework::MetaCards::CardsUgradeDetails> upgrades =
            std::make_shared<Korvel::Framework::MetaCards::CardsUgradeDetails>();
        std::shared_ptr<Scripts::Cards::ZelvanCardUpgradeDetails> details =
            std::make_shared<Scripts::Cards::ZelvanCardUpgradeDetails>();
        std::shared_ptr<UnitCardsPlayerDatabaseService> database = std::make_shared<UnitCardsPlayerDatabaseService>();
        ZelvanCardUnitService service;
        std::vector<CardChangeArgs> changes;
        Engine::Delegate<void(CardChangeArgs)> listener{this, &UnitCardsDatabaseTest::Changed};
    };

    TEST_F(UnitCardsDatabaseTest, AnOldRecordMigratesWithLevelsFromCountsAndKeepsTheCardsTheRepositoryHas)
    {
        // The old format lies under its own key and has no variant field. It has to be stored
        // before Start, since the migration happens there.
        Prefs::SetString("Cards", R"({"CardStats":[{"Id":55,"Count":3,"Level":1},{"Id":104,"Count":37,"Level":2}]})");
        // Opened before Start because the dropped card 55 is logged while the records are read.
        Engine::Log::ScopedCapture log;
        Start();

        ASSERT_TRUE(database->IsInDatabase(104));
        const auto stats = database->GetCardCurrentStats(104);
        EXPECT_EQ(stats->count, 37);
        EXPECT_EQ(stats->CardVariant, 0);
        EXPECT_EQ(stats->level, 4) << "37 copies reach the counts 2, 4 and 10, whatever the old level said";
        EXPECT_FALSE(database->IsInDatabase(55));
        EXPECT_TRUE(log.Contains("unit card 55, which the repository lacks"));
        // The old key is removed once its content has moved to Player_Unit_Cards, which leaves
        // nothing to migrate on the next start.
        EXPECT_FALSE(Prefs::HasKey("Cards"));
        EXPECT_NE(Prefs::GetString("Player_Unit_Cards").find(R"("id":104,"count":37,"level":4)"), std::string::npos)
            << Prefs::GetString("Player_Unit_Cards");
        // Migrating records is not announced as a change of the cards.
        EXPECT_TRUE(changes.empty());
    }

    TEST_F(UnitCardsDatabaseTest, RecordsUnderTheFormerFieldNamesLoadIntoTheSameFields)
    {
        // The key is the current one and only the field names are the former ones, so this is a
        // plain load: level and variant are taken as stored, not worked out or set to 0 as in a
        // migration.
        Prefs::SetString("Player_Unit_Cards", R"({"CardStats":[{"CardVariant":1,"Id":100,"Count":7,"Level":2}]})");
        Start();
        const auto stats = database->GetCardCurrentStats(100);
        EXPECT_EQ(stats->id, 100);
        EXPECT_EQ(stats->count, 7);
        EXPECT_EQ(stats->level, 2);
        EXPECT_EQ(stats->CardVariant, 1);
    }

    TEST_F(UnitCardsDatabaseTest, AFirstStartIsEmptyAndEveryChangeIsAnnouncedWithItsContents)
    {
        Start();
        EXPECT_FALSE(database->IsInDatabase(100));
        EXPECT_TRUE(changes.empty());

        // The first copy creates the record at level 1; the next call finds it and only raises the
        // count.
        service.AddZelvanCard(100, 1);
        service.AddZelvanCard(100, 2);
        auto card = service.GetZelvanCard(100);
        // Three copies cover the 2 needed for level 2. The upgrade does not use them up, as the
        // saved count at the end is still 3.
        service.UpgradeZelvanCard(*card);
        // PromoteUnit is given the base card each time, even when the player's card already shows
        // Guard. The variant goes from 0 to 1 and then 2, and a third step is refused because
        // Militia has two variants.
        EXPECT_TRUE(service.PromoteUnit(*militia));
        EXPECT_TRUE(service.PromoteUnit(*militia));
        EXPECT_FALSE(service.PromoteUnit(*militia)) << "past the last variant";
        // Archer is in the repository, but without a player record there is no variant to raise,
        // so the call returns false.
        EXPECT_FALSE(database->IncreaseCardVariant(104)) << "a card not owned";

        // The fields are the id, the copies added, whether the card is new, the levels gained and
        // the variant. Copies and levels are increases: the upgrade to level 2 sends 1. The
        // variant is the new index, so the promotions send 1 and then 2. The two refused calls
        // announce nothing, which leaves five entries.
        const std::vector<CardChangeArgs> expected{
            {100, 1, true, 0, 0},  {100, 2, false, 0, 0}, {100, 0, false, 1, 0},
            {100, 0, false, 0, 1}, {100, 0, false, 0, 2},
        };
        EXPECT_EQ(changes, expected);
        // The saved end state agrees with the announcements: 1 + 2 copies give 3, level 1 + 1
        // gives 2, and the last promotion gives variant 2.
        EXPECT_NE(Prefs::GetString("Player_Unit_Cards").find(R"("CardVariant":2,"id":100,"count":3,"level":2)"),
                  std::string::npos)
            << Prefs::GetString("Player_Unit_Cards");
    }

    TEST_F(UnitCardsDatabaseTest, APromotedCardShowsItsVariantWithTheBaseCardsUpgradeDetails)
    {
        Start();
        service.AddZelvanCard(100, 3);
        service.PromoteUnit(*militia);
        service.PromoteUnit(*militia);
        const auto card = service.GetZelvanCard(100);
        // The player's record stays under the base id 100, while the card shown is the second
        // variant, Captain.
        EXPECT_EQ(card->Card()->Id(), 102);
        EXPECT_EQ(card->UpgradeDetails()->MaxLevel(), 3) << "the base card's rules";
        // At level 1 the next step needs the first of Militia's counts, 2. Captain has no entry in
        // details, so the rules must be looked up by the base card.
        EXPECT_EQ(card->UpgradeDetails()->CardsNeededForNextLevel(), 2);

        auto definition = std::make_shared<UnitDefinition>();
        definition->CardReference = UnitCardReference(militia);
        service.m_Definitions = {definition};
        // Start ran while the service had no definitions, so Initialize is called again after they
        // are set.
        service.Initialize(repository, database.get(), &configuration);
        const auto unit = service.GetPlayerUnitTemplate(100);
        ASSERT_NE(unit, nullptr);
        // The definition lists no variants, yet the template still takes Captain's card. Its level
        // is 1 because copies were added without an upgrade.
        EXPECT_EQ(unit->Id(), 102);
        EXPECT_EQ(unit->Level(), 1);
    }

    TEST_F(UnitCardsDatabaseTest, UnlockRanksComeFromTheFirstEntryAndUnownedCardsAnswerForTheRankAsked)
    {
        Start();
        // With 3 reached, Archer would count as unlocked if its later entry with rank 2 were used;
        // it stays locked because the first entry asks for 5.
        progress.Progress().ArenaProgres.MaxArenaReached = 3;
        service.AddZelvanCard(100, 1);

        struct Expected
        {
            int32_t Id;
            int32_t Rank;
            bool UnlockedAtZero;
            bool UnlockedReached;
            bool InCompetitions;
        };
        const Expected expected[] = {
            {104, 5, false, false, false},
            {105, CardUnlocking::NeverUnlocked, false, false, true},
        };
        // The database answers for the rank passed in, here 0, whereas the service call below
        // takes no rank and uses the one the player has reached. Militia is owned and drops out of
        // both lists; the other two keep their order.
        const auto atZero =
            database->GetUnOwnedCards(std::vector<std::shared_ptr<UnitCard>>{militia, archer, scout}, 0);
        const auto reached = service.GetUnOwnedCards();
        // Both sizes are asserted before the loop, which indexes the two lists in step with
        // expected.
        ASSERT_EQ(atZero.size(), 2u);
        ASSERT_EQ(reached.size(), 2u);
        for (size_t i = 0; i < 2; ++i)
        {
            EXPECT_EQ(atZero[i]->Id(), expected[i].Id);
            EXPECT_EQ(atZero[i]->UnlockRank, expected[i].Rank);
            EXPECT_EQ(atZero[i]->Unlocked, expected[i].UnlockedAtZero);
            EXPECT_EQ(atZero[i]->UnlockInCompetitions, expected[i].InCompetitions);
            EXPECT_EQ(reached[i]->Id(), expected[i].Id);
            EXPECT_EQ(reached[i]->Unlocked, expected[i].UnlockedReached);
        }

        // Unlocked by the rank and owned: listed twice.
        const auto unlocked = service.GetUnlockedCards(0);
        ASSERT_EQ(unlocked.size(), 2u);
        EXPECT_EQ(unlocked[0].Id(), 100);
        EXPECT_EQ(unlocked[1].Id(), 100);
        // At rank 5 Archer joins: Militia and Archer by their ranks, then Militia again as an
        // owned card. Scout is missing because no rank unlocks it.
        EXPECT_EQ(service.GetUnlockedCards(5).size(), 3u);
    }

    TEST_F(UnitCardsDatabaseTest, AnUnknownCardIdIsAClearError)
    {
        Start();
        // The handler is written out because the error text is checked as well as its type.
        try
        {
            service.GetZelvanCard(999);
            FAIL() << "no exception";
        }
        catch (const std::out_of_range& error)
        {
            EXPECT_STREQ(error.what(), "Unit card with ID 999 not found in the repository");
        }
    }
} // namespace
