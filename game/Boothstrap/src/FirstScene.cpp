/*
 * Takes the application from its first scene to the loading scene. Start launches RunAsync and
 * returns at once; RunAsync logs the notification permission, asks for it if that has not been
 * done, then loads the next scene and waits for the load to end. Each problem on the way is
 * thrown, which ends the task early.
 */
#include "Scripts/Runtime/Boothstrap/FirstScene.h"

#include "Engine/Assets/Catalog.h"
#include "Engine/Async/TaskCompletionSource.h"
#include "Engine/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Text/Culture.h"
#include "Scripts/Runtime/Notifications/NotificationPermission.h"

#include <stdexcept>

namespace Scripts::Runtime::Boothstrap
{
    using Notifications::NotificationPermission;
    using Notifications::PermissionStatus;

    void FirstScene::Start()
    {
        // A failure stays in the log, and the application stays in this scene.
        RunAsync().Forget();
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
        Engine::Console::Info(std::string("#### WaitForNotificationPermission, status #1: ") +
                              Notifications::ToString(status) +
                              ", authorized: " + Engine::Text::Culture::Current().Format(authorized));
        // Asks only when no request was made before, so a player who has already answered is not
        // asked again.
        if (status == PermissionStatus::NotRequested)
        {
            // The player's answer is not waited for.
            const PermissionStatus requested = NotificationPermission::Request();
            Engine::Console::Info(std::string("#### WaitForNotificationPermission, status #2: ") +
                                  Notifications::ToString(requested));
        }

        // Checked before the load, so that a wrong key gives an error that names the scene.
        if (!runtime->Scenes().HasBuilder(m_LoadingScene.Key()))
            throw std::runtime_error("The start-up scene '" + m_LoadingScene.Key() + "' does not exist.");
        auto load = runtime->Scenes().LoadAsync(m_LoadingScene.Key(), Engine::LoadSceneMode::Single, true, 100);
        // Turns the completion callback into something the coroutine can await. The lambda holds a
        // copy that completes the same task, and it is mutable because setting the result changes
        // that copy.
        Engine::TaskCompletionSource<> loaded;
        load->OnCompleted([loaded](Engine::SceneLoadOperation&) mutable { loaded.TrySetResult(); });
        co_await loaded.GetTask();
        // Completion alone does not mean success, so the outcome is checked after the wait.
        if (load->Failed())
            throw std::runtime_error(load->Error());
    }
} // namespace Scripts::Runtime::Boothstrap
