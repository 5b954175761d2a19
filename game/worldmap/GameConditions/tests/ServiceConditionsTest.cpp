/*
 * Tests conditions whose answer comes from a service: a test sets a fake's fields or moves the
 * clock, then checks what the condition says. The fixture registers its fakes by address in one
 * locator, and Holds passes that locator to a condition before asking it. Later IsTrue calls on
 * the same condition rely on the contexts it already has, so changing a fake between two questions
 * also proves that the answer is not fixed when the contexts are set. Where one service has
 * several relevant states, a table of cases reuses the same fake, and each row sets again what it
 * depends on.
 */
#include "game/GameConditions/DayOfTheWeekCondition.h"
#include "game/GameConditions/OfferConditions.h"
#include "game/GameConditions/OutsideServiceConditions.h"
#include "game/GameConditions/RemoteConfigConditions.h"

#include "framework/Core/DependencyLocator.h"
#include "framework/Testing/ManualClock.h"
#include "game/Analytics/IZelvanCrossPromoService.h"
#include "game/Analytics/IZelvanRateUsService.h"
#include "game/Firebase/IFirebaseDBService.h"
#include "game/GameConditions/RewardsAcquiredProvider.h"
#include "game/ProfileTesting/FakePlayerSettings.h"
#include "game/RecordsTesting/OutsideServiceFakes.h"
#include "game/Rewards/IOfferWallRewardService.h"
#include "game/ServicesTesting/FakeCrossPromo.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/Shop/ZelvanSpecialOffersAggregator.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
    using namespace CommandsTesting;
    using namespace Scripts::Runtime::Commands::Conditions;
    using Scripts::Runtime::Analytics::RemoteSpriteStatus;
    using Scripts::Runtime::Analytics::ZelvanCrossPromoItem;

    // GoogleTest builds a new fixture for each TEST_F, so what one test writes into a fake does
    // not reach the next. Within a test the fakes are shared by all rows of a table.
    class ServiceConditionsTest : public ::testing::Test
    {
    protected:
        // The members are fully built before this body runs, so the locator can be used here
        // although it is declared last.
        ServiceConditionsTest()
        {
            Register(clock);
            Register(remote);
            Register(offers);
            Register(offerWall);
            Register(crossPromo);
            Register(rateUs);
            Register(cloud);
            Register(settings);
        }

        // Passes the address of the fixture's own object, so a test that later writes to the fake
        // changes what a condition reads through the locator.
        template <typename T> void Register(T& service)
        {
            locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&service));
        }

        // SetContexts has to come before IsTrue, since it is how the condition gets the locator.
        // Some tests call this repeatedly on one condition, so setting the contexts again must be
        // allowed.
        bool Holds(Korvel::Framework::Conditions::Condition& condition)
        {
            condition.SetContexts(locator);
            return condition.IsTrue();
        }

        // An item that may be offered: shown once of three, its picture loaded, its app absent.
        static ZelvanCrossPromoItem Offerable()
        {
            // The table of cross-promotion cases changes one field of this item at a time.
            // Impressions is 1 and not 0 because an installed app earns its reward only if the
            // item was shown before.
            ZelvanCrossPromoItem item;
            item.Id = "castles";
            // Must equal the id the test inserts into crossPromo.Installed, or the installed rows
            // would describe some other app.
            item.TargetAppId = "com.studio.castles";
            item.Impressions = 1;
            item.Config.MaxImpressions = 3;
            item.SpriteStatus = RemoteSpriteStatus::Loaded;
            return item;
        }

        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Testing::FakeRemoteConfig remote;
        FakeOffers offers;
        FakeOfferWall offerWall;
        Scripts::Testing::FakeCrossPromo crossPromo;
        FakeRateUs rateUs;
        FakeCloudProfile cloud;
        Scripts::Testing::FakePlayerSettings settings;
        // Declared after the fakes, so it is destroyed before the objects whose addresses it
        // holds.
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{false};
    };
} // namespace

TEST_F(ServiceConditionsTest, TheDayOfTheWeekFollowsTheClock)
{
    // 29 December 2026 is a Tuesday.
    clock.Utc = Engine::DateTime(2026, 12, 29, 23, 59, 0);
    // One minute before midnight is still Tuesday, which shows that the whole day counts up to its
    // end.
    DayOfTheWeekCondition tuesday(Engine::DayOfWeek::Tuesday);
    DayOfTheWeekCondition wednesday(Engine::DayOfWeek::Wednesday);
    EXPECT_TRUE(Holds(tuesday));
    EXPECT_FALSE(Holds(wednesday));
    // The step carries 23:59 over midnight into 30 December, a Wednesday, and both answers swap.
    // The conditions are asked directly, without new contexts, so they must read the clock at the
    // call.
    clock.Advance(60);
    EXPECT_FALSE(tuesday.IsTrue());
    EXPECT_TRUE(wednesday.IsTrue());
}

