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
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/ServicesTesting/FakeAnalytics.h"

#include "EventKindTesting.h"

#include <gtest/gtest.h>

#include <memory>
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

    class OwnedHeroes final : public Scripts::Testing::PlayerHeroesStub
    {
    public:
        ENGINE_DECLARE_BASES(OwnedHeroes, Scripts::Testing::PlayerHeroesStub);

        const std::vector<std::shared_ptr<CardsPlayerHero>>& PlayerHeroes() const override { return Owned; }
        bool TryToGetHero(int32_t heroId, std::shared_ptr<CardsPlayerHero>& found) const override
        {
            for (const auto& owned : Owned)
                if (owned->CardId() == heroId)
                    found = owned;
            return found != nullptr;
        }
        std::vector<std::shared_ptr<CardsPlayerHero>> Owned;
    };

    struct CardWorld
    {
        CardWorld()
        {
            auto archer = units.Own(7, 13, 4);
            archer->Card()->SetName("Archer");
            archer->Card()->SetCardRarity(Engine::AssetLink<GameCardRarity>(Rarity("Rare", 2)));

            auto definition = std::make_shared<TestHero>();
            definition->SetName("Aria");
            definition->SetId(30);
            definition->SetRarity(Rarity("Epic", 3));
            hero = Scripts::Cards::CardsPlayerHero::Create(definition, 4, 9);
            fireball = std::make_shared<Players::HeroAbilitySetup>();
            fireball->AbilityName =
                Korvel::Framework::Core::Localization::TextReference::Create("$[Abilities/Fireball]");
            tier = Engine::DataAsset::Create<Players::AbilityTier>();
            tier->SetName("Gold");
            fireball->Tier = Engine::AssetLink<Players::AbilityTier>(tier);
            hero->Abilities.push_back({fireball, 2, true});
            heroes.Owned = {hero};

            context.DependencyManager().Register(&units);
            context.DependencyManager().Register(&heroes);
            kinds.push_back(std::make_unique<UnitGainedAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<UnitLevelUpAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<HeroLevelUpAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<HeroAbilityLevelUpAnalyticsEvent>(&analytics));
            kinds.push_back(std::make_unique<HeroRankUpAnalyticsEvent>(&analytics));
            EventKindTesting::InitializeAll(kinds, context);
        }
        ~CardWorld() { EventKindTesting::DeInitializeAll(kinds); }
        std::vector<std::string> Sent() const { return EventKindTesting::SentTexts(analytics); }

        Scripts::Testing::FakeAnalytics analytics;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::InMemoryUnitCards units;
        OwnedHeroes heroes;
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> hero;
        std::shared_ptr<Players::HeroAbilitySetup> fireball;
        std::shared_ptr<Players::AbilityTier> tier;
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
             Messages::Publish(ChannelId::Cards::UNIT_CARD_CHANGED, CardChangeArgs{7, 3, false, 1, 0});
         },
         {"unit_gained: session_guid=session, unit=Archer, amount_gained=3, unit_count_after=13, unit_tier=Rare",
          "unit_level_up: session_guid=session, unit=Archer, new_level=5, new_raw_level=4, unit_tier=Rare"}},
        {"copies lost",
         [](CardWorld&) {
             Messages::Publish(ChannelId::Cards::UNIT_CARD_CHANGED, CardChangeArgs{7, -2, false, 0, 0});
         },
         {}},
        {"a hero levels up",
         [](CardWorld& world)
         { Messages::Publish(ChannelId::HERO_LEVELED_UP, Scripts::Events::HeroLevelUpArgs::Create(world.hero.get())); },
         {"hero_level_up: session_guid=session, hero=Aria, hero_rarity=Epic, new_level=9"}},
        {"a hero ranks up",
         [](CardWorld&) {
             Messages::Publish(ChannelId::Cards::HERO_CARD_CHANGED, CardChangeArgs{30, 0, false, 1, 0});
         },
         {"hero_rank_up: session_guid=session, hero=Aria, hero_rarity=Epic, new_rank=4"}},
        {"a hero card changes without a rank",
         [](CardWorld&) {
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
             Players::HeroAbilitySetup other;
             Messages::Publish(ChannelId::Cards::HERO_ABILITY_LEVELUP, &other, 3);
         },
         {}},
    };
    for (const Case& c : cases)
    {
        CardWorld world;
        c.publish(world);
        EXPECT_EQ(world.Sent(), c.sent) << c.name;
    }
}

TEST(CardAnalyticsEventsTest, AChangeOfACardThePlayerDoesNotOwnIsDroppedWithoutStoppingTheMessage)
{
    CardWorld world;
    EXPECT_NO_THROW(Messages::Publish(ChannelId::Cards::UNIT_CARD_CHANGED, CardChangeArgs{99, 1, true, 1, 0}));
    EXPECT_TRUE(world.analytics.Backend.Events.empty());
}
