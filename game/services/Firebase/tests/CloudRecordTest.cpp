/*
 * Tests the cloud save record from its text down to its bytes: the ids, the JSON a FirebaseService
 * writes, the parsing of such JSON into UserData, and the blob that carries the saved entries. Two
 * small fakes provide the Facebook sign-in and the game's facts. Many expected digests, keys and
 * bytes are written out literally, so a change to the stored format fails here even when writer
 * and reader still agree with each other.
 */
#include "game/Firebase/CloudRecord.h"
#include "game/Firebase/FirebaseService.h"
#include "game/Firebase/JsonBuilder.h"
#include "game/Firebase/ZipHelper.h"

#include "engine/crypto/Base64.h"
#include "engine/l10n/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"
#include "game/Firebase/ICloudSaveFacts.h"
#include "game/FoundationTesting/FakeGameContext.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <regex>

using Engine::Storage::Prefs;
using Scripts::Runtime::Firebase::FirebaseService;
using Scripts::Runtime::Firebase::UserData;
using Scripts::Runtime::Firebase::CloudRecord::Entries;
namespace CloudRecord = Scripts::Runtime::Firebase::CloudRecord;
namespace SignIn = Scripts::Runtime::SignIn;

namespace
{
    // The two digests pinned in the first test depend on this salt, so changing it means changing
    // them.
    constexpr const char* TestSalt = "0123456789abcdef";

    class SignedInFacebook final : public SignIn::IFacebookService
    {
    public:
        ENGINE_DECLARE_BASES(SignedInFacebook, SignIn::IFacebookService);
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        SignIn::SignInServiceType Type() const override { return SignIn::SignInServiceType::Facebook; }
        bool IsLoggedIn() const override { return true; }
        void Login(LoggedIn) override {}
        void Logout() override {}
        void SetLinked() override {}
        std::string Credential() const override { return "token"; }
    };

    class Facts final : public Scripts::Runtime::Firebase::ICloudSaveFacts
    {
    public:
        ENGINE_DECLARE_BASES(Facts, Scripts::Runtime::Firebase::ICloudSaveFacts);
        std::string Kvid = "korv-1";
        int32_t Bought = 0;
        std::string KorvId() override { return Kvid; }
        void SetKorvId(const std::string& kvid, bool) override { Kvid = kvid; }
        int32_t Purchases() override { return Bought; }
        SignIn::GameInfo CurrentGameInfo() override
        {
            SignIn::GameInfo info;
            info.a = 4;
            info.bp = 12;
            info.v = "1.2.0";
            return info;
        }
    };

    std::vector<std::string> KeysOf(const std::string& json)
    {
        std::vector<std::string> keys;
        // The ordered type keeps keys as they stand in the text; plain nlohmann::json would sort
        // them and hide a wrong order.
        const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
        for (const auto& [key, value] : parsed.items())
            keys.push_back(key);
        return keys;
    }

    UserData Record(int64_t counter, const Entries& entries)
    {
        UserData data;
        data.c = counter;
        data.d = CloudRecord::WriteBlob(entries);
        return data;
    }
} // namespace

