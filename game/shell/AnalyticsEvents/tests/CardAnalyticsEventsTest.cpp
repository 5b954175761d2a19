/*
 * Checks the events sent when unit cards, heroes and abilities change, and when units are unlocked
 * or promoted. CardWorld holds an owned unit and hero for gains, levels and ranks; UnlockWorld
 * holds a card catalogue, arena unlocks and a map for unlocks and promotions. In both, services
 * are registered first, then the event kinds are initialized, and published messages end up as
 * texts in a fake analytics backend. The messages carry what changed, while names and most
 * resulting totals are read from the registered services.
 */
#include "game/AnalyticsEvents/CardAnalyticsEvents.h"

#include "engine/assets/DataAsset.h"
#include "framework/Core/Messages.h"
#include "framework/Localization/TextReference.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/HeroLevelUpArgs.h"
#include "game/Map/MapInstance.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"
#include "game/ServicesTesting/FakeAnalytics.h"
#include "game/Settings/DungeonSettingsCollection.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/MapPromotionSettingsCollection.h"
#include "game/Settings/SettingsManager.h"
#include "game/UnitCards/CardUnlocking.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include "AnalyticsTestSupport.h"
#include "EventKindTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Korvel::Framework::Core::Messages;
using Korvel::Framework::MetaCards::GameCardRarity;
using Scripts::Events::CardChangeArgs;
using Scripts::Runtime::Events::ChannelId;
using namespace Scripts::Runtime::AnalyticsEvents;
namespace Players = External_Assets::HexCombat::Scripts::Core::Players;

namespace
{
    // The name is what the events send, as in unit_tier=Rare or hero_rarity=Epic. The numeric
    // value does not appear in the expected texts.
    std::shared_ptr<GameCardRarity> Rarity(const std::string& name, int32_t value)
    {
        auto rarity = std::make_shared<GameCardRarity>();
        rarity->SetName(name);
        rarity->Value = value;
        return rarity;
    }

    class TestHero final : public Players::Hero
    {
    public:
        void SetRarity(std::shared_ptr<GameCardRarity> rarity) { m_Rarity = std::move(rarity); }
    };

    // Offers the owned heroes in two ways: as a whole list, and by card id for messages that carry
    // only an id.
    class OwnedHeroes final : public Scripts::Testing::PlayerHeroesStub
    {
    public:
        ENGINE_DECLARE_BASES(OwnedHeroes, Scripts::Testing::PlayerHeroesStub);

        const std::vector<std::shared_ptr<CardsPlayerHero>>& PlayerHeroes() const override { return Owned; }
        // Leaves found unchanged when no id matches, so it must come in empty for the result to be
        // meaningful.
        bool TryToGetHero(int32_t heroId, std::shared_ptr<CardsPlayerHero>& found) const override
        {
            for (const auto& owned : Owned)
                if (owned->CardId() == heroId)
                    found = owned;
            return found != nullptr;
        }
        std::vector<std::shared_ptr<CardsPlayerHero>> Owned;
    };

