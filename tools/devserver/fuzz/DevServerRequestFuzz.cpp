// A request to the development server, byte for byte, sent over a loopback connection to the
// server as `zelvan-devserver` sets it up (its limits and every route), then the write side is
// closed and the answer read to its end. Whatever it is sent, the server answers or closes the
// connection within its read time-out; a crash, a sanitizer report or a connection left hanging
// is a finding.
#include "tools/devserver/Routes.h"
#include "tools/devserver/ServerLimits.h"

#include "engine/testing/Fuzz.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace
{
    class Server
    {
    public:
        Server()
        {
            DevServer::ApplyLimits(m_Server);
            DevServer::RegisterAllRoutes(m_Server);
            m_Port = m_Server.bind_to_any_port(DevServer::LoopbackHost);
            if (m_Port <= 0)
                std::abort();
            std::thread([this] { m_Server.listen_after_bind(); }).detach();
            while (!m_Server.is_running())
                std::this_thread::yield();
        }

        int Port() const { return m_Port; }

    private:
        httplib::Server m_Server;
        int m_Port = 0;
    };

    // A connect interrupted by the fuzzer's alarm goes on by itself; this waits for its end.
    bool Connect(int connection, const sockaddr_in& address)
    {
        if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
            return true;
        if (errno != EINTR)
            return false;
        pollfd wait{connection, POLLOUT, 0};
        if (Engine::Testing::Fuzz::Repeated([&] { return ::poll(&wait, 1, -1); }) != 1)
            return false;
        int error = 0;
        socklen_t length = sizeof(error);
        return ::getsockopt(connection, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }

    // False when the server neither answered nor closed in time.
    bool Exchange(int port, const uint8_t* data, size_t size)
    {
        const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        if (connection < 0 || !Connect(connection, address))
        {
            std::fprintf(stderr, "cannot connect to the development server: %s\n", std::strerror(errno));
            std::abort();
        }
        // Closed with a reset: thousands of exchanges a second would otherwise leave the loopback
        // ports waiting out their TIME_WAIT.
        const linger reset{1, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        // Well past the server's read time-out (and short of the fuzzer's own time-out, so that a
        // hang is named): an answer later than this does not come.
        timeval wait{DevServer::ReadTimeoutSeconds + 5, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
        for (size_t sent = 0; sent < size;)
        {
            const ssize_t put = Engine::Testing::Fuzz::Repeated(
                [&] { return ::send(connection, data + sent, size - sent, MSG_NOSIGNAL); });
            if (put <= 0)
                break; // the server may refuse a body before reading it all
            sent += static_cast<size_t>(put);
        }
        ::shutdown(connection, SHUT_WR);
        char buffer[4096];
        bool answered = true;
        while (true)
        {
            const ssize_t got =
                Engine::Testing::Fuzz::Repeated([&] { return ::recv(connection, buffer, sizeof(buffer), 0); });
            if (got == 0 || (got < 0 && errno == ECONNRESET))
                break;
            if (got < 0)
            {
                answered = false;
                break;
            }
        }
        ::close(connection);
        return answered;
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Server server;
    if (!Exchange(server.Port(), data, size))
    {
        std::fprintf(stderr, "the development server left the connection open\n");
        std::abort();
    }
    return 0;
}
