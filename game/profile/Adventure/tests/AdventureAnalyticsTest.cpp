/*
 * Checks that adventure messages published on the global channels come out as the expected
 * analytics events, and that none do after teardown. The fixture subscribes real event objects to
 * a recording provider; the tests publish arguments and compare what was recorded by name,
 * parameters and order. Since channels outlive a test, the fixture unsubscribes and clears them at
 * the end.
 */
#include "game/Adventure/AdventureAnalyticsEvents.h"

#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/ServicesTesting/FakeAnalytics.h"
#include "game/Settings/MapDefinition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Analytics::AnalyticsEvent;
using Scripts::Runtime::Analytics::AnalyticsValue;
using Scripts::Runtime::Events::ChannelId;
using Params = std::vector<std::pair<std::string, AnalyticsValue>>;

namespace
{
    // The four adventure kinds, as the analytics service runs them.
    class AdventureEvents
    {
    public:
        // Builds the events directly on the given provider, with the names AdventureAnalytics
        // uses. A renamed event has to be changed in both places. The provider is held by pointer
        // and must outlive this object.
        explicit AdventureEvents(Scripts::Runtime::Analytics::IAnalyticsEventProvider& provider)
        {
            using namespace Scripts::Runtime::Adventure;
            m_Events.push_back(std::make_unique<AdventureGeneratedEvent>(&provider, "adventure_generated",
                                                                         AdventureGeneratedEvent::ParamDefinitions{}));
            m_Events.push_back(
                std::make_unique<PerksRerolledEvent>(&provider, "perk_reroll", PerksRerolledEvent::ParamDefinitions{}));
            m_Events.push_back(std::make_unique<AdventureShopItemPurchasedEvent>(
                &provider, "adventure_shop_purchase", AdventureShopItemPurchasedEvent::ParamDefinitions{}));
            m_Events.push_back(std::make_unique<AdventureHeroUnlockEvent>(
                &provider, "hero_unlock", AdventureHeroUnlockEvent::ParamDefinitions{}));
        }
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
        {
            for (const auto& kind : m_Events)
                kind->Initialize(context);
        }
        // Leaves the list filled, so it can run twice on the same events: one test calls it in its
        // body and the fixture's destructor calls it again.
        void DeInitialize()
        {
            for (const auto& kind : m_Events)
                kind->DeInitialize();
        }

    private:
        std::vector<std::unique_ptr<
            Scripts::Runtime::Analytics::AnalyticsEventBase<Scripts::Runtime::Boothstrap::IZelvanGameContext>>>
            m_Events;
    };

    class AdventureAnalyticsTest : public ::testing::Test
    {
    protected:
        AdventureAnalyticsTest()
        {
            m_Context.DependencyManager().Register(
                Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&Recorder));
            Gems->SetName("Gems");
            Map.SceneName = "maps/Adventure1/map";
            // Subscribes once the context, currency and map are ready, so each test body can
            // publish straight away.
            Events.Initialize(m_Context);
        }
        ~AdventureAnalyticsTest() override
        {
            // Unsubscribes while the events are still alive, then clears the channels, which are
            // shared by the whole process, so nothing carries over into the next test.
            Events.DeInitialize();
            Messages::ClearAll();
        }

        // The amount varies while the currency stays Gems, so a price_name of "Gems" in the
        // results shows that the currency reference resolved to its name.
        Korvel::Framework::Currencies::CurrencyChange Price(int32_t amount) const
        {
            Korvel::Framework::Currencies::CurrencyChange price;
            price.Currency = Gems;
            price.Value = amount;
            return price;
        }

        // Declared ahead of Events and m_Context, which both refer to it: members are built in
        // this order and destroyed in reverse, so the recorder outlives its users.
        Scripts::Testing::FakeAnalytics Recorder;
        AdventureEvents Events{Recorder};
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Gems =
            std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        Scripts::Runtime::Map::MapDefinition Map;

    private:
        Scripts::Testing::FakeGameContext m_Context;
    };
} // namespace

