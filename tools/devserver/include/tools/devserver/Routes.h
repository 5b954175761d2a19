#pragma once

#include <httplib.h>

#include <string>

namespace DevServer
{
    // The address the server binds to. Never anything else: the development server
    // must not be reachable from other machines.
    inline constexpr const char* LoopbackHost = "127.0.0.1";
    inline constexpr int DefaultPort = 8787;

    // Adds a Date header to every answer; the game takes its server time from it.
    void AddDateHeader(httplib::Server& server);

    // The connectivity probe answers: "/generate_204" with 204 No Content and "/" with
    // 200. HEAD is answered by the same routes.
    void RegisterProbeRoutes(httplib::Server& server);

    // The backend's authentication route, "POST /public/auth/token" with {"DeviceId"}: a local
    // identity, the same player id for the same device id, a new token and an expiry a day ahead.
    void RegisterAuthRoutes(httplib::Server& server);

    // Everything the development server answers.
    void RegisterAllRoutes(httplib::Server& server);
} // namespace DevServer
