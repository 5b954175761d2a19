/*
 * Checks the events sent when arena and map battles start and end, comparing whole event texts as
 * well as single fields. BattleWorld is the shared fixture: it builds two heroes, registers the
 * services, and initializes four event kinds against one fake analytics backend. A test publishes
 * a battle message through Start or Result, the subscribed kinds react, and the test reads what
 * the backend recorded. Services are registered before the kinds are initialized, and the kinds
 * are deinitialized before the fixture's members are destroyed.
 */
#include "game/AnalyticsEvents/BattleAnalyticsEvents.h"

#include "game/AnalyticsEvents/DirectAnalyticsEvent.h"

#include "engine/assets/DataAsset.h"
#include "framework/Core/Messages.h"
#include "framework/Localization/TextReference.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Battle/BattleResult.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/CombatTesting/BattleSideStub.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/ServicesTesting/FakeAnalytics.h"
#include "game/Settings/MapDefinition.h"
#include "game/Units/CardUnitStack.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include "EventKindTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Events::ChannelId;
using namespace Scripts::Runtime::AnalyticsEvents;
namespace Core = External_Assets::HexCombat::Scripts::Core;
namespace Players = External_Assets::HexCombat::Scripts::Core::Players;
using Value = Scripts::Runtime::Analytics::AnalyticsValue;

namespace
{
    // Opens up the rarity field inherited from Hero so that MakeHero can set it directly in code.
    class TestHero final : public Players::Hero
    {
    public:
        void SetRarity(std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity> rarity)
        {
            m_Rarity = std::move(rarity);
        }
    };

    // A creature kind known by its name, rarity and level.
    class NamedUnit final : public Core::IUnitTemplate
    {
    public:
        // The level is sent one higher than it is stored here: level 3 becomes the final 4 in
        // "Archer:10:12:4".
        NamedUnit(std::string name, int rarity, int level) : m_Name(std::move(name)), m_Rarity(rarity), m_Level(level)
        {
        }
        // Every NamedUnit has the same id, so archers, knights and orcs can be told apart by name
        // but not by id.
        int Id() const override { return 1; }
        std::string Name() const override { return m_Name; }
        std::string Label() const override { return m_Name; }
        int UnitSize() const override { return 1; }
        int Rarity() const override { return m_Rarity; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
        const Scripts::Runtime::Units::UnitSkin* UnitSkin() const override { return nullptr; }
        const Scripts::Runtime::Units::UnitType* UnitType() const override { return nullptr; }
        const Scripts::Runtime::Heroes::Fraction* UnitFraction() const override { return nullptr; }
        float UnitHeight() const override { return 1; }
        const Scripts::Runtime::Units::UnitStats& CurrentStats() const override { return m_Stats; }
        std::string UnitPrefab() const override { return {}; }
        int Level() const override { return m_Level; }
        // Equality is object identity. Two units built separately with the same name, as MakeHero
        // and Casualties do, are not equal.
        bool Equals(const IUnitTemplate* other) const override { return other == this; }

    private:
        std::string m_Name;
        int m_Rarity;
        int m_Level;
        Scripts::Runtime::Units::UnitStats m_Stats;
    };

    // The player's hero collection, kept as a plain list that a test can replace or clear to
    // change what the player owns.
    class OwnedHeroes final : public Scripts::Testing::PlayerHeroesStub
    {
    public:
        ENGINE_DECLARE_BASES(OwnedHeroes, Scripts::Testing::PlayerHeroesStub);

        // Matches on the definition's name, not on the object. When nothing matches, found keeps
        // its incoming value, so callers must pass it in empty for the result to mean anything.
        // With several heroes of one name the last one wins.
        bool TryToGetHero(const Hero& hero, std::shared_ptr<CardsPlayerHero>& found) const override
        {
            for (const auto& owned : Owned)
                if (owned->Hero() != nullptr && owned->Hero()->Name() == hero.Name())
                    found = owned;
            return found != nullptr;
        }
        std::vector<std::shared_ptr<CardsPlayerHero>> Owned;
    };

    // One side of a battle. It shares ownership of its hero because PlayerHero hands out a raw
    // pointer, which the side has to keep valid.
    class Side final : public Scripts::Testing::BattleSideStub
    {
    public:
        Side(int number, std::shared_ptr<Core::IGamePlayHero> hero) : BattleSideStub(number), Hero(std::move(hero)) {}
        Core::IGamePlayHero* PlayerHero() const override { return Hero.get(); }
        std::shared_ptr<Core::IGamePlayHero> Hero;
    };

