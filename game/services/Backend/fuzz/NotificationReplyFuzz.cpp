// The backend's answer to the notification poll, read by the backend client, then each
// notification's payload read as the record of its type, as the connection service reads it.
// The bytes are the body. The client gives no record for an answer that cannot be read; a
// payload that is not its record, or lacks a required key, is a FormatError; any other error
// reaching the caller is a finding.
#include "game/Backend/BackendService.h"
#include "game/Backend/NotificationPayloads.h"
#include "game/Backend/NotificationRecords.h"

#include "engine/async/Task.h"
#include "engine/reflect/FormatError.h"
#include "engine/testing/Fuzz.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace
{
    using namespace Scripts::Runtime::Backend;

    struct Answer
    {
        std::mutex Mutex;
        std::string Body;
    };

    template <typename T> void Read(const NotificationItem& item)
    {
        if (item.Payload.is_null())
            return;
        try
        {
            (void)item.PayloadAs<T>();
        }
        catch (const Engine::Reflect::FormatError&)
        {
        }
    }

    void ReadPayload(const NotificationItem& item)
    {
        const std::string& type = item.Type;
        if (type == NotificationTypes::ResourceReceived)
            Read<NotificationPayloadResourceReceived>(item);
        else if (type == NotificationTypes::CompetitionFinished)
            Read<NotificationPayloadCompetitionRewardsReceived>(item);
        else if (type == NotificationTypes::RequestSuccess || type == NotificationTypes::RequestFailure)
            Read<NotificationPayloadRequestResponse>(item);
        else if (type == NotificationTypes::PlayerDetailsUpdated)
            Read<NotificationPayloadPlayerDetailsUpdated>(item);
        else if (type == NotificationTypes::FeatureFlagsUpdated)
            Read<NotificationPayloadFeatureFlagsUpdated>(item);
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    static Engine::Testing::HeadlessRuntime runtime;
    static Answer answer;
    static Engine::Testing::LocalHttpServer server(
        [](httplib::Server& routes)
        {
            routes.Post(BackendService::NotificationsRoute,
                        [](const httplib::Request&, httplib::Response& response)
                        {
                            std::lock_guard lock(answer.Mutex);
                            response.status = 200;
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

    {
        std::lock_guard lock(answer.Mutex);
        answer.Body = std::string(Engine::Testing::Fuzz::Text(data, size));
    }
    const auto polled = runtime.Await(backend.Service.PostNotificationsAsync(PlayerIdentity{}, {}));
    if (polled.has_value())
        for (const NotificationItem& item : polled->Notifications)
            ReadPayload(item);
    return 0;
}
