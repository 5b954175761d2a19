/*
 * Checks how AnalyticsService identifies a session and a player, when it creates and informs its
 * backends, and which parameters it and the free helper functions put on an event. The session,
 * player id and backend tests construct the service directly over scoped prefs, with recorders
 * catching what reaches the cloud and attribution side. The default-parameter and catalogue tests
 * start it through a TestPersistenceContext, because there the container has to connect the
 * service with its parameter source or its event factory. Prefs and the advertising identifier
 * outlive a single service object, so a second service built in the same test plays the part of
 * the next run.
 */
#include "game/Analytics/AnalyticsService.h"

#include "engine/platform/Attribution.h"
#include "engine/platform/CloudAnalytics.h"
#include "engine/platform/Device.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/IStarteable.h"
#include "game/Analytics/AnalyticsBackends.h"
#include "game/Analytics/AnalyticsRepository.h"
#include "game/Analytics/AppsFlyerSettings.h"
#include "game/FoundationTesting/FakeConnectivity.h"
#include "game/FoundationTesting/TestPersistenceContext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Scripts::Runtime::Analytics::AnalyticsEnumValue;
using Scripts::Runtime::Analytics::AnalyticsEvent;
using Scripts::Runtime::Analytics::AnalyticsService;
using Scripts::Runtime::Analytics::AnalyticsValue;
using Scripts::Runtime::Analytics::IAnalyticsDefaultParamsSource;
using Scripts::Runtime::Analytics::IAnalyticsService;
using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;
using ::testing::ElementsAre;

namespace
{
    using GameContext = Scripts::Runtime::Boothstrap::IZelvanGameContext;

    // The default parameters a test sets; no leaderboard and no map until it gives them.
    class FixedDefaults final : public IAnalyticsDefaultParamsSource
    {
    public:
        ENGINE_DECLARE_BASES(FixedDefaults, IAnalyticsDefaultParamsSource);

        std::optional<Leaderboard> Board;
        std::optional<std::string> Map;

        std::optional<Leaderboard> CurrentLeaderboard() override { return Board; }
        // The fixed numbers here and below all differ from one another, so a value reported under
        // the wrong parameter name shows up in the expected list.
        int32_t SessionCounter() override { return 4; }
        int32_t TrophyRating() override { return 120; }
        int32_t ArenaId() override { return 2; }
        int32_t PurchasePriceTier() override { return 1; }
        int32_t PurchasePriceTierPoints() override { return 30; }
        std::optional<std::string> CurrentMapName() override { return Map; }
        std::string DataId() override { return "data-7"; }
        int32_t TestingGroup() override { return 3; }
    };

    // One event kind that writes what the service does with it.
    class JournalEvent final : public Scripts::Runtime::Analytics::GameAnalyticsEvent,
                               public Korvel::Framework::Core::IStarteable
    {
    public:
        // The journal is held by reference and must outlive the event. The catalogue owns it and
        // the events go to the caller, so a test declares the catalogue before the service.
        JournalEvent(std::string name, std::vector<std::string>& journal) : m_Name(std::move(name)), m_Journal(journal)
        {
        }
        void Initialize(GameContext&) override { m_Journal.push_back("init " + m_Name); }
        void DeInitialize() override { m_Journal.push_back("deinit " + m_Name); }
        void OnStart() override { m_Journal.push_back("start " + m_Name); }

    private:
        std::string m_Name;
        std::vector<std::string>& m_Journal;
    };

    // Stands in for the game's event list: it hands out two events that write to one shared
    // journal, which makes the order of calls across events visible, not just the order within
    // one.
    class JournalCatalogue final : public Scripts::Runtime::Analytics::IAnalyticsCatalogueFactory
    {
    public:
        ENGINE_DECLARE_BASES(JournalCatalogue, IAnalyticsCatalogueFactory);

        std::vector<std::unique_ptr<Scripts::Runtime::Analytics::GameAnalyticsEvent>> CreateEvents(
            Scripts::Runtime::Analytics::IAnalyticsEventProvider&,
            Scripts::Runtime::Analytics::IAnalyticsRepository& repository) override
        {
            // A borrowed pointer to the repository the service passes in. It stays null until
            // CreateEvents has run, so it also tells the test that the catalogue was asked.
            Repository = &repository;
            std::vector<std::unique_ptr<Scripts::Runtime::Analytics::GameAnalyticsEvent>> events;
            events.push_back(std::make_unique<JournalEvent>("a", Journal));
            events.push_back(std::make_unique<JournalEvent>("b", Journal));
            return events;
        }

