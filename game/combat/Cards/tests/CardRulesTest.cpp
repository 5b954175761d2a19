/*
 * Checks the upgrade rules, the shift between stored and shown levels, and the repository's lookup
 * by id against fixture content. The rule tests load pinned assets and compare them with the
 * numbers in the fixture files, so a changed fixture card changes what is expected here. The
 * repository tests fill a list of addresses and call Initialize, which must index valid cards and
 * stop with a message that names an unreadable or repeated one.
 */
#include "CardTestSupport.h"

#include "framework/MetaCards/CardStatsData.h"
#include "framework/MetaCards/GameCardInstance.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Cards/CardLevelUtils.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Cards/ZelvanCardUpgradeDetails.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace CardTests;
using Korvel::Framework::MetaCards::CardStatsData;
using Scripts::Cards::CardLevelUtils;
using Scripts::Cards::ZelvanCardUpgrade;
using Scripts::Cards::ZelvanCardUpgradeDetails;
using Strings = std::vector<std::string>;

namespace
{
    // Keeps the three values in plain members, enough for a GameCardInstance to carry a level in
    // the shown-level test.
    class Stats : public Korvel::Framework::MetaCards::IGameCardDynamicStats
    {
    public:
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t value) override { m_Id = value; }
        int32_t Count() const override { return m_Count; }
        void SetCount(int32_t value) override { m_Count = value; }
        int32_t Level() const override { return m_Level; }
        void SetLevel(int32_t value) override { m_Level = value; }

    private:
        int32_t m_Id = 0;
        int32_t m_Count = 0;
        int32_t m_Level = 0;
    };

    class CardRulesTest : public CardTest
    {
    protected:
        // The base constructor has by then registered the card types and set the content root, so
        // the catalogue can be read from the fixtures.
        CardRulesTest() { LoadCatalogue(); }

        std::shared_ptr<TestCard> Card(const char* address)
        {
            // The cast gives null for an asset that is not a TestCard, so the address must name
            // one.
            return std::dynamic_pointer_cast<TestCard>(catalog.LoadPinned(address));
        }

        std::shared_ptr<ZelvanCardUpgrade> Next(ZelvanCardUpgradeDetails& rules, const TestCard& card, int32_t level)
        {
            return std::dynamic_pointer_cast<ZelvanCardUpgrade>(rules.GetNextLevelUpgradeDetails(card, level));
        }

        // Turns each price line into caption and amount, such as "Gold 10", so one comparison
        // covers currencies, amounts and their order.
        static Strings Price(const ZelvanCardUpgrade& upgrade)
        {
            Strings lines;
            for (const auto& line : upgrade.Resources)
                lines.push_back(line.Currency->GetCaption() + " " + std::to_string(line.Value));
            return lines;
        }
    };
} // namespace

TEST_F(CardRulesTest, TheWorkedCardAtEachOfItsLevels)
{
    auto rules = std::dynamic_pointer_cast<ZelvanCardUpgradeDetails>(catalog.LoadPinned("upgrades/CardUpgrades"));
    ASSERT_NE(rules, nullptr);
    const auto knight = Card("cards/Knight");

    // From level 1 the next step is level 2, index 0: 2 cards and 10 Gold. UpgradeCost repeats the
    // Gold amount because Gold is the currency with id 2.
    const auto first = Next(*rules, *knight, 1);
    EXPECT_EQ(first->CardsNeededForNextLevel(), 2);
    EXPECT_EQ(first->UpgradeCost(), 10);
    EXPECT_EQ(Price(*first), (Strings{"Gold 10"}));
    EXPECT_EQ(first->MaxLevel(), 3);

    // The step to level 3 has two price lines; only the Gold one reaches UpgradeCost, while
    // Resources keeps both.
    const auto second = Next(*rules, *knight, 2);
    EXPECT_EQ(second->CardsNeededForNextLevel(), 5);
    EXPECT_EQ(second->UpgradeCost(), 30);
    EXPECT_EQ(Price(*second), (Strings{"Gold 30", "Gems 2"}));

    // Level 4 exceeds the maximum of 3, so the getters give 0 before a step is looked up and
    // nothing is thrown.
    const auto top = Next(*rules, *knight, 3);
    EXPECT_EQ(top->CardsNeededForNextLevel(), 0);
    EXPECT_EQ(top->UpgradeCost(), 0);
    EXPECT_TRUE(top->Resources.empty());
    EXPECT_EQ(top->MaxLevel(), 3);

    const auto archer = Next(*rules, *Card("cards/Archer"), 1);
    EXPECT_EQ(archer->UpgradeCost(), 0) << "the price names no currency 2";
    EXPECT_EQ(Price(*archer), (Strings{"Gems 5"}));

    const auto mage = Card("cards/Mage");
    EXPECT_EQ(rules->GetCardMaxLevel(*mage), 1) << "a card missing from one list has no rules";
    const auto unlisted = Next(*rules, *mage, 1);
    EXPECT_EQ(unlisted->CardsNeededForNextLevel(), 0);
    EXPECT_TRUE(unlisted->Resources.empty());

    // Level 1 is within the maximum of 3, so the step lookup runs, with index 1 - 2 = -1, and
    // throws.
    EXPECT_THROW(rules->GetCardsNeededForLevel(*knight, 1), std::out_of_range) << "level 1 has no step";
}

