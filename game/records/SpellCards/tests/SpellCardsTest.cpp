/*
 * Exercises spell card statistics, descriptions, hero spell clones and the service that tracks a
 * player's cards. The first tests build cards directly, while the later ones share a fixture that
 * wires cards, upgrade rules, rank unlocks and a player database together in memory. Those tests
 * must call Start before they use the service, and a test that needs old saved data has to write
 * it before that call. Adding or upgrading a card then shows up in the card objects, in the
 * recorded change messages and in the stored preferences.
 */
#include "game/SpellCards/SpellCardsPlayerDatabaseService.h"
#include "game/SpellCards/ZelvanSpellCardService.h"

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
#include <set>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Spells;
using Engine::Storage::Prefs;
using Korvel::Framework::Core::Localization::TextReference;
using Korvel::Framework::MetaCards::GameCardRarity;
using Scripts::Cards::Spells::SpellCard;
using Scripts::Cards::Spells::SpellCardReference;
using Scripts::Cards::Spells::SpellCardStats;
using Scripts::Cards::Spells::SpellCardType;
using Scripts::Events::CardChangeArgs;

namespace
{
    SpellCardStats Stats(int32_t level, float value, int32_t durationMin, int32_t durationMax, int32_t mana)
    {
        SpellCardStats stats;
        stats.level = level;
        stats.Value = value;
        stats.DurationMin = durationMin;
        stats.DurationMax = durationMax;
        stats.ManaCost = mana;
        return stats;
    }

    // Builds a card whose name also serves as its display name. Its description has two slots, {0}
    // and {1}, so a test can tell from the finished text which numbers were filled in.
    std::shared_ptr<SpellCard> MakeSpell(int32_t id, const std::string& name, std::vector<SpellCardStats> levels,
                                         const std::shared_ptr<SpellCardType>& type = nullptr)
    {
        auto card = std::make_shared<SpellCard>();
        card->SetId(id);
        card->SetName(name);
        card->SetCardName(TextReference::Create(name));
        card->SetCardDescription(TextReference::Create("Deals {0} for {1} turns"));
        // Without a type the setter is not called, so the card keeps whatever type it has by
        // default.
        if (type != nullptr)
            card->SetCardType(std::static_pointer_cast<Korvel::Framework::MetaCards::GameCardType>(type));
        card->SetLevelAtributes(levels);
        return card;
    }

    // Equal bounds give that very number, so 2 to 2 is 2 on each draw, while 2 to 4 may give 2 or
    // 3 but not 4.
    TEST(SpellCardStatsTest, DurationsAreDrawnFromTheMinimumUpToButNotIncludingTheMaximum)
    {
        const SpellCardStats fixed = Stats(1, 1, 2, 2, 1);
        const SpellCardStats ranged = Stats(1, 1, 2, 4, 1);
        std::set<int32_t> seen;
        // A range needs many draws because one draw proves little: with two equally likely
        // results, 200 draws practically cannot miss either, so the set comparison is stable.
        for (int i = 0; i < 200; ++i)
        {
            EXPECT_EQ(fixed.Duration(), 2);
            seen.insert(ranged.Duration());
        }
        EXPECT_EQ(seen, (std::set<int32_t>{2, 3}));
    }