        std::vector<std::string> Journal;
        Scripts::Runtime::Analytics::IAnalyticsRepository* Repository = nullptr;
    };

    // Gives a missing parameter as "<absent>" instead of following a null pointer, so a lost
    // parameter fails as a readable text mismatch. The invariant culture keeps number texts
    // independent of the machine's locale.
    std::string Text(const AnalyticsEvent& analyticsEvent, const std::string& name)
    {
        const AnalyticsValue* value = analyticsEvent.Find(name);
        return value != nullptr ? Scripts::Runtime::Analytics::ValueText(*value, Engine::Text::Culture::Invariant())
                                : "<absent>";
    }
} // namespace

TEST(AnalyticsService, EventsOfOneRunShareTheSessionAndANewRunHasAnother)
{
    Engine::Storage::Testing::ScopedPrefs prefs;
    AnalyticsService first(nullptr);
    first.EnsureBackendsCreated();
    const AnalyticsEvent one = first.Event("one");
    const AnalyticsEvent two = first.Event("two");
    // Fatal on purpose: the next line reads element 0, which an empty list does not have.
    ASSERT_FALSE(one.Params().empty());
    EXPECT_EQ(one.Params()[0].first, "session_guid");
    EXPECT_EQ(Text(one, "session_guid"), first.GetSessionId());
    EXPECT_EQ(Text(two, "session_guid"), first.GetSessionId());
    // A GUID in its hyphenated form has 32 hex digits and 4 hyphens, 36 characters in all.
    EXPECT_EQ(first.GetSessionId().size(), 36u);

    AnalyticsService second(nullptr);
    // No backends are created for the second service: the session id is there without them.
    EXPECT_NE(second.GetSessionId(), first.GetSessionId());
}

TEST(AnalyticsService, ThePlayerIdIsTheAdvertisingIdElseTheDeviceIdAndIsKept)
{
    struct Case
    {
        std::string AdvertisingId;
        std::string Expected;
    };
    // An empty advertising id counts as none, so the second case expects the device's own
    // identifier.
    const Case cases[] = {{"ad-id-1", "ad-id-1"}, {"", Engine::Platform::Device::UniqueIdentifier()}};
    for (const Case& c : cases)
    {
        // Each case needs its own prefs. With "ad-id-1" still stored from the first case, the
        // second would read that back and never reach the device id.
        Engine::Storage::Testing::ScopedPrefs prefs;
        Engine::Platform::Device::SetAdvertisingIdentifier(c.AdvertisingId);
        // The service is a temporary that is gone at the end of this statement, so the next line
        // shows that the id was written to prefs and not just held in the object.
        EXPECT_EQ(AnalyticsService(nullptr).KorvId(), c.Expected);
        EXPECT_EQ(Engine::Storage::Prefs::GetString(IAnalyticsService::KorvIdPrefName), c.Expected);

        // With a different advertising id in place, the second service can give the expected id
        // only by preferring the stored one: "ad-id-1" stays "ad-id-1" and does not become
        // "changed".
        Engine::Platform::Device::SetAdvertisingIdentifier("changed");
        prefs.Reopen();
        EXPECT_EQ(AnalyticsService(nullptr).KorvId(), c.Expected) << "the next run keeps the stored id";
    }
    // The identifier is set through a static call and is not tied to the scoped prefs, so it is
    // put back to empty for the tests that follow.
    Engine::Platform::Device::SetAdvertisingIdentifier("");
}

TEST(AnalyticsService, SetKorvIdTellsTheBackendsOnlyWhenAsked)
{
    Engine::Storage::Testing::ScopedPrefs prefs;
    Engine::Platform::CloudAnalytics::Recording cloud;
    Engine::Platform::Attribution::Recording attribution;
    AnalyticsService service(nullptr);
    service.EnsureBackendsCreated();
    // Creating the backends already sends them the player id. Clearing both recorders here makes
    // the counts below cover the SetKorvId calls alone.
    cloud.Calls.clear();
    attribution.Calls.clear();

    // With false the id changes in memory and in prefs, but neither backend hears of it.
    service.SetKorvId("quiet", false);
    EXPECT_EQ(service.KorvId(), "quiet");
    EXPECT_EQ(Engine::Storage::Prefs::GetString(IAnalyticsService::KorvIdPrefName), "quiet");
    EXPECT_TRUE(cloud.Calls.empty());
    EXPECT_TRUE(attribution.Calls.empty());

    service.SetKorvId("told", true);
    ASSERT_EQ(cloud.Calls.size(), 1u);
    EXPECT_EQ(cloud.Calls[0].Kind, "user_id");
    EXPECT_EQ(cloud.Calls[0].Name, "told");
    ASSERT_EQ(attribution.Calls.size(), 1u);
    EXPECT_EQ(attribution.Calls[0].Kind, "SetCustomerUserId");
    EXPECT_EQ(attribution.Calls[0].Name, "told");
    // A new service reads "told" back, so the path that informs the backends stores the id as
    // well.
    EXPECT_EQ(AnalyticsService(nullptr).KorvId(), "told");
}

