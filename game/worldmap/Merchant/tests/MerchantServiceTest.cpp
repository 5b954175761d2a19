/*
 * Checks the merchant service by driving it through its public calls and then reading back the
 * stored JSON, the map's timer and the handlers attached to that timer. A fixture builds a
 * persistence context, a timers manager and the service around one manual clock, so time moves
 * only when a test advances it. Calling the fixture's start again in mid-test plays a restart: the
 * services shut down, their saved text is carried over and new objects load it.
 */
#include "game/Merchant/MerchantService.h"

#include "engine/storage/Prefs.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Map/IMerchantButton.h"
#include "game/Timers/ITimer.h"
#include "game/Timers/TimersManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using Engine::TimeSpan;
using Scripts::Runtime::Merchant::MerchantService;
using Scripts::Runtime::Merchant::MerchantUserData;

namespace
{
    constexpr int32_t MapId = 2;

    class RecordingButton final : public Scripts::Runtime::Map::IMerchantButton
    {
    public:
        void OnMerchantTimer(Scripts::Runtime::Timers::ITimer&, TimeSpan) override { ++Calls; }
        void Setup(int32_t) override {}
        int Calls = 0;
    };

    // The constructor runs the first start, so a test body begins with a running service and no
    // saved data. A reference from Service() dies with the next Start(), so tests ask for it again
    // each time.
    class MerchantServiceTest : public ::testing::Test
    {
    protected:
        MerchantServiceTest() { Start(); }
        ~MerchantServiceTest() override { Stop(); }

        // A game start over what the start before saved (the merchants and the timers).
        void Start()
        {
            std::vector<std::pair<std::string, std::string>> saved;
            // Null only on the first start, when there is nothing to shut down or carry over.
            if (m_Context != nullptr)
            {
                // The services save as they go down.
                m_Context->Services().Deinitialize();
                // Read after Deinitialize, so the final saves are included, and while the old
                // context still exists.
                for (const char* key : {MerchantUserData::PersistenceKey, TimersKey})
                    saved.emplace_back(key, Engine::Storage::Prefs::GetString(key));
                m_Service.reset();
                m_Timers.reset();
                m_Context.reset();
            }
            m_Context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
            // The text must be back before the services start below, or they would come up as for
            // a new player.
            for (const auto& [key, text] : saved)
                if (!text.empty())
                    Engine::Storage::Prefs::SetString(key, text);
            m_Timers = std::make_unique<Scripts::Runtime::Timers::TimersManager>(&clock, nullptr, TimersKey);
            m_Service = std::make_unique<MerchantService>();
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            // The context gets plain pointers; the fixture keeps ownership, so it must
            // deinitialize the services before it frees them.
            m_Context->Start({Descriptor(&clock), Descriptor(m_Timers.get()), Descriptor(m_Service.get())});
        }

        void Stop()
        {
            if (m_Context != nullptr)
                m_Context->Services().Deinitialize();
            m_Service.reset();
            m_Timers.reset();
            m_Context.reset();
        }

        MerchantService& Service() { return *m_Service; }
        std::shared_ptr<Scripts::Runtime::Timers::ITimer> Timer() const
        {
            // Null until a visit has created the map's timer, which is why tests assert on it
            // before dereferencing.
            return m_Timers->GetTimer(MerchantService::TimerId(MapId));
        }
        // Reads the stored text rather than the service's memory, so a test can tell a change that
        // was saved from one that was only made. Gives a null JSON value when nothing is stored.
        static nlohmann::json Saved()
        {
            const std::string text = Engine::Storage::Prefs::GetString(MerchantUserData::PersistenceKey);
            return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
        }
        // Adds up all handlers on each event that holds this button's handler. Attached once to
        // both events gives 1 + 1 = 2; a second attachment would push the sum above 2.
        static size_t Handlers(Scripts::Runtime::Timers::ITimer& timer, RecordingButton& button)
        {
            using Handler = Engine::Delegate<void(Scripts::Runtime::Timers::ITimer&, TimeSpan)>;
            // Bound through the interface pointer and method, since the handler has to equal one
            // made by code that knows only IMerchantButton.
            const Handler handler(static_cast<Scripts::Runtime::Map::IMerchantButton*>(&button),
                                  &Scripts::Runtime::Map::IMerchantButton::OnMerchantTimer);
            size_t count = 0;
            for (auto* event : {&timer.OnRemainingTimeUpdate(), &timer.OnTimerExpired()})
                count += event->Contains(handler) ? event->Count() : 0;
            return count;
        }

        static constexpr const char* TimersKey = "Timers_MerchantTest";
        // Not reset by Start(), so time already passed still counts after a restart. Declared
        // before the timers manager, which holds its address, so it is destroyed later.
        Korvel::Framework::Testing::ManualClock clock;

    private:
        std::unique_ptr<Scripts::Runtime::Firebase::Testing::TestPersistenceContext> m_Context;
        std::unique_ptr<Scripts::Runtime::Timers::TimersManager> m_Timers;
        std::unique_ptr<MerchantService> m_Service;
    };
} // namespace

TEST_F(MerchantServiceTest, AFirstQuestionAboutAMapMakesAndSavesAFreshEntry)
{
    EXPECT_TRUE(Saved().is_null()) << "nothing is saved before a map is asked about";
    // The question itself creates the entry, so it has to come before the read of the saved data.
    EXPECT_FALSE(Service().IsMerchantVisited(MapId));
    const nlohmann::json saved = Saved();
    ASSERT_EQ(saved["MapMerchants"].size(), 1u);
    const nlohmann::json& entry = saved["MapMerchants"][0];
    EXPECT_EQ(entry["MapId"], MapId);
    EXPECT_EQ(entry["Visited"], false);
    EXPECT_TRUE(entry["ExpirationDate"].contains("_ticks"));
    EXPECT_EQ(entry["RewardsClaimed"], nlohmann::json::array({false, false, false}));
}

