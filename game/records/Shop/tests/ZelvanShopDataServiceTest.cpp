/*
 * Checks how the shop data service turns purchases into booked euro and dollar amounts, using
 * exchange rates from local HTTP servers, and how its record survives restarts. A purchase fired
 * on the product is counted, then its price is converted into euros for LastPurchase and after
 * that into dollars for the running sum. Start and Stop replace the service and its context while
 * carrying the saved record over. The answers arrive asynchronously, so tests pump the runtime
 * until the booking, the log line or the request they wait for shows up.
 */
#include "game/Shop/ZelvanShopDataService.h"

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "tools/devserver/ExchangeRates.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace
{
    using Scripts::Runtime::Shop::ZelvanShopDataService;
    using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;

    TEST(ZelvanShopDataServiceTest, RatesParseInEveryInvariantNumberStyle)
    {
        struct Case
        {
            const char* Body;
            std::optional<double> Rate;
        };
        // Parentheses mean a negative number, so "(3)" gives -3, and a comma groups thousands.
        // Negative rates do parse; turning them down is left to the booking. NaN and infinity give
        // no rate at all, just like text.
        for (const Case& c :
             {Case{" 0.2 ", 0.2}, Case{"\t1,234.5\n", 1234.5}, Case{"2e-1", 0.2}, Case{"-0.5", -0.5}, Case{"(3)", -3.0},
              Case{"", std::nullopt}, Case{"rate", std::nullopt}, Case{"0.2x", std::nullopt}, Case{"nan", std::nullopt},
              Case{"\u00A41.5", 1.5}, Case{"Infinity", std::nullopt}})
            EXPECT_EQ(ZelvanShopDataService::ParseRate(c.Body), c.Rate) << '"' << c.Body << '"';
    }

    // A game with the shop data service over the given exchange service, its products, and its
    // record kept across restarts in one preferences store.
    class ZelvanShopDataServiceFixture : public ::testing::Test
    {
    protected:
        ZelvanShopDataServiceFixture()
        {
            // At the development server's rate of 0.2 for PLN, this price converts to 4.99 * 0.2 =
            // 0.998, the amount expected in the tests below.
            product->_ProductId = "gems_1";
            product->Price = 4.99;
            product->Currency = "PLN";
        }
        // Stops the service while the runtime, the servers' data and the product still exist,
        // since members are destroyed only after this body.
        ~ZelvanShopDataServiceFixture() override { Stop(); }

        // Replaces the running service, so a reference returned by an earlier Start is dead
        // afterwards. The same product goes into every service, which lets a purchase be fired on
        // it whichever service is running.
        ZelvanShopDataService& Start(const std::string& exchange)
        {
            Stop();
            m_Context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
            // Each context has a preferences store of its own: the record is carried over.
            if (!m_Saved.empty())
                Engine::Storage::Prefs::SetString(ZelvanShopDataService::PersistenceKey, m_Saved);
            m_Service = std::make_unique<ZelvanShopDataService>(
                std::vector<std::shared_ptr<Korvel::Framework::Shop::ShopProduct>>{product}, exchange);
            m_Context->Start({Descriptor(&clock), Descriptor(m_Service.get())});
            return *m_Service;
        }

        void Stop()
        {
            if (m_Context == nullptr)
                return;
            // The order matters: save first, read the record while this context's preferences
            // still exist, shut the services down through the context, and only then free the
            // service and the context.
            m_Service->Save();
            m_Saved = Engine::Storage::Prefs::GetString(ZelvanShopDataService::PersistenceKey);
            m_Context->Services().Deinitialize();
            m_Service.reset();
            m_Context.reset();
        }

        // Buys the product and waits until both rates are answered.
        void Buy()
        {
            // Waits on the dollar sum because it is booked last, after the euro price. Use this
            // only where the sum will change: for a refused or unanswered rate it would wait until
            // the time runs out, so such tests fire the product directly.
            const double before = m_Service->Data().CumuletiveSpendInUSD;
            product->FireProductBoughtAction();
            EXPECT_TRUE(runtime.RunUntil([&] { return m_Service->Data().CumuletiveSpendInUSD != before; }));
        }

        Engine::Testing::HeadlessRuntime runtime;
        Korvel::Framework::Testing::ManualClock clock{Engine::DateTime(2026, 12, 30, 12, 0, 0)};
        // The text that the /reply route sends back, read at each request. Buy returns only after
        // both rates have been used, so changing it between purchases affects just the next one.
        std::string reply;
        Engine::Testing::LocalHttpServer server{
            [this](httplib::Server& routes)
            {
                // EUR and USD both stand at 1.0, so PLN converts at 0.2 / 1.0 = 0.2 into either,
                // and the euro and dollar amounts of a purchase come out equal.
                DevServer::RegisterExchangeRoutes(routes,
                                                  std::make_shared<const DevServer::RateTable>(
                                                      DevServer::RateTable{{"USD", 1.0}, {"EUR", 1.0}, {"PLN", 0.2}}));
                // The service appends its own path to the base address it is given, so starting it
                // with "/reply" at the end leads here instead of to the rate table.
                routes.Get("/reply/composer/vendor/exchange.php",
                           [this](const httplib::Request&, httplib::Response& res)
                           { res.set_content(reply, "text/plain"); });
            }};
        std::shared_ptr<Korvel::Framework::Shop::ConsumableShopProduct> product =
            Engine::DataAsset::Create<Korvel::Framework::Shop::ConsumableShopProduct>();

    private:
        std::unique_ptr<Scripts::Runtime::Firebase::Testing::TestPersistenceContext> m_Context;
        std::unique_ptr<ZelvanShopDataService> m_Service;
        // Empty until the first Stop, so the first Start writes no record and the service begins
        // from nothing.
        std::string m_Saved;
    };

    TEST_F(ZelvanShopDataServiceFixture, APurchaseIsBookedInEurosAndDollarsAndMakesAPayerForGood)
    {
        ZelvanShopDataService& service = Start(server.BaseUrl());
        EXPECT_FALSE(service.IsPayer());
        Buy();
        EXPECT_EQ(service.Data().Purchases, 1);
        EXPECT_EQ(service.Data().LastPurchaseTime.DateTime(), clock.Now());
        EXPECT_NEAR(service.Data().LastPurchase, 0.998, 1e-9);
        EXPECT_NEAR(service.Data().CumuletiveSpendInUSD, 0.998, 1e-9);

        // From here the first reference is no longer valid. The payer state and the sum can only
        // come from the saved record, as nothing is bought after the restart.
        ZelvanShopDataService& restarted = Start(server.BaseUrl());
        EXPECT_TRUE(restarted.IsPayer());
        EXPECT_NEAR(restarted.Data().CumuletiveSpendInUSD, 0.998, 1e-9);
    }

    TEST_F(ZelvanShopDataServiceFixture, ARateThatIsNoPositiveNumberBooksTheStorePrice)
    {
        ZelvanShopDataService& service = Start(server.BaseUrl() + "/reply");
        // One body that does not parse and two that parse but are not positive. Each books the
        // unconverted 4.99, so the sum ends at 3 * 4.99 = 14.97.
        for (const char* body : {"garbage", "0", "-1"})
        {
            reply = body;
            Buy();
            EXPECT_DOUBLE_EQ(service.Data().LastPurchase, 4.99) << body;
        }
        EXPECT_NEAR(service.Data().CumuletiveSpendInUSD, 3 * 4.99, 1e-9);
    }

    TEST_F(ZelvanShopDataServiceFixture, ARateThatWouldOverflowThePriceIsRefusedByItsCurrencies)
    {
        ZelvanShopDataService& service = Start(server.BaseUrl() + "/reply");
        // 1e308 is a finite rate, but 1e308 * 4.99 lies above the largest double, about 1.8e308.
        // The check therefore has to look at the product and not only at the rate.
        reply = "1e308";
        Engine::Log::ScopedCapture log;
        product->FireProductBoughtAction();
        ASSERT_TRUE(runtime.RunUntil([&] { return log.Contains("is out of range"); }))
            << testing::PrintToString(log.Messages());
        EXPECT_TRUE(log.Contains("The exchange rate of PLN in EUR is out of range"));
        EXPECT_EQ(service.Data().Purchases, 1);
        EXPECT_EQ(service.Data().LastPurchase, 0) << "nothing infinite is booked";
        EXPECT_EQ(service.Data().CumuletiveSpendInUSD, 0);

        // 3e307 * 4.99 is about 1.5e308 and still fits. The next purchase would take the sum to
        // about 3e308, so there the dollar booking is refused although the price alone is finite.
        reply = "3e307";
        Buy();
        EXPECT_DOUBLE_EQ(service.Data().LastPurchase, 3e307 * 4.99) << "a huge finite price is booked as it is";
        Engine::Log::ScopedCapture second;
        product->FireProductBoughtAction();
        ASSERT_TRUE(runtime.RunUntil([&] { return second.Contains("PLN in USD is out of range"); }));
        EXPECT_DOUBLE_EQ(service.Data().CumuletiveSpendInUSD, 3e307 * 4.99) << "a sum past every double is refused";
    }

    TEST_F(ZelvanShopDataServiceFixture, OfflineThePurchaseCountsButItsValueStays)
    {
        Start(server.BaseUrl());
        Buy();
        ZelvanShopDataService& offline =
            Start("http://127.0.0.1:" + std::to_string(Engine::Testing::LocalHttpServer::UnusedPort()));
        product->FireProductBoughtAction();
        // The condition never holds, so this simply pumps the runtime for 300 ms, giving the
        // failed request time to come back. The result is ignored because running out of time is
        // expected.
        runtime.RunUntil([] { return false; }, std::chrono::milliseconds(300));
        // One purchase comes from the record of the first service and one was made offline;
        // LastPurchase still holds the amount of the first.
        EXPECT_EQ(offline.Data().Purchases, 2);
        EXPECT_NEAR(offline.Data().LastPurchase, 0.998, 1e-9);
    }

    TEST_F(ZelvanShopDataServiceFixture, ARateAnsweredAfterTheServiceWentBooksNothingAndAsksNoMore)
    {
        // Declared before the server whose handler captures them by reference, so they are
        // destroyed after it.
        std::mutex mutex;
        std::condition_variable released;
        bool answer = false;
        std::atomic<int> asked = 0;
        std::atomic<bool> answered = false;
        Engine::Testing::LocalHttpServer held{[&](httplib::Server& routes)
                                              {
                                                  routes.Get("/composer/vendor/exchange.php",
                                                             [&](const httplib::Request&, httplib::Response& res)
                                                             {
                                                                 ++asked;
                                                                 std::unique_lock lock(mutex);
                                                                 // The predicate covers an answer given before the
                                                                 // wait starts as well as spurious wake-ups. The
                                                                 // limit of 30 s keeps the handler from blocking for
                                                                 // ever if the test ends early.
                                                                 released.wait_for(lock, std::chrono::seconds(30),
                                                                                   [&] { return answer; });
                                                                 res.set_content("0.2", "text/plain");
                                                                 answered = true;
                                                             });
                                              }};
        Start(held.BaseUrl());
        product->FireProductBoughtAction();
        // Makes sure that the euro request has reached the server before the service is taken
        // away; otherwise there might be no late answer to test.
        ASSERT_TRUE(runtime.RunUntil([&] { return asked == 1; }));
        Stop();
        {
            std::lock_guard lock(mutex);
            answer = true;
        }
        released.notify_all();

        ASSERT_TRUE(runtime.RunUntil([&] { return answered.load(); }));
        // The flag is set inside the handler, before the response has gone out, so the runtime is
        // pumped a little longer for the answer to arrive and for a wrongly sent second request to
        // be counted.
        runtime.RunUntil([] { return false; }, std::chrono::milliseconds(300));
        EXPECT_EQ(asked, 1) << "no dollar rate is asked for a booking whose service went";
        const ZelvanShopDataService& restarted = Start(server.BaseUrl());
        EXPECT_EQ(restarted.Data().Purchases, 1);
        EXPECT_EQ(restarted.Data().LastPurchase, 0);
    }

    TEST_F(ZelvanShopDataServiceFixture, TheCodesArePercentEncoded)
    {
        std::string target;
        Engine::Testing::LocalHttpServer echo{[&](httplib::Server& routes)
                                              {
                                                  routes.Get("/composer/vendor/exchange.php",
                                                             [&](const httplib::Request& req, httplib::Response& res)
                                                             {
                                                                 target = req.target;
                                                                 res.set_content("1", "text/plain");
                                                             });
                                              }};
        ZelvanShopDataService& service = Start(echo.BaseUrl());
        EXPECT_EQ(runtime.Await(service.GetPriceRate("A B&", "EUR")), 1.0);
        // An unencoded "&" would end the base parameter early. The space has to become %20, since
        // the raw target is compared and a plus sign would not match.
        EXPECT_EQ(target, "/composer/vendor/exchange.php?base=A%20B%26&target=EUR");
        EXPECT_THROW(runtime.Await(Start(server.BaseUrl()).GetPriceRate("XXX", "EUR")), std::runtime_error)
            << "an unknown code is an error of the service";
    }
} // namespace