TEST(AnalyticsService, TheBackendsAreMadeWithThePlayerIdAndTheAttributionKeys)
{
    Engine::Storage::Testing::ScopedPrefs prefs;
    // Stored before the service exists, so the id comes from prefs and not from the advertising or
    // device identifier.
    Engine::Storage::Prefs::SetString(IAnalyticsService::KorvIdPrefName, "player-1");
    Engine::Platform::CloudAnalytics::Recording cloud;
    Engine::Platform::Attribution::Recording attribution;
    Scripts::Runtime::Analytics::AppsFlyerSettings settings;
    settings.AppKey = "key";
    settings.AppleID = "apple";
    AnalyticsService service(&settings);
    service.EnsureBackendsCreated();
    // The repeated call is the point: creation has to happen once, and a second round would show
    // as a second user id call and a second Init.
    service.EnsureBackendsCreated();

    ASSERT_EQ(cloud.Calls.size(), 1u) << "made once";
    EXPECT_EQ(cloud.Calls[0].Name, "player-1");
    const auto init = attribution.OfKind("Init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].Name, "key");
    EXPECT_THAT(attribution.OfKind("SetCustomerUserId").at(0).Name, "player-1");

    // One Track reaches both sides: a cloud event named "x" and one SendEvent on the attribution
    // recorder.
    service.Event("x").AddParam("n", 5).Track();
    const auto sent = cloud.Events("x");
    ASSERT_EQ(sent.size(), 1u);
    // Event() puts the session on first, so it comes before "n", which the caller adds afterwards.
    EXPECT_EQ(sent[0].Parameters.at(0).Name, "session_guid");
    EXPECT_EQ(attribution.OfKind("SendEvent").size(), 1u);
}

TEST(AnalyticsService, TheDefaultParametersFallBackWithoutLeaderboardOrMap)
{
    TestPersistenceContext context;
    FixedDefaults defaults;
    AnalyticsService service(nullptr);
    context.Start({TestPersistenceContext::Descriptor(&defaults), TestPersistenceContext::Descriptor(&service)});

    AnalyticsEvent bare = service.Event("x");
    service.AddDefaultParams(bare);
    std::vector<std::string> names;
    // Joining name and value into one text lets a single matcher check names, values and order
    // together.
    for (const auto& [name, value] : bare.Params())
        names.push_back(name + "=" + Scripts::Runtime::Analytics::ValueText(value, Engine::Text::Culture::Invariant()));
    // Without a leaderboard the position falls back to -1 and the tier to a fixed text, and
    // without a map the name becomes "none". The parameters are still sent, so the list has the
    // same shape either way.
    EXPECT_THAT(names, ElementsAre("session_guid=" + service.GetSessionId(), "a_leaderboard_position=-1",
                                   "a_leaderboard_tier=NO LEADERBOARD", "a_session_counter=4", "a_trophy_rating=120",
                                   "a_arena_ID=2", "a_purchase_price_tier=1", "a_purchase_price_tier_p=30",
                                   "a_current_map_name=none", "a_dataId=data-7", "a_testing_group=3"));

    // Set while the service is already running: the second event gets 5 and "Silver" where the
    // first had the fallbacks, so the answers of the first call are not kept.
    defaults.Board = IAnalyticsDefaultParamsSource::Leaderboard{5, "Silver"};
    defaults.Map = "maps/Campaign1/map";
    AnalyticsEvent full = service.Event("y");
    service.AddDefaultParams(full);
    EXPECT_EQ(Text(full, "a_leaderboard_position"), "5");
    // Compared as a value and not as text, because the tier has to be an enum value; a plain
    // string "Silver" would give the same text.
    EXPECT_EQ(*full.Find("a_leaderboard_tier"), AnalyticsValue(AnalyticsEnumValue{"Silver"}));
    EXPECT_EQ(Text(full, "a_current_map_name"), "maps/Campaign1/map");
    // Done while the service and its source still exist. Locals are destroyed in reverse order, so
    // both would be gone before the context.
    context.Services().Deinitialize();
}

TEST(AnalyticsService, TheCatalogueFollowsTheServiceLifecycleInListOrder)
{
    TestPersistenceContext context;
    JournalCatalogue catalogue;
    AnalyticsService service(nullptr);
    context.Start({TestPersistenceContext::Descriptor(&catalogue), TestPersistenceContext::Descriptor(&service)});
    ASSERT_NE(catalogue.Repository, nullptr);
    catalogue.Repository->Update({"slot", "{\"n\":1}"});
    // Counted after the update, so the one extra write expected below belongs to the
    // deinitialization.
    const int writes = context.Backend.WriteCount(Scripts::Runtime::Analytics::AnalyticsRepository::PersistenceKey);

    context.Services().Deinitialize();
    // Each phase goes through the whole list before the next begins, and deinitialization keeps
    // the list order instead of reversing it.
    EXPECT_THAT(catalogue.Journal, ElementsAre("init a", "init b", "start a", "start b", "deinit a", "deinit b"));
    EXPECT_TRUE(service.TrackedEvents().empty());
    EXPECT_EQ(context.Backend.WriteCount(Scripts::Runtime::Analytics::AnalyticsRepository::PersistenceKey), writes + 1)
        << "the repository is saved at deinitialization";
}

TEST(AnalyticsConnectivity, TheStateTextsAndANeverAnsweredLatencyAge)
{
    using Korvel::Framework::Core::ConnectivityState;
    Scripts::Testing::FakeConnectivity connectivity;
    const std::pair<ConnectivityState, std::string> cases[] = {
        {ConnectivityState::Unreachable, "unreachable"},
        {ConnectivityState::ReachableNoInternet, "reachable-no-internet"},
        {ConnectivityState::Connected, "connected"},
    };
    for (const auto& [state, text] : cases)
    {
        connectivity.State = state;
        // An event made without a service carries no session_guid, so the list below holds just
        // what the helper added.
        AnalyticsEvent analyticsEvent(nullptr, "x");
        Scripts::Runtime::Analytics::AddConnectivityParams(analyticsEvent, &connectivity);
        std::vector<std::string> names;
        for (const auto& param : analyticsEvent.Params())
            names.push_back(param.first);
        EXPECT_THAT(names, ElementsAre("network_type", "connectivity_state", "is_connected", "last_latency",
                                       "last_latency_age"));
        EXPECT_EQ(Text(analyticsEvent, "connectivity_state"), text);
        // Reachable without internet counts as not connected: of the three states, Connected alone
        // gives true.
        EXPECT_EQ(*analyticsEvent.Find("is_connected"), AnalyticsValue(state == ConnectivityState::Connected));
        EXPECT_EQ(*analyticsEvent.Find("last_latency_age"), AnalyticsValue(-1.0));
    }
    AnalyticsEvent without(nullptr, "x");
    // Without a connectivity source nothing is added, not even fallback values.
    Scripts::Runtime::Analytics::AddConnectivityParams(without, nullptr);
    EXPECT_TRUE(without.Params().empty());
}

TEST(AnalyticsSystemInfo, TheParametersComeInTheirOrder)
{
    AnalyticsEvent analyticsEvent(nullptr, "x");
    Scripts::Runtime::Analytics::AddSystemInfoParams(analyticsEvent);
    std::vector<std::string> names;
    for (const auto& param : analyticsEvent.Params())
        names.push_back(param.first);
    EXPECT_THAT(names, ElementsAre("app_version", "veyra_version", "platform", "system_language", "device_model",
                                   "device_type", "operating_system", "system_memory_mb", "graphics_device",
                                   "graphics_memory_mb", "processor_type", "processor_count", "screen_width",
                                   "screen_height", "screen_dpi"));
    EXPECT_EQ(*analyticsEvent.Find("platform"), AnalyticsValue(AnalyticsEnumValue{"LinuxPlayer"}));
    // The stored type is part of the check: memory is a 32-bit integer and the screen density a
    // float, whatever their values on the machine running the test.
    EXPECT_TRUE(std::holds_alternative<int32_t>(*analyticsEvent.Find("system_memory_mb")));
    EXPECT_TRUE(std::holds_alternative<float>(*analyticsEvent.Find("screen_dpi")));
}
