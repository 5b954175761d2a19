#include "game/Boothstrap/FirstScene.h"

#include "ReportStartFailure.h"

#include "engine/assets/Catalog.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/Culture.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Notifications/NotificationPermission.h"

#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Boothstrap
{
    using Notifications::NotificationPermission;
    using Notifications::PermissionStatus;

    void FirstScene::Start()
    {
        // A failure is the start failure; the application stays in this scene.
        ReportStartFailureAsync(RunAsync()).Forget();
    }

    Engine::Task<> FirstScene::RunAsync()
    {
        Engine::Runtime* runtime = Engine::Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("The first scene needs a running runtime.");
        // The asset references resolve through the catalogue, which is ready once it has
        // scanned its content.
        (void)Engine::Catalog::Current();

        const PermissionStatus status = NotificationPermission::Status();
        const bool authorized = NotificationPermission::HasPermission(NotificationPermission::PostNotifications);
        LoggingConfiguration::GetLogger<FirstScene>().Info(
            "#### WaitForNotificationPermission, status #1: {}, authorized: {}", Notifications::ToString(status),
            Engine::Text::Culture::Current().Format(authorized));
        if (status == PermissionStatus::NotRequested)
        {
            // The player's answer is not waited for.
            const PermissionStatus requested = NotificationPermission::Request();
            LoggingConfiguration::GetLogger<FirstScene>().Info("#### WaitForNotificationPermission, status #2: {}",
                                                               Notifications::ToString(requested));
        }

        if (!runtime->Scenes().HasBuilder(m_LoadingScene.Key()))
            throw std::runtime_error("The start-up scene '" + m_LoadingScene.Key() + "' does not exist.");
        auto load = runtime->Scenes().LoadAsync(m_LoadingScene.Key(), Engine::LoadSceneMode::Single, true, 100);
        Engine::TaskCompletionSource<> loaded;
        load->OnCompleted([loaded](Engine::SceneLoadOperation&) mutable { loaded.TrySetResult(); });
        co_await loaded.GetTask();
        // The scene manager has logged the builder's error; it is not repeated here.
        if (load->Failed())
            throw std::runtime_error("The start-up scene '" + m_LoadingScene.Key() +
                                     "' cannot be loaded (see the log).");
    }
} // namespace Scripts::Runtime::Boothstrap
