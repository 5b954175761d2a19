/*
 * Sends card and ability messages to the hero and spell modules and compares the point changes
 * they report. Score takes a module through Initialize, OnStart and OnFinish and publishes both
 * before and after the finish, so each expected list also shows that a finished module stays
 * silent. Heroes and Spells stand for what the player owns, and the settings tables turn a level
 * or a number of copies into points. The message bus is shared between tests and is reset when the
 * fixture is destroyed.
 */
#include "game/Challenges/Modules/HeroSpellCardModules.h"

#include "engine/assets/DataAsset.h"
#include "framework/Core/Messages.h"
#include "game/Challenges/Data/CurrentChallengeData.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/ProfileTesting/InMemoryHeroes.h"
#include "game/RecordsTesting/OwnedSpellCardsStub.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Scripts::Runtime::Challenges;
using Korvel::Framework::Core::Messages;
using Scripts::Events::CardChangeArgs;
using Channels = Scripts::Runtime::Events::ChannelId;
namespace Players = External_Assets::HexCombat::Scripts::Core::Players;

namespace
{
    using Rarity = Korvel::Framework::MetaCards::GameCardRarity;

    // Each call makes a separate object, so the fixture keeps one m_Rare and uses it both in its
    // points table and on its cards.
    std::shared_ptr<Rarity> RarityOf(int32_t value)
    {
        auto rarity = std::make_shared<Rarity>();
        rarity->Value = value;
        return rarity;
    }

    // Derives from Hero to set its rarity field directly.
    class RatedHero final : public Players::Hero
    {
    public:
        explicit RatedHero(const std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity>& rarity)
        {
            m_Rarity = rarity;
        }
    };

    // The heroes the player owns, each of a rarity.
    class OwnedHeroes final : public Scripts::Testing::InMemoryHeroes
    {
    public:
        ENGINE_DECLARE_BASES(OwnedHeroes, InMemoryHeroes);

        // The id is set on the definition before the card is created from it. The rank is the key
        // under which an upgrade of this hero is scored.
        std::shared_ptr<CardsPlayerHero> Own(int32_t id, const std::shared_ptr<Rarity>& rarity, int32_t rank)
        {
            auto definition = std::make_shared<RatedHero>(rarity);
            definition->SetId(id);
            Owned.push_back(CardsPlayerHero::Create(definition, rank, 1));
            return Owned.back();
        }
    };

    // Keeps each change instead of a sum, so a reported 0 can be told from no report at all.
    struct PointsRecorder final : IChallengePointsChangedListener
    {
        void OnPointsChange(int32_t change) override { Changes.push_back(change); }
        std::vector<int32_t> Changes;
    };

    class HeroSpellCardModulesTest : public ::testing::Test
    {
    protected:
        HeroSpellCardModulesTest()
        {
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            m_Context.Start({Descriptor(&Heroes), Descriptor(&Spells)});
            // Levels 0 to 7 are worth ten points each, so a score of 40 shows that key 4 was read.
            for (int32_t level = 0; level < 8; ++level)
                m_Levels.Points.push_back({level, level * 10});
            // A copy of a card of this rarity is worth 5 points, so two copies give 10.
            m_Counts.Counts = {{m_Rare, 5}};
        }
        ~HeroSpellCardModulesTest() override { Messages::Reset(); }

        // Runs the module from its start to its finish around the messages.
        template <typename TModule, typename TPublish> std::vector<int32_t> Score(TModule& module, TPublish publish)
        {
            PointsRecorder points;
            module.Initialize(m_Context, points);
            CurrentChallengeData data;
            module.OnStart(data);
            publish();
            module.OnFinish(data);
            // Published again after the finish: a module still listening would double the list,
            // for example {10, 10} instead of {10}.
            publish();
            return points.Changes;
        }

        // Sets both rarity and level, because the key for a spell upgrade depends on the two
        // together.
        std::shared_ptr<Scripts::Runtime::Spells::ZelvanSpellCard> Spell(int32_t id, int32_t level)
        {
            auto owned = Spells.Gain(id);
            owned->Card()->SetCardRarity(m_Rare);
            owned->CurrentStats()->level = level;
            return owned;
        }

        // An Or without any alternatives is met by no spell, so a module given this refuses them
        // all. Default conditions, written as {}, accept them.
        static Scripts::Runtime::Spells::SpellConditions NoSpells()
        {
            Scripts::Runtime::Spells::SpellConditions none;
            none.ConditionType = Scripts::Runtime::Heroes::ConditionType::Or;
            return none;
        }

