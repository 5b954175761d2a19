/*
 * Checks the rows that the challenge information widgets build from a challenge's modules. A test
 * takes a widget from a registered template, fills a StepChallenge with modules whose calculators
 * give easily recognised points, calls Setup and compares the captions and counts of the resulting
 * rows. The calculators encode their input in the score, so a wrong rarity, level or currency
 * shows up as a wrong number. Localised terms are shared state, which the fixture clears after a
 * test.
 */
#include "game/Challenges/Screen/ChallengeInfoWidgets.h"

#include "StepChallenge.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/l10n/Localization.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Challenges/IChallenge.h"
#include "game/Challenges/Modules/GameEventModules.h"
#include "game/Challenges/Modules/HeroSpellCardModules.h"
#include "game/Challenges/Modules/UnitCardModules.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Challenges;
using Korvel::Framework::Localization::LocalizedTermId;
using Scripts::Runtime::Map::DungeonClass;
using Scripts::Runtime::Map::Interactables::InteractableBuildingType;
using Scripts::Runtime::Map::Interactables::MapInetractableType;

namespace
{
    using Rarity = Korvel::Framework::MetaCards::GameCardRarity;
    using Currency = Korvel::Framework::Currencies::GameCurrency;

    // The value and colour are set directly; the colour matters because a rarity row is recognised
    // by the tint of its icon.
    std::shared_ptr<Rarity> RarityOf(int32_t value, Engine::Color color)
    {
        auto rarity = std::make_shared<Rarity>();
        rarity->Value = value;
        rarity->Color = color;
        return rarity;
    }

    // Points from a table keyed by the rarity asked for; unlisted rarities are worth nothing.
    class RarityTable final : public ChallengePointCalculator<CardCountChallengePointsContext>
    {
    public:
        explicit RarityTable(std::map<const Rarity*, int32_t> points) : m_Points(std::move(points)) {}
        int32_t GetPoints(const CardCountChallengePointsContext& context) const override
        {
            // The lookup goes by address, not by value, so the widget must be given the same
            // rarity objects that the table was built with.
            const auto found = m_Points.find(context.Rarity);
            return found != m_Points.end() ? found->second * context.Count : 0;
        }

    private:
        std::map<const Rarity*, int32_t> m_Points;
    };

    // Ten points a level at the priced rarity (a thousand more for heroes), -1 at another.
    class LevelTable final : public ChallengePointCalculator<CardLevelChallengePointsContext>
    {
    public:
        explicit LevelTable(const Rarity* priced) : m_Priced(priced) {}
        int32_t GetPoints(const CardLevelChallengePointsContext& context) const override
        {
            // The -1 makes a wrong choice visible: a row priced at another rarity would read "-1"
            // instead of a multiple of ten.
            if (context.Rarity != m_Priced)
                return -1;
            // A unit at level 2 gives 20 and a hero at level 2 gives 1020, so the text of a row
            // tells which kind of card it was priced for.
            return context.Level * 10 + (context.Card == CardType::Hero ? 1000 : 0);
        }

    private:
        const Rarity* m_Priced;
    };

    // Ignores its context. It fills modules that a widget is expected to pass over, where a stray
    // row would show the fixed number.
    template <typename TContext> class Fixed final : public ChallengePointCalculator<TContext>
    {
    public:
        explicit Fixed(int32_t points) : m_Points(points) {}
        int32_t GetPoints(const TContext&) const override { return m_Points; }

    private:
        int32_t m_Points;
    };

    class PerCurrency final : public ChallengePointCalculator<CurrencyObtainedChallengePointsContext>
    {
    public:
        int32_t GetPoints(const CurrencyObtainedChallengePointsContext& context) const override
        {
            // The id doubles as the price of one unit: id 7 with a count of 1 gives 7. A missing
            // currency is worth 0.
            return context.Currency != nullptr ? context.Currency->Id() * context.Count : 0;
        }
    };

    class PerDungeonClass final : public ChallengePointCalculator<DungeonClassChallengePointsContext>
    {
    public:
        int32_t GetPoints(const DungeonClassChallengePointsContext& context) const override
        {
            // The added 1 keeps the class with value 0 from being priced at 0. The expected rows
            // rely on this: Gold has the value 2 and gives 30, Avalon has 6 and gives 70.
            return (static_cast<int32_t>(context.Class) + 1) * 10;
        }
    };