    // Pairs a side with its army score. The score is given separately and is not computed from the
    // hero's stacks, so the two need not agree.
    class SideSetup final : public Core::IPlayerSetup
    {
    public:
        SideSetup(std::shared_ptr<Core::IZelvanPlayer> player, int64_t score)
            : m_Player(std::move(player)), m_Score(score)
        {
        }
        std::shared_ptr<Core::IZelvanPlayer> Player() const override { return m_Player; }
        int64_t PlayerArmyScore() const override { return m_Score; }
        int MaxArmySize() const override { return 7; }
        bool PersistLoses() const override { return false; }
        bool ShowHero() const override { return true; }
        // Reads through the player pointer, so a setup must hold a player, both at construction
        // and after ChangePlayer.
        int PlayerNumber() const override { return m_Player->PlayerNumber(); }
        Engine::Transform* SpellOrigin() const override { return nullptr; }
        void SetSpellOrigin(Engine::Transform*) override {}
        // Stays empty on purpose of the data flow: the army texts in the start events come from
        // the hero's own stacks, not from the setup.
        std::vector<std::shared_ptr<Core::IUnitStack>> GetArmy() const override { return {}; }
        int GetUnitLevel(const Core::IUnitTemplate*) const override { return 1; }
        int GetUnitPosition(const Core::IUnitTemplate*) const override { return 0; }
        void ChangePlayer(std::shared_ptr<Core::IZelvanPlayer> player) override { m_Player = std::move(player); }

    private:
        std::shared_ptr<Core::IZelvanPlayer> m_Player;
        int64_t m_Score;
    };

    // One stack for MakeHero. The three values open its entry in the army text, followed by the
    // level: {"Archer", 10, 12} is sent as "Archer:10:12:4".
    struct Unit
    {
        std::string name;
        int count;
        int most;
    };

    // A hero with its rarity, abilities and army of card stacks, owned by the player or not.
    std::shared_ptr<Scripts::Cards::CardsPlayerHero> MakeHero(const std::string& name,
                                                              const std::vector<std::string>& abilities,
                                                              const std::vector<Unit>& army)
    {
        auto definition = std::make_shared<TestHero>();
        definition->SetName(name);
        auto rarity = std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
        rarity->SetName("Epic");
        definition->SetRarity(rarity);
        // The numbers are rank 3 and level 5, which the events send as hero_rank=3 and
        // hero_level=5.
        auto owned = Scripts::Cards::CardsPlayerHero::Create(definition, 3, 5);
        // Abilities get levels 1, 2, 3 and so on in list order, which gives each one a distinct
        // number in the text: "Fireball:1;Shield:2".
        int level = 1;
        for (const std::string& key : abilities)
        {
            auto setup = std::make_shared<Players::HeroAbilitySetup>();
            // A key may be a localization reference or plain text. "$[Abilities/Fireball]" is
            // reported as "Fireball", while "Shield" is reported unchanged.
            setup->AbilityName = Korvel::Framework::Core::Localization::TextReference::Create(key);
            owned->Abilities.push_back({setup, level++, true});
        }
        for (const Unit& unit : army)
        {
            auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
            stack->SetUnitTemplate(std::make_shared<NamedUnit>(unit.name, 2, 3));
            stack->SetCount(unit.count);
            stack->SetMaxCount(unit.most);
            owned->Units->Army().push_back(stack);
        }
        return owned;
    }

    // Fixture for one battle scenario. Build a new one for each scenario, since the backend keeps
    // every event it has received.
    struct BattleWorld
    {
        BattleWorld()
        {
            player = MakeHero("Aria", {"$[Abilities/Fireball]", "Shield"}, {{"Archer", 10, 12}, {"Knight", 4, 4}});
            enemy = MakeHero("Grom", {}, {{"Orc", 7, 9}});
            heroes.Owned = {player};
            // Map battles report this rank as arena_id=6. Arena battles take arena_id from their
            // source instead, so the two values differ in the tests.
            progress.State.ArenaProgres.ArenaRank = 6;
            context.DependencyManager().Register(&heroes);
            context.DependencyManager().Register(&progress);
            context.DependencyManager().Register(&maps);
            kinds.push_back(std::make_unique<ArenaBattleStartAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<ArenaBattleEndAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<MapBattleStartAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<MapBattleEndAnalyticsEvent>(&analytics));
            // Comes after the registrations because the kinds receive the context here and need
            // its services to build their events.
            EventKindTesting::InitializeAll(kinds, context);
        }
        // Messages::Publish is static, so subscriptions are not tied to this fixture. Detaching
        // the kinds here keeps a later world's messages from reaching them.
        ~BattleWorld() { EventKindTesting::DeInitializeAll(kinds); }