    // Fixture with one owned unit and one owned hero, each with known numbers that reappear in the
    // expected texts.
    struct CardWorld
    {
        CardWorld()
        {
            // Card 7 with 13 copies at level 4. The events report these stored values as
            // unit_count_after=13 and new_raw_level=4, and new_level is one higher, 5.
            auto archer = units.Own(7, 13, 4);
            archer->Card()->SetName("Archer");
            archer->Card()->SetCardRarity(Engine::AssetLink<GameCardRarity>(Rarity("Rare", 2)));

            auto definition = std::make_shared<TestHero>();
            definition->SetName("Aria");
            // Hero card messages refer to the hero by this id.
            definition->SetId(30);
            definition->SetRarity(Rarity("Epic", 3));
            // Rank 4 and level 9. Unlike a unit's new_level, the hero's level is sent as stored:
            // new_level=9.
            hero = Scripts::Cards::CardsPlayerHero::Create(definition, 4, 9);
            // Kept as a field because the ability message carries a pointer to the setup, and the
            // test has to publish the one the hero holds.
            fireball = std::make_shared<Players::HeroAbilitySetup>();
            fireball->AbilityName =
                Korvel::Framework::Core::Localization::TextReference::Create("$[Abilities/Fireball]");
            tier = Engine::DataAsset::Create<Players::AbilityTier>();
            tier->SetName("Gold");
            fireball->Tier = Engine::AssetLink<Players::AbilityTier>(tier);
            // The stored level is 2 while the test publishes 3 and expects new_level=3, so the
            // reported level comes from the message and not from this entry.
            hero->Abilities.push_back({fireball, 2, true});
            heroes.Owned = {hero};

            context.DependencyManager().Register(&units);
            context.DependencyManager().Register(&heroes);
            kinds.push_back(std::make_unique<UnitGainedAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<UnitLevelUpAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<HeroLevelUpAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<HeroAbilityLevelUpAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<HeroRankUpAnalyticsEvent>(&analytics));
            // The kinds get the context here, so the unit and hero services have to be registered
            // by now.
            EventKindTesting::InitializeAll(kinds, context);
        }
        // Detaches the kinds from the static message channels, so that worlds built later in the
        // same test run don't trigger them.
        ~CardWorld() { EventKindTesting::DeInitializeAll(kinds); }
        std::vector<std::string> Sent() const { return EventKindTesting::SentTexts(analytics); }

        Scripts::Testing::FakeAnalytics analytics;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::InMemoryUnitCards units;
        OwnedHeroes heroes;
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> hero;
        std::shared_ptr<Players::HeroAbilitySetup> fireball;
        std::shared_ptr<Players::AbilityTier> tier;
        // Declared after analytics and therefore destroyed before it, since each kind was given
        // its address.
        std::vector<std::unique_ptr<GameAnalyticsEventBase>> kinds;
    };
} // namespace

