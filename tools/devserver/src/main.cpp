// zelvan-devserver: the local stand-in for the probe addresses and the backend.
//
//     zelvan-devserver [--port N] [--data-dir DIR] [--help]
//
// Binds 127.0.0.1 only; stops on SIGINT or SIGTERM. The backend's data is kept in
// DIR/devserver.sqlite3 (DIR defaults to $XDG_DATA_HOME/zelvan-devserver, else
// ~/.local/share/zelvan-devserver); the promotions' pictures are served from DIR/pictures.
#include "tools/devserver/CommandLine.h"
#include "tools/devserver/PictureRoutes.h"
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
#include <vector>

namespace
{
    volatile std::sig_atomic_t g_StopRequested = 0;

    void OnSignal(int)
    {
        g_StopRequested = 1;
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
} // namespace

int main(int argc, char** argv)
{
    const DevServer::CommandLine line =
        DevServer::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), DevServer::DefaultPort);
    if (line.ShowHelp)
    {
        PrintUsage(stdout);
        return 0;
    }
    if (!line.Error.empty())
    {
        std::fprintf(stderr, "zelvan-devserver: %s\n", line.Error.c_str());
        PrintUsage(stderr);
        return 2;
    }
    const int port = line.Port;
    std::filesystem::path dataDir = line.DataDir;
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
    DevServer::RegisterPictureRoutes(server, backend, dataDir / "pictures");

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
