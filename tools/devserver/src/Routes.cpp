#include "tools/devserver/Routes.h"

#include "tools/devserver/HttpDate.h"

#include <ctime>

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

    void RegisterAllRoutes(httplib::Server& server)
    {
        AddDateHeader(server);
        RegisterProbeRoutes(server);
    }
} // namespace DevServer