TEST(CardAnalyticsEventsTest, EachCardChangeSendsTheEventsItCallsFor)
{
    struct Case
    {
        std::string name;
        std::function<void(CardWorld&)> publish;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases{
        {"three copies and a level at once",
         [](CardWorld&) {
             // The values are card id, copies gained, whether the card is new, levels or ranks
             // gained, and promotions gained. Publishing does not alter the stored card, so the
             // "after" numbers are those the fixture set up. One message yields two events, the
             // gain before the level.
             Messages::Publish(ChannelId::Cards::UNIT_CARD_CHANGED, CardChangeArgs{7, 3, false, 1, 0});
         },
         {"unit_gained: session_guid=session, unit=Archer, amount_gained=3, unit_count_after=13, unit_tier=Rare",
          "unit_level_up: session_guid=session, unit=Archer, new_level=5, new_raw_level=4, unit_tier=Rare"}},
        {"copies lost",
         [](CardWorld&) {
             // A negative amount is a loss and must not be reported as a gain of -2.
             Messages::Publish(ChannelId::Cards::UNIT_CARD_CHANGED, CardChangeArgs{7, -2, false, 0, 0});
         },
         {}},
        {"a hero levels up",
         [](CardWorld& world)
         { Messages::Publish(ChannelId::HERO_LEVELED_UP, Scripts::Events::HeroLevelUpArgs::Create(world.hero.get())); },
         {"hero_level_up: session_guid=session, hero=Aria, hero_rarity=Epic, new_level=9"}},
        {"a hero ranks up",
         [](CardWorld&) {
             // The message says only that the rank rose by 1. The reported new_rank=4 is read from
             // the owned hero.
             Messages::Publish(ChannelId::Cards::HERO_CARD_CHANGED, CardChangeArgs{30, 0, false, 1, 0});
         },
         {"hero_rank_up: session_guid=session, hero=Aria, hero_rarity=Epic, new_rank=4"}},
        {"a hero card changes without a rank",
         [](CardWorld&) {
             // An extra copy of a hero card is silent; only a change of rank is reported.
             Messages::Publish(ChannelId::Cards::HERO_CARD_CHANGED, CardChangeArgs{30, 1, false, 0, 0});
         },
         {}},
        {"an owned hero's ability levels up",
         [](CardWorld& world) { Messages::Publish(ChannelId::Cards::HERO_ABILITY_LEVELUP, world.fireball.get(), 3); },
         {"hero_ability_level_up: session_guid=session, hero=Aria, hero_rarity=Epic, ability=Fireball, new_level=3, "
          "ability_tier=Gold"}},
        {"an ability no owned hero has",
         [](CardWorld&)
         {
             // A separate setup that is in no owned hero's ability list. Without an owner there is
             // no hero to name, so nothing is sent.
             Players::HeroAbilitySetup other;
             Messages::Publish(ChannelId::Cards::HERO_ABILITY_LEVELUP, &other, 3);
         },
         {}},
    };
    for (const Case& c : cases)
    {
        // Needed even in cases that ignore it, because its kinds are the subscribers. A new one
        // per case keeps events from carrying over.
        CardWorld world;
        c.publish(world);
        EXPECT_EQ(world.Sent(), c.sent) << c.name;
    }
}

TEST(CardAnalyticsEventsTest, AChangeOfACardThePlayerDoesNotOwnIsDroppedWithoutStoppingTheMessage)
{
    CardWorld world;
    // One copy and one level would give two events for an owned card such as 7, so the silence is
    // due to the missing card 99.
    EXPECT_NO_THROW(Messages::Publish(ChannelId::Cards::UNIT_CARD_CHANGED, CardChangeArgs{99, 1, true, 1, 0}));
    EXPECT_TRUE(world.analytics.Backend.Events.empty());
}

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Json = Scripts::Testing::SettingsRegistryLoad::Json;
    using Scripts::Cards::UnitCardReference;

    // Makes a bare catalogue card with an id and a name, without copies or a level.
    std::shared_ptr<Scripts::Cards::UnitCard> UnitCard(int32_t id, const std::string& name)
    {
        auto card = std::make_shared<Scripts::Cards::UnitCard>();
        card->SetId(id);
        card->SetName(name);
        return card;
    }

    // Archer and Knight unlock at arena 3, arena 4 unlocks no unit; Mage is unlocked by no arena.
    struct UnlockWorld
    {
        UnlockWorld()
        {
            // Fills the catalogue of known cards, not the player's own. Unlock and promotion
            // events take their unit names from cards listed here.
            units.All = {UnitCardReference(archer), UnitCardReference(knight), UnitCardReference(mage)};
            // Arena 4 has an entry with no units, while arena 6, used below, has no entry at all.
            // Both must stay silent.
            unlocking->RankUnlockCards = {{3, {UnitCardReference(archer), UnitCardReference(knight)}, {}, {}},
                                          {4, {}, {}, {}}};
            arena->_unlockConfig = Engine::AssetLink<Scripts::Cards::CardUnlocking>(unlocking);
            // The configuration takes a raw pointer; the arena field keeps the object alive.
            configuration.Arena = arena.get();
            valley.SceneName = "Valley";
            Map::MapState state = maps.GetMap(5);
            state.Definition = &valley;
            // The map is prepared but not made current, so each case starts off the maps and opts
            // in by setting maps.Current.
            loaded.emplace(state);

            AnalyticsTesting::Register(context, &units, &configuration, &maps);
            kinds.push_back(std::make_unique<UnitUnlockAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<UnitPromoteAnalyticsEvent>(&analytics));
            EventKindTesting::InitializeAll(kinds, context);
        }
        ~UnlockWorld() { EventKindTesting::DeInitializeAll(kinds); }
        std::vector<std::string> Sent() const { return EventKindTesting::SentTexts(analytics); }

        // The ids 7, 8 and 9 are the ones the tests publish. These fields are initialized before
        // the constructor body uses them.
        std::shared_ptr<Scripts::Cards::UnitCard> archer = UnitCard(7, "Archer");
        std::shared_ptr<Scripts::Cards::UnitCard> knight = UnitCard(8, "Knight");
        std::shared_ptr<Scripts::Cards::UnitCard> mage = UnitCard(9, "Mage");
        std::shared_ptr<Scripts::Cards::CardUnlocking> unlocking = std::make_shared<Scripts::Cards::CardUnlocking>();
        std::shared_ptr<Scripts::Runtime::Configuration::ArenaConfiguration> arena =
            std::make_shared<Scripts::Runtime::Configuration::ArenaConfiguration>();
        Scripts::Testing::FakeConfiguration configuration;
        Scripts::Testing::InMemoryUnitCards units;
        Scripts::Testing::MapServiceStub maps;
        Map::MapDefinition valley;
        // Optional because the instance needs a state, which exists only once the constructor body
        // has run.
        std::optional<Map::MapInstance> loaded;
        Scripts::Testing::FakeAnalytics analytics;
        Scripts::Testing::FakeGameContext context;
        std::vector<std::unique_ptr<GameAnalyticsEventBase>> kinds;
    };

    // Publishes a move to an arena. The arguments are a local passed by address, so they are valid
    // only until Publish returns.
    void MoveArena(int32_t to, bool isNew)
    {
        Scripts::Events::PlayerMovedArenaArgs move;
        move.MovedTo = to;
        move.IsNewArena = isNew;
        Messages::Publish(ChannelId::ARENA_MOVED, &move);
    }

    // Builds one settings record. A caller passes its own "ID" when another record must refer to
    // it; otherwise a new one is generated. The numeric "Id" is a different key.
    Json Setting(const std::string& type, Json fields = Json::object())
    {
        fields["$type"] = type;
        if (!fields.contains("ID"))
            fields["ID"] = Scripts::Testing::SettingsRegistryLoad::NewId();
        return fields;
    }

    // Nests records under the keys Child0, Child1 and so on. The setting is taken by value, so the
    // caller's copy stays as it was, and children it already had are replaced.
    Json WithChildren(Json setting, const std::vector<Json>& children)
    {
        setting["$children"] = Json::object();
        for (size_t i = 0; i < children.size(); ++i)
            setting["$children"]["Child" + std::to_string(i)] = children[i];
        return setting;
    }

    // Makes the reward list that a gate or dungeon uses to name the cards it promotes.
    std::shared_ptr<Scripts::Runtime::Rewards::UpgradeCardRewardsDefinition> Upgrading(
        const std::vector<std::shared_ptr<Scripts::Cards::UnitCard>>& cards)
    {
        auto rewards = std::make_shared<Scripts::Runtime::Rewards::UpgradeCardRewardsDefinition>();
        for (const auto& card : cards)
            rewards->Rewards.push_back({UnitCardReference(card)});
        return rewards;
    }
} // namespace

