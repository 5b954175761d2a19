/*
 * Drives a SpecialOffersManager through start, timed offers, purchase, save and restart, on a
 * clock the tests move by hand. TestManager hands out a prepared pool in order and counts
 * refreshes, and the fixture's Start wires it to the clock and to persistence before starting it.
 * A second Start within one test plays a restart: the manager, context and persistence manager are
 * new, while the stored preferences and the clock carry over. Reads such as GetActive bring in
 * offers that are due, so the number and order of those calls matter.
 */
#include "OfferFixtures.h"

#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Persistence/PersistenceManager.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "framework/SpecialOffers/SpecialOffersManager.h"
#include "framework/Testing/ManualClock.h"
#include "framework/Testing/ServiceContext.h"

#include <gtest/gtest.h>

using namespace Korvel::Framework::Shop::SpecialOffers;
using namespace Korvel::Framework::Shop::SpecialOffers::Testing;
using Engine::DateTime;
using Engine::TimeSpan;
using Korvel::Framework::Core::IGameContext;

namespace
{
    // Offers its pool in turn; the pool is the same offers after a restart.
    class TestManager final : public Engine::Behaviour<TestManager, SpecialOffersManager<IGameContext>>
    {
    public:
        std::string Key() const override { return "Test_Offers_Manager"; }
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override
        {
            manager.Register<Record>(*this);
        }
        void Save() override { PersistenceManager()->Save<Record>(*this); }
        void Load() override { PersistenceManager()->Load<Record>(*this); }

        SpecialOfferList Pool;
        int Asked = 0;
        int Refreshes = 0;

    protected:
        SpecialOfferList AllOffers() override { return Pool; }
        std::shared_ptr<ISpecialOffer> GetNewOffer() override
        {
            // Asked moves on only while offers remain, so a pool of two answers first, second,
            // null, null.
            return static_cast<size_t>(Asked) < Pool.size() ? Pool[static_cast<size_t>(Asked++)] : nullptr;
        }
        void UpdateEverySecond() override
        {
            // Counted before the base runs, so the count tells that a refresh was due, whatever it
            // then does with the offers.
            ++Refreshes;
            SpecialOffersManager::UpdateEverySecond();
        }
    };

    class SpecialOffersManagerTest : public ::testing::Test
    {
    protected:
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

        std::shared_ptr<TestManager> Start(SpecialOfferList pool, TimeSpan interval)
        {
            // Built on the same m_Backend at each call, so what an earlier manager saved is there
            // for the next one.
            m_Manager = std::make_unique<Korvel::Framework::Persistence::PersistenceManager>(m_Backend);
            m_Context = std::make_unique<Korvel::Framework::Testing::ServiceContext>();
            m_Context->Services.Register(Descriptor(&m_Clock));
            m_Context->Services.Register(Descriptor(m_Manager.get()));
            auto manager = std::make_shared<TestManager>();
            // The interval and the pool are in place before Initialize and OnStart, so neither
            // step can see the default values.
            manager->TimedOfferInterval = interval;
            manager->Pool = std::move(pool);
            manager->Initialize(*m_Context);
            manager->OnStart();
            return manager;
        }

        // Makes a new object at each call: two calls with the same id give equal ids but different
        // objects.
        static std::shared_ptr<TestOffer> Offer(const std::string& id, double minutes)
        {
            return std::make_shared<TestOffer>(id, TimeSpan::FromMinutes(minutes));
        }

        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        // Declared before m_Manager, which is built on it, so it is destroyed later.
        Korvel::Framework::Persistence::PlayerPrefsPersistenceService m_Backend;
        std::unique_ptr<Korvel::Framework::Persistence::PersistenceManager> m_Manager;
        std::unique_ptr<Korvel::Framework::Testing::ServiceContext> m_Context;
        Korvel::Framework::Testing::ManualClock m_Clock;
    };
} // namespace

