/*
 * Pins the wire format of the backend records in both directions. Writing is compared with golden
 * text character by character, so key names, key order and explicit nulls are part of the
 * contract; reading is checked with missing, unknown and wrongly shaped input. Payloads inside
 * notifications stay raw JSON until PayloadAs turns them into a typed record, so their errors
 * surface there and not when the answer is read. Profiles and competition players are read first
 * and then run through Setup, which rejects missing arrays, before values are looked up by name.
 */
#include "game/Backend/AuthRecords.h"
#include "game/Backend/BackendService.h"
#include "game/Backend/CompetitionRecords.h"
#include "game/Backend/EventPayloads.h"
#include "game/Backend/EventRecords.h"
#include "game/Backend/LogRecords.h"
#include "game/Backend/NotificationPayloads.h"
#include "game/Backend/NotificationRecords.h"
#include "game/Backend/PlayerProfile.h"

#include "engine/reflect/FormatError.h"
#include "engine/reflect/NamedJson.h"

#include <gtest/gtest.h>

#include <functional>

namespace Backend = Scripts::Runtime::Backend;
using Engine::Reflect::NamedJson;

namespace
{
    using Json = Engine::Reflect::Json::Any;

    // The values reappear literally in the competition status golden, so the two change together.
    Backend::PostCompetitionsStatusPlayer Standing()
    {
        Backend::PostCompetitionsStatusPlayer player;
        player.Id = "p2";
        player.Name = "Bo";
        player.Score = 40;
        player.PlayerMetrics = std::vector<Backend::Metric>{{"battles_won", 3}};
        return player;
    }

    // Carries the list keys together with rewards and players, so it serves two goldens: written
    // whole as a status, and cut down to a list item.
    Backend::PostCompetitionsStatusResponseData Status()
    {
        Backend::PostCompetitionsStatusResponseData status;
        status.Id = "c1";
        status.Name = "Weekly";
        status.Type = "arena_points_earned";
        status.DatetimeStart = "2026-03-02T00:00:00Z";
        status.DatetimeEnd = "2026-03-09T00:00:00Z";
        status.DurationTotal = "7d";
        status.DurationJoin = "1d";
        status.Rewards = {{"gems", {50, 20}}};
        status.Players = {Standing()};
        return status;
    }

    Backend::PlayerProfile Profile()
    {
        Backend::PlayerProfile profile;
        profile.Id = "p2";
        profile.Name = "Bo";
        profile.IconId = "icon_3";
        profile.PlayerMetrics = std::vector<Backend::Metric>{{"arena_rank", 4}};
        Backend::Resource gold;
        gold.Name = "gold";
        gold.Value = 120;
        profile.PlayerResources = std::vector<Backend::Resource>{gold};
        // Positional: id 101, level 2, variant 0, count 10, as the profile golden spells out; the
        // hero below is id 7, level 3, rank 1.
        profile.Army = {{101, 2, 0, 10}};
        profile.Hero = Backend::Hero{7, 3, 1};
        return profile;
    }
} // namespace