TEST(CardAnalyticsEventsTest, ArenasReportTheUnitsTheyUnlockAndOtherFirstCardsTheirMap)
{
    struct Case
    {
        std::string name;
        std::function<void(UnlockWorld&)> publish;
        std::vector<std::string> sent;
    };
    // Sends a player's first copy of a card: amount 1 with the new-card flag set, and no level or
    // promotion.
    const auto firstCard = [](int32_t id) {
        Messages::Publish(ChannelId::Cards::UNIT_CARD_CHANGED, CardChangeArgs{id, 1, true, 0, 0});
    };
    // Units tied to an arena are reported when the arena is reached, so their first copy is
    // silent: card 8 belongs to arena 3 and gives nothing. Card 9 belongs to no arena and is
    // reported with the current map instead.
    const std::vector<Case> cases{
        {"a new arena with units",
         [](UnlockWorld&) { MoveArena(3, true); },
         {"unit_unlock: session_guid=session, arena_id=3, units=Archer, Knight"}},
        {"a new arena without units", [](UnlockWorld&) { MoveArena(4, true); }, {}},
        {"an arena reached before", [](UnlockWorld&) { MoveArena(3, false); }, {}},
        {"a new arena with no unlock entry", [](UnlockWorld&) { MoveArena(6, true); }, {}},
        {"a first card an arena unlocks", [&](UnlockWorld&) { firstCard(8); }, {}},
        {"a first card from elsewhere, on a map",
         [&](UnlockWorld& world)
         {
             // Points at the instance stored in this case's world, which lives until the case has
             // been checked.
             world.maps.Current = &*world.loaded;
             firstCard(9);
         },
         {"unit_unlock: session_guid=session, units=Mage, map_name=Valley"}},
        {"a first card from elsewhere, off the maps",
         [&](UnlockWorld&) { firstCard(9); },
         {"unit_unlock: session_guid=session, units=Mage, map_name="}},
        {"more copies of a card owned",
         [](UnlockWorld&) {
             // Card 9 would be reported as a first card, so the cleared new-card flag is what
             // keeps this quiet.
             Messages::Publish(ChannelId::Cards::UNIT_CARD_CHANGED, CardChangeArgs{9, 2, false, 0, 0});
         },
         {}},
    };
    for (const Case& c : cases)
    {
        UnlockWorld world;
        c.publish(world);
        EXPECT_EQ(world.Sent(), c.sent) << c.name;
    }
}