        OwnedHeroes Heroes;
        Scripts::Testing::OwnedSpellCardsStub Spells;
        std::shared_ptr<Rarity> m_Rare = RarityOf(3);
        LevelCardChallengePointsSettings m_Levels;
        RarityCardChallengePointsSettings m_Counts;

        // Declared last and so destroyed first, while Heroes and Spells, whose addresses it holds,
        // still exist.
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext m_Context;
    };
} // namespace

TEST_F(HeroSpellCardModulesTest, HeroModulesScoreOnlyOwnedHeroesAndUpgradesAtTheRankWithoutRarity)
{
    Heroes.Own(1, m_Rare, 4);
    auto publish = []
    {
        // In turn: two copies gained, an upgrade without copies, a copy spent, and a change to
        // hero 9, whom the player does not own.
        for (CardChangeArgs change : {CardChangeArgs{1, 2, false, 0, 0}, CardChangeArgs{1, 0, false, 1, 0},
                                      CardChangeArgs{1, -1, false, 0, 0}, CardChangeArgs{9, 3, true, 1, 0}})
            Messages::Publish(Channels::Cards::HERO_CARD_CHANGED, change);
    };
    HeroCollectingModule collecting(m_Counts.GetCalculator());
    // The upgrade and the spent copy add no entry, not even a 0 or a negative one.
    EXPECT_EQ(Score(collecting, publish), (std::vector<int32_t>{10})) << "two copies of 5; hero 9 is not owned";
    HeroUpgradeModule upgrades(m_Levels.GetCalculator());
    EXPECT_EQ(Score(upgrades, publish), (std::vector<int32_t>{40})) << "a hero counts at its rank, key 4";
    EXPECT_EQ(upgrades.GetPoints(m_Rare.get(), 4), 40);
    // Asked directly, three copies at 5 points give 15.
    EXPECT_EQ(collecting.GetPoints(m_Rare.get(), 3), 15);
}

TEST_F(HeroSpellCardModulesTest, SpellModulesScoreSpellsMeetingTheirConditionsAtTheRaisedLevel)
{
    Spell(5, 2);
    auto publish = []
    {
        // The same pattern for spells: three copies gained, an upgrade, two copies spent, and an
        // id without a spell.
        for (CardChangeArgs change : {CardChangeArgs{5, 3, false, 0, 0}, CardChangeArgs{5, 0, false, 1, 0},
                                      CardChangeArgs{5, -2, false, 0, 0}, CardChangeArgs{77, 1, true, 1, 0}})
            Messages::Publish(Channels::Cards::SPELL_CARD_CHANGED, change);
    };
    SpellCollectingModule collecting(m_Counts.GetCalculator(), {});
    EXPECT_EQ(Score(collecting, publish), (std::vector<int32_t>{15})) << "card 77 has no spell and scores nothing";
    SpellUpgradeModule upgrades(m_Levels.GetCalculator(), {});
    // Reading the spell's own level 2 would give 20; the rarity lifts the key to 4, which gives
    // 40.
    EXPECT_EQ(Score(upgrades, publish), (std::vector<int32_t>{40})) << "level 2 raised by rarity 3 reads key 4";
    // The messages are the same as before, so only the conditions can account for the empty
    // result.
    SpellCollectingModule refusing(m_Counts.GetCalculator(), NoSpells());
    EXPECT_TRUE(Score(refusing, publish).empty());
}

TEST_F(HeroSpellCardModulesTest, TheSpellFilterRefusesSpellsTheChallengeWouldScore)
{
    auto owned = Spell(5, 1);
    // The two modules differ only in their conditions. Both go through Score with nothing
    // published, so they are initialized before IsValid is asked.
    SpellCollectingModule all(m_Counts.GetCalculator(), {});
    SpellCollectingModule none(m_Counts.GetCalculator(), NoSpells());
    (void)Score(all, [] {});
    (void)Score(none, [] {});
    Scripts::Runtime::Rewards::SpellCardRewardAmount spellReward;
    spellReward.SetGameCard(owned->Card());
    Scripts::Runtime::Rewards::UnitCardRewardAmount unitReward;
    auto unit = std::make_shared<Scripts::Cards::UnitCard>();
    // Shares id 5 with the spell, so the filter has to go by the kind of card and not by the id.
    unit->SetId(5);
    unitReward.SetGameCard(unit);
    // The answer is the reverse of scoring: a spell this module would count is not valid, while
    // one its conditions refuse is.
    EXPECT_FALSE(all.IsValid(spellReward));
    EXPECT_TRUE(all.IsValid(unitReward)) << "a unit card of the same id is no spell";
    EXPECT_TRUE(none.IsValid(spellReward));
}

