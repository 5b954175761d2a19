/*
 * Checks how analytics events are collected and what the console, Firebase, AppsFlyer and fan-out
 * backends make of them. Most backend tests put a recording or a log capture in place, drive a
 * real backend and compare what arrived, including order and value kinds. The recordings stand in
 * for the platform calls and have to exist before the backend, because some constructors already
 * make such calls. ThrowingBackend supplies the failures for the fan-out test.
 */
#include "game/Analytics/AnalyticsBackends.h"

#include "engine/log/Log.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/CloudAnalytics.h"
#include "engine/platform/CrashReporter.h"
#include "engine/text/Culture.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/ServicesTesting/FakeAnalytics.h"
#include "game/ServicesTesting/FakeCrossPromo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using Engine::Platform::CloudAnalytics::Parameter;
using Scripts::Runtime::Analytics::AnalyticsEnumValue;
using Scripts::Runtime::Analytics::AnalyticsEvent;
using Scripts::Runtime::Analytics::AnalyticsProperties;
using Scripts::Runtime::Analytics::AnalyticsValue;
using Scripts::Runtime::Analytics::AppsFlyerBackend;
using Scripts::Runtime::Analytics::ConsoleLogBackend;
using Scripts::Runtime::Analytics::FirebaseBackend;
using Scripts::Runtime::Analytics::IZelvanAnalyticsBackend;
using Scripts::Runtime::Analytics::MultipleAnalyticsBackend;
using ::testing::ElementsAre;
using Texts = Engine::Platform::Attribution::Texts;

namespace
{
    // Names run from p0 to p(count - 1) in order, so a test can tell which parameters a cut has
    // removed: Numbered(26) ends with p25.
    AnalyticsProperties Numbered(size_t count)
    {
        AnalyticsProperties properties;
        for (size_t i = 0; i < count; ++i)
            properties.emplace_back("p" + std::to_string(i), AnalyticsValue(static_cast<int64_t>(i)));
        return properties;
    }

    // A backend that fails every operation.
    class ThrowingBackend final : public IZelvanAnalyticsBackend
    {
    public:
        void Init(Korvel::Framework::Core::IGameContext&) override { Fail(); }
        void DeInit() override { Fail(); }
        void Clear() override { Fail(); }
        void Start() override { Fail(); }
        void FirstRun() override { Fail(); }
        void TrackInApBuy(const Scripts::Runtime::Analytics::AnalyticsProduct&, const std::string&,
                          const AnalyticsProperties*) override
        {
            Fail();
        }
        void Track(const std::string&, const AnalyticsProperties*) override { Fail(); }
        void SetUserId(const std::string&) override { Fail(); }
        void Flush() override { Fail(); }
        void SetUserProperty(const std::string&, const std::string&) override { Fail(); }

    private:
        // One shared message lets the fan-out test find the failure's text in the log.
        static void Fail() { throw std::runtime_error("backend down"); }
    };
} // namespace

TEST(AnalyticsEvent, ADuplicateParameterIsRefusedAndTheFirstValueStays)
{
    AnalyticsEvent analyticsEvent(nullptr, "x");
    analyticsEvent.AddParam("n", 5);
    // The name alone decides: a different value, 6, does not replace the 5, and the refused call
    // leaves the list at one entry.
    EXPECT_THROW(analyticsEvent.AddParam("n", 6), std::invalid_argument);
    ASSERT_EQ(analyticsEvent.Params().size(), 1u);
    EXPECT_EQ(analyticsEvent.Params()[0].second, AnalyticsValue(int32_t{5}));
}

TEST(AnalyticsEvent, EachValueKeepsItsKind)
{
    enum class Kind : int32_t;
    // A plain 5 is an int and is kept as int32_t, so the wider kinds need explicit braces. Keeping
    // the kinds apart matters because FirebaseBackend converts by exact kind. The calls chain
    // because AddParam returns the event.
    AnalyticsEvent analyticsEvent(nullptr, "x");
    analyticsEvent.AddParam("i", 5)
        .AddParam("l", int64_t{5})
        .AddParam("u", uint64_t{5})
        .AddParam("f", 1.5f)
        .AddParam("d", 1.5)
        .AddParam("b", true)
        .AddParam("s", "text")
        .AddParam("n", nullptr);
    // Parameters stay in the order they were added, so each index below matches one AddParam call
    // above.
    const auto& params = analyticsEvent.Params();
    EXPECT_TRUE(std::holds_alternative<int32_t>(params[0].second));
    EXPECT_TRUE(std::holds_alternative<int64_t>(params[1].second));
    EXPECT_TRUE(std::holds_alternative<uint64_t>(params[2].second));
    EXPECT_TRUE(std::holds_alternative<float>(params[3].second));
    EXPECT_TRUE(std::holds_alternative<double>(params[4].second));
    EXPECT_TRUE(std::holds_alternative<bool>(params[5].second));
    EXPECT_TRUE(std::holds_alternative<std::string>(params[6].second));
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(params[7].second));
}

