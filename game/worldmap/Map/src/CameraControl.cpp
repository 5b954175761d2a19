/*
 * Switches the map between a camera on the player and a free-look camera that drags move about.
 * Initialize subscribes to input events and map messages, and DeInitialize removes the same
 * listeners. A drag changes the state to free look, shifts the free target by each pointer step
 * and feeds that step to VelocityDrag, which takes over when the drag ends. A recenter message or
 * Reset goes back to the player state and stops the glide. Visibility messages add the map camera
 * to the main camera's stack or remove it.
 */
#include "game/Map/CameraControl.h"

#include "engine/core/SceneObject.h"
#include "engine/render/CameraStack.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "framework/Core/Guard.h"
#include "framework/Core/Messages.h"
#include "framework/Extensions/Errors.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Input/IInputService.h"

namespace Scripts::Runtime::Map
{
    using MapChannel = ::Scripts::Runtime::Events::ChannelId::Map;
    using Korvel::Framework::Core::Messages;

    namespace
    {
        constexpr float WideScreenRatio = 1.4f;
        constexpr float NarrowStartSize = 6.0f;
        constexpr float WideStartSize = 5.0f;
    } // namespace

    void CameraControl::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_MainCamera = Engine::Render::Camera::Main();
        // A 1024 x 768 screen has a ratio of 1.33 and starts at size 6; 1920 x 1080 has 1.78 and
        // starts at 5.
        const float size = GetScreenRatio() < WideScreenRatio ? NarrowStartSize : WideStartSize;
        for (auto* camera : {m_PlayerVirtualCamera.Get(), m_LookVirtualCamera.Get()})
            if (camera != nullptr)
                camera->LensOrthographicSize = size;
        SetState(DefaultState);
        m_InputService = context.ServiceLocator().Get<Input::IInputService>();
        // Comes before the first Add, so a missing input service leaves no listeners behind.
        Korvel::Framework::Core::Guard::ThrowIfNull(m_InputService);
        m_InputService->OnBeginDrag().Add({this, &CameraControl::OnBeginDrag});
        m_InputService->OnDrag().Add({this, &CameraControl::OnDrag});
        m_InputService->OnDragFinished().Add({this, &CameraControl::OnDragFinished});
        m_InputService->OnClick().Add({this, &CameraControl::OnClick});
        Messages::Subscribe(MapChannel::RECENTER_CAMERA, {this, &CameraControl::OnRecenter});
        Messages::Subscribe(MapChannel::CHANGE_VISIBILITY, {this, &CameraControl::OnVisibilityChanged});
        m_Initialized = true;
    }

    void CameraControl::DeInitialize()
    {
        // The input service may be null here, since OnDestroy clears it while the application
        // quits. The message subscriptions are removed either way.
        if (m_InputService != nullptr)
        {
            m_InputService->OnBeginDrag().Remove({this, &CameraControl::OnBeginDrag});
            m_InputService->OnDrag().Remove({this, &CameraControl::OnDrag});
            m_InputService->OnDragFinished().Remove({this, &CameraControl::OnDragFinished});
            m_InputService->OnClick().Remove({this, &CameraControl::OnClick});
        }
        Messages::Unsubscribe(MapChannel::RECENTER_CAMERA, {this, &CameraControl::OnRecenter});
        Messages::Unsubscribe(MapChannel::CHANGE_VISIBILITY, {this, &CameraControl::OnVisibilityChanged});
        m_InputService = nullptr;
        m_Initialized = false;
    }

    void CameraControl::OnDestroy()
    {
        // Skips a component that was not initialized or was already released by DeInitialize, so
        // the listeners are not removed a second time.
        if (!m_Initialized)
            return;
        // While the application quits, the services may be gone before the map scene; the
        // listeners bound to this component are skipped once it is destroyed anyway.
        if (Engine::Application::IsQuitting())
            m_InputService = nullptr;
        DeInitialize();
    }

    void CameraControl::OnUpdate()
    {
        if (VelocityDrag* drag = m_VelocityDrag.Get())
            drag->OnUpdate();
    }

    void CameraControl::SwitchCameras(bool follow)
    {
        // The cameras are switched by activating their owners, one on and the other off.
        if (auto* player = m_PlayerVirtualCamera.Get())
            player->Owner()->SetActive(follow);
        if (auto* look = m_LookVirtualCamera.Get())
            look->Owner()->SetActive(!follow);
    }

    void CameraControl::SetState(CameraState state)
    {
        // Asking for the current state does nothing. A second drag in free look thus continues
        // from where the target is and does not jump back to the map camera.
        if (state == m_CameraState)
            return;
        m_CameraState = state;
        switch (state)
        {
        case CameraState::FreeLook:
            // Moves the target to the map camera's place before the free-look camera is turned on,
            // so that the view starts from what was on screen.
            ResetFreeLookPosition();
            SwitchCameras(false);
            break;
        case CameraState::Player:
            SwitchCameras(true);
            // A glide left running would go on moving the free target while the player camera is
            // shown.
            StopGlide();
            break;
        default:
            throw Korvel::Framework::Core::Extensions::ArgumentOutOfRangeError("state");
        }
    }

    Engine::Vector2 CameraControl::CameraPosition() const
    {
        const Engine::Transform* target = m_FreeTarget.Get();
        if (target == nullptr)
            return {};
        const Engine::Vector3 at = target->Position();
        return {at.x, at.y};
    }

    // Sets z to 0, unlike ResetFreeLookPosition and OnDrag, which keep the target's z.
    void CameraControl::SetCameraPosition(Engine::Vector2 position)
    {
        if (Engine::Transform* target = m_FreeTarget.Get())
            target->SetPosition({position.x, position.y, 0.0f});
    }

    float CameraControl::GetScreenRatio()
    {
        // The casts avoid integer division, which would turn 1.78 into 1.
        return static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    }

    void CameraControl::ResetFreeLookPosition()
    {
        Engine::Transform* target = m_FreeTarget.Get();
        const Engine::Render::Camera* camera = m_MapCamera.Get();
        if (target == nullptr || camera == nullptr)
            return;
        const Engine::Vector3 at = camera->Owner()->GetTransform()->Position();
        target->SetPosition({at.x, at.y, target->Position().z});
    }

    void CameraControl::TestMove()
    {
        SetState(CameraState::FreeLook);
        SetCameraPosition(m_targetPos);
    }

    void CameraControl::Reset()
    {
        SetState(CameraState::Player);
    }

    // Interpolates the drag speed factor over the zoom range. With factors 1 to 3 and bounds 2 to
    // 8, a zoom of 5 gives 1 + 2 * 3 / 6 = 2. The two bounds must differ. Without a zoom component
    // the minimum factor applies.
    float CameraControl::CalculateZoomModifier() const
    {
        const PinchAndZoom* zoom = m_PinchAndZoom.Get();
        if (zoom == nullptr)
            return m_ZoomSpeedModifierMin;
        return m_ZoomSpeedModifierMin + (m_ZoomSpeedModifierMax - m_ZoomSpeedModifierMin) *
                                            (zoom->CurrentZoom() - zoom->ZoomMinBound) /
                                            (zoom->ZoomMaxBound - zoom->ZoomMinBound);
    }

    float CameraControl::ScaleValueToNewRange(float pOldMin, float pOldMax, float pNewMin, float pNewMax,
                                              float pOldValue)
    {
        // Maps linearly without clamping: 5 in 0 to 10 becomes 2 in 1 to 3, and 15 becomes 4.
        return (pNewMax - pNewMin) * (pOldValue - pOldMin) / (pOldMax - pOldMin) + pNewMin;
    }

    // Divides both axes by the height, so equal pixel distances stay equal on x and y. At a height
    // of 1000, pixel (500, 250) becomes (0.5, 0.25).
    Engine::Vector2 CameraControl::GetNormalizedScreenPosition(Engine::Vector3 position)
    {
        const float height = static_cast<float>(Engine::Screen::Height());
        return {position.x / height, position.y / height};
    }

    void CameraControl::StopGlide()
    {
        if (VelocityDrag* drag = m_VelocityDrag.Get())
            drag->Stop();
    }

    void CameraControl::OnBeginDrag(Input::PointerData pointer)
    {
        // Precedes the checks, so a press stops a running glide even when dragging is disabled or
        // the map is hidden.
        StopGlide();
        if (!m_MapVisible || !DragEnabled)
            return;
        // The starting point for the first step; without it OnDrag would measure from the end of
        // the previous drag.
        m_OldMousePos = GetNormalizedScreenPosition(pointer.Position);
        if (VelocityDrag* drag = m_VelocityDrag.Get())
            drag->BeginDrag(m_DragSpeed * CalculateZoomModifier());
        SetState(CameraState::FreeLook);
    }

    void CameraControl::OnDrag(Engine::Vector3, Engine::Vector3 current)
    {
        // Kept as it is: every drag event empties the history before recording its step.
        StopGlide();
        if (!m_MapVisible || !DragEnabled)
            return;
        const Engine::Vector2 position = GetNormalizedScreenPosition(current);
        const Engine::Vector2 step = position - m_OldMousePos;
        m_OldMousePos = position;
        if (VelocityDrag* drag = m_VelocityDrag.Get())
            drag->Drag(step);
        if (Engine::Transform* target = m_FreeTarget.Get())
        {
            // The minus sign moves the target against the pointer, so the map seems to follow the
            // finger. With a speed of 10 and a factor of 1, a step of 0.1 to the right moves the
            // target 1 unit left.
            const Engine::Vector2 move = step * (-m_DragSpeed * CalculateZoomModifier());
            const Engine::Vector3 at = target->Position();
            target->SetPosition({at.x + move.x, at.y + move.y, at.z});
        }
    }

    void CameraControl::OnDragFinished(Input::PointerData)
    {
        if (!m_MapVisible || !DragEnabled)
            return;
        if (VelocityDrag* drag = m_VelocityDrag.Get())
            drag->EndDrag();
    }

    void CameraControl::OnClick(Input::PointerData)
    {
        StopGlide();
    }

    void CameraControl::OnRecenter()
    {
        SetState(CameraState::Player);
    }

    void CameraControl::OnVisibilityChanged(bool visible)
    {
        const bool wasVisible = m_MapVisible;
        // Stored before the camera check, because the drag handlers depend on it even when a
        // camera is missing.
        m_MapVisible = visible;
        Engine::Render::Camera* main = m_MainCamera.Get();
        Engine::Render::Camera* map = m_MapCamera.Get();
        if (main == nullptr || map == nullptr)
            return;
        auto* stack = main->GetComponent<Engine::Render::CameraStack>();
        // Inserts on the change from hidden to visible alone, so a repeated visible message does
        // not add the camera twice.
        if (visible && !wasVisible)
        {
            if (stack == nullptr)
                stack = main->Owner()->AddComponent<Engine::Render::CameraStack>();
            stack->Insert(0, map);
        }
        else if (!visible && stack != nullptr)
            stack->Remove(map);
    }
} // namespace Scripts::Runtime::Map
