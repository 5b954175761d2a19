/*
 * Small scene components that pass startup events on to other objects. Initializer and Starter
 * walk lists of object references and call the matching interface on each object that carries it;
 * Initializer also remembers whom it reached, so that DeInitialize goes to exactly those. The
 * camera helpers hand a camera to canvases, scalers and camera stacks, while the notification and
 * banner components react to a pause or to a message. References that no longer resolve are
 * skipped without an error.
 */
#include "game/Boothstrap/SceneUtilities.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/CanvasScaler/CanvasScalerCustom.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Notifications/ILocalNotificationService.h"

#include <algorithm>

namespace Scripts::Runtime::Boothstrap
{

    void Initializer::Initialize(IZelvanGameContext& context)
    {
        m_Initialized->clear();
        for (const auto& reference : m_InitializableObjects)
            if (Engine::SceneObject* object = reference.Get())
                if (auto* initializable = object->GetComponent<IInitializableContext>())
                {
                    // Noted only after its Initialize returns: if that throws, this object gets no
                    // DeInitialize later, while the ones before it still do.
                    initializable->Initialize(context);
                    m_Initialized->push_back(initializable);
                }
    }

    void Initializer::DeInitialize()
    {
        // The list is moved out before the calls, so a DeInitialize that comes back here finds it
        // empty and nobody is called twice. The order is that of initialization, not the reverse.
        // The pointers are raw, so the components must live until this runs.
        const auto initialized = std::move(*m_Initialized);
        m_Initialized->clear();
        for (IInitializableContext* initializable : initialized)
            initializable->DeInitialize();
    }

    void Starter::OnStart()
    {
        for (const auto& reference : m_StarteableObjects)
            if (Engine::SceneObject* object = reference.Get())
                if (auto* starteable = object->GetComponent<Korvel::Framework::Core::IStarteable>())
                    starteable->OnStart();
    }

    void NotificationsController::Initialize(IZelvanGameContext& context)
    {
        *m_LocalNotificationsService = context.ServiceLocator().Get<Notifications::ILocalNotificationService>();
    }

    void NotificationsController::OnStart()
    {
        if (auto* service = *m_LocalNotificationsService)
            service->CancelAll();
    }

    // Cancelling comes first in both directions. On pause the old set is cleared before the new
    // one is made, so repeated pauses do not pile up; on resume the set is cleared and nothing
    // follows.
    void NotificationsController::OnApplicationPause(bool paused)
    {
        auto* service = *m_LocalNotificationsService;
        if (service == nullptr)
            return;
        service->CancelAll();
        if (paused)
            service->SetNotifications();
    }

    void AddCameraToStack::Add(Engine::Render::Camera* baseCamera)
    {
        Engine::Render::Camera* camera = Camera.Get();
        // The owner is checked too, because a missing stack is added to it below.
        if (baseCamera == nullptr || camera == nullptr || baseCamera->Owner() == nullptr)
            return;
        auto* stack = baseCamera->GetComponent<CameraStack>();
        if (stack == nullptr)
            stack = baseCamera->Owner()->AddComponent<CameraStack>();
        // With a stack of A, B and a new camera C, First gives C, A, B; otherwise the result is A,
        // B, C.
        if (First)
            stack->Insert(0, camera);
        else
            stack->Append(camera);
    }

    void CameraConsumer::SetCamera(Engine::Render::Camera* camera)
    {
        for (auto* canvas : GetComponents<Engine::UI::Canvas>())
            canvas->SetWorldCamera(camera);
        for (auto* scaler : GetComponents<Korvel::Framework::Core::CanvasScaler::CanvasScalerCustom>())
            scaler->m_Camera = camera;
    }

    void CameraInjector::Awake()
    {
        // Looked up once, at Awake: a main camera that changes later is not passed on, and a null
        // one is handed over as it is.
        Engine::Render::Camera* main = Engine::Render::Camera::Main();
        for (const auto& reference : NeedCamera)
            if (Engine::SceneObject* object = reference.Get())
                if (auto* needer = object->GetComponent<INeedCamera>())
                    needer->SetCamera(main);
    }

    void CanvasScalerRefresher::Start()
    {
        // A scaler set beforehand wins; the one on this object is just the fallback.
        if (m_CanvasScaler.Get() == nullptr)
            m_CanvasScaler = GetComponent<Korvel::Framework::Core::CanvasScaler::CanvasScalerCustom>();
    }

    void CanvasScalerRefresher::Initialize(IZelvanGameContext&)
    {
        m_Messages->Add(Events::ChannelId::Ads::BANNER_VIEW_CHANGED,
                        Engine::Delegate<void(float)>(this, &CanvasScalerRefresher::OnBannerViewChanged));
    }

    void CanvasScalerRefresher::DeInitialize()
    {
        m_Messages->Stop();
    }

    void CanvasScalerRefresher::OnBannerViewChanged(float height)
    {
        auto* scaler = m_CanvasScaler.Get();
        if (scaler == nullptr)
            return;
        // The shift is stored before Refresh so that the refresh runs with the new height. A
        // scaler without settings is still refreshed.
        if (scaler->Settings)
            scaler->Settings->ShiftYBottom = height;
        scaler->Refresh();
    }
} // namespace Scripts::Runtime::Boothstrap