TEST(ConsoleLogBackend, TheLineNamesTheEventAndItsParametersWithBracesDoubled)
{
    const AnalyticsProperties withParams{{"session_guid", AnalyticsValue(std::string("g"))},
                                         {"n", AnalyticsValue(int32_t{5})}};
    // Braces inside a value are doubled, {a} becoming {{a}}, and a null value leaves nothing after
    // its equals sign.
    const AnalyticsProperties braces{{"text", AnalyticsValue(std::string("{a}"))}, {"none", AnalyticsValue(nullptr)}};
    const AnalyticsProperties empty;
    struct Case
    {
        const AnalyticsProperties* Properties;
        std::string Line;
    };
    // A null list and an empty list must give the same short line, without the "parameters" part.
    const Case cases[] = {
        {&withParams, "ANALYTICS : | x | - parameters : session_guid=g, n=5"},
        {nullptr, "ANALYTICS : | x |"},
        {&empty, "ANALYTICS : | x |"},
        {&braces, "ANALYTICS : | x | - parameters : text={{a}}, none="},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleLogBackend::Line("x", c.Properties), c.Line);

    // Besides the text built by the static Line, the test checks that Track really writes it to
    // the log, so the capture has to start before the call.
    Engine::Log::ScopedCapture log;
    ConsoleLogBackend backend("uid", false);
    backend.Track("x", &withParams);
    EXPECT_TRUE(log.Contains("ANALYTICS : | x | - parameters : session_guid=g, n=5"));
}

TEST(FirebaseBackend, ValuesAreConvertedByTheirExactKind)
{
    enum class Unused : int32_t;
    Engine::Platform::CloudAnalytics::Recording cloud;
    FirebaseBackend backend("uid");
    // One value for each conversion. Of the numbers, int64_t stays an integer and uint64_t becomes
    // a double (7 to 7.0), while int32_t and float become texts. Bools turn into "True" and
    // "False", null into an empty text and an enum into its name.
    const AnalyticsProperties properties{
        {"i32", AnalyticsValue(int32_t{5})},
        {"i64", AnalyticsValue(int64_t{5})},
        {"u64", AnalyticsValue(uint64_t{7})},
        {"dbl", AnalyticsValue(2.5)},
        {"flt", AnalyticsValue(1.5f)},
        {"yes", AnalyticsValue(true)},
        {"no", AnalyticsValue(false)},
        {"null", AnalyticsValue(nullptr)},
        {"enum", AnalyticsValue(AnalyticsEnumValue{"Gold"})},
        {"text", AnalyticsValue(std::string("a b"))},
    };
    backend.Track("x", &properties);
    const auto events = cloud.Events("x");
    ASSERT_EQ(events.size(), 1u);
    // The kinds are compared as well as the values, so sending int32_t 5 as a number instead of
    // "5" would fail here.
    EXPECT_THAT(events[0].Parameters,
                ElementsAre(Parameter{"i32", std::string("5")}, Parameter{"i64", int64_t{5}}, Parameter{"u64", 7.0},
                            Parameter{"dbl", 2.5}, Parameter{"flt", std::string("1.5")},
                            Parameter{"yes", std::string("True")}, Parameter{"no", std::string("False")},
                            Parameter{"null", std::string()}, Parameter{"enum", std::string("Gold")},
                            Parameter{"text", std::string("a b")}));
}

