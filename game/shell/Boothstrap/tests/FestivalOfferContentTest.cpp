// The festival's offer as it ships: the event names its scheduler, offered the whole week the
// festival runs, and the offers catalogue files the scheduler's payload as the timed-event kind.
#include "ShippedContentFixture.h"
#include "engine/assets/AssetLink.h"
#include "engine/assets/Catalog.h"
#include "game/SpecialOffers/SpecialOffersCatalogue.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/TimedEvents/TimedEventSpecialOfferScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using Scripts::Runtime::Shop::SpecialOffers::SpecialOffersCatalogue;
    using Scripts::Runtime::Shop::SpecialOffers::TimedEventSpecialOfferPayload;
    using Scripts::Runtime::TimedEvents::MultipleTimedEventSetting;
    using Scripts::Runtime::TimedEvents::TimedEventSetting;

    class FestivalOfferContentTest : public BoothstrapTesting::ShippedContentTest
    {
    };
} // namespace

// Fatal assertions guard each pointer and size the later lines rely on; the plain expectations let
// the rest of the test run on after a mismatch.
TEST_F(FestivalOfferContentTest, TheFestivalsSchedulerOffersItsBundleAllWeekAndItsPayloadIsOfItsOwnKind)
{
    // The cast gives null both when the link loads nothing and when the event is of another kind,
    // so the one assertion below covers both cases.
    const auto* festival = dynamic_cast<const MultipleTimedEventSetting*>(
        Engine::AssetLink<TimedEventSetting>(std::string("assets/timedevents/FestivalEvent")).Get());
    ASSERT_NE(festival, nullptr);
    ASSERT_EQ(festival->SpecialOffers.size(), 1u);
    const auto* scheduler = festival->SpecialOffers[0].Get();
    ASSERT_NE(scheduler, nullptr) << festival->SpecialOffers[0].Key();
    ASSERT_TRUE(scheduler->HasSettingReference()) << "only a scheduler with settings joins the offers";
    ASSERT_NE(festival->Schedule, nullptr);
    // The window counts back from the event's end and must be strictly longer than the event. For
    // a seven-day festival a window of exactly seven days would fail here, and one of eight
    // passes.
    EXPECT_GT(scheduler->m_OfferAditionBeforeEnd.TimeSpan(), festival->Schedule->EventLenght())
        << "the window holds the festival's whole run";
    EXPECT_FALSE(scheduler->m_UseTimeAfterStart);

    std::string error;
    // The local shared pointer keeps the catalogue alive for the rest of the test, which matters
    // because payload below is a raw pointer into its entries.
    const auto catalogue = std::dynamic_pointer_cast<SpecialOffersCatalogue>(
        Engine::Catalog::Current().LoadPinned("assets/shop/offers/SpecialOffersCatalogue", &error));
    ASSERT_NE(catalogue, nullptr) << error;
    const TimedEventSpecialOfferPayload* payload = nullptr;
    // Entries are matched by the key the scheduler refers to. A key that is absent and a payload
    // of another kind both leave payload null, so the assertion after the loop catches either.
    for (const auto& entry : catalogue->Entries())
        if (entry.Key == scheduler->m_SettingReference.Key())
            payload = dynamic_cast<const TimedEventSpecialOfferPayload*>(entry.Payload.get());
    ASSERT_NE(payload, nullptr) << "the catalogue reads the festival's payload as the timed-event kind";
    EXPECT_EQ(payload->OfferIds, std::vector<std::string>{"festival_ember_bundle"});
    EXPECT_FALSE(payload->UsesDifficultyTiers);
    EXPECT_DOUBLE_EQ(payload->MaxOfferInterval, 1.0) << "a day-long bundle, so at most one a day";
}
