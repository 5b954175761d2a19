#include "tools/devserver/Routes.h"

#include "tools/devserver/HttpDate.h"

#include "RouteHelpers.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>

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
        // The stall switch, then the failure switch; true when the request was answered.
        bool Knobs(Backend& backend, const std::string& route, httplib::Response& res)
        {
            backend.Stalls.Hold(route);
            if (const std::optional<int> failure = backend.Failures.Take(route))
            {
                AnswerError(res, *failure, "failing on request");
                return true;
            }
            return false;
        }

        // The knobs first, then the cloud token check; the handler gets the cloud user's uid.
        httplib::Server::Handler CloudGuarded(const std::shared_ptr<Backend>& backend, std::string route,
                                              PlayerHandler handler)
        {
            return [backend, route = std::move(route), handler = std::move(handler)](const httplib::Request& req,
                                                                                     httplib::Response& res)
            {
                if (Knobs(*backend, route, res))
                    return;
                const std::string authorization = req.get_header_value("Authorization");
                const std::string prefix = "Bearer ";
                const std::optional<std::string> uid =
                    authorization.rfind(prefix, 0) == 0
                        ? backend->Store->CloudUserOfToken(authorization.substr(prefix.size()))
                        : std::nullopt;
                if (!uid)
                {
                    AnswerError(res, 401, "a valid cloud token is required");
                    return;
                }
                handler(req, res, *uid);
            };
        }

        void RefuseUnlinked(httplib::Response& res)
        {
            AnswerError(res, 403, "the session has not linked this record's account");
        }
    } // namespace

    void RegisterBackendRoutes(httplib::Server& server, std::shared_ptr<Backend> backend)
    {
        server.Post("/public/auth/token",
                    [backend](const httplib::Request& req, httplib::Response& res)
                    {
                        if (const std::optional<int> failure = backend->Failures.Take("/public/auth/token"))
                        {
                            AnswerError(res, *failure, "failing on request");
                            return;
                        }
                        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
                        const std::optional<std::string> deviceId = TextMember(body, "deviceId");
                        if (!deviceId || deviceId->empty())
                        {
                            AnswerError(res, 400, "deviceId is required");
                            return;
                        }
                        const DevStore::Identity identity = backend->Store->SignIn(*deviceId, std::time(nullptr));
                        const nlohmann::ordered_json answer = {
                            {"token", identity.Token},
                            {"expiresAt", FormatIsoUtc(identity.ExpiresAt)},
                            {"playerId", identity.PlayerId},
                        };
                        AnswerJson(res, 200, answer.dump());
                    });
        server.Post("/public/auth/session",
                    Guarded(backend, "/public/auth/session",
                            [backend](const httplib::Request& req, httplib::Response& res, const std::string& player)
                            {
                                const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
                                if (!body.is_object())
                                {
                                    AnswerError(res, 400, "the session fields are a JSON object");
                                    return;
                                }
                                nlohmann::ordered_json fields = nlohmann::ordered_json::object();
                                for (const char* key : {"appVersion", "advertisingId", "dataId", "korvId"})
                                    fields[key] = body.contains(key) ? body[key] : nlohmann::json();
                                backend->Store->RecordSession(player, fields.dump(), std::time(nullptr));
                                AnswerJson(res, 200, "{}");
                            }));
        server.Get(R"(/public/players/(.+))",
                   Guarded(backend, "/public/players",
                           [backend](const httplib::Request& req, httplib::Response& res, const std::string&)
                           {
                               std::optional<std::string> profile = backend->Store->Profile(req.matches[1]);
                               if (!profile)
                                   profile = StandInProfile(req.matches[1]);
                               if (!profile)
                               {
                                   AnswerError(res, 404, "no such player");
                                   return;
                               }
                               AnswerJson(res, 200, *profile);
                           }));
        server.Post("/dev/fail",
                    [backend](const httplib::Request& req, httplib::Response& res)
                    {
                        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
                        const std::optional<std::string> route = TextMember(body, "route");
                        if (!route || !body.contains("status") || !body["status"].is_number_integer() ||
                            body["status"].get<int>() < 100 || body["status"].get<int>() > 599)
                        {
                            AnswerError(res, 400, "route and a status from 100 to 599 are required");
                            return;
                        }
                        const int count =
                            body.contains("count") && body["count"].is_number_integer() ? body["count"].get<int>() : 1;
                        backend->Failures.Arm(*route, body["status"].get<int>(), count);
                        res.status = 204;
                    });
        RegisterLiveRoutes(server, backend);
    }

    void RegisterCloudRoutes(httplib::Server& server, std::shared_ptr<Backend> backend)
    {
        server.Post("/cloud/auth/anonymous",
                    [backend](const httplib::Request& req, httplib::Response& res)
                    {
                        if (Knobs(*backend, "/cloud/auth", res))
                            return;
                        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
                        const std::optional<std::string> deviceId = TextMember(body, "deviceId");
                        if (!deviceId || deviceId->empty())
                        {
                            AnswerError(res, 400, "deviceId is required");
                            return;
                        }
                        const DevStore::CloudUser user = backend->Store->CloudSignIn(*deviceId);
                        AnswerJson(res, 200, nlohmann::ordered_json{{"uid", user.Uid}, {"token", user.Token}}.dump());
                    });
        server.Get(R"(/cloud/records/([^/]+))",
                   CloudGuarded(backend, "/cloud/read",
                                [backend](const httplib::Request& req, httplib::Response& res, const std::string& uid)
                                {
                                    if (!backend->Store->MayReadCloudRecord(req.matches[1], uid))
                                    {
                                        RefuseUnlinked(res);
                                        return;
                                    }
                                    const std::optional<std::string> record =
                                        backend->Store->CloudRecord(req.matches[1]);
                                    if (!record)
                                    {
                                        AnswerError(res, 404, "no such record");
                                        return;
                                    }
                                    AnswerJson(res, 200, *record);
                                }));
        server.Get(R"(/cloud/records/([^/]+)/([^/]+))",
                   CloudGuarded(backend, "/cloud/read",
                                [backend](const httplib::Request& req, httplib::Response& res, const std::string& uid)
                                {
                                    if (!backend->Store->MayReadCloudRecord(req.matches[1], uid))
                                    {
                                        RefuseUnlinked(res);
                                        return;
                                    }
                                    const std::optional<std::string> record =
                                        backend->Store->CloudRecord(req.matches[1]);
                                    const nlohmann::json value =
                                        record ? nlohmann::json::parse(*record, nullptr, false) : nlohmann::json();
                                    const std::string key = req.matches[2];
                                    if (!value.is_object() || !value.contains(key))
                                    {
                                        AnswerError(res, 404, "no such child");
                                        return;
                                    }
                                    AnswerJson(res, 200, value[key].dump());
                                }));
        server.Put(R"(/cloud/records/([^/]+))",
                   CloudGuarded(backend, "/cloud/write",
                                [backend](const httplib::Request& req, httplib::Response& res, const std::string& uid)
                                {
                                    const nlohmann::json value = nlohmann::json::parse(req.body, nullptr, false);
                                    if (!value.is_object())
                                    {
                                        AnswerError(res, 400, "a record is a JSON object");
                                        return;
                                    }
                                    if (!backend->Store->WriteCloudRecord(req.matches[1], uid, req.body))
                                    {
                                        if (backend->Store->MayReadCloudRecord(req.matches[1], uid))
                                            AnswerError(res, 403, "the record belongs to another user");
                                        else
                                            RefuseUnlinked(res);
                                        return;
                                    }
                                    res.status = 204;
                                }));
        server.Post("/cloud/link",
                    CloudGuarded(backend, "/cloud/link",
                                 [backend](const httplib::Request& req, httplib::Response& res, const std::string& uid)
                                 {
                                     const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
                                     const std::optional<std::string> userId = TextMember(body, "userId");
                                     const std::optional<std::string> profileId = TextMember(body, "profileId");
                                     const std::optional<std::string> credential = TextMember(body, "credential");
                                     const int provider = body.is_object() && body.contains("provider") &&
                                                                  body["provider"].is_number_integer()
                                                              ? body["provider"].get<int>()
                                                              : 0;
                                     if ((provider != 1 && provider != 2) || !userId || userId->empty() || !profileId ||
                                         profileId->empty())
                                     {
                                         AnswerError(res, 400, "provider (1 or 2), userId and profileId are required");
                                         return;
                                     }
                                     if (!credential || credential->empty())
                                     {
                                         AnswerError(res, 400, "the provider's credential is required");
                                         return;
                                     }
                                     // A real cloud checks the credential with the provider; the
                                     // development server has no provider to ask.
                                     if (backend->Store->LinkCloudAccount(uid, *profileId, provider, *userId) !=
                                         DevStore::LinkResult::Linked)
                                     {
                                         AnswerError(res, 403, "the record is linked to another account");
                                         return;
                                     }
                                     std::fprintf(stderr,
                                                  "cloud link: provider %d account %s linked to cloud user %s (its "
                                                  "credential accepted unchecked)\n",
                                                  provider, userId->c_str(), uid.c_str());
                                     res.status = 204;
                                 }));
        server.Post("/dev/stall",
                    [backend](const httplib::Request& req, httplib::Response& res)
                    {
                        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
                        const std::optional<std::string> route = TextMember(body, "route");
                        if (!route)
                        {
                            AnswerError(res, 400, "route is required");
                            return;
                        }
                        const int count =
                            body.contains("count") && body["count"].is_number_integer() ? body["count"].get<int>() : 1;
                        const double seconds = body.contains("seconds") && body["seconds"].is_number()
                                                   ? body["seconds"].get<double>()
                                                   : 30;
                        if (seconds < 0 || seconds > 600)
                        {
                            AnswerError(res, 400, "seconds is from 0 to 600");
                            return;
                        }
                        backend->Stalls.Arm(*route, count, seconds);
                        res.status = 204;
                    });
    }

    void RegisterAllRoutes(httplib::Server& server, std::shared_ptr<Backend> backend)
    {
        AddDateHeader(server);
        RegisterProbeRoutes(server);
        RegisterBackendRoutes(server, backend);
        RegisterExchangeRoutes(server, backend->Rates);
        RegisterPromoRoutes(server, backend->PromoCodes);
        RegisterCloudRoutes(server, std::move(backend));
    }

    void RegisterAllRoutes(httplib::Server& server)
    {
        RegisterAllRoutes(server, std::make_shared<Backend>(DevStore::InMemory()));
    }
} // namespace DevServer
