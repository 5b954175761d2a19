#pragma once

#include "tools/devserver/CompetitionSchedule.h"
#include "tools/devserver/DevStore.h"
#include "tools/devserver/ExchangeRates.h"
#include "tools/devserver/FailureSwitch.h"
#include "tools/devserver/PromoCodes.h"
#include "tools/devserver/StallSwitch.h"

#include <httplib.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DevServer
{
    // The address the server binds to. Never anything else: the development server
    // must not be reachable from other machines.
    inline constexpr const char* LoopbackHost = "127.0.0.1";
    inline constexpr int DefaultPort = 8787;

    // What the backend routes share: the store, the failure and stall switches, the competition
    // schedule (the built-in weekly one when empty) and the clock of the competitions and
    // notifications (the system's unless a test sets one; tokens always use the system clock).
    struct Backend
    {
        explicit Backend(std::unique_ptr<DevStore> store, std::vector<ScheduledCompetition> schedule = {})
            : Store(std::move(store)), Schedule(std::move(schedule))
        {
        }
        // Held requests go on, so the server can stop.
        ~Backend() { Stalls.ReleaseAll(); }

        std::time_t Now() const { return Clock ? Clock() : std::time(nullptr); }
        std::vector<ScheduledCompetition> Competitions() const
        {
            return Schedule.empty() ? WeeklySchedule(Now()) : Schedule;
        }

        std::unique_ptr<DevStore> Store;
        FailureSwitch Failures;
        StallSwitch Stalls;
        std::vector<ScheduledCompetition> Schedule;
        std::function<std::time_t()> Clock;
        // The exchange route's table.
        std::shared_ptr<const RateTable> Rates = std::make_shared<const RateTable>(BuiltInRates());
        // The promo route's codes.
        std::shared_ptr<const PromoCodeTable> PromoCodes = std::make_shared<const PromoCodeTable>(SamplePromoCodes());
    };

    // Adds a Date header to every answer; the game takes its server time from it.
    void AddDateHeader(httplib::Server& server);

    // The connectivity probe answers: "/generate_204" with 204 No Content and "/" with
    // 200. HEAD is answered by the same routes.
    void RegisterProbeRoutes(httplib::Server& server);

    // The backend routes over the store:
    //   POST /public/auth/token {"deviceId"}: the device's player and a new token a day long,
    //       {"token","expiresAt","playerId"}; 400 without a device id;
    //   POST /public/auth/session: records the session's fields, answers {};
    //   GET /public/players/<id>: the stored profile, 404 for an unknown player;
    //   POST /dev/fail {"route","status","count"}: the route's next `count` (1 unless given)
    //       requests answer `status` (204); the profile route is named "/public/players".
    // Every route but the token route needs "Authorization: Bearer <valid token>", else 401.
    void RegisterBackendRoutes(httplib::Server& server, std::shared_ptr<Backend> backend);

    // The backend's live routes (registered with the routes above), playing the backend's part:
    //   POST /public/events {"events"}: stores each; a "Player Details Update Requested" stores a
    //       name of 4 to 20 characters and queues "Request Success" and "Player Details Updated"
    //       ("Request Failure" for any other name); a "Competition Player Join Requested" joins the
    //       running competition; scored events add to a joined competition's score by its type;
    //       battles and arena moves update the profile's metrics; 204;
    //   POST /public/logs {"logs"}: stores the batch, 204;
    //   POST /public/notifications: the player's waiting notifications in the order they were
    //       queued, {"notifications"}; each waits until it is acknowledged;
    //   POST /public/notifications/ack {"notifications": [{"id"}]}: removes those, 204;
    //   GET /public/competitions: the running competition and the next, {"competitions"};
    //   POST /public/competitions/status: the running competition the player joined, with its
    //       rewards and its standings (stand-in players among them), or 204 when none;
    //   POST /dev/notify {"type", "payload", "playerId"}: queues any notification for the player, or
    //       for every player without an id, 204.
    // When a competition has ended, each player who joined it gets "Competition Finished" with the
    // position, the score and the rewards of that position.
    void RegisterLiveRoutes(httplib::Server& server, std::shared_ptr<Backend> backend);

    // The cloud save's routes over the store:
    //   POST /cloud/auth/anonymous {"deviceId"}: the device's anonymous user, the same uid and
    //       token on every sign-in, {"uid","token"}; 400 without a device id;
    //   GET /cloud/records/<id>: the record's JSON text, 404 when none was written;
    //   GET /cloud/records/<id>/<key>: one child of the record as JSON, 404 when missing;
    //   PUT /cloud/records/<id>: replaces the record with the body (a JSON object), 204; the
    //       user who wrote a record first owns it and anyone else gets 403;
    //   POST /cloud/link {"provider","userId","profileId","credential"}: links the provider
    //       account (1 or 2, its user id and the record id made from it) to the session's user,
    //       204; 400 without a credential or any of the others; 403 when the record is bound to
    //       another account. The first link binds the record to the account; from then on only
    //       users that linked it may read or write that record (others get 403). The credential
    //       is not checked here (there is no provider to ask), and not logged;
    //   POST /dev/stall {"route","count","seconds"}: the route's next `count` (1) requests are
    //       held for up to `seconds` (30) before they are answered.
    // The failure switch names the routes "/cloud/auth", "/cloud/link", "/cloud/read" and
    // "/cloud/write" (as does the stall switch). Every record route and the link route need
    // "Authorization: Bearer <cloud token>", else 401.
    void RegisterCloudRoutes(httplib::Server& server, std::shared_ptr<Backend> backend);

    // Everything the development server answers, over the given backend.
    void RegisterAllRoutes(httplib::Server& server, std::shared_ptr<Backend> backend);
    // The same over a store in memory, for servers whose data may go with them.
    void RegisterAllRoutes(httplib::Server& server);
} // namespace DevServer
