/*
 * Checks how the development server holds up under many connections, large bodies and a port
 * already taken, and how its binary treats arguments. LimitedServer runs the configured server on
 * its own thread, while the raw socket helpers send what an HTTP client would not, such as silence
 * or an unfinished request. The command-line test starts the built program through the shell.
 */
#include "tools/devserver/ServerLimits.h"
#include "tools/devserver/Routes.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{
    // The development server as main() runs it, on a free loopback port.
    class LimitedServer
    {
    public:
        LimitedServer()
        {
            // The limits are set before the socket is bound and the listener starts, so they hold
            // from the first connection.
            DevServer::ApplyLimits(Server);
            DevServer::RegisterAllRoutes(Server);
            Port = Server.bind_to_any_port(DevServer::LoopbackHost);
            m_Listener = std::thread([this] { Server.listen_after_bind(); });
            // stop() does nothing until the listener runs.
            while (!Server.is_running())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ~LimitedServer()
        {
            Server.stop();
            m_Listener.join();
        }

        httplib::Server Server;
        int Port = -1;

    private:
        std::thread m_Listener;
    };

    // Opens a plain TCP connection and returns its descriptor, which the caller must close, or -1
    // on failure with nothing left open.
    int ConnectRaw(int port)
    {
        const int sock = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, DevServer::LoopbackHost, &address.sin_addr);
        if (sock < 0 || connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        {
            if (sock >= 0)
                close(sock);
            return -1;
        }
        return sock;
    }

    // send may take only part of the data, so the loop goes on from the first unsent byte. It
    // returns false once the peer has closed or an error occurs.
    bool SendAll(int sock, const std::string& bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size())
        {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
            // SIGPIPE would kill the test process.
            const ssize_t n = send(sock, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    // Collects bytes until the server closes, an error occurs or 10 seconds pass with nothing
    // received. What arrived before then is returned, possibly an empty string.
    std::string ReadAnswer(int sock)
    {
        timeval wait{10, 0};
        setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        std::string answer;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = recv(sock, buffer, sizeof(buffer), 0)) > 0)
            answer.append(buffer, static_cast<size_t>(n));
        return answer;
    }
} // namespace

TEST(DevServerLimits, IdleConnectionsDoNotHoldUpAClientThatAsks)
{
    LimitedServer server;
    ASSERT_GT(server.Port, 0);
    // The sockets stay open and silent during the request below, so the server holds 200
    // connections that never ask for anything.
    std::vector<int> idle;
    for (int i = 0; i < 200; ++i)
    {
        const int sock = ConnectRaw(server.Port);
        ASSERT_GE(sock, 0) << "connection " << i;
        idle.push_back(sock);
    }

    // Without enough workers each silent connection holds one until its read time-out, and
    // this client would wait far longer than its own time-out.
    httplib::Client client(DevServer::LoopbackHost, server.Port);
    client.set_connection_timeout(10);
    client.set_read_timeout(10);
    const auto answer = client.Get("/generate_204");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 204);
    for (const int sock : idle)
        close(sock);
}

TEST(DevServerLimits, ABodyOverTheLimitIsRefusedWhetherItsLengthIsGivenOrChunked)
{
    LimitedServer server;
    ASSERT_GT(server.Port, 0);
    // A declared length over the limit is answered at once, before any of the body arrives.
    const int declared = ConnectRaw(server.Port);
    ASSERT_GE(declared, 0);
    // The header promises 268435456 bytes (256 MiB) but no body follows, so an answer can only
    // rest on the declared length.
    ASSERT_TRUE(SendAll(declared, "POST /public/auth/token HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                  "Content-Type: application/json\r\nContent-Length: 268435456\r\n\r\n"));
    const std::string refusal = ReadAnswer(declared);
    close(declared);
    // rfind with position 0 matches only at the start, so this is a prefix test on the status
    // line.
    EXPECT_EQ(refusal.rfind("HTTP/1.1 413", 0), 0u) << refusal.substr(0, 40);

    // A chunked body has no length up front, so it is refused before any of it is read: the
    // answer is that refusal, or a connection closed under the sender, never the route's own.
    const int sock = ConnectRaw(server.Port);
    ASSERT_GE(sock, 0);
    std::string request = "POST /public/auth/token HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                          "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string chunk(64 * 1024, 'x');
    char size[16];
    // Chunk sizes are written in hexadecimal: 65536 bytes gives "10000" and a line end.
    std::snprintf(size, sizeof(size), "%zx\r\n", chunk.size());
    bool sentAll = SendAll(sock, request);
    // Offers more than four times the limit, but stops at the first failed send, which is expected
    // when the server closes early.
    for (size_t total = 0; sentAll && total <= 4 * DevServer::MaxRequestBodyBytes; total += chunk.size())
        sentAll = SendAll(sock, size + chunk + "\r\n");
    // A chunk of size zero ends the body, so the request is complete if the server took it all.
    if (sentAll)
        SendAll(sock, "0\r\n\r\n");
    const std::string answer = ReadAnswer(sock);
    close(sock);
    // Closing with unread data can reset the connection and lose the answer, so an empty one is
    // accepted.
    if (!answer.empty())
    {
        EXPECT_EQ(answer.rfind("HTTP/1.1 411", 0), 0u) << answer.substr(0, 40);
    }
}

TEST(DevServerLimits, ASecondServerOnAPortInUseFailsToBind)
{
    LimitedServer first;
    ASSERT_GT(first.Port, 0);
    httplib::Server second;
    DevServer::ApplyLimits(second);
    // The first server is still listening on this port, so the bind must report failure rather
    // than share it.
    EXPECT_FALSE(second.bind_to_port(DevServer::LoopbackHost, first.Port));
}

TEST(DevServerCommandLine, HelpExitsCleanlyAndABadArgumentDoesNot)
{
    const std::string binary = DEVSERVER_BINARY;
    EXPECT_EQ(std::system((binary + " --help >/dev/null").c_str()), 0);
    // The shell passes on the program's exit status, so a port that is not a number must give a
    // non-zero one.
    EXPECT_NE(std::system((binary + " --port nope 2>/dev/null").c_str()), 0);
}
