#include "tools/devserver/PromoCodes.h"

#include "engine/crypto/EasyCrypt.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace DevServer
{
    namespace
    {
        nlohmann::json ToJson(const PromoCodeTable& table)
        {
            nlohmann::json codes = nlohmann::json::object();
            for (const auto& [code, lines] : table.Codes)
            {
                nlohmann::json list = nlohmann::json::array();
                for (const auto& [type, value] : lines)
                    list.push_back({{"type", type}, {"value", value}});
                codes[code] = list;
            }
            return {{"key", table.Key}, {"alphabet", table.Alphabet}, {"codes", codes}};
        }

        PromoCodeTable FromJson(const nlohmann::json& json, const std::filesystem::path& path)
        {
            const auto fail = [&path](const std::string& what)
            { throw std::runtime_error("devserver promo codes " + path.string() + ": " + what); };
            if (!json.is_object() || !json.contains("key") || !json["key"].is_string() || !json.contains("alphabet") ||
                !json["alphabet"].is_string() || !json.contains("codes") || !json["codes"].is_object())
                fail("not an object with a key, an alphabet and codes");
            PromoCodeTable table;
            table.Key = json["key"].get<std::string>();
            table.Alphabet = json["alphabet"].get<std::string>();
            if (table.Key.empty() || !Engine::Crypto::EasyCrypt::IsValidAlphabet(table.Alphabet))
                fail("the key is empty or the alphabet is not 66 distinct characters");
            for (const auto& [code, lines] : json["codes"].items())
            {
                if (!lines.is_array())
                    fail("the lines of " + code + " are not a list");
                auto& out = table.Codes[code];
                for (const auto& line : lines)
                {
                    if (!line.is_object() || !line.contains("type") || !line["type"].is_string() ||
                        !line.contains("value") || !line["value"].is_string())
                        fail("a line of " + code + " is not {\"type\", \"value\"}");
                    out.emplace_back(line["type"].get<std::string>(), line["value"].get<std::string>());
                }
            }
            return table;
        }
    } // namespace

    PromoCodeTable SamplePromoCodes()
    {
        PromoCodeTable table;
        table.Key = "zelvan-dev-promo-key";
        table.Alphabet = "ZYXWVUTSRQPONMLKJIHGFEDCBAzyxwvutsrqponmlkjihgfedcba9876543210-_.~";
        table.Codes["ZELVAN-SAMPLE"] = {{"addGold", "500"}, {"addGems", "20"}};
        return table;
    }

    PromoCodeTable LoadPromoCodes(const std::filesystem::path& dataDir)
    {
        const std::filesystem::path path = dataDir / PromoCodesFileName;
        std::ifstream file(path);
        if (!file)
        {
            PromoCodeTable sample = SamplePromoCodes();
            std::filesystem::create_directories(dataDir);
            const std::filesystem::path temporary = path.string() + ".tmp";
            {
                std::ofstream out(temporary, std::ios::trunc);
                out << ToJson(sample).dump(2) << '\n';
                if (!out)
                    throw std::runtime_error("devserver promo codes " + path.string() + ": cannot be written");
            }
            std::filesystem::rename(temporary, path);
            return sample;
        }
        std::stringstream contents;
        contents << file.rdbuf();
        return FromJson(nlohmann::json::parse(contents.str(), nullptr, false), path);
    }

    void RegisterPromoRoutes(httplib::Server& server, std::shared_ptr<const PromoCodeTable> codes)
    {
        server.Post(R"(/promo/(.+))",
                    [codes](const httplib::Request& req, httplib::Response& res)
                    {
                        const std::string code = req.matches[1];
                        nlohmann::json coupon{{"key", code}, {"reason", ""}, {"result", nlohmann::json::array()}};
                        const auto found = codes->Codes.find(code);
                        if (found == codes->Codes.end() || req.get_param_value("k") != code)
                        {
                            coupon["status"] = "failed";
                            coupon["reason"] = "unknown code";
                        }
                        else
                        {
                            coupon["status"] = "success";
                            for (const auto& [type, value] : found->second)
                                coupon["result"].push_back({{"type", type}, {"value", value}});
                        }
                        res.set_content(Engine::Crypto::EasyCrypt::Encrypt(coupon.dump(), codes->Key, codes->Alphabet),
                                        "text/plain");
                    });
    }
} // namespace DevServer