TEST(BackendRecords, EachRecordWritesItsGolden)
{
    // ToValue embeds the typed payload as a JSON object, {"score":12}, and not as a string holding
    // JSON; the default Json at the end is written as null.
    Backend::EventItem event{"0f8e3a52-6c1d-4b7a-9e2f-3d5c7b9a1e04", Backend::EventTypes::ChestOpened,
                             "2026-03-01T12:00:00.250Z", NamedJson::ToValue(Backend::EventPayloadScore{12}), Json()};
    // The golden expects the payload's keys in parsed order, type before amount, so the JSON value
    // must not sort them.
    Backend::NotificationItem notification{"n1", Backend::NotificationTypes::ResourceReceived, "t",
                                           Json::parse(R"({"type":"gems","amount":5})")};
    Backend::LogItem log{"WARN", "2026-03-01T12:00:00.000Z", "low memory", Json::parse(R"({"SessionId":"s"})")};
    struct Case
    {
        const char* Name;
        // The writers run later, in the loop below; those capturing by reference rely on the three
        // records above, which live until the test ends.
        std::function<std::string()> Write;
        const char* Golden;
    };
    // A golden is the whole output, without spaces and with its keys in a fixed order, so adding,
    // renaming or reordering a written field breaks its row.
    const Case cases[] = {
        {"auth request", [] { return NamedJson::ToJson(Backend::PostAuthInputData{"dev-1"}); },
         R"({"deviceId":"dev-1"})"},
        {"auth response",
         [] {
             return NamedJson::ToJson(Backend::PostAuthResponseData{"tk", "2026-03-02T00:00:00Z", "p1"});
         },
         R"({"token":"tk","expiresAt":"2026-03-02T00:00:00Z","playerId":"p1"})"},
        {"session",
         [] {
             return NamedJson::ToJson(Backend::PostSessionStartData{"1.4.0", "ad", "data", "korv"});
         },
         R"({"appVersion":"1.4.0","advertisingId":"ad","dataId":"data","korvId":"korv"})"},
        {"session answer", [] { return NamedJson::ToJson(Backend::SessionStartResponseData{}); }, "{}"},
        {"notifications", [&] { return NamedJson::ToJson(Backend::PostNotificationsResponseData{{notification}}); },
         R"({"notifications":[{"id":"n1","type":"Resource Received","timestamp":"t","payload":{"type":"gems","amount":5}}]})"},
        {"acknowledgement",
         [] { return NamedJson::ToJson(Backend::PostNotificationsAcknowledgeRequestData{{{"n1"}}}); },
         R"({"notifications":[{"id":"n1"}]})"},
        {"events", [&] { return NamedJson::ToJson(Backend::PostEventsRequestData{{event}}); },
         R"({"events":[{"id":"0f8e3a52-6c1d-4b7a-9e2f-3d5c7b9a1e04","type":"Chest Opened",)"
         R"("timestamp":"2026-03-01T12:00:00.250Z","payload":{"score":12},"correlationId":null}]})"},
        {"logs", [&] { return NamedJson::ToJson(Backend::PostLogsRequestData{{log}}); },
         R"({"logs":[{"level":"WARN","timestamp":"2026-03-01T12:00:00.000Z","message":"low memory",)"
         R"("data":{"SessionId":"s"}}]})"},
        {"competition list",
         []
         {
             // Converting the status to a list item drops rewards and players, so only the seven
             // keys up to durationJoin are written.
             Backend::CompetitionListItem item = Status();
             return NamedJson::ToJson(Backend::GetCompetitionsListResponseData{{item}});
         },
         R"({"competitions":[{"id":"c1","name":"Weekly","type":"arena_points_earned",)"
         R"("datetimeStart":"2026-03-02T00:00:00Z","datetimeEnd":"2026-03-09T00:00:00Z","durationTotal":"7d",)"
         R"("durationJoin":"1d"}]})"},
        {"competition status", [] { return NamedJson::ToJson(Status()); },
         R"({"id":"c1","name":"Weekly","type":"arena_points_earned","datetimeStart":"2026-03-02T00:00:00Z",)"
         R"("datetimeEnd":"2026-03-09T00:00:00Z","durationTotal":"7d","durationJoin":"1d",)"
         R"("rewards":[{"resource":"gems","amounts":[50,20]}],)"
         R"("players":[{"id":"p2","name":"Bo","score":40,"metrics":[{"name":"battles_won","value":3}]}]})"},
        {"profile", [] { return NamedJson::ToJson(Profile()); },
         R"({"id":"p2","name":"Bo","iconId":"icon_3","metrics":[{"name":"arena_rank","value":4}],)"
         R"("resources":[{"name":"gold","value":120}],"army":[{"id":101,"level":2,"variant":0,"count":10}],)"
         R"("hero":{"id":7,"level":3,"rank":1}})"},
        {"resource received",
         [] {
             return NamedJson::ToJson(Backend::NotificationPayloadResourceReceived{"gems", 5});
         },
         R"({"type":"gems","amount":5})"},
        {"competition rewards",
         [] {
             // A received reward holds a single "amount", unlike the "amounts" list in a
             // competition status.
             return NamedJson::ToJson(
                 Backend::NotificationPayloadCompetitionRewardsReceived{"c1", 2, 90, {{"gems", 20}}});
         },
         R"({"competitionId":"c1","position":2,"score":90,"rewards":[{"resource":"gems","amount":20}]})"},
        {"request response", [] { return NamedJson::ToJson(Backend::NotificationPayloadRequestResponse{"r1"}); },
         R"({"correlationId":"r1"})"},
        {"details updated", [] { return NamedJson::ToJson(Backend::NotificationPayloadPlayerDetailsUpdated{"Ann"}); },
         R"({"name":"Ann"})"},
        {"flags updated",
         [] {
             return NamedJson::ToJson(Backend::NotificationPayloadFeatureFlagsUpdated{{{"remote_logs", true}}});
         },
         R"({"flags":[{"name":"remote_logs","value":true}]})"},
        {"battle finished",
         [] {
             // The absent points are written as null; the key is not left out.
             return NamedJson::ToJson(Backend::EventPayloadBattleFinished{"arena", 1, std::nullopt, 14, 3});
         },
         R"({"source":"arena","result":1,"points":null,"unitsKilledCount":14,"unitsLostCount":3})"},
        {"arena rank", [] { return NamedJson::ToJson(Backend::EventPayloadArenaRank{5}); }, R"({"rank":5})"},
        {"map completed", [] { return NamedJson::ToJson(Backend::EventPayloadSource{"adventure"}); },
         R"({"source":"adventure"})"},
        {"join", [] { return NamedJson::ToJson(Backend::EventPayloadCompetitionJoin{"c1"}); },
         R"({"competitionId":"c1"})"},
        {"market purchase",
         [] {
             return NamedJson::ToJson(Backend::EventPayloadCompetitionMarketPurchase{"weekly", 2, "Currency", "gems"});
         },
         R"({"type":"weekly","positionIndex":2,"itemType":"Currency","itemName":"gems"})"},
        {"details update",
         [] {
             return NamedJson::ToJson(
                 Backend::EventPayloadPlayerDetailsUpdate{"Ann", "7c9e6679-7425-40de-944b-e07fc1f90ae7"});
         },
         R"({"name":"Ann","correlationId":"7c9e6679-7425-40de-944b-e07fc1f90ae7"})"},
        {"report",
         [] {
             return NamedJson::ToJson(Backend::EventPayloadPlayerReport{"p9", true, false});
         },
         R"({"playerId":"p9","reportedName":true,"reportedCheater":false})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Write(), c.Golden) << c.Name;
}

TEST(BackendRecords, AStatusAnswerReadsItsListKeysBesideRewardsAndPlayersAndIgnoresUnknownKeys)
{
    // The list keys sit at the same level as rewards and players, and the unknown extra is an
    // object, so a whole nested value has to be skipped.
    const auto status = NamedJson::FromJson<Backend::PostCompetitionsStatusResponseData>(
        R"({"id":"c1","name":"Weekly","type":"arena_points_earned","datetimeStart":"s","datetimeEnd":"e",)"
        R"("durationTotal":"7d","durationJoin":"1d","extra":{"a":1},"rewards":[{"resource":"gems","amounts":[3]}],)"
        R"("players":[{"id":"p2","name":"Bo","score":40,"metrics":[]}]})");
    EXPECT_EQ(status.Id, "c1");
    EXPECT_EQ(status.DurationJoin, "1d");
    ASSERT_EQ(status.Rewards.size(), 1u);
    EXPECT_EQ(status.Rewards[0].Amounts, std::vector<int32_t>{3});
    ASSERT_EQ(status.Players.size(), 1u);
    EXPECT_EQ(status.Players[0].Score, 40);
}

TEST(BackendRecords, ANotificationWithoutPayloadReadsAndAGiftWithoutAmountFails)
{
    // Neither item has a timestamp and the second payload lacks its amount, yet the answer reads:
    // the payload is kept as JSON and checked only on conversion.
    const auto polled = NamedJson::FromJson<Backend::PostNotificationsResponseData>(
        R"({"notifications":[{"id":"n1","type":"Resource Received"},)"
        R"({"id":"n2","type":"Resource Received","payload":{"type":"gems"}}]})");
    ASSERT_EQ(polled.Notifications.size(), 2u);
    EXPECT_TRUE(polled.Notifications[0].Payload.is_null());
    // Caught by hand and not with EXPECT_THROW, because the error's path is examined.
    try
    {
        (void)polled.Notifications[1].PayloadAs<Backend::NotificationPayloadResourceReceived>();
        FAIL() << "a gift without an amount was read";
    }
    catch (const Engine::Reflect::FormatError& error)
    {
        // The path is relative to the payload, so it carries no prefix for the notification around
        // it.
        EXPECT_EQ(error.Path(), "amount");
    }
    EXPECT_TRUE(
        NamedJson::FromJson<Backend::PostNotificationsResponseData>(R"({"notifications":[]})").Notifications.empty());
}

// A gift's two keys are marked required in its description: present, even at a default value,
// they read; the error names the first one missing. Records without marks read from anything.
TEST(BackendRecords, AGiftPayloadReadsOnlyWithBothOfItsRequiredKeys)
{
    struct Case
    {
        const char* Payload;
        const char* MissingKey; // null: reads
        int32_t Amount = 0;
    };
    // Presence decides, not the value: amount 0 and an empty type read, and the unknown note is
    // ignored. Keys match by case, so Type and Amount count as missing. With both missing, as in
    // {}, type is the one named. An array or a string is no object at all, so the error has an
    // empty path, for the root.
    const Case cases[] = {
        {R"({"type":"gems","amount":5})", nullptr, 5},
        {R"({"amount":0,"type":"","note":"x"})", nullptr},
        {R"({"amount":5})", "type"},
        {R"({"type":"gems"})", "amount"},
        {R"({"Type":"gems","Amount":5})", "type"},
        {R"({})", "type"},
        {R"([{"type":"gems","amount":5}])", ""},
        {R"("gems")", ""},
    };
    for (const Case& c : cases)
    {
        Backend::NotificationItem item;
        item.Payload = Json::parse(c.Payload);
        try
        {
            const auto gift = item.PayloadAs<Backend::NotificationPayloadResourceReceived>();
            // Reached only when the conversion did not throw, so a row that names a missing key
            // fails here.
            EXPECT_EQ(c.MissingKey, nullptr) << c.Payload << " was read";
            EXPECT_EQ(gift.Amount, c.Amount) << c.Payload;
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            // Needed before the comparison below, which must not get a null pointer as its string;
            // ASSERT ends the test at such a row.
            ASSERT_NE(c.MissingKey, nullptr) << c.Payload << ": " << error.what();
            EXPECT_EQ(error.Path(), c.MissingKey) << c.Payload;
        }
    }

    Backend::NotificationItem rename;
    rename.Payload = Json::parse("{}");
    // The name is not marked required, so an empty object reads and leaves it empty.
    EXPECT_EQ(rename.PayloadAs<Backend::NotificationPayloadPlayerDetailsUpdated>().Name, "");
}

TEST(BackendRecords, AMissingMetricReadsZeroAndSetupNeedsTheArrays)
{
    // A metric listed twice counts once, with its last value: 5, not 3 and not the sum 8.
    auto player = NamedJson::FromJson<Backend::PostCompetitionsStatusPlayer>(
        R"({"id":"p","metrics":[{"name":"battles_won","value":3},{"name":"battles_won","value":5}]})");
    player.Setup();
    EXPECT_EQ(player.GetMetricValue("battles_won"), 5);
    EXPECT_EQ(player.GetMetricValue("units_killed"), 0);

    // Empty metrics satisfy Setup and the lookup falls back to 0, as does the lookup of a resource
    // that is not listed.
    auto profile = NamedJson::FromJson<Backend::PlayerProfile>(
        R"({"id":"p","metrics":[],"resources":[{"name":"gold","value":7}]})");
    profile.Setup();
    EXPECT_EQ(profile.GetMetricValue("arena_rank"), 0);
    EXPECT_EQ(profile.GetResourceValue<int64_t>("gold"), 7);
    EXPECT_EQ(profile.GetResourceValue<int64_t>("gems"), 0);

    // Absent is not the same as empty: the first text lacks both arrays, the second has empty
    // metrics but no resources, and either makes Setup throw although reading succeeded.
    for (const char* lacking : {R"({"id":"p"})", R"({"id":"p","metrics":[]})"})
    {
        auto incomplete = NamedJson::FromJson<Backend::PlayerProfile>(lacking);
        EXPECT_THROW(incomplete.Setup(), std::invalid_argument) << lacking;
    }
    auto standing = NamedJson::FromJson<Backend::PostCompetitionsStatusPlayer>(R"({"id":"p"})");
    EXPECT_THROW(standing.Setup(), std::invalid_argument);
}

TEST(BackendRecords, TheProfilePathEncodesThePlayerIdAsOneSegment)
{
    // A slash becomes %2F and a question mark %3F, so an id can neither add a path segment nor
    // start a query. The percent sign is itself encoded as %25, a space is %20 and not a plus, and
    // ü gives its two UTF-8 bytes, C3 BC. Letters, digits and hyphens pass unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"3f2b9c1e-aa01-4d2e-9b7f-0c4d5e6f7a8b", "/public/players/3f2b9c1e-aa01-4d2e-9b7f-0c4d5e6f7a8b"},
        {"dev-0123abcd", "/public/players/dev-0123abcd"},
        {"a/b?c", "/public/players/a%2Fb%3Fc"},
        {"x y#%", "/public/players/x%20y%23%25"},
        {"ü", "/public/players/%C3%BC"},
    };
    for (const auto& [id, path] : cases)
        EXPECT_EQ(Backend::BackendService::PlayerProfilePath(id), path) << id;
}