TEST_F(CardRulesTest, ThePromotionLevelIsTheStoredLevelShownAsSixteen)
{
    auto rules = std::dynamic_pointer_cast<ZelvanCardUpgradeDetails>(catalog.LoadPinned("upgrades/CardUpgrades"));
    const auto common = Card("cards/Knight");
    const auto rare = Card("cards/Scout");
    // Knight has rarity 1 and Scout rarity 4, so the stored levels are 17 - 1 = 16 and 17 - 4 =
    // 13. Both must come back as 16 from GetVisualLevel, which ties the formula in the rules to
    // the one in CardLevelUtils: change one and the other must follow.
    const int32_t commonLevel = Next(*rules, *common, 1)->PromotionRequiredFromLevel;
    const int32_t rareLevel = Next(*rules, *rare, 1)->PromotionRequiredFromLevel;
    EXPECT_EQ(commonLevel, 16);
    EXPECT_EQ(rareLevel, 13);
    EXPECT_EQ(CardLevelUtils::GetVisualLevel(common->Rarity()->Value, commonLevel), 16);
    EXPECT_EQ(CardLevelUtils::GetVisualLevel(rare->Rarity()->Value, rareLevel), 16);
}

TEST_F(CardRulesTest, TheShownLevelIsShiftedByTheRarity)
{
    // The shown level is the stored level plus the rarity minus one: 1 + 3 - 1 = 3 and 13 + 4 - 1
    // = 16.
    EXPECT_EQ(CardLevelUtils::GetVisualLevel(1, 1), 1);
    EXPECT_EQ(CardLevelUtils::GetVisualLevel(3, 1), 3);
    EXPECT_EQ(CardLevelUtils::GetVisualLevel(4, 13), 16);

    Korvel::Framework::MetaCards::GameCardInstance<TestCard, TestLevel, Stats> owned;
    owned.Setup(Card("cards/Scout"), CardStatsData{5, 1, 13}.ToData<Stats>(), nullptr);
    EXPECT_EQ(CardLevelUtils::GetVisualLevel(owned), 16);
}

TEST_F(CardRulesTest, AnUnloadedRuleAssetGivesBackTheCardsItLoaded)
{
    auto rules = std::dynamic_pointer_cast<ZelvanCardUpgradeDetails>(catalog.LoadPinned("upgrades/CardUpgrades"));
    // Asking about Knight builds the whole rule map, which reads the ids of other listed cards
    // too. Scout has no payload to read its id from, so it is loaded although the question was not
    // about it.
    EXPECT_EQ(rules->GetCardMaxLevel(*Card("cards/Knight")), 3);
    EXPECT_EQ(catalog.UserCount("cards/Scout"), 3) << "the card without payload is loaded by each of its references";
    rules->Disable();
    EXPECT_EQ(catalog.UserCount("cards/Scout"), 0);
}