        // Builds a fresh side and battle hero on each call from the given hero, which must not be
        // null.
        std::shared_ptr<Core::IZelvanPlayer> SideOf(int number,
                                                    const std::shared_ptr<Scripts::Cards::CardsPlayerHero>& hero)
        {
            return std::make_shared<Side>(number, Scripts::Cards::GamePlayHero::Create(*hero));
        }

        // Publishes a battle start with the player as side 0 (score 1200) and the enemy as side 1
        // (score 900). It reads the player and enemy fields when called, so a test may replace
        // them beforehand.
        void Start(std::shared_ptr<Core::BattleSourceData> source)
        {
            // A local passed by address: subscribers can use it only while Publish is running.
            Core::BattleContext battle;
            battle.Setup = std::make_shared<Core::CombatSetup>();
            battle.Setup->Source = std::move(source);
            battle.Setup->PlayersSetup = {std::make_shared<SideSetup>(SideOf(0, player), 1200),
                                          std::make_shared<SideSetup>(SideOf(1, enemy), 900)};
            Messages::Publish(ChannelId::Combat::BATTLE_STARTED, &battle);
        }

        // The player's archers lost 4 of 10 and the enemy's orcs all 7.
        void Result(std::shared_ptr<Core::BattleSourceData> source, bool won, bool skipped)
        {
            auto stats = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
            stats->PlayerOneResult = std::make_shared<Core::PlayerResult>();
            stats->PlayerOneResult->Player = SideOf(0, player);
            stats->PlayerOneResult->PlayerArmyScore = 1200;
            // Only side 0 is given an outcome. It decides between "won" and "lost" unless the
            // fight was skipped.
            stats->PlayerOneResult->Win = won;
            // Knights have no casualty record, so they are absent from the army text of a fought
            // battle, although the hero owns four.
            stats->PlayerOneResult->UnitState = {Casualties("Archer", 10, 4)};
            stats->PlayerTwoResult = std::make_shared<Core::PlayerResult>();
            stats->PlayerTwoResult->Player = SideOf(1, enemy);
            stats->PlayerTwoResult->PlayerArmyScore = 900;
            stats->PlayerTwoResult->UnitState = {Casualties("Orc", 7, 7)};
            // A skipped fight is reported as "bribe" even when won is true, and the army texts
            // then show the heroes' full stacks instead of the casualty records.
            stats->SkipFight = skipped;
            // The count is sent one higher, so 4 is reported as turns_count=5.
            stats->Turns = 4;
            // The fraction shows that seconds are cut off and not rounded: 12.7 is sent as 12,
            // where rounding would give 13.
            stats->Duration = Engine::TimeSpan::FromSeconds(12.7);
            Core::BattleResult result(stats);
            // The type of the source selects the event kind: an arena source gives
            // arena_battle_end, a map source gives map_battle_end.
            result.Source = std::move(source);
            Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, &result);
        }

        static std::shared_ptr<Core::UnitCombat> Casualties(const std::string& name, int starting, int lost)
        {
            auto record = std::make_shared<Core::UnitCombat>();
            record->SetUnitTemplate(std::make_shared<NamedUnit>(name, 2, 3));
            record->SetStartingCount(starting);
            // In this record the count is the number lost. The event sends survivors and starting
            // count, so 4 lost of 10 becomes "6:10" and 7 lost of 7 becomes "0:7".
            record->SetCount(lost);
            return record;
        }

        std::vector<std::string> Sent() const { return EventKindTesting::SentTexts(analytics); }