    TEST(SpellCardTest, TheDescriptionShowsTheNumbersItsRuleAllows)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto plain = std::make_shared<SpellCardType>();
        plain->Label = TextReference::Create("Damage");
        auto timed = std::make_shared<SpellCardType>();
        timed->Label = TextReference::Create("Curse");
        timed->HasAdditionalParam = true;
        struct Case
        {
            const char* Rule;
            std::shared_ptr<SpellCardType> Type;
            float Value;
            int32_t DurationMin;
            const char* Expected;
        };
        // Each row isolates one rule. In the fourth, the value is 0 and the duration 2, so the
        // duration moves into slot {0} and {1} stays as raw text. In the third, the duration of 1
        // is left out because the type has no additional parameter.
        const Case cases[] = {
            {"a duration above 1 shows both", plain, 0.25f, 3, "Deals 0.25 for 3 turns"},
            {"a type with a second number shows both", timed, 5, 1, "Deals 5 for 1 turns"},
            {"a type without one shows the value", plain, 5, 1, "Deals 5 for {1} turns"},
            {"no value: the type's number alone", timed, 0, 2, "Deals 2 for {1} turns"},
            {"nothing to show: the raw text", plain, 0, 1, "Deals {0} for {1} turns"},
        };
        for (const Case& c : cases)
        {
            // The same number is passed as minimum and maximum, which keeps the random duration
            // fixed and the expected text exact.
            const auto card = MakeSpell(1, "Bolt", {Stats(1, c.Value, c.DurationMin, c.DurationMin, 1)}, c.Type);
            EXPECT_EQ(card->GetDescription(card->GetLevelAttributes(1)), c.Expected) << c.Rule;
        }
    }

    // A live spell looks its statistics up in the card when asked, whereas a static clone holds on
    // to the ones it was made with. Both still point to the same card object.
    TEST(DynamicHeroSpellTest, AStaticCloneKeepsTheValuesItWasMadeWith)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto card = MakeSpell(1, "Bolt", {Stats(1, 10, 1, 1, 2), Stats(2, 20, 1, 1, 3)});
        DynamicHeroSpell live(2);
        live.Card = card;
        live.SetManaCost(3);
        const DynamicHeroSpell clone = live.CreateStaticClone();
        EXPECT_EQ(clone.Level(), 2);
        EXPECT_EQ(clone.ManaCost(), 3);
        EXPECT_EQ(clone.Card, card);

        // Level 2 changes from 20 to 99 after the clone was made, so the live spell reports 99 and
        // the clone 20. Replacing the levels before cloning would make both report 99 and prove
        // nothing.
        card->SetLevelAtributes({Stats(1, 10, 1, 1, 2), Stats(2, 99, 1, 1, 3)});
        EXPECT_FLOAT_EQ(live.Stats().Value, 99);
        EXPECT_FLOAT_EQ(clone.Stats().Value, 20);
    }

    // Bolt (1) needs 5 copies for level 2 and 10 for level 3, its top; Heal (2) has no rules,
    // so it is fully upgraded at level 1; Storm (3) unlocks at rank 4.
    class SpellCardServiceTest : public ::testing::Test
    {
    public:
        // Only links the objects together; nothing is started here, so a test can still prepare
        // preferences or data before Start.
        SpellCardServiceTest()
        {
            using Scripts::Cards::GameCardReference;
            rarity->Value = 1;
            for (const auto& card : {bolt, heal, storm})
                card->SetCardRarity(rarity);
            repository->CardRepository = {Engine::AssetLink<SpellCard>(bolt), Engine::AssetLink<SpellCard>(heal),
                                          Engine::AssetLink<SpellCard>(storm)};
            details->CardMaxLevel = {{GameCardReference<>(bolt), 3}};
            details->CardLevelCounts = {{GameCardReference<>(bolt), {5, 10}}};
            details->CardLevelCosts = {{GameCardReference<>(bolt), {{}, {}}}};
            upgrades->RarityUpgrades.resize(1);
            upgrades->RarityUpgrades[0].Rarity = rarity;
            // Copy counts for this rarity, used when old records are converted: 4 copies reach
            // both 2 and 4, which gives level 1 + 2 = 3. They are separate from Bolt's own 5 and
            // 10 above.
            upgrades->RarityUpgrades[0].LevelDetails = {{2, 0}, {4, 0}};
            unlocking->RankUnlockCards = {{1, {}, {SpellCardReference(bolt), SpellCardReference(heal)}, {}},
                                          {4, {}, {SpellCardReference(storm)}, {}}};
            arena->_unlockConfig = Engine::AssetLink<Scripts::Cards::CardUnlocking>(unlocking);
            configuration.m_ArenaConfig = Engine::AssetLink<Scripts::Runtime::Configuration::ArenaConfiguration>(arena);
            database->SpellRepository = Engine::AssetLink<SpellCardsRepositoryScriptableService>(repository);
            database->upgradeCalculations =
                Engine::AssetLink<Korvel::Framework::MetaCards::CardsUgradeDetails>(upgrades);
            database->upgradeCalculationsDetails = Engine::AssetLink<Scripts::Cards::ZelvanCardUpgradeDetails>(details);
            // Bolt is the one card with a hero spell, so asking for Heal's has to fail even though
            // Heal is in the repository.
            auto spell = std::make_shared<HeroSpell>();
            spell->CardReference = SpellCardReference(bolt);
            service->Spells = {Engine::AssetLink<HeroSpell>(spell)};
        }

        // The listener points to this fixture, so it has to be unsubscribed before the fixture is
        // gone, or a later message would call into a destroyed object.
        ~SpellCardServiceTest() override
        {
            Korvel::Framework::Core::Messages::Unsubscribe(
                Scripts::Runtime::Events::ChannelId::Cards::SPELL_CARD_CHANGED, listener);
        }

        // Subscribes before the services start, so that no change message sent from then on is
        // missed.
        void Start()
        {
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::Cards::SPELL_CARD_CHANGED,
                                                         listener);
            context.Start({Descriptor(&progress), Descriptor(&configuration), Descriptor(repository.get()),
                           Descriptor(database.get()), Descriptor(service.get())});
        }

        void Changed(CardChangeArgs args) { changes.push_back(args); }

        // Declared first so that it is constructed before the cards and services below and
        // destroyed after them.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        Scripts::Runtime::Arena::BattleProgressService progress;
        Scripts::Runtime::Configuration::ScriptableConfiguration configuration;
        std::shared_ptr<Scripts::Runtime::Configuration::ArenaConfiguration> arena =
            std::make_shared<Scripts::Runtime::Configuration::ArenaConfiguration>();
        std::shared_ptr<Scripts::Cards::CardUnlocking> unlocking = std::make_shared<Scripts::Cards::CardUnlocking>();
        std::shared_ptr<GameCardRarity> rarity = std::make_shared<GameCardRarity>();
        std::shared_ptr<SpellCard> bolt =
            MakeSpell(1, "Bolt", {Stats(1, 10, 1, 1, 2), Stats(2, 15, 1, 1, 3), Stats(3, 20, 1, 1, 4)});
        std::shared_ptr<SpellCard> heal = MakeSpell(2, "Heal", {Stats(1, 5, 1, 1, 1)});
        std::shared_ptr<SpellCard> storm = MakeSpell(3, "Storm", {Stats(1, 30, 2, 4, 6)});
        std::shared_ptr<SpellCardsRepositoryScriptableService> repository =
            std::make_shared<SpellCardsRepositoryScriptableService>();
        std::shared_ptr<Korvel::Framework::MetaCards::CardsUgradeDetails> upgrades =
            std::make_shared<Korvel::Framework::MetaCards::CardsUgradeDetails>();
        std::shared_ptr<Scripts::Cards::ZelvanCardUpgradeDetails> details =
            std::make_shared<Scripts::Cards::ZelvanCardUpgradeDetails>();
        std::shared_ptr<SpellCardsPlayerDatabaseService> database = std::make_shared<SpellCardsPlayerDatabaseService>();
        std::shared_ptr<ZelvanSpellCardService> service = std::make_shared<ZelvanSpellCardService>();
        std::vector<CardChangeArgs> changes;
        Engine::Delegate<void(CardChangeArgs)> listener{this, &SpellCardServiceTest::Changed};
    };

    // With 3 copies held, adding 9 makes 12, which is 2 more than the 10 that the top level needs,
    // so the rest is 2. The counts are totals rather than steps: the maximum is 10, not 5 + 10.
    TEST_F(SpellCardServiceTest, CopiesBeyondTheTopLevelAreTheRest)
    {
        Start();
        service->AddZelvanCard(1, 3);
        const auto card = service->GetZelvanCard(1);
        int32_t rest = -1;
        EXPECT_FALSE(card->TestAdd(*service, 9, rest)) << "3 + 9 is not below 5, and 7 are missing for the top";
        EXPECT_EQ(rest, 2);
        // TestAdd only asks and adds nothing. The card still has 3 copies here, and 3 + 1 = 4 is
        // below 5.
        EXPECT_TRUE(card->TestAdd(*service, 1, rest)) << "still below the next level";
        EXPECT_EQ(rest, 0);
        EXPECT_EQ(card->GetMaxCards(*service), 10);
        EXPECT_FALSE(card->IsFull(*service));
    }

    TEST_F(SpellCardServiceTest, ChangesAreAnnouncedAndTheHeroSpellTakesTheCardsLevel)
    {
        Start();
        service->AddZelvanCard(1, 1);
        service->AddZelvanCard(1, 4);
        auto card = service->GetZelvanCard(1);
        service->UpgradeZelvanCard(*card);
        // The first add is flagged as a new card, the second only reports its 4 copies, and the
        // upgrade reports no copies but one level gained. The order matters, since the whole list
        // is compared.
        const std::vector<CardChangeArgs> expected{{1, 1, true, 0, 0}, {1, 4, false, 0, 0}, {1, 0, false, 1, 0}};
        EXPECT_EQ(changes, expected);

        const DynamicHeroSpell spell = service->GetHeroSpell(1);
        EXPECT_EQ(spell.Level(), 2);
        EXPECT_EQ(spell.ManaCost(), 3);
        EXPECT_EQ(spell.Spell->Id(), 1);
        EXPECT_THROW(service->GetHeroSpell(2), std::out_of_range);
        // The upgrade needs 5 copies but does not use them up: the saved record has level 2 and
        // still a count of 5.
        EXPECT_NE(Prefs::GetString("Player_Spell_Cards").find(R"("CardVariant":0,"id":1,"count":5,"level":2)"),
                  std::string::npos);
    }

    // Without an argument, the list uses the player's reached rank and drops cards at their top
    // level. With a rank, it goes by the unlock entries alone, so ownership and level make no
    // difference.
    TEST_F(SpellCardServiceTest, UnlockedListsLeaveOutFullyUpgradedCardsAndCardsAboveTheRank)
    {
        Start();
        progress.Progress().ArenaProgres.MaxArenaReached = 1;
        service->AddZelvanCard(2, 1);
        const auto ids = [](const std::vector<std::shared_ptr<SpellCard>>& cards)
        {
            std::vector<int32_t> result;
            for (const auto& card : cards)
                result.push_back(card->Id());
            return result;
        };
        EXPECT_EQ(ids(service->GetUnlockedCards()), (std::vector<int32_t>{1})) << "Heal is owned and at its top";
        service->AddZelvanCard(1, 1);
        EXPECT_EQ(ids(service->GetUnlockedCards()), (std::vector<int32_t>{1}));
        // Bolt and Heal are owned by now, yet the list is empty because no entry has a rank of 0
        // or less.
        EXPECT_EQ(ids(service->GetUnlockedCards(0)), (std::vector<int32_t>{}));
        // Heal is back although it is at its top, and Storm joins at exactly rank 4, so the rank
        // limit is inclusive.
        EXPECT_EQ(ids(service->GetUnlockedCards(4)), (std::vector<int32_t>{1, 2, 3}));
        EXPECT_EQ(ids(service->GetUnlockedCards(3)), (std::vector<int32_t>{1, 2}));
        EXPECT_EQ(service->GetMaxedCards().size(), 1u);
    }

    // The old record must be stored before Start, because the conversion happens while the
    // database loads.
    TEST_F(SpellCardServiceTest, AnOldSpellRecordMigratesWithLevelsFromCounts)
    {
        Prefs::SetString("Spell_Cards",
                         R"({"CardStats":[{"Id":3,"Count":4,"Level":1},{"Id":77,"Count":9,"Level":3}]})");
        Start();
        EXPECT_TRUE(database->IsInDatabase(3));
        // The stored level of 1 is ignored; the 4 copies decide and give level 3.
        EXPECT_EQ(database->GetCardCurrentStats(3)->level, 3);
        // No card in the repository has the id 77, so its entry is dropped instead of being
        // carried over.
        EXPECT_FALSE(database->IsInDatabase(77));
        EXPECT_FALSE(Prefs::HasKey("Spell_Cards"));
    }
} // namespace
