/*
 * Checks the HTTP date formatter on fixed times, then the probe routes on a live loopback server.
 * The second test needs every answer, with or without a body, to carry a Date header of the
 * formatter's length.
 */
#include "tools/devserver/Routes.h"
#include "tools/devserver/HttpDate.h"

#include <gtest/gtest.h>

#include <thread>

TEST(DevServerHttpDate, FormatsImfFixdate)
{
    struct Case
    {
        std::time_t Seconds;
        const char* Expected;
    };
    // The times cover the epoch, a day padded to two digits (06), the leap day of 2000 and the
    // last second of 2024.
    const Case cases[] = {
        {0, "Thu, 01 Jan 1970 00:00:00 GMT"},
        {784111777, "Sun, 06 Nov 1994 08:49:37 GMT"},
        {951782400, "Tue, 29 Feb 2000 00:00:00 GMT"},
        {1735689599, "Tue, 31 Dec 2024 23:59:59 GMT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DevServer::FormatHttpDate(c.Seconds), c.Expected) << c.Seconds;
}

TEST(DevServerRoutes, ProbesAnswerWithADateOnLoopback)
{
    httplib::Server server;
    DevServer::RegisterAllRoutes(server);
    const int port = server.bind_to_any_port(DevServer::LoopbackHost);
    ASSERT_GT(port, 0);
    std::thread listener([&server] { server.listen_after_bind(); });

    httplib::Client client(DevServer::LoopbackHost, port);
    struct Case
    {
        const char* Method;
        const char* Path;
        int Status;
    };
    const Case cases[] = {
        {"HEAD", "/generate_204", 204},
        {"GET", "/generate_204", 204},
        {"HEAD", "/", 200},
        {"GET", "/", 200},
    };
    for (const auto& c : cases)
    {
        // HEAD and GET are separate client calls, and both must give the same status for a path.
        auto result = std::string(c.Method) == "HEAD" ? client.Head(c.Path) : client.Get(c.Path);
        ASSERT_TRUE(result) << c.Method << " " << c.Path;
        EXPECT_EQ(result->status, c.Status) << c.Method << " " << c.Path;
        EXPECT_TRUE(result->has_header("Date")) << c.Method << " " << c.Path;
        // This date form has a fixed width: "Thu, 01 Jan 1970 00:00:00 GMT" is 29 characters.
        EXPECT_EQ(result->get_header_value("Date").size(), 29u);
    }

    server.stop();
    listener.join();
}