TEST(CloudRecordTest, IdsAreTheSaltedMd5PinnedForATestSalt)
{
    EXPECT_EQ(CloudRecord::GetMd5(TestSalt, "device-1"), "4ba2d531bcc0215f6fd7601c05fddb7e");
    EXPECT_EQ(CloudRecord::GetMd5(TestSalt, "Zo\xC3\xAB"), "6e429d2cf5e70743411c08900ac727cf");
    EXPECT_EQ(CloudRecord::GetMd5(TestSalt, "device-1"), CloudRecord::GetMd5(TestSalt, "device-1"));
    EXPECT_NE(CloudRecord::GetMd5("fedcba9876543210", "device-1"), CloudRecord::GetMd5(TestSalt, "device-1"));
    // By 16-bit units: a character outside the basic plane is a pair, and reversing splits it.
    EXPECT_EQ(CloudRecord::Reverse("ab\xC3\xAB"), "\xC3\xAB"
                                                  "ba");
    // Neither swapped half is valid alone, so each becomes U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(CloudRecord::Reverse("\xF0\x9F\x98\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Writes the record twice with one service. The first context holds the facts but no sign-in, so
// kvid is there and sn, snp and snid are not; the second holds a logged-in Facebook and no facts,
// which turns that around.
TEST(CloudRecordTest, TheRecordsKeysComeInTheirFixedOrderWithAndWithoutTheSignIn)
{
    Engine::Storage::Testing::ScopedPrefs prefs;
    Facts facts;
    FirebaseService service(true, TestSalt);
    Scripts::Testing::FakeGameContext context;
    context.DependencyManager().Register(
        Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&facts));
    service.Initialize(context);
    service.StartLocal();
    service.WriteAllData();

    const std::string plain = service.GetProfileJson("rec");
    EXPECT_EQ(KeysOf(plain), (std::vector<std::string>{"c", "id", "kvid", "d", "t", "p", "gi", "v"})) << plain;
    // Checks the values, which KeysOf doesn't look at. The number in t and the Base64 parts are
    // matched by pattern, the rest exactly.
    EXPECT_TRUE(std::regex_match(plain, std::regex(R"(\{"c":1,"id":"rec","kvid":"korv-1","d":"1;[A-Za-z0-9+/=]+",)"
                                                   R"("t":[0-9]+,"p":0,"gi":"[A-Za-z0-9+/=]+","v":2\})")))
        << plain;

    SignedInFacebook facebook;
    Prefs::SetInt(FirebaseService::SignInServicePrefName, 1);
    Scripts::Testing::FakeGameContext linked;
    linked.DependencyManager().Register(
        Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&facebook));
    service.Initialize(linked);
    // The previous profile is from another service than the current one, so snp must come out as 2
    // while sn stays 1.
    service.HoldPreviousProfileInfo(SignIn::SignInServiceProfileInfo{SignIn::SignInServiceType::Apple, "prev", {}});
    const std::string signedIn = service.GetProfileJson("");
    EXPECT_EQ(KeysOf(signedIn), (std::vector<std::string>{"c", "d", "t", "p", "sn", "snp", "snid", "gi", "v"}))
        << "no id for an empty record id, no kvid without the facts: " << signedIn;
    const auto json = nlohmann::json::parse(signedIn);
    EXPECT_EQ(json["sn"], 1);
    EXPECT_EQ(json["snp"], 2);
    EXPECT_EQ(json["snid"], "prev");
}

TEST(CloudRecordTest, AClearedRecordIsExactlyItsIdAndTheClearMark)
{
    EXPECT_EQ(Scripts::Runtime::Firebase::JsonBuilder().AddString("id", "abc").AddString("clr", "1").GetString(),
              R"({"id":"abc","clr":"1"})");
    const UserData cleared = UserData::Parse(R"({"id":"abc","clr":"1"})");
    EXPECT_EQ(cleared.Counter(), 0);
    EXPECT_TRUE(cleared.Data().empty());
}

TEST(CloudRecordTest, TheBuilderEscapesWhatWouldBreakAString)
{
    Scripts::Runtime::Firebase::JsonBuilder json;
    // The empty value sits between two real fields, so a comma written for it would show. Naming
    // int64_t picks the 64-bit overload; a plain -3 would go through the 32-bit one.
    json.AddString("kvid", "a\"b\\c\n\x01").AddString("empty", "").AddNumber("n", int64_t{-3});
    const std::string text = json.GetString();
    EXPECT_EQ(text, R"({"kvid":"a\"b\\c\n\u0001","n":-3})");
    EXPECT_EQ(nlohmann::json::parse(text)["kvid"], "a\"b\\c\n\x01");
}

TEST(CloudRecordTest, TheBlobRoundTripsLongValuesAndNonAsciiKeys)
{
    const std::string longValue(300, 'x');
    const Entries entries{{"Player_Account_Details", longValue}, {"K\xC3\xA4rte", "{\"a\":1}"}, {"Empty", ""}};
    const std::string blob = CloudRecord::WriteBlob(entries);
    ASSERT_EQ(blob.substr(0, 2), "1;");
    const Engine::Crypto::Bytes body = Scripts::Runtime::Firebase::ZipHelper::UncompressToBytes(blob.substr(2));
    ASSERT_GE(body.size(), 8u + 2u + 22u);
    EXPECT_EQ(body[0], 1);
    EXPECT_EQ(body[4], 3) << "the count";
    EXPECT_EQ(body[8], 22) << "a short length is one byte";
    EXPECT_EQ(CloudRecord::ReadBlob(blob), entries);
    // With the one-byte key, byte 8 is the key's length, byte 9 is "k" and bytes 10 and 11 hold
    // the value's length: 0xAC gives 44, and 2 * 128 + 44 = 300.
    const Engine::Crypto::Bytes longBody = CloudRecord::WriteBody({{"k", longValue}});
    EXPECT_EQ(longBody[10], 0xAC) << "300 = 0b10'0101100: low seven bits with the top bit";
    EXPECT_EQ(longBody[11], 0x02);
}

