#pragma once

// An in-process HTTP server for tests, on an ephemeral 127.0.0.1 port, so every HTTP test
// exercises the real client path over a socket and parallel runs never collide.
//
// Header-only: a test that includes it links httplib::httplib itself.

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace Engine::Testing
{
    class LocalHttpServer
    {
    public:
        using Routes = std::function<void(httplib::Server&)>;

        // Registers the routes, binds 127.0.0.1 on a free port and listens on a thread of its
        // own; ready when the constructor returns. The routes must not install a pre-routing
        // handler (the server counts requests with it).
        explicit LocalHttpServer(const Routes& routes)
        {
            // One request per connection: nothing lingers in keep-alive when the server stops.
            m_Server.set_keep_alive_max_count(1);
            m_Server.set_pre_routing_handler(
                [this](const httplib::Request&, httplib::Response&)
                {
                    m_Requests.fetch_add(1);
                    return httplib::Server::HandlerResponse::Unhandled;
                });
            routes(m_Server);
            m_Port = m_Server.bind_to_any_port("127.0.0.1");
            if (m_Port <= 0)
                throw std::runtime_error("LocalHttpServer: cannot bind 127.0.0.1");
            m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
            while (!m_Server.is_running())
                std::this_thread::yield();
        }

        ~LocalHttpServer() { Stop(); }

        LocalHttpServer(const LocalHttpServer&) = delete;
        LocalHttpServer& operator=(const LocalHttpServer&) = delete;

        int Port() const { return m_Port; }
        std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
        std::string Url(std::string_view path) const { return BaseUrl() + std::string(path); }

        // Requests that reached the server so far.
        size_t RequestCount() const { return m_Requests.load(); }

        // Releases stalled handlers, stops listening and joins the server thread.
        void Stop()
        {
            {
                std::lock_guard lock(m_StopMutex);
                m_Stopping = true;
            }
            m_StopSignal.notify_all();
            if (m_Thread.joinable())
            {
                m_Server.stop();
                m_Thread.join();
            }
        }

        // For a handler that stalls: waits until the server stops or the limit passes; true
        // when the server is stopping.
        bool WaitForStop(std::chrono::milliseconds limit) const
        {
            std::unique_lock lock(m_StopMutex);
            return m_StopSignal.wait_for(lock, limit, [this] { return m_Stopping; });
        }

        // A loopback port where nothing listens (bound for a moment, then closed).
        static int UnusedPort()
        {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            if (fd < 0)
                throw std::runtime_error("LocalHttpServer: no socket");
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = 0;
            socklen_t length = sizeof(address);
            const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
            ::close(fd);
            if (!ok)
                throw std::runtime_error("LocalHttpServer: no free port");
            return ntohs(address.sin_port);
        }

    private:
        httplib::Server m_Server;
        int m_Port = 0;
        std::thread m_Thread;
        std::atomic<size_t> m_Requests{0};
        mutable std::mutex m_StopMutex;
        mutable std::condition_variable m_StopSignal;
        bool m_Stopping = false;
    };
} // namespace Engine::Testing