TEST_F(AdventureAnalyticsTest, EachAdventureMessageTracksItsEventWithItsParameters)
{
    Scripts::Runtime::Adventure::AdventureGeneratedEventArgs run{"run-1", &Map, Price(50), 3};
    Messages::Publish(ChannelId::Adventure::ADVENTURE_GENERATED, &run);
    // The same arguments are published again with another price. The first event must still show
    // 50 and the second 30, which proves that the values are taken while the message is handled,
    // not read later through the pointer.
    run.Price = Price(30);
    Messages::Publish(ChannelId::Adventure::PERKS_REROLLED, &run);
    Scripts::Runtime::Adventure::AdventureShopItemPurchasedEventArgs item{2, "card", "Archer", 4, Price(15)};
    Messages::Publish(ChannelId::Adventure::ADVENTURE_SHOP_ITEM_PURCHASED, &item);
    Scripts::Runtime::Adventure::AdventureHeroPurchasedEventArgs hero{"Paladin", Price(200)};
    Messages::Publish(ChannelId::Adventure::ADVENTURE_HERO_PURCHASED, &hero);

    struct Expected
    {
        // Parameters are an ordered list of pairs, so a comparison fails on a changed order as
        // well as on a changed name or value.
        std::string Name;
        Params Parameters;
    };
    const auto text = [](const char* value) { return AnalyticsValue(std::string(value)); };
    const auto number = [](int32_t value) { return AnalyticsValue(value); };
    // Listed in the order the messages are published. The session_guid is in none of the messages:
    // it comes from the common setup and leads each list because that runs before AddParams.
    const std::vector<Expected> expected{
        {"adventure_generated",
         {{"session_guid", text("session")},
          {"map_name", text("maps/Adventure1/map")},
          {"adventure_uid", text("run-1")},
          {"price_name", text("Gems")},
          {"price_amount", number(50)},
          {"arena_id", number(3)}}},
        {"perk_reroll",
         {{"session_guid", text("session")},
          {"map_name", text("maps/Adventure1/map")},
          {"adventure_uid", text("run-1")},
          {"price_name", text("Gems")},
          {"price_amount", number(30)},
          {"arena_id", number(3)}}},
        // The shop purchase's names keep their trailing spaces.
        {"adventure_shop_purchase",
         {{"session_guid", text("session")},
          {"slot ", number(2)},
          {"reward_type", text("card")},
          {"reward_name", text("Archer")},
          {"reward_amount", number(4)},
          {"price_name ", text("Gems")},
          {"price_amount  ", number(15)}}},
        {"hero_unlock",
         {{"session_guid", text("session")},
          {"hero", text("Paladin")},
          {"price_name", text("Gems")},
          {"price_amount", number(200)}}},
    };
    const auto& sent = Recorder.Backend.Events;
    // Asserted, not just expected, so the loop below cannot index past the recorded events. An
    // equal count also shows that no message was tracked by two events, such as a reroll counted
    // as a generated run too.
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        // The event name is printed with a parameter mismatch, since the loop index alone would
        // not say which message failed.
        EXPECT_EQ(sent[i].Name, expected[i].Name);
        EXPECT_EQ(sent[i].Params, expected[i].Parameters) << expected[i].Name;
    }
}

TEST_F(AdventureAnalyticsTest, NothingIsTrackedOnceTheEventsAreDeInitialized)
{
    // The fixture has already subscribed the events, so this tests that the subscriptions end, not
    // that they were never made.
    Events.DeInitialize();
    Scripts::Runtime::Adventure::AdventureHeroPurchasedEventArgs hero{"Paladin", Price(200)};
    // The hero message is one that would be tracked while subscribed, which gives the empty result
    // its meaning. The message after it carries no arguments and is on a channel that none of the
    // four events listens to.
    Messages::Publish(ChannelId::Adventure::ADVENTURE_HERO_PURCHASED, &hero);
    Messages::Publish(ChannelId::Adventure::ADVENTURE_FINISHED);
    EXPECT_TRUE(Recorder.Backend.Events.empty());
}