    using ChallengeTesting::StepChallenge;

    // Reads one label from each row in display order: the caption when the flag is true, the
    // points otherwise.
    std::vector<std::string> Texts(const std::vector<CaptionPointInfoWidget*>& rows, bool captions)
    {
        std::vector<std::string> texts;
        for (const CaptionPointInfoWidget* row : rows)
            texts.push_back((captions ? row->Caption : row->Count)->GetText());
        return texts;
    }

    // A template because the widgets have different row types; a row needs nothing more than a
    // Count label with a text.
    template <typename TRow> std::vector<std::string> Counts(const std::vector<TRow*>& rows)
    {
        std::vector<std::string> counts;
        for (const TRow* row : rows)
            counts.push_back(row->Count->GetText());
        return counts;
    }

    class ChallengeInfoWidgetsTest : public ::testing::Test
    {
    protected:
        // The templates are registered after the members are built, so the headless runtime
        // already exists at this point.
        ChallengeInfoWidgetsTest() { InfoTemplates::Register(); }
        // The localisation is reached through a global accessor, so terms left behind could change
        // the captions of a later test.
        ~ChallengeInfoWidgetsTest() override { Engine::Localization::Current().Clear(); }

        // The widget of the kind on a live copy of the information template.
        template <typename TWidget> TWidget* WidgetOn(const char* address)
        {
            const auto* entry = Engine::TemplateRegistry::Find(address);
            EXPECT_NE(entry, nullptr) << address;
            // Works on an instance rather than on the template itself, so rows added by one test
            // do not end up in the template another test uses. The component is looked up on the
            // root object, and a missing one comes back as null, which the tests assert against.
            Engine::SceneObject* root = Engine::Instantiate(entry->Build());
            return root->GetComponent<TWidget>();
        }

        static void SetTerms(std::initializer_list<std::pair<const char*, const char*>> terms)
        {
            auto& localization = Engine::Localization::Current();
            // Clearing first means a test sees exactly the terms it lists, with none left from an
            // earlier call.
            localization.Clear();
            for (const auto& [term, text] : terms)
                localization.SetTerm("English", term, text);
        }

        // Declared before the rarities, so it is built first and destroyed last.
        Engine::Testing::HeadlessRuntime runtime;
        std::shared_ptr<Rarity> common = RarityOf(0, {0.8f, 0.8f, 0.8f, 1});
        std::shared_ptr<Rarity> rare = RarityOf(1, {0.2f, 0.4f, 1, 1});
        std::shared_ptr<Rarity> epic = RarityOf(2, {0.6f, 0.2f, 0.8f, 1});
    };
} // namespace

TEST_F(ChallengeInfoWidgetsTest, RarityRowsAddUpOverTheCardModulesAndLeaveOutRaritiesWorthNothing)
{
    auto* widget = WidgetOn<CardRarityInfoPrefabWidget>(InfoTemplates::CardsCollected);
    ASSERT_NE(widget, nullptr);
    // This list sets the order of the rows within one module, and it is the set of rarities the
    // widget asks the calculators about.
    widget->m_Rarities = {common, rare, epic};
    StepChallenge challenge;
    // Both ways of being worth nothing are covered: the unit table lists common at 0, while the
    // hero table below does not list rare at all.
    challenge.Add<UnitCollectingModule>(std::make_unique<RarityTable>(std::map<const Rarity*, int32_t>{
                                            {common.get(), 0}, {rare.get(), 15}, {epic.get(), 40}}),
                                        Scripts::Runtime::Units::UnitConditions{});
    // An arena module sits between the two card modules to show that the widget goes on past a
    // module that has no rarities.
    challenge.Add<FightArenaChallengeModule>(std::make_unique<Fixed<ArenaFightChallengePointsContext>>(50));
    challenge.Add<HeroCollectingModule>(
        std::make_unique<RarityTable>(std::map<const Rarity*, int32_t>{{common.get(), 3}, {epic.get(), 50}}));

    widget->Setup(challenge);
    // The repeated call is deliberate. If rows were added to the old ones, there would be eight
    // instead of four.
    widget->Setup(challenge);
    const auto& rows = widget->Instances();
    EXPECT_EQ(Counts(rows), (std::vector<std::string>{"15", "40", "3", "50"}))
        << "the units' rarities, then the heroes', without the rarities worth 0; a second set-up starts over";
    // Stops here on a wrong size, because the lines below index into the rows.
    ASSERT_EQ(rows.size(), 4u);
    // Row 0 is the units' rare and row 2 the heroes' common, so the tint is checked in both
    // modules.
    EXPECT_EQ(rows[0]->Curency->GetColor(), rare->Color);
    EXPECT_EQ(rows[2]->Curency->GetColor(), common->Color);
}