TEST_F(HeroSpellCardModulesTest, AbilityLevelsScoreByTierAndLevel)
{
    auto tier = Engine::DataAsset::Create<Players::AbilityTier>();
    tier->TierValue = 2;
    // This tier gets no row in the first table, which makes it the case of a missing tier.
    auto untabled = Engine::DataAsset::Create<Players::AbilityTier>();
    untabled->TierValue = 3;
    LevelHeroAbilityChallengePointsSettings settings;
    // One row for tier 2: level 1 is worth 5 points and level 2 is worth 25.
    settings.AbilityUpgradePoints = {{tier, {{1, 5}, {2, 25}}}};
    auto calculator = settings.GetCalculator();
    // The settings return the calculator by its base type but the module wants the derived one.
    // Releasing the first pointer passes ownership on, so the calculator has a single owner.
    UpgradeHeroAbilityChallengeModule module(std::unique_ptr<LevelHeroAbilityChallengePointCalculator>(
        dynamic_cast<LevelHeroAbilityChallengePointCalculator*>(calculator.release())));
    EXPECT_EQ(module.AbilityUpgradePoints().size(), 1u);

    Players::HeroAbilitySetup ability;
    ability.Tier = tier;
    Players::HeroAbilitySetup other;
    other.Tier = untabled;
    const auto changes = Score(module,
                               [&]
                               {
                                   Messages::Publish(Channels::Cards::HERO_ABILITY_LEVELUP, &ability, 2);
                                   Messages::Publish(Channels::Cards::HERO_ABILITY_LEVELUP, &ability, 9);
                                   Messages::Publish(Channels::Cards::HERO_ABILITY_LEVELUP, &other, 1);
                               });
    // Unlike a card change that does not count, a missing level or tier is still reported, as a 0.
    EXPECT_EQ(changes, (std::vector<int32_t>{25, 0, 0})) << "a level or tier the table lacks is worth 0";

    settings.AbilityUpgradePoints.push_back({untabled, {{1, 1}, {1, 2}}});
    EXPECT_THROW((void)settings.GetCalculator(), std::invalid_argument) << "a level twice in a tier";
    // Replaces the row with the repeated level, so the repeated tier is the only error left to
    // raise the exception.
    settings.AbilityUpgradePoints.back() = {tier, {}};
    EXPECT_THROW((void)settings.GetCalculator(), std::invalid_argument) << "a tier twice";
}

// A game torn down without finishing its challenges must leave no module on the bus: the next
// game's messages would call into the freed module.
TEST_F(HeroSpellCardModulesTest, AModuleDestroyedWhileListeningIsNoLongerCalled)
{
    Heroes.Own(1, m_Rare, 4);
    Spell(5, 2);
    Players::HeroAbilitySetup ability;
    struct Case
    {
        const char* What;
        // A factory, so that each module is created inside its own round of the loop and listens
        // only there.
        std::function<std::unique_ptr<ChallengeModule>()> Make;
    };
    const std::vector<Case> cases = {
        {"hero cards", [&] { return std::make_unique<HeroCollectingModule>(m_Counts.GetCalculator()); }},
        {"spell cards",
         [&]
         {
             return std::make_unique<SpellUpgradeModule>(m_Levels.GetCalculator(),
                                                         Scripts::Runtime::Spells::SpellConditions{});
         }},
        {"hero abilities",
         [&]
         {
             // An empty table is enough, because a level without an entry would still report a 0
             // and so be noticed.
             LevelHeroAbilityChallengePointsSettings settings;
             auto calculator = settings.GetCalculator();
             return std::make_unique<UpgradeHeroAbilityChallengeModule>(
                 std::unique_ptr<LevelHeroAbilityChallengePointCalculator>(
                     dynamic_cast<LevelHeroAbilityChallengePointCalculator*>(calculator.release())));
         }},
    };
    for (const Case& c : cases)
    {
        // Declared before the module, so the listener outlives it.
        PointsRecorder points;
        CurrentChallengeData data;
        auto module = c.Make();
        module->Initialize(m_Context, points);
        module->OnStart(data);
        // Destroyed after OnStart without OnFinish, so the destructor alone has to end the
        // listening.
        module.reset();
        // Carries both copies and an upgrade, so it would score in a collecting module as well as
        // in an upgrade module. Each case gets the messages of all three channels.
        Messages::Publish(Channels::Cards::HERO_CARD_CHANGED, CardChangeArgs{1, 2, false, 1, 0});
        Messages::Publish(Channels::Cards::SPELL_CARD_CHANGED, CardChangeArgs{5, 3, false, 1, 0});
        Messages::Publish(Channels::Cards::HERO_ABILITY_LEVELUP, &ability, 1);
        EXPECT_TRUE(points.Changes.empty()) << c.What;
    }
}
