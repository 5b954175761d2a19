#pragma once

// A loopback server that answers every connection with scripted bytes, for the cases a
// proper HTTP server will not produce: any status line and reason phrase, repeated and
// mixed-case headers, a connection dropped half-way. It keeps every request as it came (head
// and body), so a test can read the headers in the order they were sent.
//
// Header-only.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Engine::Testing
{
    class RawHttpServer
    {
    public:
        explicit RawHttpServer(std::string answer) : m_Answer(std::move(answer))
        {
            m_Listen = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof(address);
            if (m_Listen < 0 || ::bind(m_Listen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
                ::listen(m_Listen, 8) != 0 ||
                ::getsockname(m_Listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
                throw std::runtime_error("RawHttpServer: cannot listen");
            m_Port = ntohs(address.sin_port);
            m_Thread = std::thread([this] { Serve(); });
        }

        ~RawHttpServer()
        {
            m_Stop = true;
            m_Thread.join();
            ::close(m_Listen);
        }

        std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

        // Every request received so far, in order.
        std::vector<std::string> Requests() const
        {
            std::lock_guard lock(m_Mutex);
            return m_Requests;
        }

    private:
        void Serve()
        {
            while (!m_Stop)
            {
                pollfd waiting{m_Listen, POLLIN, 0};
                if (::poll(&waiting, 1, 20) <= 0)
                    continue;
                const int client = ::accept(m_Listen, nullptr, nullptr);
                if (client < 0)
                    continue;
                // Read the request head, then answer and close.
                std::string request;
                char buffer[1024];
                while (request.find("\r\n\r\n") == std::string::npos && !m_Stop)
                {
                    pollfd readable{client, POLLIN, 0};
                    if (::poll(&readable, 1, 20) <= 0)
                        continue;
                    const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
                    if (got <= 0)
                        break;
                    request.append(buffer, static_cast<size_t>(got));
                }
                ReadBody(client, request, buffer, sizeof(buffer));
                {
                    std::lock_guard lock(m_Mutex);
                    m_Requests.push_back(request);
                }
                ::send(client, m_Answer.data(), m_Answer.size(), MSG_NOSIGNAL);
                ::close(client);
            }
        }

        // The rest of a body whose Content-Length the head names.
        void ReadBody(int client, std::string& request, char* buffer, size_t size) const
        {
            const size_t headEnd = request.find("\r\n\r\n");
            if (headEnd == std::string::npos)
                return;
            size_t length = 0;
            for (const char* name : {"Content-Length:", "content-length:"})
            {
                const size_t at = request.find(name);
                if (at != std::string::npos && at < headEnd)
                    length = std::strtoul(request.c_str() + at + std::string(name).size(), nullptr, 10);
            }
            while (request.size() < headEnd + 4 + length && !m_Stop)
            {
                pollfd readable{client, POLLIN, 0};
                if (::poll(&readable, 1, 20) <= 0)
                    continue;
                const ssize_t got = ::recv(client, buffer, size, 0);
                if (got <= 0)
                    break;
                request.append(buffer, static_cast<size_t>(got));
            }
        }

        std::string m_Answer;
        mutable std::mutex m_Mutex;
        std::vector<std::string> m_Requests;
        int m_Listen = -1;
        int m_Port = 0;
        std::atomic<bool> m_Stop{false};
        std::thread m_Thread;
    };
} // namespace Engine::Testing