// Each refused record carries counter 9 against the local 3, so a refusal can't be put down to an
// older counter. It must leave Gold, Gems and the counter all as they were.
TEST(CloudRecordTest, ABlobThatIsNotWholeChangesNothing)
{
    Engine::Storage::Testing::ScopedPrefs prefs;
    FirebaseService service(true, TestSalt);
    Prefs::SetString("Gold", "local");
    service.SetDataCounter(3);

    const std::string whole = CloudRecord::WriteBlob({{"Gold", "cloud"}, {"Gems", "5"}});
    const Engine::Crypto::Bytes body = CloudRecord::WriteBody({{"Gold", "cloud"}, {"Gems", "5"}});
    // Only the last body byte goes, the "5" of Gems, and the rest is compressed again, so Base64
    // and zlib succeed and the entry reader has to notice. Gold comes before the cut, so its
    // staying "local" shows that no entry is stored ahead of a failure.
    const Engine::Crypto::Bytes cut(body.begin(), body.end() - 1);
    const std::vector<std::pair<const char*, UserData>> cases{
        {"no entries", Record(9, {})},
        {"cut short",
         [&]
         {
             UserData d;
             d.c = 9;
             d.d = "1;" + Scripts::Runtime::Firebase::ZipHelper::Compress(cut);
             return d;
         }()},
        {"corrupt zlib",
         [&]
         {
             UserData d;
             d.c = 9;
             d.d = "1;" + Engine::Crypto::Base64::Encode("not zlib at all");
             return d;
         }()},
        {"not Base64",
         [&]
         {
             UserData d;
             d.c = 9;
             d.d = "1;@@@";
             return d;
         }()},
        {"no separator",
         [&]
         {
             UserData d;
             d.c = 9;
             d.d = whole.substr(2);
             return d;
         }()},
        {"truncated text",
         [&]
         {
             UserData d;
             d.c = 9;
             d.d = whole.substr(0, whole.size() / 2);
             return d;
         }()},
    };
    for (const auto& [name, record] : cases)
    {
        service.ParseProfileAndFillToPrefs(record);
        EXPECT_EQ(Prefs::GetString("Gold"), "local") << name;
        EXPECT_FALSE(Prefs::HasKey("Gems")) << name;
        EXPECT_EQ(service.DataCounter(), 3) << name;
    }

    // The same service now accepts a whole blob, which shows that the refusals above came from the
    // blobs. Gems is still absent because its value is empty, and the counter moves from 3 to 9.
    service.ParseProfileAndFillToPrefs(Record(9, {{"Gold", "cloud"},
                                                  {"Gems", ""},
                                                  {"firebaseDataId_gvMygD", "x"},
                                                  {"og_daat_rxLtxM", "k"},
                                                  {"snapshots", "s"}}));
    EXPECT_EQ(Prefs::GetString("Gold"), "cloud");
    EXPECT_FALSE(Prefs::HasKey("Gems")) << "an empty cloud value leaves the local key";
    EXPECT_EQ(service.DataCounter(), 9);
    for (const char* own : {"firebaseDataId_gvMygD", "og_daat_rxLtxM", "snapshots"})
        EXPECT_FALSE(Prefs::HasKey(own)) << own << " is never restored from the blob";
}

TEST(CloudRecordTest, TheReaderTakesTheFlagsAsNumbersAndRefusesWhatIsNotARecord)
{
    // Here c is written as 12.0 and sn as 2, to show that a number with a decimal point is read as
    // an integer and that a flag is also true for a number above 1.
    const UserData data = UserData::Parse(
        R"({"c":12.0,"id":"x","kvid":"k","d":"1;","t":5,"p":1,"sn":2,"snp":1,"snid":"s","gi":"g","v":2,"clr":"1"})");
    EXPECT_EQ(data.Counter(), 12);
    EXPECT_TRUE(data.p);
    EXPECT_TRUE(data.sn);
    EXPECT_EQ(data.PreviouslySignIn(), 1);
    EXPECT_EQ(data.PreviouslySignInProfileId(), "s");
    EXPECT_EQ(data.KorvId(), "k");
    EXPECT_EQ(data.Version(), 2);
    for (const char* bad : {"", "[]", "not json", R"({"c":"3"})", R"({"d":1})"})
        EXPECT_THROW(UserData::Parse(bad), std::runtime_error) << bad;
}