        Scripts::Testing::FakeAnalytics analytics;
        Scripts::Testing::FakeGameContext context;
        OwnedHeroes heroes;
        Scripts::Testing::InMemoryBattleProgress progress;
        Scripts::Testing::MapServiceStub maps;
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> player;
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> enemy;
        // Holds the kinds that were given a raw pointer to analytics. Being declared last, they
        // are destroyed before analytics and the services.
        std::vector<std::unique_ptr<GameAnalyticsEventBase>> kinds;
    };

    // The hero part shared by the expected texts. It has to match the name, rank, level and rarity
    // set in MakeHero.
    const std::string Hero = "hero=Aria, hero_rank=3, hero_level=5, hero_rarity=Epic";
    const std::string Abilities = "hero_abilities=Fireball:1;Shield:2";
} // namespace

TEST(BattleAnalyticsEventsTest, EachBattleSendsItsEventsWithBothArmiesInOrder)
{
    struct Case
    {
        std::string name;
        std::function<void(BattleWorld&)> play;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases{
        {"an arena battle starts",
         [](BattleWorld& world) { world.Start(std::make_shared<Core::ArenaSourceData>(4)); },
         {"arena_battle_start: session_guid=session, uid=#, army_power=1200, enemy_army_power=900, " + Hero +
          ", arena_id=4, " + Abilities + ", army_data=Archer:10:12:4;Knight:4:4:4, enemy_army_data=Orc:7:9:4"}},
        {"an arena battle is won",
         [](BattleWorld& world) { world.Result(std::make_shared<Core::ArenaSourceData>(4), true, false); },
         {"arena_battle_end: session_guid=session, battle_result=won, battle_duration=12, uid=#, army_power=1200, "
          "enemy_army_power=900, " +
          Hero + ", arena_id=4, " + Abilities + ", army_data=Archer:6:10:4, enemy_army_data=Orc:0:7:4, turns_count=5"}},
        {"an arena battle is bought off",
         [](BattleWorld& world) { world.Result(std::make_shared<Core::ArenaSourceData>(2), true, true); },
         {"arena_battle_end: session_guid=session, battle_result=bribe, battle_duration=12, uid=#, army_power=1200, "
          "enemy_army_power=900, " +
          Hero + ", arena_id=2, " + Abilities +
          ", army_data=Archer:10:12:4;Knight:4:4:4, enemy_army_data=Orc:7:9:4, turns_count=5"}},
        {"an ambush on a map outside adventures, with no map loaded",
         [](BattleWorld& world)
         {
             // One source serves both messages, so the start and the end must carry the same
             // battle_id=17. No map is set as current, which is why map_name is "none".
             auto source = std::make_shared<Core::MapSourceData>(17, 3);
             source->IsAmbush = true;
             world.Start(source);
             world.Result(source, false, false);
         },
         {"map_battle_start: session_guid=session, map_name=none, uid=#, army_power=1200, enemy_army_power=900, " +
              Hero + ", battle_id=17, engagement_type=ambush, adventure_uid=, arena_id=6, " + Abilities +
              ", army_data=Archer:10:12:4;Knight:4:4:4, enemy_army_data=Orc:7:9:4",
          "map_battle_end: session_guid=session, battle_result=lost, battle_duration=12, map_name=none, uid=#, "
          "army_power=1200, enemy_army_power=900, " +
              Hero + ", battle_id=17, engagement_type=ambush, adventure_uid=, arena_id=6, " + Abilities +
              ", army_data=Archer:6:10:4, enemy_army_data=Orc:0:7:4, turns_count=5"}},
        {"a battle of neither kind",
         [](BattleWorld& world)
         {
             // Neither the arena nor the map kinds accept this source, so both messages must pass
             // without an event.
             auto source = std::make_shared<Core::EventSourceData>(2);
             world.Start(source);
             world.Result(source, true, false);
         },
         {}},
    };
    for (const Case& c : cases)
    {
        BattleWorld world;
        c.play(world);
        std::vector<std::string> sent = world.Sent();
        // The source's own id stands as "#".
        for (size_t i = 0; i < sent.size(); ++i)
        {
            // Texts and backend events share the same order, so one index addresses both.
            const Value* uid = world.analytics.Backend.Events[i].Find("uid");
            // Ends the test with the case's name before the pointer is dereferenced below.
            ASSERT_NE(uid, nullptr) << c.name;
            const std::string text = "uid=" + std::get<std::string>(*uid);
            // The search includes the value because "uid=" alone would first match inside
            // "session_guid=".
            sent[i].replace(sent[i].find(text), text.size(), "uid=#");
        }
        EXPECT_EQ(sent, c.sent) << c.name;
    }
}

TEST(BattleAnalyticsEventsTest, LongTextsAreSentInUpToThreeNumberedPieces)
{
    BattleWorld world;
    // 25 stacks of "Unit_XXXX:1:1:4" (15 characters) joined by ";": 399 characters.
    std::vector<Unit> army;
    // Four-digit numbers keep every entry equally long: "Unit_1000" has 9 characters and ":1:1:4"
    // adds 6.
    for (int i = 0; i < 25; ++i)
        army.push_back({"Unit_" + std::to_string(1000 + i), 1, 1});
    // Both the battle side and the owned list must change. The lookup goes by name, so an old
    // entry would still match "Aria" but carry the two default stacks.
    world.player = MakeHero("Aria", {}, army);
    world.heroes.Owned = {world.player};
    world.Start(std::make_shared<Core::ArenaSourceData>(1));

    ASSERT_EQ(world.analytics.Backend.Events.size(), 1u);
    const auto& sent = world.analytics.Backend.Events[0];
    EXPECT_EQ(*sent.Find("hero_abilities"), Value(std::string())) << "a hero without abilities";
    EXPECT_EQ(sent.Find("hero_abilities2"), nullptr);
    // The expected text comes from the production formatter, so this test checks how the text is
    // cut, not how it is formatted.
    const std::string whole = BattleAnalyticsEventBase::GetArmyData(world.player.get());
    // Guards the substr calls below. Three pieces of 100 cover characters 0 to 299, and the
    // remaining 99 are not sent.
    ASSERT_EQ(whole.size(), 399u);
    EXPECT_EQ(*sent.Find("army_data"), Value(whole.substr(0, 100)));
    EXPECT_EQ(*sent.Find("army_data2"), Value(whole.substr(100, 100)));
    EXPECT_EQ(*sent.Find("army_data3"), Value(whole.substr(200, 100)));
    EXPECT_EQ(sent.Find("army_data4"), nullptr);
}

TEST(BattleAnalyticsEventsTest, AnAdventureMapNamesItsRunAndTheLoadedMap)
{
    BattleWorld world;
    Scripts::Runtime::Map::MapDefinition definition;
    definition.SceneName = "Isles";
    Scripts::Runtime::Map::MapState state;
    state.Definition = &definition;
    Scripts::Runtime::Map::MapInstance map(state);
    // The loaded map supplies map_name, through its state's definition. The service gets a raw
    // pointer, so the three locals must outlive the Start call.
    world.maps.Current = &map;
    world.Start(std::make_shared<Core::MapSourceData>(5, 2));

    ASSERT_EQ(world.analytics.Backend.Events.size(), 1u);
    EXPECT_EQ(*world.analytics.Backend.Events[0].Find("map_name"), Value(std::string("Isles")));
    // The key is present with a null value, which the text form in the table above shows as an
    // empty "adventure_uid=".
    EXPECT_EQ(*world.analytics.Backend.Events[0].Find("adventure_uid"), Value(nullptr)) << "not an adventure map";
    EXPECT_EQ(*world.analytics.Backend.Events[0].Find("engagement_type"), Value(std::string("normal")));
}

TEST(BattleAnalyticsEventsTest, ABattleWhoseHeroThePlayerDoesNotOwnIsNotReported)
{
    BattleWorld world;
    // The battle side still has its hero, but the lookup by name now finds nothing.
    world.heroes.Owned.clear();
    EXPECT_NO_THROW(world.Start(std::make_shared<Core::ArenaSourceData>(1)));
    EXPECT_TRUE(world.analytics.Backend.Events.empty());
}

TEST(BattleAnalyticsEventsTest, NothingIsSentAfterDeInitialize)
{
    BattleWorld world;
    // The fixture's destructor deinitializes the kinds again, so DeInitialize has to tolerate a
    // second call.
    for (auto& kind : world.kinds)
        kind->DeInitialize();
    // An arena start and a map result together cover both channels and both kinds of source.
    world.Start(std::make_shared<Core::ArenaSourceData>(1));
    world.Result(std::make_shared<Core::MapSourceData>(1, 1), true, false);
    EXPECT_TRUE(world.analytics.Backend.Events.empty());
}
