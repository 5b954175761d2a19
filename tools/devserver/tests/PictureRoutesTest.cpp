/*
 * Runs the picture routes in a real HTTP server over a temporary folder and checks them through a
 * client. Files are served first, then names that must be refused, then failures armed on the
 * shared backend. The server listens on its own thread, which is stopped and joined at the end.
 */
#include "tools/devserver/PictureRoutes.h"

#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

TEST(DevServerPictureRoutes, ServeTheFolderAndObeyTheFailureSwitch)
{
    Engine::Testing::TemporaryFolder folder;
    // The temporary stream closes at the end of the statement, so the bytes are on disk before any
    // request.
    std::ofstream(folder.Path() / "badge.png", std::ios::binary) << "PNGDATA";
    std::ofstream(folder.Path() / ".hidden", std::ios::binary) << "secret";
    auto backend = std::make_shared<DevServer::Backend>(std::make_unique<DevServer::DevStore>(folder.Path()));
    httplib::Server server;
    DevServer::RegisterPictureRoutes(server, backend, folder.Path());
    const int port = server.bind_to_any_port(DevServer::LoopbackHost);
    ASSERT_GT(port, 0);
    std::thread listener([&server] { server.listen_after_bind(); });
    httplib::Client client(DevServer::LoopbackHost, port);

    auto found = client.Get("/pictures/badge.png?v=2");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->status, 200);
    EXPECT_EQ(found->body, "PNGDATA");
    EXPECT_EQ(found->get_header_value("Content-Type"), "image/png");
    // The last path decodes to ../devserver.sqlite3, a name that climbs out of the folder.
    for (const char* path : {"/pictures/missing.png", "/pictures/.hidden", "/pictures/..%2Fdevserver.sqlite3"})
    {
        auto refused = client.Get(path);
        ASSERT_TRUE(refused) << path;
        EXPECT_EQ(refused->status, 404) << path;
    }

    // Armed for one request: the next GET gets status 200 with no body.
    backend->Failures.Arm("/pictures", 200, 1);
    auto empty = client.Get("/pictures/badge.png");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->status, 200);
    EXPECT_TRUE(empty->body.empty());
    backend->Failures.Arm("/pictures", 503, 1);
    auto failing = client.Get("/pictures/badge.png");
    ASSERT_TRUE(failing);
    EXPECT_EQ(failing->status, 503);
    EXPECT_EQ(client.Get("/pictures/badge.png")->body, "PNGDATA");

    // listen_after_bind returns only after stop, so joining first would hang.
    server.stop();
    listener.join();
}