TEST_F(CardRulesTest, TheRepositoryFindsReferencesByIdFromTheirPayloads)
{
    auto repository = Engine::DataAsset::Create<TestRepository>();
    for (const char* address : {"cards/Knight", "cards/Archer", "cards/Mage", "cards/Scout"})
        repository->m_CardRepository.emplace_back(address);
    repository->Initialize();
    EXPECT_FALSE(catalog.IsLoaded("cards/Knight")) << "ids come from the payloads";
    EXPECT_TRUE(catalog.IsLoaded("cards/Scout")) << "or, without a payload, from the card";

    // Id 99 belongs to no card and is skipped; the others come back in the order asked, not in the
    // order of the repository.
    const std::vector<int32_t> ids{5, 99, 3};
    Strings found;
    for (const CardReference* reference : repository->GetCardReferences(&ids))
        found.push_back(reference->Name());
    EXPECT_EQ(found, (Strings{"Scout", "Archer"}));
    EXPECT_TRUE(repository->GetCardReferences(nullptr).empty());

    // This overload appends and returns how many it added: Mage stays at the front, and Scout and
    // Archer follow.
    std::vector<const CardReference*> list{repository->GetCardReference(4)};
    EXPECT_EQ(repository->GetCardReferences(ids, list), 2);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Name(), "Mage");
    EXPECT_EQ(list[2]->Name(), "Archer");
    EXPECT_EQ(repository->GetCardReference(99), nullptr);
    EXPECT_EQ(repository->GetCard(99), nullptr);

    const auto cards = repository->GetCards(ids);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[1]->DisplayName(), "Archer");
    EXPECT_EQ(repository->GetCardStaticStats(*cards[0], 2)->Power, 20) << "the card's 1-based level lookup";
    EXPECT_EQ(repository->GetAllCardsAbstract().size(), 4u);

    // Deinitialize drops the index but keeps the list, so a second Initialize finds Knight again.
    // The pointer comparison shows that lookups hand out the repository's own elements, not
    // copies.
    repository->Deinitialize();
    EXPECT_EQ(repository->GetCardReference(7), nullptr);
    repository->Initialize();
    EXPECT_EQ(repository->GetCardReference(7), &repository->m_CardRepository[0]);
}

TEST_F(CardRulesTest, ACardWhoseFileCannotBeReadStopsTheRepositoryNamingTheCardAndTheFile)
{
    const std::string folder = catalog.ContentRoot().string();
    struct Case
    {
        const char* Card;
        // The text expected after the names of the card and the repository. The last case stops
        // before the type name, so only the beginning of that message is fixed.
        std::string Reason;
    };
    const Case cases[] = {
        {"broken/Unclosed", "'" + folder + "/broken/Unclosed.asset.json': parse error at line 3, column 1"},
        {"broken/WrongField", "'" + folder +
                                  "/broken/WrongField.asset.json': m_CardLevelAttributes[0].Power: expected an "
                                  "integer but found a string"},
        {"broken/Missing",
         "there is no data asset 'broken/Missing' (no file '" + folder + "/broken/Missing.asset.json')"},
        {"rarities/Common", "'" + folder + "/rarities/Common.asset.json': the asset is a "},
    };
    for (const Case& c : cases)
    {
        auto repository = Engine::DataAsset::Create<TestRepository>();
        repository->SetName("TestCards");
        // Knight stands before the bad card, so it would already be loaded if the check loaded
        // cards as it went.
        for (const char* address : {"cards/Knight", c.Card, "cards/Archer"})
            repository->m_CardRepository.emplace_back(address);
        try
        {
            repository->Initialize();
            ADD_FAILURE() << c.Card << " was taken";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_NE(std::string(error.what())
                          .find("The card '" + std::string(c.Card) + "' of 'TestCards' cannot be loaded: " + c.Reason),
                      std::string::npos)
                << error.what();
        }
        EXPECT_FALSE(catalog.IsLoaded("cards/Knight")) << "the check loads no card";
        EXPECT_FALSE(catalog.IsLoaded(c.Card)) << c.Card;
    }
}

TEST_F(CardRulesTest, TwoReferencesWithOneIdStopTheRepositoryNamingTheSecond)
{
    auto repository = Engine::DataAsset::Create<TestRepository>();
    // Mage and MageCopy both have id 4. Indexing runs in list order, so Knight and Mage are in
    // when MageCopy throws, and Archer, id 3, is not reached.
    for (const char* address : {"cards/Knight", "cards/Mage", "cards/MageCopy", "cards/Archer"})
        repository->m_CardRepository.emplace_back(address);
    try
    {
        repository->Initialize();
        ADD_FAILURE() << "a duplicate id was indexed";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Duplicate card MageCopy with Id 4");
    }
    EXPECT_NE(repository->GetCardReference(4), nullptr);
    EXPECT_EQ(repository->GetCardReference(3), nullptr) << "the references after the duplicate are not indexed";
}