TEST_F(MerchantServiceTest, AVisitRunsTheOfferUntilItsEndAndASecondVisitKeepsTheFirstEnd)
{
    EXPECT_FALSE(Service().IsMerchantExpired(MapId)) << "an unvisited merchant never expires";
    Service().MakeMerchantVisited(MapId, TimeSpan::FromHours(1));
    const int64_t firstEnd = Saved()["MapMerchants"][0]["ExpirationDate"]["_ticks"];
    EXPECT_EQ(firstEnd, (clock.Now() + TimeSpan::FromHours(1)).Ticks());
    EXPECT_TRUE(Service().IsMerchantVisited(MapId));
    ASSERT_NE(Timer(), nullptr);
    EXPECT_TRUE(Timer()->Running());

    clock.Advance(TimeSpan::FromMinutes(30));
    Service().MakeMerchantVisited(MapId, TimeSpan::FromHours(5));
    EXPECT_EQ(Saved()["MapMerchants"][0]["ExpirationDate"]["_ticks"], firstEnd) << "the running timer is reused";
    EXPECT_FALSE(Service().IsMerchantExpired(MapId));

    // 30 + 31 = 61 minutes, just past the first one-hour end. Had the second visit set its own
    // end, 30 minutes + 5 hours, the merchant would still be open here.
    clock.Advance(TimeSpan::FromMinutes(31));
    EXPECT_TRUE(Service().IsMerchantExpired(MapId));
    Start();
    EXPECT_TRUE(Service().IsMerchantVisited(MapId)) << "the visit survives a restart";
    EXPECT_TRUE(Service().IsMerchantExpired(MapId));
}

TEST_F(MerchantServiceTest, AllItemsAreClaimedOnlyOnceEveryFlagIsSet)
{
    struct Step
    {
        int32_t Index;
        bool AllAfter;
    };
    // Items are claimed out of order, so the result depends on all three flags and not on a
    // running count from index 0.
    for (const Step& step : {Step{1, false}, Step{0, false}, Step{2, true}})
    {
        Service().SetRewardClaimed(MapId, step.Index, true);
        EXPECT_TRUE(Service().IsRewardClaimed(MapId, step.Index));
        EXPECT_EQ(Service().AreAllRewardsClaimed(MapId), step.AllAfter) << "after item " << step.Index;
    }
    Start();
    EXPECT_TRUE(Service().AreAllRewardsClaimed(MapId)) << "the flags are saved as they change";
    // Three flags give the valid indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(Service().IsRewardClaimed(MapId, 3), std::out_of_range);
}

TEST_F(MerchantServiceTest, ClearingAMapResetsOnlyAnExistingEntryAndWaitsForTheNextSave)
{
    Service().ClearData(7);
    EXPECT_TRUE(Saved().is_null()) << "a map without an entry changes nothing";
    EXPECT_TRUE(Service().Data().MapMerchants.empty());

    Service().MakeMerchantVisited(MapId, TimeSpan::FromHours(1));
    Service().SetRewardClaimed(MapId, 0, true);
    Service().ClearData(MapId);
    EXPECT_FALSE(Service().IsMerchantVisited(MapId));
    EXPECT_FALSE(Service().IsRewardClaimed(MapId, 0));
    // The two questions above see the cleared entry in memory, while the stored text still holds
    // the visit; asking about an existing entry does not save it.
    EXPECT_EQ(Saved()["MapMerchants"][0]["Visited"], true) << "not saved yet";
    EXPECT_NE(Timer(), nullptr) << "the map's timer is left alone";
    Start();
    EXPECT_FALSE(Service().IsMerchantVisited(MapId)) << "the service's last save wrote it";
}

// A visit while the button is registered registers it again: it must not follow the timer twice,
// and leaving the map screen must leave no handler behind.
TEST_F(MerchantServiceTest, AButtonFollowsItsMapTimerOnceHoweverOftenTheMerchantIsVisited)
{
    // A local of the test, so it is destroyed before the fixture stops the services; it has to be
    // unregistered before the test ends.
    RecordingButton button;
    Service().RegisterButton(MapId, button);
    EXPECT_EQ(Timer(), nullptr) << "without a timer the button is only remembered";

    Service().MakeMerchantVisited(MapId, TimeSpan::FromHours(1));
    ASSERT_NE(Timer(), nullptr);
    EXPECT_EQ(Handlers(*Timer(), button), 2u) << "one handler on the updates and one on the expiry";
    Service().MakeMerchantVisited(MapId, TimeSpan::FromHours(1));
    EXPECT_EQ(Handlers(*Timer(), button), 2u);
    Service().RegisterButton(MapId, button);
    EXPECT_EQ(Handlers(*Timer(), button), 2u);

    Service().UnregisterButton(MapId, button);
    // Counts every handler on the event, not just this button's, so zero means nothing at all was
    // left behind.
    EXPECT_EQ(Timer()->OnRemainingTimeUpdate().Count(), 0u);
    EXPECT_EQ(Timer()->OnTimerExpired().Count(), 0u);
    Service().MakeMerchantVisited(MapId, TimeSpan::FromHours(1));
    EXPECT_EQ(Timer()->OnRemainingTimeUpdate().Count(), 0u) << "a forgotten button is not attached again";
}