TEST(FirebaseBackend, MoreThanTwentyFiveParametersAreCutWithOneWarning)
{
    Engine::Platform::CloudAnalytics::Recording cloud;
    FirebaseBackend backend("uid");
    Engine::Log::ScopedCapture log;
    // 25 is the largest count that passes untouched, and it must do so without a warning.
    const AnalyticsProperties exactly = Numbered(25);
    backend.Track("exact", &exactly);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);

    const AnalyticsProperties over = Numbered(26);
    backend.Track("over", &over);
    const auto events = cloud.Events("over");
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].Parameters.size(), 25u);
    // The first 25 parameters are kept in order, p0 to p24; p25 is the one dropped.
    EXPECT_EQ(events[0].Parameters.back().Name, "p24");
    // The capture spans both Track calls, so this total also shows that the one excess parameter
    // gave a single warning.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("#### FirebaseAnalytics: Event over exceeded max params count!"));
}

TEST(FirebaseBackend, AnEventWithoutParametersIsLoggedByName)
{
    Engine::Platform::CloudAnalytics::Recording cloud;
    FirebaseBackend backend("uid");
    // A null list still produces an event here, whereas AppsFlyerBackend drops such an event.
    backend.Track("bare", nullptr);
    const auto events = cloud.Events("bare");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].Parameters.empty());
}

TEST(FirebaseBackend, TheUserIdReachesTheCrashReporterOnlyAtConstruction)
{
    Engine::Platform::CloudAnalytics::Recording cloud;
    Engine::Platform::CrashReporter::Recording crashes;
    // The constructor itself sends the id to both the cloud and the crash reporter, so both
    // recordings must already be in place.
    FirebaseBackend backend("first");
    backend.SetUserId("second");
    EXPECT_THAT(crashes.UserIds, ElementsAre("first"));
    // Two calls: "first" from the constructor, then "second" from SetUserId. The crash recording
    // above holds just the first.
    ASSERT_EQ(cloud.Calls.size(), 2u);
    EXPECT_EQ(cloud.Calls[0].Kind, "user_id");
    EXPECT_EQ(cloud.Calls[0].Name, "first");
    EXPECT_EQ(cloud.Calls[1].Name, "second");
}

TEST(FirebaseBackend, UserPropertiesAreCutTo24And36Characters)
{
    Engine::Platform::CloudAnalytics::Recording cloud;
    FirebaseBackend backend("uid");
    // Both texts are longer than their limits, 30 against 24 and 50 against 36, so each cut shows
    // by itself.
    const std::string name(30, 'n');
    const std::string value(50, 'v');
    backend.SetUserProperty(name, value);
    // The last call is checked because the constructor's user id call comes before it.
    ASSERT_EQ(cloud.Calls.back().Kind, "user_property");
    EXPECT_EQ(cloud.Calls.back().Name, std::string(24, 'n'));
    EXPECT_EQ(cloud.Calls.back().Text, std::string(36, 'v'));
}

TEST(AppsFlyerBackend, TheSdkIsStartedInOrderAndItsKeysStayOutOfTheLog)
{
    Engine::Platform::Attribution::Recording attribution;
    Engine::Log::ScopedCapture log;
    // Nothing but the constructor is called in this test, so the whole start-up sequence must come
    // from it.
    AppsFlyerBackend backend("secret-key", "apple-123", "uid");
    std::vector<std::string> kinds;
    for (const auto& call : attribution.Calls)
        kinds.push_back(call.Kind + " " + call.Name);
    // The customer id is set before Init and Start comes last. "Start " ends in a space because
    // that call has an empty name and the kind and name are joined by a space.
    EXPECT_THAT(kinds, ElementsAre("SetDebugLog false", "SetCustomerUserId uid", "Init secret-key",
                                   "EnableTcfDataCollection true", "Start "));
    // The capture was opened before the backend was built, so lines written during start-up are
    // searched too.
    for (const std::string& line : log.Messages())
    {
        EXPECT_EQ(line.find("secret-key"), std::string::npos) << line;
        EXPECT_EQ(line.find("apple-123"), std::string::npos) << line;
    }
}

