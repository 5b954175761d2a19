// The backend's answer to the sign-in route, read by the backend client as the game signs in.
// The first byte picks the status the server answers with (200, 201, 204 or 503), the rest is
// the body. Without a prompt a blocked route gives no record for an answer that cannot be read
// or a failing status; any error reaching the caller is a finding.
#include "game/Backend/BackendService.h"

#include "engine/async/Task.h"
#include "engine/testing/Fuzz.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace
{
    struct Answer
    {
        std::mutex Mutex;
        int Status = 200;
        std::string Body;
    };
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Scripts::Runtime::Backend::BackendService;
    Engine::Testing::Fuzz::QuietLogs();
    static Engine::Testing::HeadlessRuntime runtime;
    static Answer answer;
    static Engine::Testing::LocalHttpServer server(
        [](httplib::Server& routes)
        {
            routes.Post(BackendService::AuthRoute,
                        [](const httplib::Request&, httplib::Response& response)
                        {
                            std::lock_guard lock(answer.Mutex);
                            response.status = answer.Status;
                            response.set_content(answer.Body, "application/json");
                        });
        });
    // Made once, initialised without a prompt.
    struct Backend
    {
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext Context;
        BackendService Service{{server.BaseUrl(), "00000000-0000-0000-0000-000000000000"}, {}};
        Backend() { Service.Initialize(Context); }
    };
    static Backend backend;

    static const int statuses[] = {200, 201, 204, 503};
    {
        std::lock_guard lock(answer.Mutex);
        answer.Status = statuses[Engine::Testing::Fuzz::TakeMode(data, size, 4)];
        answer.Body = std::string(Engine::Testing::Fuzz::Text(data, size));
    }
    (void)runtime.Await(backend.Service.PostAuthAsync("token", {"device"}, {}));
    return 0;
}
