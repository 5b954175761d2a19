/*
 * Checks the promo route end to end and the loading of its table from disk. PromoServer serves a
 * table on a loopback port, posts a code to it and deciphers the reply with the same key and
 * alphabet. The loader tests work on a temporary folder instead and need no server.
 */
#include "tools/devserver/PromoCodes.h"
#include "tools/devserver/Routes.h"

#include "engine/crypto/EasyCrypt.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <thread>

namespace
{
    // Runs the promo route over the table and deciphers its answers.
    class PromoServer
    {
    public:
        explicit PromoServer(DevServer::PromoCodeTable codes) : m_Codes(std::move(codes))
        {
            // The route gets its own shared copy; m_Codes stays behind so that Redeem has the key
            // and alphabet.
            DevServer::RegisterPromoRoutes(m_Server, std::make_shared<const DevServer::PromoCodeTable>(m_Codes));
            m_Port = m_Server.bind_to_any_port(DevServer::LoopbackHost);
            m_Listener = std::thread([this] { m_Server.listen_after_bind(); });
        }
        ~PromoServer()
        {
            // Stopping makes the listener's blocking call return. A std::thread destroyed while
            // still joinable would end the process.
            m_Server.stop();
            m_Listener.join();
        }

        // Sends the code twice, in the URL and as form field k, so a test can make the two differ.
        // A failed request or a status other than 200 gives a null value.
        nlohmann::json Redeem(const std::string& path, const std::string& field)
        {
            httplib::Client client(DevServer::LoopbackHost, m_Port);
            const httplib::Result result = client.Post("/promo/" + path, httplib::Params{{"k", field}});
            if (!result || result->status != 200)
                return nullptr;
            // With exceptions off, text that is not JSON gives a discarded value, which fails the
            // callers' is_object check.
            return nlohmann::json::parse(
                Engine::Crypto::EasyCrypt::Decrypt(result->body, m_Codes.Key, m_Codes.Alphabet), nullptr, false);
        }

    private:
        DevServer::PromoCodeTable m_Codes;
        httplib::Server m_Server;
        int m_Port = 0;
        std::thread m_Listener;
    };

    TEST(PromoCodesTest, AKnownCodeAnswersItsLinesEncipheredAndAnyOtherFails)
    {
        PromoServer server(DevServer::SamplePromoCodes());
        const nlohmann::json known = server.Redeem("ZELVAN-SAMPLE", "ZELVAN-SAMPLE");
        ASSERT_TRUE(known.is_object());
        EXPECT_EQ(known["status"], "success");
        EXPECT_EQ(known["result"], nlohmann::json::parse(R"([{"type":"addGold","value":"500"},
                                                             {"type":"addGems","value":"20"}])"));
        // Covers a known code in the wrong case, an unknown code, and a known code in the path
        // with another in the field.
        for (const auto& [path, field] : std::vector<std::pair<std::string, std::string>>{
                 {"zelvan-sample", "zelvan-sample"}, {"NOPE", "NOPE"}, {"ZELVAN-SAMPLE", "OTHER"}})
        {
            const nlohmann::json failed = server.Redeem(path, field);
            // An object here also proves the refusal came with status 200 and enciphered, since
            // Redeem returns null otherwise.
            ASSERT_TRUE(failed.is_object()) << path;
            EXPECT_EQ(failed["status"], "failed") << path;
            EXPECT_TRUE(failed["result"].empty()) << path;
        }
    }

    TEST(PromoCodesTest, TheSampleTableIsWrittenOnTheFirstRunAndABadTableIsRefused)
    {
        Engine::Testing::TemporaryFolder folder;
        const DevServer::PromoCodeTable first = DevServer::LoadPromoCodes(folder.Path());
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / DevServer::PromoCodesFileName));
        // The second load finds the file the first one wrote, so equal codes and key show that the
        // table survives the round trip.
        const DevServer::PromoCodeTable again = DevServer::LoadPromoCodes(folder.Path());
        EXPECT_EQ(again.Codes, first.Codes);
        EXPECT_EQ(again.Key, first.Key);

        // In turn: an array instead of an object, an alphabet of three characters, and a reward
        // value given as the number 5 instead of a string.
        for (const char* bad :
             {"[]", R"({"key":"k","alphabet":"abc","codes":{}})",
              R"({"key":"k","alphabet":"ZYXWVUTSRQPONMLKJIHGFEDCBAzyxwvutsrqponmlkjihgfedcba9876543210-_.~",
                                    "codes":{"A":[{"type":"addGold","value":5}]}})"})
        {
            std::ofstream(folder.Path() / DevServer::PromoCodesFileName, std::ios::trunc) << bad;
            EXPECT_THROW(DevServer::LoadPromoCodes(folder.Path()), std::runtime_error) << bad;
        }
    }
} // namespace