TEST(AppsFlyerBackend, EventsGoAsCurrentCultureTextsWithoutEmptyOrAbsentValues)
{
    // Czech writes a decimal comma, which turns 1.5 into "1,5" and so shows that the current
    // culture is used.
    Engine::Text::Culture::SetCurrent("cs-CZ");
    Engine::Platform::Attribution::Recording attribution;
    AppsFlyerBackend backend("key", "apple", "uid");
    // Three of the six entries must disappear: the null value, the empty text and the one with an
    // empty name. The bool becomes "True" even under the Czech culture.
    const AnalyticsProperties properties{{"session_guid", AnalyticsValue(std::string("g"))},
                                         {"rate", AnalyticsValue(1.5)},
                                         {"none", AnalyticsValue(nullptr)},
                                         {"empty", AnalyticsValue(std::string())},
                                         {"", AnalyticsValue(int32_t{3})},
                                         {"won", AnalyticsValue(true)}};
    backend.Track("x", &properties);
    // Neither this event without parameters nor the nameless one below may be sent, which leaves
    // one event out of three.
    backend.Track("bare", nullptr);
    const AnalyticsProperties some{{"n", AnalyticsValue(int32_t{1})}};
    backend.Track("", &some);
    // Put back before the assertions, since a failing ASSERT returns from the test at once and
    // would leave the Czech culture set for later tests.
    Engine::Text::Culture::ResetCurrent();

    const auto sent = attribution.OfKind("SendEvent");
    ASSERT_EQ(sent.size(), 1u) << "an event without parameters or without a name is not sent";
    EXPECT_EQ(sent[0].Name, "x");
    EXPECT_EQ(sent[0].Values, (Texts{{"session_guid", "g"}, {"rate", "1,5"}, {"won", "True"}}));
}

TEST(AppsFlyerBackend, PromotionImpressionsAndClicksAreAttributedWithTheUserProperties)
{
    Engine::Platform::Attribution::Recording attribution;
    Scripts::Testing::FakeCrossPromo promo;
    promo.Active = Scripts::Runtime::Analytics::ZelvanCrossPromoItem{};
    promo.Active->Id = "promo";
    // The attribution calls are expected to name this target app, not the promotion's own id.
    promo.Active->TargetAppId = "com.example.other";
    Scripts::Testing::FakeGameContext context;
    // The backend is handed just the context, so the promotion service has to be registered there
    // before Init. It is registered by address; promo is declared first and therefore outlives
    // both the context and the backend.
    context.DependencyManager().Register(
        Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&promo));
    AppsFlyerBackend backend("key", "apple", "uid");
    backend.SetUserProperty("tier", "1");
    // The second value replaces the first, so a single "tier" of "2" goes out with the impression.
    backend.SetUserProperty("tier", "2");
    backend.Init(context);

    promo.RecordImpression("promo", Scripts::Runtime::Analytics::CrossPromoPlacement::ShopScreen);
    promo.RecordImpressionClick("promo");
    // Closing must add nothing to the impressions or clicks counted below.
    promo.RecordImpressionClose("promo");
    backend.DeInit();
    // This second click comes after DeInit; if the backend still listened, the count of clicks
    // would be 2.
    promo.RecordImpressionClick("promo");

    const auto shown = attribution.OfKind("RecordCrossPromoteImpression");
    const auto clicked = attribution.OfKind("AttributeAndOpenStore");
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(clicked.size(), 1u) << "nothing after DeInit";
    EXPECT_EQ(shown[0].Name, "com.example.other");
    EXPECT_EQ(shown[0].Values, (Texts{{"tier", "2"}}));
    EXPECT_EQ(clicked[0].Name, "com.example.other");
}

TEST(MultipleAnalyticsBackend, AThrowingBackendIsLoggedAndTheOthersAreStillServed)
{
    std::vector<std::unique_ptr<IZelvanAnalyticsBackend>> backends;
    // The failing backend goes first, so the recorder is reached just when the loop carries on
    // after an exception.
    backends.push_back(std::make_unique<ThrowingBackend>());
    auto recording = std::make_unique<Scripts::Testing::RecordingAnalyticsBackend>();
    // Ownership moves into the fan-out below, so the raw pointer is taken beforehand and is valid
    // while fanOut lives.
    auto* recorder = recording.get();
    backends.push_back(std::move(recording));
    MultipleAnalyticsBackend fanOut(std::move(backends));
    Engine::Log::ScopedCapture log;

    const AnalyticsProperties properties{{"n", AnalyticsValue(int32_t{5})}};
    EXPECT_NO_THROW(fanOut.Track("x", &properties));
    EXPECT_NO_THROW(fanOut.SetUserId("id"));
    EXPECT_NO_THROW(fanOut.Start());

    ASSERT_EQ(recorder->Events.size(), 1u);
    EXPECT_EQ(recorder->Events[0].Name, "x");
    // The recorder keeps tracked events in Events, apart from the other calls, so Track is missing
    // from this list.
    EXPECT_THAT(recorder->Calls, ElementsAre("SetUserId id", "Start"));
    // One error for each of the three calls: Track, SetUserId and Start.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("backend down"));
}
