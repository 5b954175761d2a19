/*
 * Drives the offer managers the way the game does, through published messages and through the
 * getters. GetActive is more than a read here: with a zero interval it can add a timed offer,
 * picked by the last purchase in the shop stub and by scripted random draws. An interval of a day
 * keeps timed offers out, so that the arena and score messages can be watched alone. Make builds
 * and starts a configured manager and remembers it, and the fixture shuts it down before it resets
 * the message bus and the random source.
 */
#include "engine/core/Random.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/RecordsTesting/SpecialOfferSchedulerFixtures.h"
#include "game/SpecialOffers/ZelvanSpecialOffersManagers.h"

using namespace SpecialOffersTesting;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Events::ChannelId;

namespace
{
    // A base class rather than a member, listed before SchedulerTest: bases are built in that
    // order, so Shop exists when its address goes to the SchedulerTest constructor, and it is
    // destroyed after that base.
    struct ManagerServices
    {
        ShopDataStub Shop;
    };

    class SpecialOffersManagersTest : public ManagerServices, public SchedulerTest
    {
    protected:
        SpecialOffersManagersTest() : SchedulerTest({Descriptor(&Shop)}) {}
        ~SpecialOffersManagersTest() override
        {
            // Managers stop listening before the bus is reset. A test may have deinitialized its
            // manager already, so this can be a second call on the same one.
            for (auto& manager : m_Made)
                manager->DeInitialize();
            Messages::Reset();
            Engine::Random::Reset();
        }

        // A manager with its designer values: arena offers of ranks 1 and 2, payment ranges
        // [0, 5] and (5, 50], and bundles unless told otherwise.
        std::shared_ptr<ZelvanSpecialOffersManager> Make(Engine::TimeSpan interval, bool withBundles = true,
                                                         const std::string& key = "Old_Offers")
        {
            auto manager = std::make_shared<ZelvanSpecialOffersManager>();
            manager->PersistentDataKey = key;
            manager->OldMigrationPersistentDataKey = "Older_Offers";
            manager->TimedOfferInterval = interval;
            manager->FirstOfferScore = 100;
            manager->ArenaSpecialOffers.resize(2);
            manager->ArenaSpecialOffers[0].Rank = 1;
            manager->ArenaSpecialOffers[0].NewOffers = {Single("arena_1")};
            manager->ArenaSpecialOffers[1].Rank = 2;
            manager->ArenaSpecialOffers[1].NewOffers = {Single("arena_2")};
            manager->PaymentRangedOffers.resize(2);
            manager->PaymentRangedOffers[0].From = 0;
            manager->PaymentRangedOffers[0].To = 5;
            manager->PaymentRangedOffers[0].TimedSpecialOffers = {Single("cheap")};
            manager->PaymentRangedOffers[0].TimedSpecialOffers[0]->OfferTime = Engine::TimeSpan::FromHours(1);
            // Starting at 5.01 leaves a purchase of exactly 5 to the first range alone.
            manager->PaymentRangedOffers[1].From = 5.01;
            manager->PaymentRangedOffers[1].To = 50;
            manager->PaymentRangedOffers[1].TimedSpecialOffers = {Single("dear")};
            if (withBundles)
            {
                manager->MultipleOffers.resize(1);
                manager->MultipleOffers[0].Offers = {Bundle("bundle", 1)};
            }
            manager->Initialize(Context);
            manager->OnStart();
            // Keeps the manager alive until the fixture ends, even when the test's own pointer
            // goes out of scope earlier.
            m_Made.push_back(manager);
            return manager;
        }

        static std::vector<std::string> ActiveIds(ZelvanSpecialOffersManager& manager)
        {
            return Ids(manager.GetActive());
        }

        static void Move(int32_t maxReached, bool isNew)
        {
            ::Scripts::Events::PlayerMovedArenaArgs args;
            // The arguments live on this stack frame and are published by address, so a listener
            // can use them only during Publish.
            args.MaxReached = maxReached;
            args.IsNewArena = isNew;
            Messages::Publish(ChannelId::ARENA_MOVED, &args);
        }

    private:
        std::vector<std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::SpecialOffersManager<
            Scripts::Runtime::Boothstrap::IZelvanGameContext>>>
            m_Made;
    };
} // namespace

TEST_F(SpecialOffersManagersTest, OnlyScoresWithinFourOfTheFirstOfferScoreAddTheFirstArenasOffer)
{
    // With a one-day interval, only the score message can make the list grow.
    auto manager = Make(Engine::TimeSpan::FromDays(1));
    std::vector<int32_t> adding;
    for (int32_t score = 94; score <= 106; ++score)
    {
        // Comparing sizes around each message tells which score added an offer. With a first offer
        // score of 100, 96 to 104 add one and 95 and 105 do not. The same arena offer may be added
        // again while it is active, since nine scores in a row make the list grow.
        const size_t before = manager->GetActive().size();
        Messages::Publish(ChannelId::SCORE_EARNED, score);
        if (manager->GetActive().size() != before)
            adding.push_back(score);
    }
    EXPECT_EQ(adding, (std::vector<int32_t>{96, 97, 98, 99, 100, 101, 102, 103, 104}));
    EXPECT_EQ(ActiveIds(*manager).front(), "arena_1");
}

