#pragma once

#include "tools/devserver/Routes.h"

#include <httplib.h>

#include <filesystem>
#include <memory>

namespace DevServer
{
    // GET /pictures/<name>: the file of that name in `folder` with its image type, 404 when there is
    // none (a name with a "/" or a leading "." never leaves the folder). For the promotions' remote
    // pictures. Knobs under the route name "/pictures": the failure switch answers its status with
    // an empty body (200 gives an empty picture), the stall switch holds the request.
    void RegisterPictureRoutes(httplib::Server& server, std::shared_ptr<Backend> backend, std::filesystem::path folder);
} // namespace DevServer
