/*
 * Tests the exchange rates in two parts: the HTTP route, served from a table given by the test,
 * and the loader that picks between the built-in table and a file in the data folder.
 */
#include "tools/devserver/ExchangeRates.h"
#include "tools/devserver/Routes.h"

#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace
{
    // Runs the exchange route over the table and answers the query.
    class ExchangeServer
    {
    public:
        // Takes the table over, binds a free loopback port and serves from a background thread.
        // The port is set before the thread starts, so Get can use it at once.
        explicit ExchangeServer(DevServer::RateTable rates)
        {
            DevServer::RegisterExchangeRoutes(m_Server, std::make_shared<const DevServer::RateTable>(std::move(rates)));
            m_Port = m_Server.bind_to_any_port(DevServer::LoopbackHost);
            m_Listener = std::thread([this] { m_Server.listen_after_bind(); });
        }
        // The thread uses m_Server, so it has to be stopped and joined before the members are
        // destroyed.
        ~ExchangeServer()
        {
            m_Server.stop();
            m_Listener.join();
        }

        httplib::Result Get(const std::string& query)
        {
            httplib::Client client(DevServer::LoopbackHost, m_Port);
            return client.Get("/composer/vendor/exchange.php" + query);
        }

    private:
        httplib::Server m_Server;
        int m_Port = 0;
        std::thread m_Listener;
    };
} // namespace

TEST(DevServerExchange, AnswersThePlainRateOrNotFound)
{
    // The answer is the base's value divided by the target's: PLN to EUR is 0.25 / 1.25 = 0.2, and
    // EUR to USD is 1.25 / 1 = 1.25.
    ExchangeServer server({{"USD", 1.0}, {"EUR", 1.25}, {"PLN", 0.25}});
    struct Case
    {
        const char* Query;
        int Status;
        const char* Body;
    };
    // An unknown currency is 404, a missing parameter 400. The body is compared for 200 alone.
    for (const Case& c : {Case{"?base=PLN&target=EUR", 200, "0.2"}, Case{"?base=EUR&target=USD", 200, "1.25"},
                          Case{"?base=XXX&target=EUR", 404, ""}, Case{"?base=EUR", 400, ""}})
    {
        auto result = server.Get(c.Query);
        ASSERT_TRUE(result) << c.Query;
        EXPECT_EQ(result->status, c.Status) << c.Query;
        if (c.Status == 200)
        {
            EXPECT_EQ(result->body, c.Body) << c.Query;
        }
    }
}

TEST(DevServerExchange, TheDataFolderTableReplacesTheBuiltInOne)
{
    Engine::Testing::TemporaryFolder folder;
    // With no file in the folder the built-in table is used.
    EXPECT_EQ(DevServer::LoadRates(folder.Path()), DevServer::BuiltInRates());
    std::ofstream(folder.Path() / DevServer::ExchangeRatesFileName) << R"({"USD": 1, "SEK": 0.1})";
    // Exactly the two entries of the file are left, so it replaces the built-in table and is not
    // merged with it.
    EXPECT_EQ(DevServer::LoadRates(folder.Path()), (DevServer::RateTable{{"USD", 1.0}, {"SEK", 0.1}}));
    std::ofstream(folder.Path() / DevServer::ExchangeRatesFileName) << R"({"USD": "one"})";
    // A rate that is not a number throws; a broken file does not fall back to the built-in rates.
    EXPECT_THROW(DevServer::LoadRates(folder.Path()), std::runtime_error);
}
