#include "tools/devserver/ServerLimits.h"

#include <sys/socket.h>

#include <cstdlib>
#include <string>

namespace DevServer
{
    namespace
    {
        using HandlerResponse = httplib::Server::HandlerResponse;

        HandlerResponse Refuse(httplib::Response& res, int status, const char* why)
        {
            res.status = status;
            // The unread body still stands in the connection; closing it is the only clean end.
            res.set_header("Connection", "close");
            res.set_content(std::string("{\"error\":\"") + why + "\"}", "application/json");
            return HandlerResponse::Handled;
        }

        // Runs before the body is read: a declared length over the limit is refused unread, and
        // so is a chunked body, whose length nobody knows until it has all been read. No client
        // of these routes sends one.
        HandlerResponse RefuseOversizeBodies(const httplib::Request& req, httplib::Response& res)
        {
            if (req.has_header("Transfer-Encoding"))
                return Refuse(res, 411, "send the body with a Content-Length");
            if (req.has_header("Content-Length"))
            {
                const std::string length = req.get_header_value("Content-Length");
                char* end = nullptr;
                const unsigned long long value = std::strtoull(length.c_str(), &end, 10);
                if (end == length.c_str() || *end != '\0' || value > MaxRequestBodyBytes)
                    return Refuse(res, 413, "the body is over the limit");
            }
            return HandlerResponse::Unhandled;
        }
    } // namespace

    void ApplyLimits(httplib::Server& server)
    {
        server.set_read_timeout(ReadTimeoutSeconds);
        server.set_write_timeout(ReadTimeoutSeconds);
        server.set_keep_alive_timeout(ReadTimeoutSeconds);
        server.set_payload_max_length(MaxRequestBodyBytes);
        server.set_pre_routing_handler(RefuseOversizeBodies);
        server.new_task_queue = [] { return new httplib::ThreadPool(WorkerThreads); };
        // The library's default also sets SO_REUSEPORT, which lets a second server share the
        // port silently. SO_REUSEADDR alone still allows a quick restart.
        server.set_socket_options(
            [](socket_t sock)
            {
                int yes = 1;
                setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
            });
    }
} // namespace DevServer