TEST_F(SpecialOffersManagersTest, ANewArenaAboveTheFirstAddsItsOfferAtOnce)
{
    auto manager = Make(Engine::TimeSpan::FromDays(1));
    // Rank 1 has a definition, but reaching it as a new arena adds nothing; its offer comes
    // through the score. Rank 2 needs the new-arena flag as well, so the move without it leaves
    // the list empty.
    Move(1, true);
    Move(2, false);
    EXPECT_TRUE(manager->GetActive().empty());
    Move(2, true);
    EXPECT_EQ(ActiveIds(*manager), (std::vector<std::string>{"arena_2"}));
    Move(3, true);
    EXPECT_EQ(manager->GetActive().size(), 1u) << "no definition for rank 3";
    ASSERT_EQ(manager->GetActiveWithPrefab().size(), 1u);

    manager->DeInitialize();
    Move(2, true);
    EXPECT_EQ(manager->GetActive().size(), 1u) << "deinitialized, it no longer listens";
}

TEST_F(SpecialOffersManagersTest, TheDrawDecidesBetweenABundleAndThePaymentRangesOffer)
{
    // 20 lies between 5.01 and 50, so the payment range's offer is "dear" throughout.
    Shop.Value.LastPurchase = 20;
    struct Case
    {
        int32_t Chance;
        float Draw;
        bool WithBundles;
        std::string Expected;
    };
    // The chance is a percentage and its bound is included: at 50, a draw of 0.5 still gives the
    // bundle and 0.51 does not. For the same reason a chance of 0 gives the bundle on a draw of
    // exactly 0. Without bundles, even a chance of 100 falls through to the payment range.
    const std::vector<Case> cases = {
        {0, 0.0f, true, "bundle"},  {0, 0.01f, true, "dear"},  {100, 1.0f, true, "bundle"},
        {50, 0.5f, true, "bundle"}, {50, 0.51f, true, "dear"}, {100, 0.0f, false, "dear"},
    };
    int32_t index = 0;
    for (const Case& entry : cases)
    {
        // A key of its own for each case keeps a manager from starting with offers recorded by an
        // earlier one.
        auto manager = Make(Engine::TimeSpan(), entry.WithBundles, "Offers_" + std::to_string(index++));
        manager->MultipleOfferChance = entry.Chance;
        // Reset comes first so that draws left over from the previous case cannot be taken before
        // these. The first value decides between bundle and range; the zeros serve any pick that
        // follows.
        Engine::Random::Reset();
        Engine::Random::ScriptDraws({entry.Draw, 0.0f, 0.0f});
        const std::vector<std::string> ids = ActiveIds(*manager);
        ASSERT_FALSE(ids.empty()) << entry.Chance << " " << entry.Draw;
        EXPECT_EQ(ids.front(), entry.Expected) << entry.Chance << " " << entry.Draw;
    }
}

TEST_F(SpecialOffersManagersTest, WithoutAMatchingRangeOrShopDataNoTimedOfferComes)
{
    // 80 is above both ranges. The same manager is asked again after the purchase changes, so the
    // range is looked up when offers are requested and not fixed at the start.
    Shop.Value.LastPurchase = 80;
    auto manager = Make(Engine::TimeSpan(), false);
    EXPECT_TRUE(manager->GetActive().empty());
    Shop.Value.LastPurchase = 5;
    EXPECT_EQ(ActiveIds(*manager), (std::vector<std::string>{"cheap"})) << "both ends of a range belong to it";
}

TEST_F(SpecialOffersManagersTest, ARecordFoundOnlyUnderTheOldKeyIsTakenOver)
{
    {
        // This manager's main key is the one Make gives to the others as their old migration key,
        // which is how the next manager comes to find its record.
        auto older = Make(Engine::TimeSpan(), false, "Older_Offers");
        Shop.Value.LastPurchase = 1;
        ASSERT_EQ(ActiveIds(*older), (std::vector<std::string>{"cheap"}));
        older->Save();
    }
    // Nothing is stored under the new key, and the one-day interval holds back a fresh timed
    // offer, so "cheap" can only come from the older record.
    auto manager = Make(Engine::TimeSpan::FromDays(1), false, "New_Offers");
    EXPECT_EQ(ActiveIds(*manager), (std::vector<std::string>{"cheap"}));
}

TEST_F(SpecialOffersManagersTest, TheTimedEventManagerOffersOneOfItsBundles)
{
    // Built without Make, because it is another manager class; it is therefore not in m_Made and
    // the test must deinitialize it itself.
    auto manager = std::make_shared<TimedEventSpecialOfferManager>();
    manager->PersistentDataKey = "Event_Offers";
    manager->Initialize(Context);
    manager->OnStart();
    EXPECT_TRUE(manager->GetActive().empty()) << "no bundles";

    manager->MultipleOffers = {Bundle("event_a", 1), Bundle("event_b", 1)};
    // A draw of 0.9 over two bundles gives 0.9 * 2 = 1.8, cut to index 1, "event_b". The bundles
    // were assigned after OnStart, so they are read when an offer is needed.
    Engine::Random::ScriptDraws({0.9f});
    EXPECT_EQ(Ids(manager->GetActive()), (std::vector<std::string>{"event_b"}));
    // The interval is raised before the next getter so that asking again does not add a second
    // offer to the one counted.
    manager->TimedOfferInterval = Engine::TimeSpan::FromDays(1);
    EXPECT_EQ(manager->GetNotShownWithPrefab().size(), 1u);
    manager->DeInitialize();
}
