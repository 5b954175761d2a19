#pragma once

#include "tools/devserver/DevStore.h"
#include "tools/devserver/FailureSwitch.h"

#include <httplib.h>

#include <memory>
#include <string>

namespace DevServer
{
    // The address the server binds to. Never anything else: the development server
    // must not be reachable from other machines.
    inline constexpr const char* LoopbackHost = "127.0.0.1";
    inline constexpr int DefaultPort = 8787;

    // What the backend routes share: the store and the failure switch.
    struct Backend
    {
        explicit Backend(std::unique_ptr<DevStore> store) : Store(std::move(store)) {}

        std::unique_ptr<DevStore> Store;
        FailureSwitch Failures;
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

    // Everything the development server answers, over the given backend.
    void RegisterAllRoutes(httplib::Server& server, std::shared_ptr<Backend> backend);
    // The same over a store in memory, for servers whose data may go with them.
    void RegisterAllRoutes(httplib::Server& server);
} // namespace DevServer
