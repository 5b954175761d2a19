#pragma once

#include "tools/devserver/Routes.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <functional>
#include <optional>
#include <string>

// What the route files share: the answers, the token check and reading a body's members.
namespace DevServer
{
    inline void AnswerJson(httplib::Response& res, int status, const std::string& body)
    {
        res.status = status;
        res.set_content(body, "application/json");
    }

    inline void AnswerError(httplib::Response& res, int status, const std::string& reason)
    {
        AnswerJson(res, status, nlohmann::json{{"error", reason}}.dump());
    }

    // The profile of a stand-in player of the competitions ("bot-aldric", ...): name, metrics, an army
    // and a hero, so that a tap on its leaderboard row shows something; GET /public/players answers it
    // for a stand-in's id. None for any other id.
    std::optional<std::string> StandInProfile(const std::string& playerId);

    // A handler of an authorised route: the player the token belongs to comes with it.
    using PlayerHandler = std::function<void(const httplib::Request&, httplib::Response&, const std::string&)>;

    // The failure switch first, then the token check.
    inline httplib::Server::Handler Guarded(const std::shared_ptr<Backend>& backend, std::string route,
                                            PlayerHandler handler)
    {
        return [backend, route = std::move(route), handler = std::move(handler)](const httplib::Request& req,
                                                                                 httplib::Response& res)
        {
            if (const std::optional<int> failure = backend->Failures.Take(route))
            {
                AnswerError(res, *failure, "failing on request");
                return;
            }
            const std::string authorization = req.get_header_value("Authorization");
            const std::string prefix = "Bearer ";
            const std::optional<std::string> player =
                authorization.rfind(prefix, 0) == 0
                    ? backend->Store->PlayerOfToken(authorization.substr(prefix.size()), std::time(nullptr))
                    : std::nullopt;
            if (!player)
            {
                AnswerError(res, 401, "a valid bearer token is required");
                return;
            }
            handler(req, res, *player);
        };
    }

    inline std::optional<std::string> TextMember(const nlohmann::json& body, const char* key)
    {
        if (!body.is_object() || !body.contains(key) || !body[key].is_string())
            return std::nullopt;
        return body[key].get<std::string>();
    }
} // namespace DevServer
