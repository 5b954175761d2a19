// zelvan-devserver: the local stand-in for the probe addresses and the backend.
//
//     zelvan-devserver [--port N] [--data-dir DIR] [--help]
//
// Binds 127.0.0.1 only; stops on SIGINT or SIGTERM. The backend's data is kept in
// DIR/devserver.sqlite3 (DIR defaults to $XDG_DATA_HOME/zelvan-devserver, else
// ~/.local/share/zelvan-devserver).
#include "tools/devserver/Routes.h"
#include "tools/devserver/ServerLimits.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace
{
    volatile std::sig_atomic_t g_StopRequested = 0;

    void OnSignal(int)
    {
        g_StopRequested = 1;
    }

    bool ParsePort(const char* text, int& port)
    {
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        if (end == text || *end != '\0' || value < 0 || value > 65535)
            return false;
        port = static_cast<int>(value);
        return true;
    }

    void PrintUsage(std::FILE* to)
    {
        std::fprintf(to,
                     "usage: zelvan-devserver [--port N] [--data-dir DIR]\n"
                     "  --port N        N from 0 to 65535; 0 picks a free port (default %d)\n"
                     "  --data-dir DIR  where devserver.sqlite3 is kept (default $XDG_DATA_HOME/zelvan-devserver,\n"
                     "                  else ~/.local/share/zelvan-devserver)\n",
                     DevServer::DefaultPort);
    }

    std::filesystem::path DefaultDataDir()
    {
        if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] != '\0')
            return std::filesystem::path(data) / "zelvan-devserver";
        const char* home = std::getenv("HOME");
        return std::filesystem::path(home != nullptr && home[0] != '\0' ? home : ".") / ".local" / "share" /
               "zelvan-devserver";
    }

    int Usage()
    {
        PrintUsage(stderr);
        return 2;
    }
} // namespace

int main(int argc, char** argv)
{
    int port = DevServer::DefaultPort;
    std::filesystem::path dataDir;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
        {
            PrintUsage(stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc)
        {
            if (!ParsePort(argv[++i], port))
                return Usage();
        }
        else if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc && argv[i + 1][0] != '\0')
        {
            dataDir = argv[++i];
        }
        else
        {
            return Usage();
        }
    }
    if (dataDir.empty())
        dataDir = DefaultDataDir();

    std::shared_ptr<DevServer::Backend> backend;
    try
    {
        backend = std::make_shared<DevServer::Backend>(std::make_unique<DevServer::DevStore>(dataDir),
                                                       DevServer::LoadSchedule(dataDir));
        backend->Rates = std::make_shared<const DevServer::RateTable>(DevServer::LoadRates(dataDir));
        backend->PromoCodes = std::make_shared<const DevServer::PromoCodeTable>(DevServer::LoadPromoCodes(dataDir));
    }
    catch (const std::runtime_error& error)
    {
        std::fprintf(stderr, "zelvan-devserver: %s\n", error.what());
        return 1;
    }

    httplib::Server server;
    DevServer::ApplyLimits(server);
    DevServer::RegisterAllRoutes(server, backend);

    const int bound = port == 0 ? server.bind_to_any_port(DevServer::LoopbackHost)
                                : (server.bind_to_port(DevServer::LoopbackHost, port) ? port : -1);
    if (bound < 0)
    {
        const int reason = errno;
        std::fprintf(stderr, "zelvan-devserver: cannot listen on %s:%d: %s\n", DevServer::LoopbackHost, port,
                     reason == EADDRINUSE ? "the port is in use" : std::strerror(reason));
        return 1;
    }

    struct sigaction action
    {
    };
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    // The listener runs on its own thread so the main thread can notice the signal and stop it.
    std::thread listener([&server] { server.listen_after_bind(); });
    std::printf("zelvan-devserver: listening on http://%s:%d\n", DevServer::LoopbackHost, bound);
    std::fflush(stdout);

    while (!g_StopRequested)
    {
        struct timespec pause
        {
            0, 100 * 1000 * 1000
        };
        nanosleep(&pause, nullptr);
    }
    // Held requests go on first, or the workers would keep the server from stopping.
    backend->Stalls.ReleaseAll();
    server.stop();
    listener.join();
    return 0;
}