TEST_F(ServiceConditionsTest, TheRemoteSwitchesAreReadAtEveryCall)
{
    ChallengesEnabledRemoteConfigCondition challenges;
    QuarnOffersABTestCondition quarn;
    FirstTimeOfferVariantEnabledCondition variantB("B");
    FirstTimeOfferVariantEnabledCondition noVariant("");
    HolidayOffersEnabledCondition holidaysOn(true);
    HolidayOffersEnabledCondition holidaysOff(false);
    OffersABTestCondition offersOn(true);
    OffersABTestCondition offersOff(false);
    // The order here is the order of the expected vectors below; a condition added to the list
    // needs a value at the same position in both.
    std::vector<Korvel::Framework::Conditions::Condition*> all{&challenges, &quarn,       &variantB, &noVariant,
                                                               &holidaysOn, &holidaysOff, &offersOn, &offersOff};
    auto answers = [&]
    {
        std::vector<bool> result;
        for (auto* condition : all)
            result.push_back(condition->IsTrue());
        return result;
    };
    // Contexts are set once only, before the first round. The second round therefore sees the
    // changed record through the same contexts.
    for (auto* condition : all)
        condition->SetContexts(locator);
    // With the fake's initial record, the conditions built with false (holidaysOff, offersOff)
    // hold, and their counterparts built with true do not.
    EXPECT_EQ(answers(), (std::vector<bool>{false, false, false, true, false, true, false, true}));

    remote.Record.Challenges.Enabled = true;
    remote.Record.QuarnOffersEnabled = true;
    remote.Record.FirstTimeOfferVariant = "B";
    remote.Record.HolidayOffersEnabled = true;
    remote.Record.OffersABTestEnabled = true;
    // Each of the eight answers is the opposite of the first round, so a condition that ignored
    // its switch would be caught.
    EXPECT_EQ(answers(), (std::vector<bool>{true, true, true, false, true, false, true, false}));

    remote.Record.FirstTimeOfferVariant = "b";
    EXPECT_FALSE(variantB.IsTrue()) << "the variant's case counts";
}

TEST_F(ServiceConditionsTest, OffersRewardsAndOfferWallCreditsAreCounted)
{
    // The constructor argument is the state being asked for, so the pair must give opposite
    // answers at any moment.
    HaveActiveSpecialOffer withOffer(true);
    HaveActiveSpecialOffer withoutOffer(false);
    EXPECT_FALSE(Holds(withOffer));
    EXPECT_TRUE(Holds(withoutOffer));
    // Two offers rather than one: the condition asks whether there are some, not whether there is
    // exactly one.
    offers.OnSale = 2;
    EXPECT_TRUE(withOffer.IsTrue());
    EXPECT_FALSE(withoutOffer.IsTrue());

    Scripts::Runtime::Boothstrap::Commands::RewardsAcquiredProvider provider;
    // This condition takes its provider through the constructor, not from the locator. The
    // provider is declared first and so outlives it.
    HasRewardsToProcess rewards(provider);
    EXPECT_FALSE(Holds(rewards));
    // Default-built arguments are enough: what counts is that rewards are present, not what they
    // contain.
    provider.Rewards = Scripts::Events::RewardsAcquiredArgs{};
    EXPECT_TRUE(rewards.IsTrue());
    // Consuming the rewards makes the condition false again, so one batch is not reported twice.
    provider.Consume();
    EXPECT_FALSE(rewards.IsTrue());

    ShouldShowOfferwallCredits credits;
    // Neither a negative amount nor zero shows the credits; the first amount that does is 1,
    // tested after the loop.
    for (int64_t waiting : {-1, 0})
    {
        offerWall.Credits = waiting;
        EXPECT_FALSE(Holds(credits)) << waiting;
    }
    offerWall.Credits = 1;
    EXPECT_TRUE(credits.IsTrue());
}