// The limits are -2^63 and 2^63 - 1, and fractions are cut towards zero: 12.9 gives 12, -3.9 gives
// -3. The value 9223372036854775808.0 is 2^63, one too many; max turned into a double rounds up to
// that same number, so a plain "not above max" test on doubles would accept it.
// 18446744073709551615 fits an unsigned 64-bit integer, and a bare cast to int64_t would make it
// -1.
TEST(CloudRecordTest, ANumberOutsideTheCountersRangeIsRefusedByItsKey)
{
    const int64_t max = std::numeric_limits<int64_t>::max();
    const int64_t min = std::numeric_limits<int64_t>::min();
    const struct
    {
        const char* Json;
        std::optional<int64_t> Counter; // none: refused
    } cases[] = {
        {R"({"c":9223372036854775807})", max},
        {R"({"c":-9223372036854775808})", min},
        {R"({"c":9.2e18})", 9200000000000000000},
        {R"({"c":-9223372036854775808.0})", min},
        {R"({"c":12.9})", 12},
        {R"({"c":-3.9})", -3},
        {R"({"c":9223372036854775808})", std::nullopt},
        {R"({"c":9223372036854775808.0})", std::nullopt},
        {R"({"c":1e19})", std::nullopt},
        {R"({"c":-1e19})", std::nullopt},
        {R"({"c":1e300})", std::nullopt},
        {R"({"c":18446744073709551615})", std::nullopt},
    };
    for (const auto& c : cases)
    {
        if (c.Counter)
        {
            EXPECT_EQ(UserData::Parse(c.Json).Counter(), *c.Counter) << c.Json;
            continue;
        }
        // Caught by hand because EXPECT_THROW checks only the type, and here the message must name
        // the key c.
        try
        {
            (void)UserData::Parse(c.Json);
            ADD_FAILURE() << c.Json << " loads";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "a cloud record's \"c\" is out of range") << c.Json;
        }
    }
    for (const char* other : {R"({"snp":-1e19})", R"({"v":1e19})"})
        EXPECT_THROW(UserData::Parse(other), std::runtime_error) << other;
}

// The summary is JSON inside Base64. Going back, a, bp and ls must match; v is not compared, since
// its last character, outside ASCII, is written as a single "?".
TEST(CloudRecordTest, TheGameSummaryRoundTripsAndDescribesItself)
{
    SignIn::GameInfo info;
    info.a = 7;
    info.bp = 31;
    info.ls = Engine::DateTime(2026, 3, 4, 5, 6, 7);
    info.v = "1.0-\xC3\xA9";
    const std::string data = CloudRecord::GameInfoData(info);
    EXPECT_EQ(Engine::Crypto::Base64::DecodeToString(data),
              R"({"a":7,"ls":{"_ticks":)" + std::to_string(info.ls.DateTime().Ticks()) + R"(},"bp":31,"v":"1.0-?"})");
    const SignIn::GameInfo back(data);
    EXPECT_EQ(back.ArenaRank(), 7);
    EXPECT_EQ(back.BattlesPlayed(), 31);
    EXPECT_EQ(back.ls.DateTime(), info.ls.DateTime());
    // Bad input gives zero rather than an exception, both when the Base64 is broken and when the
    // JSON inside it is.
    EXPECT_EQ(SignIn::GameInfo("not base64!").ArenaRank(), 0);
    EXPECT_EQ(SignIn::GameInfo(Engine::Crypto::Base64::Encode("{broken")).BattlesPlayed(), 0);

    // The localization is reached through a static call and outlives this test, so terms are
    // cleared before use and again at the end. In the term, {0} takes the arena rank 7 and {1} the
    // 31 battles.
    auto& l10n = Engine::Localization::Current();
    l10n.Clear();
    l10n.SetTerm("English", "Progress/Info", "Arena {0}, {1} battles");
    ASSERT_TRUE(l10n.SetLanguage("English"));
    EXPECT_EQ(back.GetGameInfoDesc(), "Arena 7, 31 battles");
    l10n.Clear();
}