TEST_F(SpecialOffersManagerTest, AZeroIntervalAddsAnOfferAtEveryRead)
{
    auto manager = Start({Offer("a", 60), Offer("b", 60), Offer("c", 60)}, TimeSpan());
    int added = 0;
    manager->OnOfferAdded().Add([&](const void*, const std::shared_ptr<ISpecialOffer>&) { ++added; });

    // An offer is due at each of the three reads, so the sizes go 1, 2, 3; none was shown, so
    // GetNotShown lists them all.
    EXPECT_EQ(manager->GetActive().size(), 1u);
    EXPECT_EQ(manager->GetActive().size(), 2u);
    EXPECT_EQ(manager->GetNotShown().size(), 3u);
    EXPECT_EQ(added, 3);
    EXPECT_EQ(manager->LastOfferShow, m_Clock.Now());
}

TEST_F(SpecialOffersManagerTest, TheFirstOfferComesOneIntervalAfterTheFirstStart)
{
    auto manager = Start({Offer("a", 60)}, TimeSpan::FromMinutes(30));
    EXPECT_TRUE(manager->GetActive().empty());
    m_Clock.Advance(TimeSpan::FromMinutes(30));
    ASSERT_EQ(manager->GetActive().size(), 1u);
    // The 60 minutes count from the moment the offer was added, not from the start 30 minutes
    // earlier.
    EXPECT_EQ(manager->GetActive()[0]->RemainingTime(), TimeSpan::FromMinutes(60));
}

TEST_F(SpecialOffersManagerTest, ARestartRestoresAnOfferWithTimeLeftAndDropsOneThatRanOut)
{
    const DateTime started = m_Clock.Now();
    {
        auto manager = Start({Offer("short", 10), Offer("long", 60)}, TimeSpan());
        manager->GetActive();
        // The read before this one added "short" and this one adds "long" at index 1; the next
        // finds the pool used up, so the size stays 2.
        manager->Show(*manager->GetActive()[1]);
        ASSERT_EQ(manager->GetActive().size(), 2u);
        manager->Save();
    }
    m_Clock.Advance(TimeSpan::FromMinutes(20));
    // After 20 minutes the 10-minute offer is over and the 60-minute one has 40 left. With a
    // one-day interval no new offer is due, so what the read returns came from the save.
    auto manager = Start({Offer("short", 10), Offer("long", 60)}, TimeSpan::FromDays(1));

    const SpecialOfferList active = manager->GetActive();
    ASSERT_EQ(active.size(), 1u);
    const auto& restored = dynamic_cast<TestOffer&>(*active[0]);
    EXPECT_EQ(restored.Id(), "long");
    EXPECT_EQ(restored.StartedIn, started);
    EXPECT_TRUE(restored.WasShown());
    EXPECT_EQ(manager->LastOfferShow, started);
}

TEST_F(SpecialOffersManagerTest, BuyingRemovesThatVeryOfferOnly)
{
    auto manager = Start({Offer("a", 60)}, TimeSpan());
    ASSERT_EQ(manager->GetActive().size(), 1u);
    manager->TimedOfferInterval = TimeSpan::FromDays(1);

    manager->OfferBought(Offer("a", 60));
    EXPECT_EQ(manager->GetActive().size(), 1u) << "another object with the same id";
    manager->OfferBought(manager->GetActive()[0]);
    EXPECT_TRUE(manager->GetActive().empty());
}

TEST_F(SpecialOffersManagerTest, RefreshesRunAtFrameTimesOneSixAndEleven)
{
    auto manager = Start({}, TimeSpan::FromDays(1));
    std::vector<float> refreshedAt;
    for (int tenth = 0; tenth <= 120; ++tenth)
    {
        // Dividing a whole count gives exactly 1.0f, 6.0f and 11.0f; adding 0.1f over and over
        // would drift and break the equality check at the end.
        m_Clock.Frame = static_cast<float>(tenth) / 10.0f;
        const int before = manager->Refreshes;
        manager->OnUpdate();
        if (manager->Refreshes != before)
            refreshedAt.push_back(m_Clock.Frame);
    }
    EXPECT_EQ(refreshedAt, (std::vector<float>{1.0f, 6.0f, 11.0f}));
}
