/*
 * Redeems gift codes through UserGiftsService against a loopback promo server and checks the
 * answer, the announced rewards and what reached the server. PromoServer plays the remote side
 * with a reply chosen by the test, while the fixture supplies currencies, persistence and a
 * listener that collects each announcement in gifts. Redeem drives the frame loop until the
 * callback arrives, since answers come asynchronously. A last test bypasses server and service and
 * feeds stored replies straight to the reply reader.
 */
#include "game/RewardServices/UserGiftsService.h"

#include "game/RewardServices/PromoReply.h"

#include "engine/crypto/EasyCrypt.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "framework/Core/Messages.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Settings/CurrencySettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    using Korvel::Framework::Core::Messages;
    using Scripts::Runtime::Rewards::EGiftResult;
    using Scripts::Runtime::Rewards::UserGiftsService;
    using Scripts::Runtime::Rewards::UserGiftsSettings;

    // Used by PromoServer to encipher and by the service settings to decipher. Both sides need the
    // same key and the same alphabet in the same order, or no reply can be read.
    constexpr std::string_view Alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/=*";
    constexpr const char* Key = "test-reply-key";

    // Builds a successful reply in the server's JSON form. Types and values are pasted in without
    // escaping, so they must not contain quotes or backslashes. An empty list gives an empty
    // result array, which one of the cases needs.
    std::string Lines(const std::vector<std::pair<std::string, std::string>>& lines)
    {
        std::string json;
        for (const auto& [type, value] : lines)
            json += std::string(json.empty() ? "" : ",") + R"({"type":")" + type + R"(","value":")" + value + "\"}";
        return R"({"status":"success","key":"k","reason":"","result":[)" + json + "]}";
    }

    // The promo server over loopback: it answers each posted code with the reply the test set
    // for it, enciphered unless asked otherwise, and records what it was sent.
    class PromoServer
    {
    public:
        PromoServer()
            : m_Server(
                  [this](httplib::Server& routes)
                  {
                      routes.Post(R"(/promo/(.*))",
                                  [this](const httplib::Request& request, httplib::Response& response)
                                  {
                                      // cpp-httplib runs handlers on its own threads. The lock
                                      // orders handlers among themselves, but the tests access
                                      // these members without it, so set Reply before a request is
                                      // sent and read the records after its answer has arrived.
                                      std::lock_guard lock(m_Mutex);
                                      // The target is the path as sent, with its percent escapes,
                                      // while the form field read below is already decoded.
                                      // Keeping both lets a test check the two encodings
                                      // separately.
                                      Paths.push_back(request.target);
                                      Codes.push_back(request.get_param_value("k"));
                                      response.set_content(Reply, "text/plain");
                                  });
                  })
        {
        }

        // The trailing slash matters: the code follows it as the last path segment.
        std::string Url() const { return m_Server.BaseUrl() + "/promo/"; }
        int Requests() const { return m_Server.RequestCount(); }
        // Enciphers the text as the service expects it. Tests that need a malformed or plain reply
        // assign Reply directly instead.
        void Answer(const std::string& plain) { Reply = Engine::Crypto::EasyCrypt::Encrypt(plain, Key, Alphabet); }

        std::string Reply;
        std::vector<std::string> Paths;
        std::vector<std::string> Codes;

    private:
        std::mutex m_Mutex;
        // Declared last, so it is built after the members its handler uses and destroyed before
        // them.
        Engine::Testing::LocalHttpServer m_Server;
    };

    class UserGiftsServiceTest : public ::testing::Test
    {
    protected:
        UserGiftsServiceTest()
        {
            // The ids 1 for gold and 2 for gems are what Announced prints, so "1:500" means 500
            // gold.
            gold->SetId(1);
            gems->SetId(2);
            currencies.Gold = Scripts::Runtime::Settings::CurrencyLink(gold);
            currencies.Gems = Scripts::Runtime::Settings::CurrencyLink(gems);
            Messages::Subscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED, onGift);
        }
        ~UserGiftsServiceTest() override
        {
            // The message channel is static and outlives the fixture, while onGift captures this.
            // Without the removal, a later announcement would call into a destroyed object.
            Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED, onGift);
        }

        // The service gets the address of the fixture's currencies and must not outlive the
        // fixture. It is handed to the persistence context before it is returned, so no code is
        // redeemed before that has started.
        std::shared_ptr<UserGiftsService> Service(std::string url)
        {
            auto settings = Engine::DataAsset::Create<UserGiftsSettings>();
            settings->Url = std::move(url);
            settings->DecryptKey = Key;
            settings->Alphabet = std::string(Alphabet);
            auto service = std::make_shared<UserGiftsService>(settings, &currencies);
            persisted.Start({service.get()});
            return service;
        }

        // The answer to one code, after the frames it takes.
        std::optional<EGiftResult> Redeem(UserGiftsService& service, const std::string& code)
        {
            // Stays empty if the frame loop ends without an answer. An empty optional equals no
            // EGiftResult, so a missing answer fails the comparison in the test.
            std::optional<EGiftResult> result;
            service.ActivateCoupon(code, [&result](EGiftResult answer) { result = answer; });
            runtime.RunUntil([&] { return result.has_value(); });
            return result;
        }

        // "currency id:amount" of every reward announced, in order.
        std::vector<std::string> Announced() const
        {
            std::vector<std::string> lines;
            for (const auto& args : gifts)
                for (const auto& reward : args.Rewards)
                {
                    auto* currency =
                        dynamic_cast<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount*>(reward.get());
                    // A reward that is not a currency is listed with id -1, so it shows up as a
                    // mismatch instead of being dropped.
                    lines.push_back(std::to_string(currency != nullptr ? currency->Currency.Get()->Id() : -1) + ":" +
                                    std::to_string(reward->Amount()));
                }
            return lines;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext persisted;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gold =
            Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gems =
            Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
        Scripts::Runtime::Settings::CurrencySettings currencies;
        std::vector<Scripts::Events::RewardsAcquiredArgs> gifts;
        // Copies the message, because the tests look at it after the publisher's call has returned
        // and the pointer need not be valid by then.
        Engine::Delegate<void(Scripts::Events::RewardsAcquiredArgs*)> onGift{
            [this](Scripts::Events::RewardsAcquiredArgs* args) { gifts.push_back(*args); }};
    };

    TEST_F(UserGiftsServiceTest, ACodeIsRedeemedOnceWithItsGemsAndGoldAnnouncedTogether)
    {
        PromoServer server;
        // The second type carries a suffix after addGems and still counts as gems, as the expected
        // "2:20" shows.
        server.Answer(Lines({{"addGold", "500"}, {"addGemsAso", "20"}}));
        auto service = Service(server.Url());

        EXPECT_EQ(Redeem(*service, "WINTER gift/ü"), EGiftResult::Success);
        // One announcement carries both rewards. Two separate ones would also give the same
        // Announced list, so the count is checked on its own.
        ASSERT_EQ(gifts.size(), 1u);
        EXPECT_EQ(Announced(), (std::vector<std::string>{"1:500", "2:20"}));
        EXPECT_EQ(gifts[0].Source, Scripts::Events::RewardSource::Shop);
        EXPECT_EQ(gifts[0].SourceId, -1);
        EXPECT_EQ(gifts[0].SourceName, "Player_Gift");
        // The space becomes %20, the slash %2F so that it does not split the path, and ü its two
        // UTF-8 bytes C3 BC. The form field carries the same code and arrives decoded.
        EXPECT_EQ(server.Paths, (std::vector<std::string>{"/promo/WINTER%20gift%2F%C3%BC"}));
        EXPECT_EQ(server.Codes, (std::vector<std::string>{"WINTER gift/ü"}));
        EXPECT_NE(Engine::Storage::Prefs::GetString("Coupons_Stats").find("WINTER gift"), std::string::npos);

        // The claim is remembered locally, so the answer comes without a request and the count
        // stays at 1.
        EXPECT_EQ(Redeem(*service, "WINTER gift/ü"), EGiftResult::AlreadyClaimed);
        EXPECT_EQ(server.Requests(), 1) << "a claimed code asks nobody";
        EXPECT_EQ(Redeem(*service, "winter gift/ü"), EGiftResult::Success) << "another letter case, another code";
        EXPECT_EQ(server.Requests(), 2);
    }

    TEST_F(UserGiftsServiceTest, OnlyAGenuineSuccessfulReplyWithGiftsRedeemsTheCode)
    {
        struct Case
        {
            const char* What;
            std::string Plain;
            bool Encipher;
            EGiftResult Result;
            std::vector<std::string> Announced;
        };
        // Lines are read in order until the first one that cannot be used, and the gifts before it
        // still count: 500 gold survive the foreign line, the 20 gems after it do not. If the
        // first line is already unusable, nothing is left and the code is refused. 4294967796 is
        // 2^32 + 500, so cutting it to 32 bits would wrongly give 500 gold. The other status
        // carries a well-formed gift, so only the status can cause its refusal.
        const std::vector<Case> cases = {
            {"a foreign line ends the walk",
             Lines({{"addGold", "500"}, {"addHero", "1"}, {"addGems", "20"}}),
             true,
             EGiftResult::Success,
             {"1:500"}},
            {"a letter ends the walk",
             Lines({{"addGems", "20"}, {"addGold", "5x0"}, {"addGold", "9"}}),
             true,
             EGiftResult::Success,
             {"2:20"}},
            {"a negative line would spend gold",
             Lines({{"addGold", "-500"}, {"addGems", "20"}}),
             true,
             EGiftResult::InvalidKey,
             {}},
            {"beyond 32 bits", Lines({{"addGold", "4294967796"}}), true, EGiftResult::InvalidKey, {}},
            {"no gift lines", Lines({}), true, EGiftResult::InvalidKey, {}},
            {"another status",
             R"({"status":"failed","result":[{"type":"addGold","value":"5"}]})",
             true,
             EGiftResult::InvalidKey,
             {}},
            {"not a coupon record", R"(["success"])", true, EGiftResult::InvalidKey, {}},
            {"not enciphered", Lines({{"addGold", "500"}}), false, EGiftResult::InvalidKey, {}},
        };
        PromoServer server;
        // One service runs through all cases and remembers claimed codes, which is why each case
        // below redeems a code of its own.
        auto service = Service(server.Url());
        for (size_t i = 0; i < cases.size(); ++i)
        {
            const Case& c = cases[i];
            // Drops the announcements of the previous case, since Announced lists everything
            // collected so far.
            gifts.clear();
            if (c.Encipher)
                server.Answer(c.Plain);
            else
                server.Reply = c.Plain;
            const std::string code = "CODE" + std::to_string(i);
            EXPECT_EQ(Redeem(*service, code), c.Result) << c.What;
            EXPECT_EQ(Announced(), c.Announced) << c.What;
            EXPECT_EQ(service->IsClaimed(code), c.Result == EGiftResult::Success)
                << c.What << ": a code that failed may be tried again";
        }
        gifts.clear();

        // A reply whose check digest fails deciphers to no record.
        server.Answer(Lines({{"addGold", "500"}}));
        std::string& reply = server.Reply;
        // Swaps one character for a different one whatever stood there. Both 0 and 1 belong to
        // Alphabet and the length stays the same, so the reply still looks like enciphered text.
        reply[150] = reply[150] == '0' ? '1' : '0';
        EXPECT_EQ(Redeem(*service, "DIGEST"), EGiftResult::InvalidKey);
        EXPECT_EQ(Redeem(*service, ""), EGiftResult::InvalidKey) << "an empty code asks nobody";
        EXPECT_TRUE(gifts.empty());
        // Eight cases and the DIGEST code make nine requests; the empty code adds none.
        EXPECT_EQ(server.Requests(), static_cast<int>(cases.size()) + 1);
    }

    TEST_F(UserGiftsServiceTest, AnUnreachableServerOrAnOverlongReplyAnswersConnectionErrorAndACodeInFlightOnce)
    {
        // Held by pointer so that the test can shut the server down midway while the service keeps
        // its address.
        auto server = std::make_unique<PromoServer>();
        // One byte over the limit. The answer is ConnectionError, not the InvalidKey that
        // unreadable text of acceptable length gets, so size is judged apart from content.
        server->Reply = std::string(UserGiftsService::MaxReplyBytes + 1, 'A');
        auto service = Service(server->Url());
        EXPECT_EQ(Redeem(*service, "CODE"), EGiftResult::ConnectionError);

        server->Answer(Lines({{"addGold", "500"}}));
        std::vector<EGiftResult> answers;
        service->ActivateCoupon("CODE", [&](EGiftResult answer) { answers.push_back(answer); });
        // Sent while the first request for the same code is still open. This call is dropped and
        // its callback never runs, so answers ends up with one entry and the gold is announced
        // once.
        service->ActivateCoupon("CODE", [&](EGiftResult answer) { answers.push_back(answer); });
        ASSERT_TRUE(runtime.RunUntil([&] { return !answers.empty(); }));
        // The wait above ends at the first answer. These extra frames give a wrong second answer
        // or announcement time to appear before the checks.
        runtime.RunFrames(5);
        EXPECT_EQ(answers, std::vector<EGiftResult>{EGiftResult::Success});
        // One request for the overlong reply and one for the two taps. The first failure left the
        // code unclaimed, so it could be used again.
        EXPECT_EQ(server->Requests(), 2) << "the second tap sent nothing";
        EXPECT_EQ(Announced(), (std::vector<std::string>{"1:500"}));

        server.reset();
        EXPECT_EQ(Redeem(*service, "OTHER"), EGiftResult::ConnectionError) << "nobody listens any more";
        EXPECT_FALSE(service->IsClaimed("OTHER"));
    }

    // The reader's seeds are the development server's replies: with the shipped key and alphabet
    // the sample code reads as its two lines, an unknown one as failed, plain text as no record.
    TEST(PromoReply, TheDevelopmentServersRepliesReadWithTheShippedKey)
    {
        // Passes the whole text of one stored reply to the reader, with no network, settings or
        // persistence involved.
        const auto read = [](const char* seed)
        {
            std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/game/profile/RewardServices/fuzz/PromoReply/corpus/" +
                               seed);
            std::stringstream text;
            text << file.rdbuf();
            return Scripts::Runtime::Rewards::ReadPromoReply(
                text.str(), "zelvan-dev-promo-key",
                "ZYXWVUTSRQPONMLKJIHGFEDCBAzyxwvutsrqponmlkjihgfedcba9876543210-_.~");
        };
        const auto sample = read("sample-code.txt");
        ASSERT_TRUE(sample.has_value());
        EXPECT_EQ(sample->status, "success");
        EXPECT_EQ(sample->key, "ZELVAN-SAMPLE");
        ASSERT_EQ(sample->result.size(), 2u);
        EXPECT_EQ(sample->result[0].type, "addGold");
        EXPECT_EQ(sample->result[0].value, "500");
        const auto unknown = read("unknown-code.txt");
        ASSERT_TRUE(unknown.has_value());
        // A refused code still reads as a valid record. The reader only reports the status, and
        // turning anything but success into InvalidKey is left to the service.
        EXPECT_EQ(unknown->status, "failed");
        EXPECT_FALSE(read("not-encrypted.txt").has_value());
    }
} // namespace