TEST_F(ChallengeInfoWidgetsTest, UpgradeRowsGoUpToTheCardsLastLevelAndHideWithoutAnUpgradeModule)
{
    auto* widget = WidgetOn<CardUpgradeInfoPrefabWidget>(InfoTemplates::CardsUpgraded);
    ASSERT_NE(widget, nullptr);
    // Upgrade rows are priced at the first rarity of this list. LevelTable prices common, so using
    // epic would produce -1 in the rows.
    widget->m_Rarities = {common, epic};
    struct Case
    {
        const char* Name;
        // The order matters, because the rows of the first module come before those of the second.
        std::vector<CardType> Modules;
        std::vector<std::string> Captions;
        std::vector<std::string> Points;
    };
    std::vector<std::string> unitCaptions, unitPoints, heroCaptions, heroPoints;
    // A row is priced at the level it leads to. Units give 14 rows, from "1 » 2" worth 20 to "14 »
    // 15" worth 150.
    for (int32_t level = 2; level <= 15; ++level)
    {
        unitCaptions.push_back(std::to_string(level - 1) + " » " + std::to_string(level));
        unitPoints.push_back(std::to_string(level * 10));
    }
    // Heroes stop at level 7, which gives 6 rows from 1020 to 1070.
    for (int32_t level = 2; level <= 7; ++level)
    {
        heroCaptions.push_back(std::to_string(level - 1) + " » " + std::to_string(level));
        heroPoints.push_back(std::to_string(1000 + level * 10));
    }
    // The first list is taken by value and extended as a copy, so the unit lists stay intact for
    // the spell case.
    auto joined = [](std::vector<std::string> a, const std::vector<std::string>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // One widget through all cases, as the tab reuses its rows.
    const std::vector<Case> cases{
        {"a unit module, then a hero module",
         {CardType::Unit, CardType::Hero},
         joined(unitCaptions, heroCaptions),
         joined(unitPoints, heroPoints)},
        {"a hero module", {CardType::Hero}, heroCaptions, heroPoints},
        {"no upgrade module", {}, {}, {}},
        {"a spell module", {CardType::Spell}, unitCaptions, unitPoints},
    };
    for (const Case& each : cases)
    {
        // The challenge is new for each case while the widget stays. The empty case therefore has
        // to remove the hero rows before it, and the spell case has to bring the hidden panel
        // back.
        StepChallenge challenge;
        // Present in all cases, so the empty one tests a challenge without upgrade modules rather
        // than one without modules.
        challenge.Add<FightArenaChallengeModule>(std::make_unique<Fixed<ArenaFightChallengePointsContext>>(50));
        for (CardType type : each.Modules)
            if (type == CardType::Hero)
                challenge.Add<HeroUpgradeModule>(std::make_unique<LevelTable>(common.get()));
            else if (type == CardType::Unit)
                challenge.Add<UnitUpgradeModule>(std::make_unique<LevelTable>(common.get()),
                                                 Scripts::Runtime::Units::UnitConditions{});
            else
                challenge.Add<SpellUpgradeModule>(std::make_unique<LevelTable>(common.get()),
                                                  Scripts::Runtime::Spells::SpellConditions{});
        widget->Setup(challenge);
        EXPECT_EQ(Texts(widget->Instances(), true), each.Captions) << each.Name;
        // Spells are expected to match the unit lists exactly: the same last level, and no extra
        // thousand.
        EXPECT_EQ(Texts(widget->Instances(), false), each.Points) << each.Name << ": priced at the first rarity";
        // The content panel is shown exactly when the case has an upgrade module.
        EXPECT_EQ(widget->PanelContent->ActiveSelf(), !each.Modules.empty()) << each.Name;
    }
}

TEST_F(ChallengeInfoWidgetsTest, CurrencyRowsListOnlyTheLastCurrencyModule)
{
    auto* widget = WidgetOn<CurrencyInfoPrefabWidget>(InfoTemplates::Currencies);
    ASSERT_NE(widget, nullptr);
    auto gold = std::make_shared<Currency>();
    // The ids serve as prices through PerCurrency, so "2" stands for gold and "7" for gems.
    gold->SetId(2);
    auto gems = std::make_shared<Currency>();
    gems->SetId(7);
    StepChallenge challenge;
    challenge.Add<CurrencyObtainedChallengeModule>(std::make_unique<PerCurrency>(),
                                                   std::vector<CurrencyObtainedChallengeModule::Currency>{gold}, false);
    // Gold is in both modules on purpose. Listing both would give 2, 7, 2; the expected 7, 2 is
    // this module's list alone, in its own order.
    challenge.Add<CurrencyObtainedChallengeModule>(
        std::make_unique<PerCurrency>(), std::vector<CurrencyObtainedChallengeModule::Currency>{gems, gold}, true);

    widget->Setup(challenge);
    EXPECT_EQ(Counts(widget->Instances()), (std::vector<std::string>{"7", "2"})) << "points for one of each";
}

TEST_F(ChallengeInfoWidgetsTest, DungeonRowsNameEachClassThroughTheCaptionPattern)
{
    // The {0} in the pattern is filled with the translated class name. Gold is translated as
    // "golden", which shows that the text comes from the term and not from the name of the enum
    // value.
    SetTerms({{"Challenges/DungeonFinishCaption", "Finish a {0} dungeon"},
              {"Captions/Gold", "golden"},
              {"Captions/Avalon", "Avalon"}});
    auto* widget = WidgetOn<DungeonClassFinishInfoPrefabWidget>(InfoTemplates::Dungeons);
    ASSERT_NE(widget, nullptr);
    StepChallenge challenge;
    // Avalon is listed before Gold although its enum value is higher, so the rows must follow the
    // module's list and not the enum.
    challenge.Add<DungeonFinishedChallengeModule>(std::make_unique<PerDungeonClass>(),
                                                  std::vector<DungeonClass>{DungeonClass::Avalon, DungeonClass::Gold});

    widget->Setup(challenge);
    EXPECT_EQ(Texts(widget->Instances(), true),
              (std::vector<std::string>{"Finish a Avalon dungeon", "Finish a golden dungeon"}));
    EXPECT_EQ(Texts(widget->Instances(), false), (std::vector<std::string>{"70", "30"}));
}

TEST_F(ChallengeInfoWidgetsTest, MapObjectRowsComeOnlyFromTheMapObjectCalculatorTypesFirstThenBuildings)
{
    SetTerms({{"Challenges/Isles", "Isles"},
              {"Challenges/PointsCaption/Battle", "battle won"},
              {"Challenges/PointsCaption/Chest", "chest opened"},
              {"Challenges/PointsCaption/Mine", "mine taken"}});
    auto* widget = WidgetOn<MapObjectExhaustInfoPrefabWidget>(InfoTemplates::MapObjects);
    ASSERT_NE(widget, nullptr);
    const LocalizedTermId isles("Challenges/Isles");
    StepChallenge other;
    // This calculator can give a score but has no table of object types, so there is nothing from
    // which rows could be made.
    other.Add<PickMapInteractablesChallengeModule>(std::make_unique<Fixed<MapInteractableTypePointsContext>>(9),
                                                   std::vector<int32_t>{1}, isles);
    widget->Setup(other);
    EXPECT_TRUE(widget->Instances().empty()) << "another calculator lists nothing";

    MapInteractableTypePointsSettings settings;
    // The rows come from these settings: first the types in listed order, then the building
    // overrides, giving 10, 5 and 25.
    settings.Types = {{MapInetractableType::Battle, 10}, {MapInetractableType::Chest, 5}};
    settings.BuildingTypesOveride = {{InteractableBuildingType::Mine, 25}};
    StepChallenge challenge;
    challenge.Add<PickMapInteractablesChallengeModule>(std::make_unique<MapInteractableTypeCalculator>(settings),
                                                       std::vector<int32_t>{1}, isles);
    // A module with another calculator follows the useful one. It must neither add a row of 9 nor
    // clear the rows already found.
    challenge.Add<PickMapInteractablesChallengeModule>(std::make_unique<Fixed<MapInteractableTypePointsContext>>(9),
                                                       std::vector<int32_t>{1}, isles);
    widget->Setup(challenge);
    // A caption joins the region's name and the object's text with a space, as in "Isles" and
    // "battle won".
    EXPECT_EQ(Texts(widget->Instances(), true),
              (std::vector<std::string>{"Isles battle won", "Isles chest opened", "Isles mine taken"}))
        << "the later module with another calculator changes nothing";
    EXPECT_EQ(Texts(widget->Instances(), false), (std::vector<std::string>{"10", "5", "25"}));
}

TEST_F(ChallengeInfoWidgetsTest, SpellRowsFollowTheConditionsAndKeepASpellNamedTwice)
{
    // Taken from the same template address as the rarity widget; the requested component type
    // decides which of the two is returned.
    auto* widget = WidgetOn<SpellCategoryInfoPrefabWidget>(InfoTemplates::CardsCollected);
    ASSERT_NE(widget, nullptr);
    auto fire = std::make_shared<Scripts::Cards::Spells::SpellCard>();
    // A spell is priced through its rarity: fire is rare and gives 15, ice is epic and gives 40.
    fire->SetCardRarity(rare);
    auto ice = std::make_shared<Scripts::Cards::Spells::SpellCard>();
    ice->SetCardRarity(epic);
    Scripts::Runtime::Spells::SpellConditions conditions;
    auto alone = std::make_shared<Scripts::Runtime::Spells::SpecificSpellCondition>();
    alone->Spell = fire;
    auto group = std::make_shared<Scripts::Runtime::Spells::SpellGroupCondition>();
    group->m_Spells = {ice, fire};
    // The type condition stands between the two that name spells, so the walk over the conditions
    // has to continue past one that yields no row.
    conditions.Conditions = {alone, std::make_shared<Scripts::Runtime::Spells::SpellTypeCondition>(), group};
    StepChallenge challenge;
    challenge.Add<SpellCollectingModule>(
        std::make_unique<RarityTable>(std::map<const Rarity*, int32_t>{{rare.get(), 15}, {epic.get(), 40}}),
        conditions);

    widget->Setup(challenge);
    // Fire is named by two conditions and gets two rows. Removing duplicates would leave 15, 40.
    EXPECT_EQ(Counts(widget->Instances()), (std::vector<std::string>{"15", "40", "15"}))
        << "fire alone, then the group's ice and fire; the spell type names no spell";
}

TEST_F(ChallengeInfoWidgetsTest, HeroAbilityRowsShowEachTierWithItsLevelPoints)
{
    SetTerms({{"AbilityTiers/Basic", "Basic"}, {"AbilityTiers/Master", "Master"}});
    auto* widget = WidgetOn<UpgradeHeroAbilityInfoPrefabWidget>(InfoTemplates::HeroAbilities);
    ASSERT_NE(widget, nullptr);
    namespace Players = External_Assets::HexCombat::Scripts::Core::Players;
    auto basic = std::make_shared<Players::AbilityTier>();
    basic->TierName = LocalizedTermId("AbilityTiers/Basic");
    basic->TierValue = 1;
    auto master = std::make_shared<Players::AbilityTier>();
    master->TierName = LocalizedTermId("AbilityTiers/Master");
    master->TierValue = 2;
    LevelHeroAbilityChallengePointsSettings settings;
    // Level 2 is listed under both tiers with different points, so mixing up the tiers would show
    // 30 in place of 10.
    settings.AbilityUpgradePoints = {{basic, {{2, 10}, {3, 20}}}, {master, {{2, 30}}}};
    StepChallenge challenge;
    challenge.Add<UpgradeHeroAbilityChallengeModule>(
        std::make_unique<LevelHeroAbilityChallengePointCalculator>(settings));

    widget->Setup(challenge);
    const auto& tiers = widget->Instances();
    // The size is asserted before the rows are indexed.
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers[0]->TierCaption->GetText(), "Basic");
    // The nested list turns the target level into a step, so an entry for level 2 is captioned "1
    // » 2". Each tier row has a point list of its own.
    EXPECT_EQ(Texts(tiers[0]->PointList->Instances(), true), (std::vector<std::string>{"1 » 2", "2 » 3"}));
    EXPECT_EQ(Texts(tiers[0]->PointList->Instances(), false), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(tiers[1]->TierCaption->GetText(), "Master");
    EXPECT_EQ(Texts(tiers[1]->PointList->Instances(), true), (std::vector<std::string>{"1 » 2"}));
    EXPECT_EQ(Texts(tiers[1]->PointList->Instances(), false), (std::vector<std::string>{"30"}));
}
