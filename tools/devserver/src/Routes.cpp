#include "tools/devserver/Routes.h"

#include "tools/devserver/HttpDate.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>

namespace DevServer
{
    void AddDateHeader(httplib::Server& server)
    {
        server.set_post_routing_handler(
            [](const httplib::Request&, httplib::Response& res)
            {
                if (!res.has_header("Date"))
                    res.set_header("Date", FormatHttpDate(std::time(nullptr)));
            });
    }

    void RegisterProbeRoutes(httplib::Server& server)
    {
        server.Get("/generate_204", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
        server.Get("/",
                   [](const httplib::Request&, httplib::Response& res)
                   {
                       res.status = 200;
                       res.set_content("Success\n", "text/plain");
                   });
    }

    namespace
    {
        std::string Hex(uint64_t value)
        {
            char text[17];
            std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(value));
            return text;
        }

        // FNV-1a: the same device id gives the same player id on every run of the server.
        uint64_t StableHash(const std::string& text)
        {
            uint64_t hash = 1469598103934665603ull;
            for (const unsigned char c : text)
            {
                hash ^= c;
                hash *= 1099511628211ull;
            }
            return hash;
        }

        std::string NewToken()
        {
            static std::mt19937_64 random{std::random_device{}()};
            return Hex(random()) + Hex(random());
        }

        std::string IsoUtc(std::time_t seconds)
        {
            std::tm utc{};
            gmtime_r(&seconds, &utc);
            char text[80];
            std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                          utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
            return text;
        }
    } // namespace

    void RegisterAuthRoutes(httplib::Server& server)
    {
        server.Post("/public/auth/token",
                    [](const httplib::Request& req, httplib::Response& res)
                    {
                        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
                        if (!body.is_object() || !body.contains("DeviceId") || !body["DeviceId"].is_string() ||
                            body["DeviceId"].get<std::string>().empty())
                        {
                            res.status = 400;
                            res.set_content("{\"error\":\"DeviceId is required\"}", "application/json");
                            return;
                        }
                        const std::string deviceId = body["DeviceId"].get<std::string>();
                        const nlohmann::json answer = {
                            {"IdentityToken", NewToken()},
                            {"ExpiresAt", IsoUtc(std::time(nullptr) + 24 * 60 * 60)},
                            {"PlayerId", "dev-" + Hex(StableHash(deviceId))},
                        };
                        res.status = 200;
                        res.set_content(answer.dump(), "application/json");
                    });
    }

    void RegisterAllRoutes(httplib::Server& server)
    {
        AddDateHeader(server);
        RegisterProbeRoutes(server);
        RegisterAuthRoutes(server);
    }
} // namespace DevServer
