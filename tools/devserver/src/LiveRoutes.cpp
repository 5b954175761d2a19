#include "tools/devserver/HttpDate.h"
#include "tools/devserver/Routes.h"

#include "RouteHelpers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace DevServer
{
    namespace
    {
        struct Standing
        {
            std::string PlayerId;
            std::string Name;
            int64_t Score = 0;
        };

        // The stand-in players of every competition: their scores grow as the competition goes on.
        struct StandIn
        {
            const char* Id;
            const char* Name;
            int64_t FinalScore;
        };
        constexpr StandIn StandIns[] = {
            {"bot-aldric", "Aldric", 400},
            {"bot-brenna", "Brenna", 260},
            {"bot-corvin", "Corvin", 150},
            {"bot-dagny", "Dagny", 60},
        };

        // Grows linearly from 0 at Start to FinalScore at End, and the clamp holds it at those
        // limits outside that time. A quarter of the way through, 400 gives 100, and 150 gives 37
        // because the fraction is cut off. Nothing is stored, so the same moment gives the same
        // score again.
        int64_t StandInScore(const StandIn& standIn, const ScheduledCompetition& competition, std::time_t now)
        {
            const double length = static_cast<double>(competition.End - competition.Start);
            const double gone = std::clamp(static_cast<double>(now - competition.Start) / length, 0.0, 1.0);
            return static_cast<int64_t>(static_cast<double>(standIn.FinalScore) * gone);
        }

        // Gives back a JSON object in every case: a missing profile, unreadable text or a value of
        // another kind becomes an empty object. Callers can therefore set members on the result
        // without checking it first.
        nlohmann::ordered_json ProfileOf(Backend& backend, const std::string& playerId)
        {
            const std::optional<std::string> text = backend.Store->Profile(playerId);
            nlohmann::ordered_json profile =
                text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
            return profile.is_object() ? profile : nlohmann::ordered_json::object();
        }

        // Highest score first; equal scores keep the members before the stand-ins, in joining order.
        std::vector<Standing> Standings(Backend& backend, const ScheduledCompetition& competition, std::time_t now)
        {
            std::vector<Standing> standings;
            // Members go in first, in the order the store returns them; the sort below relies on
            // this for ties.
            for (const auto& [playerId, score] : backend.Store->CompetitionScores(competition.Id))
            {
                // The profile is const, and operator[] on a const object needs an existing key, so
                // contains has to come first.
                const nlohmann::ordered_json profile = ProfileOf(backend, playerId);
                std::string name = profile.contains("name") && profile["name"].is_string()
                                       ? profile["name"].get<std::string>()
                                       : std::string();
                standings.push_back({playerId, name.empty() ? "Player" : name, score});
            }
            for (const StandIn& standIn : StandIns)
                standings.push_back({standIn.Id, standIn.Name, StandInScore(standIn, competition, now)});
            // A plain sort could reorder equal scores. The comparison must stay strict, as the
            // standard library requires; >= would break that.
            std::stable_sort(standings.begin(), standings.end(),
                             [](const Standing& a, const Standing& b) { return a.Score > b.Score; });
            return standings;
        }

        // The description shared by the list and status routes. Durations are seconds written as
        // strings, so a one-hour competition gives "3600". Both durations are the full length,
        // since joining stays possible until the end.
        nlohmann::ordered_json ListItem(const ScheduledCompetition& competition)
        {
            const std::time_t length = competition.End - competition.Start;
            return {
                {"id", competition.Id},
                {"name", competition.Name},
                {"type", competition.Type},
                {"datetimeStart", FormatIsoUtc(competition.Start)},
                {"datetimeEnd", FormatIsoUtc(competition.End)},
                {"durationTotal", std::to_string(length)},
                {"durationJoin", std::to_string(length)},
            };
        }

        // Start is included and End is not, so at the exact end second a competition no longer
        // runs and Settle may already take it. If several overlap, the first in the backend's
        // order wins. The result holds its own copy, which stays valid after the loop.
        std::optional<ScheduledCompetition> Running(const Backend& backend, std::time_t now)
        {
            for (const ScheduledCompetition& competition : backend.Competitions())
                if (competition.Start <= now && now < competition.End)
                    return competition;
            return std::nullopt;
        }

        // Turns the payload into JSON text and stamps it with the backend's clock, so notification
        // times follow the same clock as the competitions.
        void Queue(Backend& backend, const std::string& playerId, const std::string& type,
                   const nlohmann::ordered_json& payload)
        {
            backend.Store->QueueNotification(playerId, type, payload.dump(), FormatIsoUtc(backend.Now()));
        }

        // Every ended competition not dealt with yet tells each of its players the result.
        void Settle(Backend& backend)
        {
            // Read once, so that all competitions in this pass are judged against the same moment.
            // A result is queued by the first request that settles after the end, not at the end
            // itself.
            const std::time_t now = backend.Now();
            for (const ScheduledCompetition& competition : backend.Competitions())
            {
                // The order matters: the end time is tested first, so a competition that is still
                // open is never marked finished. A false answer from the store skips it, which
                // keeps results from being queued again.
                if (competition.End > now || !backend.Store->MarkCompetitionFinished(competition.Id))
                    continue;
                const std::vector<Standing> standings = Standings(backend, competition, competition.End);
                for (size_t place = 0; place < standings.size(); ++place)
                {
                    const Standing& standing = standings[place];
                    if (standing.PlayerId.rfind("bot-", 0) == 0)
                        continue;
                    nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
                    // Amounts is indexed by place from 0. A resource whose list is too short for
                    // this place is left out, so a low place may get an empty rewards array.
                    for (const CompetitionReward& reward : competition.Rewards)
                        if (place < reward.Amounts.size())
                            rewards.push_back({{"resource", reward.Resource}, {"amount", reward.Amounts[place]}});
                    Queue(backend, standing.PlayerId, "Competition Finished",
                          {{"competitionId", competition.Id},
                           {"position", static_cast<int>(place) + 1},
                           {"score", standing.Score},
                           {"rewards", rewards}});
                }
            }
        }

        // Characters, not bytes: a UTF-8 continuation byte starts none.
        size_t CharacterCount(const std::string& text)
        {
            // The cast avoids sign trouble with bytes above 0x7F. For a two-byte letter such as C3
            // A9, the first byte masks to C0 and counts, and the second masks to 80 and doesn't.
            return static_cast<size_t>(std::count_if(
                text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        }

        // Gives 0 for a payload that isn't an object, a missing key or a value that isn't an
        // integer, including a float such as 3.0. Callers thus treat an incomplete event as no
        // win, no kills and no points.
        int64_t Integer(const nlohmann::json& payload, const char* key)
        {
            return payload.is_object() && payload.contains(key) && payload[key].is_number_integer()
                       ? payload[key].get<int64_t>()
                       : 0;
        }

        // An absent text becomes an empty string, which then matches none of the names it is
        // compared with.
        std::string Text(const nlohmann::json& payload, const char* key)
        {
            return TextMember(payload, key).value_or(std::string());
        }

        // The points an event adds to a competition of the type.
        int64_t Points(const std::string& competitionType, const std::string& eventType, const nlohmann::json& payload)
        {
            // The event type selects the branch, then the competition type decides whether it
            // counts. Any pair not named here gives 0, which React takes as nothing to add.
            if (eventType == "Battle Finished")
            {
                const std::string source = Text(payload, "source");
                const bool won = Integer(payload, "result") == 1;
                const int64_t kills = Integer(payload, "unitsKilledCount");
                // A won arena battle with 7 kills is worth 25 here, but 7 in units_killed or
                // arena_units_killed.
                if (competitionType == "arena_points_earned")
                    return source == "arena" && won ? 25 : 0;
                // Counts arena and map battles; adventure kills count only in their own
                // competition type below.
                if (competitionType == "units_killed")
                    return source == "arena" || source == "map" ? kills : 0;
                if (competitionType == "arena_units_killed")
                    return source == "arena" ? kills : 0;
                if (competitionType == "adventure_units_killed")
                    return source == "adventure" ? kills : 0;
                return 0;
            }
            if (eventType == "Map Completed")
                return competitionType == "adventures_completed" ? 35 : 0;
            // The amount comes from the event's own score, unlike the fixed 35 for a completed
            // map.
            if (eventType == "Chest Opened")
                return competitionType == "arena_chests_opened" ||
                               competitionType == "arena_chests_opened_with_rarity" ||
                               competitionType == "chests_opened"
                           ? Integer(payload, "score")
                           : 0;
            if (eventType == "Adventure Objective Completed")
                return competitionType == "adventure_objectives_completed" ? Integer(payload, "score") : 0;
            return 0;
        }

        // Adds to a named metric of the profile, or sets it.
        void Metric(nlohmann::ordered_json& profile, const std::string& name, int64_t value, bool add)
        {
            // Replaces a missing or malformed list, so that the loop and push_back below work on
            // an array.
            if (!profile.contains("metrics") || !profile["metrics"].is_array())
                profile["metrics"] = nlohmann::ordered_json::array();
            for (auto& metric : profile["metrics"])
                if (metric.is_object() && metric.value("name", "") == name)
                {
                    // When adding, an entry without a value counts as 0: a first battle gives 0 +
                    // 1 = 1.
                    metric["value"] = add ? metric.value("value", int64_t{0}) + value : value;
                    // Leaving here keeps the push_back below from adding a second entry with the
                    // same name.
                    return;
                }
            profile["metrics"].push_back({{"name", name}, {"value", value}});
        }

        // Applies the effects of one event. Name changes and join requests are handled completely
        // and return early; other events may score in the running competition and may also change
        // profile metrics. The route has already stored the event, so an event type unknown here
        // simply has no further effect.
        void React(Backend& backend, const std::string& playerId, const std::string& type,
                   const nlohmann::json& payload)
        {
            if (type == "Player Details Update Requested")
            {
                const std::string name = Text(payload, "name");
                // The correlationId is sent back in either answer, so that the client can match it
                // to its request.
                const nlohmann::ordered_json answer = {{"correlationId", Text(payload, "correlationId")}};
                const size_t length = CharacterCount(name);
                // Both limits are allowed: 4 and 20 characters pass, 3 and 21 fail. An absent name
                // has length 0 and fails too.
                if (length < 4 || length > 20)
                {
                    Queue(backend, playerId, "Request Failure", answer);
                    return;
                }
                // The stored profile is read, changed and written back whole, so its other members
                // survive the new name.
                nlohmann::ordered_json profile = ProfileOf(backend, playerId);
                profile["name"] = name;
                backend.Store->SetProfile(playerId, profile.dump());
                // Queued after the profile is saved, so success is reported only once the store
                // call has returned.
                Queue(backend, playerId, "Request Success", answer);
                Queue(backend, playerId, "Player Details Updated", {{"name", name}});
                return;
            }
            // Looked up once, so the join check and the scoring below see the same competition.
            const std::optional<ScheduledCompetition> running = Running(backend, backend.Now());
            if (type == "Competition Player Join Requested")
            {
                // Only the competition running now can be joined; any other id is ignored without
                // a notification.
                if (running && Text(payload, "competitionId") == running->Id)
                    backend.Store->JoinCompetition(running->Id, playerId);
                return;
            }
            // Scores from payloads can be zero or negative; such values never reach the store, so
            // an event can't lower a score.
            if (running)
                if (const int64_t points = Points(running->Type, type, payload); points > 0)
                    backend.Store->AddCompetitionScore(running->Id, playerId, points);
            // Other events leave the profile alone, which saves reading and rewriting it.
            if (type == "Battle Finished" || type == "Arena Rank Reached")
            {
                nlohmann::ordered_json profile = ProfileOf(backend, playerId);
                if (type == "Battle Finished")
                {
                    // Battles are counters and grow by 1 per event, while the arena rank below is
                    // overwritten with the latest value.
                    Metric(profile, "battles_fought", 1, true);
                    if (Integer(payload, "result") == 1)
                        Metric(profile, "battles_won", 1, true);
                }
                else
                    Metric(profile, "arena_rank", Integer(payload, "rank"), false);
                backend.Store->SetProfile(playerId, profile.dump());
            }
        }

        // Malformed JSON gives a discarded value instead of an exception. It isn't an object, so
        // the routes' shape checks answer it with 400.
        nlohmann::json Body(const httplib::Request& req)
        {
            return nlohmann::json::parse(req.body, nullptr, false);
        }
    } // namespace

    std::optional<std::string> StandInProfile(const std::string& playerId)
    {
        for (const StandIn& standIn : StandIns)
        {
            if (playerId != standIn.Id)
                continue;
            // A seasoned arena player with the first hero leading ten peasants.
            const int64_t battles = standIn.FinalScore / 5;
            // For Aldric, 400 / 5 gives 80 battles, 80 * 2 / 3 gives 53 wins, and trophies and
            // kills are 1200 and 800. Multiplying before dividing matters: with integers, 2 / 3
            // alone would be 0.
            nlohmann::ordered_json metrics = nlohmann::ordered_json::array();
            for (const auto& [name, value] :
                 std::vector<std::pair<const char*, int64_t>>{{"arena_rank", 5},
                                                              {"arena_trophies", standIn.FinalScore * 3},
                                                              {"battles_played", battles},
                                                              {"battles_won", battles * 2 / 3},
                                                              {"units_killed", standIn.FinalScore * 2},
                                                              {"competition_win_streak", 1}})
                metrics.push_back({{"name", name}, {"value", value}});
            const nlohmann::ordered_json profile = {
                {"id", standIn.Id},
                {"name", standIn.Name},
                {"iconId", ""},
                {"metrics", metrics},
                {"resources", nlohmann::ordered_json::array()},
                {"army", nlohmann::ordered_json::array({{{"id", 101}, {"level", 1}, {"variant", 0}, {"count", 10}}})},
                {"hero", {{"id", 301}, {"level", 3}, {"rank", 1}}},
            };
            return profile.dump();
        }
        return std::nullopt;
    }

    // Each handler captures the shared pointer by value, so the backend lives at least as long as
    // the registered routes. Handlers wrapped in Guarded receive the player id as their third
    // argument instead of reading it from the body.
    void RegisterLiveRoutes(httplib::Server& server, std::shared_ptr<Backend> backend)
    {
        server.Post("/public/events",
                    Guarded(backend, "/public/events",
                            [backend](const httplib::Request& req, httplib::Response& res, const std::string& player)
                            {
                                const nlohmann::json body = Body(req);
                                // The shape is checked before any access, because operator[] on a
                                // const object must not be given a missing key. An empty array
                                // passes and does nothing.
                                if (!body.is_object() || !body.contains("events") || !body["events"].is_array())
                                {
                                    AnswerError(res, 400, "events is a JSON array");
                                    return;
                                }
                                // Events take effect in array order, so a join request early in a
                                // batch is handled before the battles that follow it.
                                for (const nlohmann::json& event : body["events"])
                                {
                                    const std::string type = Text(event, "type");
                                    // A missing payload becomes JSON null. It is stored as the
                                    // text "null", and Integer and Text read their defaults from
                                    // it.
                                    const nlohmann::json payload =
                                        event.is_object() && event.contains("payload") ? event["payload"] : nullptr;
                                    // The event is recorded before its effects are applied,
                                    // including types that React ignores.
                                    backend->Store->AddEvent(player, type, payload.dump(), backend->Now());
                                    React(*backend, player, type, payload);
                                }
                                res.status = 204;
                            }));
        server.Post("/public/logs",
                    Guarded(backend, "/public/logs",
                            [backend](const httplib::Request& req, httplib::Response& res, const std::string& player)
                            {
                                const nlohmann::json body = Body(req);
                                if (!body.is_object() || !body.contains("logs") || !body["logs"].is_array())
                                {
                                    AnswerError(res, 400, "logs is a JSON array");
                                    return;
                                }
                                // The whole array is stored as one JSON text; single entries
                                // aren't inspected.
                                backend->Store->AddLogs(player, body["logs"].dump());
                                res.status = 204;
                            }));
        server.Post("/public/notifications",
                    Guarded(backend, "/public/notifications",
                            [backend](const httplib::Request&, httplib::Response& res, const std::string& player)
                            {
                                // Must come before the read below, so that a competition that has
                                // just ended shows its result in this same answer.
                                Settle(*backend);
                                nlohmann::ordered_json items = nlohmann::ordered_json::array();
                                // Stored items are JSON text. Parsing them nests them as values in
                                // the answer; pushed as they are, they would become quoted
                                // strings.
                                for (const std::string& item : backend->Store->Notifications(player))
                                    items.push_back(nlohmann::ordered_json::parse(item));
                                AnswerJson(res, 200, nlohmann::ordered_json{{"notifications", items}}.dump());
                            }));
        server.Post("/public/notifications/ack",
                    Guarded(backend, "/public/notifications/ack",
                            [backend](const httplib::Request& req, httplib::Response& res, const std::string& player)
                            {
                                const nlohmann::json body = Body(req);
                                if (!body.is_object() || !body.contains("notifications") ||
                                    !body["notifications"].is_array())
                                {
                                    AnswerError(res, 400, "notifications is a JSON array");
                                    return;
                                }
                                // Each entry is an object carrying the id of a notification, and
                                // the player is passed along with it.
                                for (const nlohmann::json& item : body["notifications"])
                                    backend->Store->AcknowledgeNotification(player, Text(item, "id"));
                                res.status = 204;
                            }));
        server.Get("/public/competitions",
                   Guarded(backend, "/public/competitions",
                           [backend](const httplib::Request&, httplib::Response& res, const std::string&)
                           {
                               Settle(*backend);
                               const std::time_t now = backend->Now();
                               nlohmann::ordered_json list = nlohmann::ordered_json::array();
                               // Only the end is compared, so the list can hold the running
                               // competition as well as coming ones. It stops at two, in the
                               // backend's order.
                               for (const ScheduledCompetition& competition : backend->Competitions())
                                   if (competition.End > now && list.size() < 2)
                                       list.push_back(ListItem(competition));
                               AnswerJson(res, 200, nlohmann::ordered_json{{"competitions", list}}.dump());
                           }));
        server.Post("/public/competitions/status",
                    Guarded(backend, "/public/competitions/status",
                            [backend](const httplib::Request&, httplib::Response& res, const std::string& player)
                            {
                                Settle(*backend);
                                const std::time_t now = backend->Now();
                                const std::optional<ScheduledCompetition> running = Running(*backend, now);
                                bool joined = false;
                                // The player has joined if the store lists them among the scores,
                                // even with 0 points. With nothing running, joined stays false.
                                if (running)
                                    for (const auto& [member, score] : backend->Store->CompetitionScores(running->Id))
                                        joined = joined || member == player;
                                // Covers both no running competition and a player outside it, each
                                // answered with an empty 204. Past this point running is known to
                                // hold a value, so it can be dereferenced.
                                if (!joined)
                                {
                                    res.status = 204;
                                    return;
                                }
                                nlohmann::ordered_json status = ListItem(*running);
                                nlohmann::ordered_json rewards = nlohmann::ordered_json::array();
                                // Sends the full amounts list for every place, whereas Settle
                                // sends the one amount a player has won.
                                for (const CompetitionReward& reward : running->Rewards)
                                    rewards.push_back({{"resource", reward.Resource}, {"amounts", reward.Amounts}});
                                status["rewards"] = rewards;
                                nlohmann::ordered_json players = nlohmann::ordered_json::array();
                                for (const Standing& standing : Standings(*backend, *running, now))
                                    players.push_back({{"id", standing.PlayerId},
                                                       {"name", standing.Name},
                                                       {"score", standing.Score},
                                                       {"metrics", nlohmann::ordered_json::array()}});
                                status["players"] = players;
                                AnswerJson(res, 200, status.dump());
                            }));
        // Queues a notification of any type by hand. The route is registered without Guarded, so
        // the recipient comes from the body rather than from a player argument.
        server.Post(
            "/dev/notify",
            [backend](const httplib::Request& req, httplib::Response& res)
            {
                const nlohmann::json body = Body(req);
                const std::optional<std::string> type = TextMember(body, "type");
                if (!type || type->empty())
                {
                    AnswerError(res, 400, "type is required");
                    return;
                }
                // Without a payload, JSON null is queued.
                const nlohmann::ordered_json payload =
                    body.contains("payload") ? nlohmann::ordered_json(body["payload"]) : nlohmann::ordered_json();
                const std::optional<std::string> player = TextMember(body, "playerId");
                // A playerId limits the notification to that player; without one, it goes to every
                // id the store returns.
                for (const std::string& id : player ? std::vector<std::string>{*player} : backend->Store->PlayerIds())
                    Queue(*backend, id, *type, payload);
                res.status = 204;
            });
    }
} // namespace DevServer
