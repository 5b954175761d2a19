#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraStack.h"
#include "framework/CanvasScaler/CanvasScalerCustom.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/INeedCamera.h"

#include <vector>

namespace Scripts::Runtime::Notifications
{
    class ILocalNotificationService;
}

// The small components of the game scenes that initialize or start scene objects and hand
// cameras around.
namespace Scripts::Runtime::Boothstrap
{
    // Initializes the first initializable component of each listed object.
    class Initializer : public Engine::Behaviour<Initializer>, public IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(Initializer, IInitializableContext);

        void Initialize(IZelvanGameContext& context) override;
        void DeInitialize() override;

        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_InitializableObjects;

    private:
        Engine::Transient<std::vector<IInitializableContext*>> m_Initialized;
    };

    // Starts the first startable component of each listed object.
    class Starter : public Engine::Behaviour<Starter>, public Korvel::Framework::Core::IStarteable
    {
    public:
        void OnStart() override;

        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_StarteableObjects;
    };

    // Clears the local notifications at start and on resume, and schedules the current ones
    // when the application pauses.
    class NotificationsController : public Engine::Behaviour<NotificationsController>,
                                    public Korvel::Framework::Core::IService,
                                    public IInitializableContext,
                                    public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(NotificationsController, Korvel::Framework::Core::IService, IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        void Initialize(IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnStart() override;

    protected:
        void OnApplicationPause(bool paused) override;

    private:
        Engine::Transient<Notifications::ILocalNotificationService*> m_LocalNotificationsService;
    };

    // The cameras drawn over a base camera (the engine's stack component).
    using CameraStack = Engine::Render::CameraStack;

    // Puts a scene camera into the main camera's stack.
    class AddCameraToStack : public Engine::Behaviour<AddCameraToStack>
    {
    public:
        // First: drawn before every camera already in the stack; otherwise after them.
        void Add(Engine::Render::Camera* baseCamera);

        Engine::ObjectRef<Engine::Render::Camera> Camera;
        bool First = false;
    };

    // Hands the camera to the canvases and canvas scalers of its object.
    class CameraConsumer : public Engine::Behaviour<CameraConsumer>, public INeedCamera
    {
    public:
        void SetCamera(Engine::Render::Camera* camera) override;
    };

    // Gives the main camera to the listed objects when it comes into being.
    class CameraInjector : public Engine::Behaviour<CameraInjector>
    {
    public:
        std::vector<Engine::ObjectRef<Engine::SceneObject>> NeedCamera;

    protected:
        void Awake() override;
    };

    // Moves the canvas up by the height of the ad banner.
    class CanvasScalerRefresher : public Engine::Behaviour<CanvasScalerRefresher>, public IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CanvasScalerRefresher, IInitializableContext);

        void Initialize(IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnBannerViewChanged(float height);

        Engine::ObjectRef<Korvel::Framework::Core::CanvasScaler::CanvasScalerCustom> m_CanvasScaler;

    protected:
        void Start() override;
        // Last, so that it ends first when the object goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::Runtime::Boothstrap

namespace Engine::Reflect
{
    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::Initializer>()
    {
        using T = Scripts::Runtime::Boothstrap::Initializer;
        return Record<T>("Initializer").Field("m_InitializableObjects", &T::m_InitializableObjects);
    }

    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::Starter>()
    {
        using T = Scripts::Runtime::Boothstrap::Starter;
        return Record<T>("Starter").Field("m_StarteableObjects", &T::m_StarteableObjects);
    }

    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::AddCameraToStack>()
    {
        using T = Scripts::Runtime::Boothstrap::AddCameraToStack;
        return Record<T>("AddCameraToStack").Field("Camera", &T::Camera).Field("First", &T::First);
    }

    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::CameraInjector>()
    {
        using T = Scripts::Runtime::Boothstrap::CameraInjector;
        return Record<T>("CameraInjector").Field("NeedCamera", &T::NeedCamera);
    }

    template <> constexpr auto Describe<Scripts::Runtime::Boothstrap::CanvasScalerRefresher>()
    {
        using T = Scripts::Runtime::Boothstrap::CanvasScalerRefresher;
        return Record<T>("CanvasScalerRefresher").Field("m_CanvasScaler", &T::m_CanvasScaler);
    }
} // namespace Engine::Reflect
