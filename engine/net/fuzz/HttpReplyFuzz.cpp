// A server's reply, byte for byte (status line, headers, body), received by the HTTP client
// over a loopback socket and read as the connectivity probes read it: the Date header as the
// server time, every header grouped by name. The first byte picks a GET or a probe's HEAD that
// completes at the headers. A reply that is no HTTP is an HttpError; anything else, a time-out
// included (the server always closes), is a finding.
#include "engine/net/HttpClient.h"
#include "engine/net/HttpDate.h"
#include "engine/net/HttpError.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/testing/Fuzz.h"
#include "engine/testing/HeadlessRuntime.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace
{
    // Answers every connection on 127.0.0.1 with the bytes of the current input, then closes it.
    class Replier
    {
    public:
        Replier()
        {
            m_Listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t length = sizeof(address);
            if (m_Listener < 0 || ::bind(m_Listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
                ::listen(m_Listener, 8) != 0 ||
                ::getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
                throw std::runtime_error("cannot listen on 127.0.0.1");
            m_Port = ntohs(address.sin_port);
            std::thread([this] { Serve(); }).detach();
        }

        std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/generate_204"; }

        void SetReply(std::string reply)
        {
            std::lock_guard lock(m_Mutex);
            m_Reply = std::move(reply);
        }

    private:
        void Serve()
        {
            while (true)
            {
                const int connection = Engine::Testing::Fuzz::Repeated(
                    [this] { return ::accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC); });
                if (connection < 0)
                    continue;
                // The request itself is not looked at; it is read so that closing does not reset.
                timeval wait{0, 200000};
                ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
                std::string request;
                char buffer[4096];
                while (request.find("\r\n\r\n") == std::string::npos)
                {
                    const ssize_t got =
                        Engine::Testing::Fuzz::Repeated([&] { return ::recv(connection, buffer, sizeof(buffer), 0); });
                    if (got <= 0)
                        break;
                    request.append(buffer, static_cast<size_t>(got));
                }
                std::string reply;
                {
                    std::lock_guard lock(m_Mutex);
                    reply = m_Reply;
                }
                for (size_t sent = 0; sent < reply.size();)
                {
                    const ssize_t put = Engine::Testing::Fuzz::Repeated(
                        [&] { return ::send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL); });
                    if (put <= 0)
                        break;
                    sent += static_cast<size_t>(put);
                }
                ::shutdown(connection, SHUT_RDWR);
                ::close(connection);
            }
        }

        int m_Listener = -1;
        int m_Port = 0;
        std::mutex m_Mutex;
        std::string m_Reply;
    };
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    static Engine::Testing::HeadlessRuntime runtime;
    static Replier replier;
    static const Engine::Net::HttpClient client({}, 5.0);

    const bool head = Engine::Testing::Fuzz::TakeMode(data, size, 2) == 1;
    replier.SetReply(std::string(Engine::Testing::Fuzz::Text(data, size)));
    try
    {
        const auto response = client.SendBlocking(head ? Engine::Net::HttpRequest::Head(replier.Url())
                                                       : Engine::Net::HttpRequest::Get(replier.Url()));
        (void)response.IsSuccessStatusCode();
        if (const auto date = response.GetFirst("date"))
            (void)Engine::Net::ParseHttpDate(*date);
        for (const auto& header : response.Headers)
        {
            (void)Engine::Net::HttpResponse::IsContentHeader(header.Name);
            (void)response.GetValues(header.Name);
        }
    }
    catch (const Engine::Net::HttpError&)
    {
    }
    return 0;
}