TEST(CardAnalyticsEventsTest, APromotionNamesTheGateMapBeforeTheDungeonMap)
{
    // The ids are made up front because the dungeon links to its map by this text id, whereas a
    // promotion gate names its map by number, such as 41.
    const std::string forestId = Scripts::Testing::SettingsRegistryLoad::NewId();
    const std::string cryptId = Scripts::Testing::SettingsRegistryLoad::NewId();
    Json maps =
        WithChildren(Setting("MapsSettingsFolder"),
                     {WithChildren(Setting("MapSettingsCollection"),
                                   {Setting("MapDefinition", {{"ID", forestId}, {"Id", 41}, {"SceneName", "Forest"}}),
                                    Setting("MapDefinition", {{"ID", cryptId}, {"Id", 42}, {"SceneName", "Crypt"}})})});
    // Gate 0 points to map 99, which is not among the maps, and gate 1 to map 41, Forest. The
    // single dungeon links to Crypt.
    Scripts::Testing::SettingsRegistryLoad settings(
        {{"Maps", maps},
         {"MapPromotionsSettings", WithChildren(Setting("MapPromotionSettingsCollection"),
                                                {Setting("MapPromotionSettings", {{"Id", 0}, {"MapID", 99}}),
                                                 Setting("MapPromotionSettings", {{"Id", 1}, {"MapID", 41}})})},
         {"Dungeons", WithChildren(Setting("DungeonSettingsCollection"),
                                   {Setting("DungeonSettings", {{"Id", 0}, {"DungeonMap", {{"I", cryptId}}}})})}});
    UnlockWorld world;
    // The cast gives null if the manager holds another type, so both results are asserted before
    // they are indexed.
    auto* promotions = dynamic_cast<Scripts::Runtime::Settings::MapPromotionSettingsCollection*>(
        Scripts::Runtime::Settings::SettingsManager::MapPromotions());
    auto* dungeons = dynamic_cast<Scripts::Runtime::Settings::DungeonSettingsCollection*>(
        Scripts::Runtime::Settings::SettingsManager::Dungeons());
    ASSERT_NE(promotions, nullptr);
    ASSERT_NE(dungeons, nullptr);
    // The gate on an unknown map promotes the knight; the dungeon promotes both.
    (*promotions)[0]->UpgradeCard = Upgrading({world.knight});
    (*promotions)[1]->UpgradeCard = Upgrading({world.mage, world.archer});
    (*dungeons)[0]->UpgradeCard = Upgrading({world.knight, world.archer});

    // Archer (7) is in gate 1 and the dungeon, and the gate wins: Forest. Knight (8) is in gate 0,
    // whose map is unknown, so the search goes on to the dungeon: Crypt. Mage (9) is only in gate
    // 1: Forest.
    for (int32_t card : {7, 8, 9})
        Messages::Publish(ChannelId::Cards::UNIT_CARD_CHANGED, CardChangeArgs{card, 0, false, 0, 1});
    // A gained copy and level without a promotion must add no fourth event.
    Messages::Publish(ChannelId::Cards::UNIT_CARD_CHANGED, CardChangeArgs{7, 1, false, 1, 0});
    EXPECT_EQ(world.Sent(),
              (std::vector<std::string>{"unit_promote: session_guid=session, unit=Archer, map_name=Forest",
                                        "unit_promote: session_guid=session, unit=Knight, map_name=Crypt",
                                        "unit_promote: session_guid=session, unit=Mage, map_name=Forest"}));
    // Card 3 is in none of the reward lists, so the lookup falls back to the text "none" instead
    // of an empty name.
    EXPECT_EQ(UnitPromoteAnalyticsEvent::PromotionPlace(3), "none") << "a card nothing promotes";
}