TEST_F(ServiceConditionsTest, ACrossPromotionIsOfferedUntilItsAppIsInstalledAndRewardedOnceInstalled)
{
    // Available and InstalledToReward are the expected answers of IsCrossPromoAvailable and
    // IsCrossPromoInstalled for the same state.
    struct Case
    {
        const char* Name;
        std::optional<ZelvanCrossPromoItem> Item;
        bool Installed;
        bool Available, InstalledToReward;
    };
    // Changes a fresh copy of the offerable item, so no row inherits another row's change.
    auto with = [](auto change)
    {
        ZelvanCrossPromoItem item = Offerable();
        change(item);
        return std::optional<ZelvanCrossPromoItem>(item);
    };
    // No row expects both answers to be true. The impression limit is exclusive: 3 shown of 3
    // allowed is already too many, while 1 of 3 passes. An installed app that was never shown or
    // was already rewarded gives false for both.
    const Case cases[] = {
        {"no active item", std::nullopt, false, false, false},
        {"offerable", Offerable(), false, true, false},
        {"installed", Offerable(), true, false, true},
        {"shown as often as allowed", with([](auto& item) { item.Impressions = 3; }), false, false, false},
        {"picture still loading", with([](auto& item) { item.SpriteStatus = RemoteSpriteStatus::Loading; }), false,
         false, false},
        {"installed, never shown", with([](auto& item) { item.Impressions = 0; }), true, false, false},
        {"installed and rewarded", with([](auto& item) { item.Rewarded = true; }), true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        crossPromo.Active = c.Item;
        // The fake keeps its set between rows, so an app installed by an earlier row would
        // otherwise still count.
        crossPromo.Installed.clear();
        if (c.Installed)
            crossPromo.Installed.insert("com.studio.castles");
        IsCrossPromoAvailable available;
        IsCrossPromoInstalled installed;
        EXPECT_EQ(Holds(available), c.Available);
        EXPECT_EQ(Holds(installed), c.InstalledToReward);
    }
}

TEST_F(ServiceConditionsTest, RateUsAsksTheCooldownOnlyWhenThePromptMayShow)
{
    // CooldownAsked is the expected number of times the service is asked about the cooldown during
    // one evaluation.
    struct Case
    {
        bool Show, Cooldown, Expected;
        int CooldownAsked;
    };
    // In the first row the cooldown would allow the prompt, yet it must not be asked because the
    // prompt itself may not show. The other two rows ask exactly once.
    for (const Case& c : {Case{false, true, false, 0}, Case{true, false, false, 1}, Case{true, true, true, 1}})
    {
        rateUs.Allowed = c.Show;
        rateUs.Cooldown = c.Cooldown;
        // The counter adds up over the whole test, so it restarts for each row.
        rateUs.CooldownAsked = 0;
        ShouldShowRateUs condition;
        EXPECT_EQ(Holds(condition), c.Expected);
        EXPECT_EQ(rateUs.CooldownAsked, c.CooldownAsked);
    }
}

TEST_F(ServiceConditionsTest, APreviousSignInCountsOnlyWithALinkedProfile)
{
    using Scripts::Runtime::SignIn::SignInServiceType;
    struct Case
    {
        const char* Name;
        std::optional<Scripts::Runtime::SignIn::SignInServiceProfileInfo> Previous;
        bool Expected;
    };
    // A kept record is not enough: the default provider's row fails although it has the profile id
    // "p1", and the linked row passes with that same id.
    const Case cases[] = {
        {"none kept", std::nullopt, false},
        {"the default provider",
         Scripts::Runtime::SignIn::SignInServiceProfileInfo{SignInServiceType::Default, "p1", {}}, false},
        {"no profile id", Scripts::Runtime::SignIn::SignInServiceProfileInfo{SignInServiceType::Apple, "", {}}, false},
        {"linked", Scripts::Runtime::SignIn::SignInServiceProfileInfo{SignInServiceType::Apple, "p1", {}}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        cloud.Previous = c.Previous;
        HavePreviousSignInInfo condition;
        EXPECT_EQ(Holds(condition), c.Expected);
    }
}

TEST_F(ServiceConditionsTest, TheConsentIsComparedWithTheExpectedAnswer)
{
    // The argument is the answer being asked for: with consent false, agreed is false and refused
    // is true.
    Scripts::Runtime::Commands::GDPRAgreed agreed(true);
    Scripts::Runtime::Commands::GDPRAgreed refused(false);
    for (bool consent : {false, true})
    {
        settings.Settings().GDPRAggreed = consent;
        EXPECT_EQ(Holds(agreed), consent);
        EXPECT_EQ(Holds(refused), !consent);
    }
}
