#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "framework/Core/IUpdateable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Input/PointerData.h"
#include "game/Map/PinchAndZoom.h"
#include "game/Map/VelocityDrag.h"

#include <cstdint>

namespace Scripts::Runtime::Input
{
    class IInputService;
}

namespace Scripts::Runtime::Map
{
    // The map camera: two virtual cameras drive the orthographic map camera, one following
    // the hero, the other looking at a free target that the player drags around (with a
    // glide after release). While the map is visible the map camera sits at the front of
    // the main camera's stack.
    class CameraControl : public Engine::Behaviour<CameraControl>,
                          public Boothstrap::IInitializableContext,
                          public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(CameraControl, Boothstrap::IInitializableContext, Korvel::Framework::Core::IUpdateable);

        enum class CameraState : int32_t
        {
            None = 0,
            Player = 1,
            FreeLook = 2,
        };

        Engine::ObjectRef<Engine::Render::VirtualCamera> m_PlayerVirtualCamera;
        Engine::ObjectRef<Engine::Render::VirtualCamera> m_LookVirtualCamera;
        // World units moved per screen height of finger travel, before the zoom factor.
        float m_DragSpeed = 0.0f;
        Engine::ObjectRef<Engine::Render::Camera> m_MapCamera;
        Engine::ObjectRef<Engine::Transform> m_FreeTarget;
        Engine::ObjectRef<VelocityDrag> m_VelocityDrag;
        CameraState DefaultState = CameraState::Player;
        bool DragEnabled = true;
        Engine::ObjectRef<PinchAndZoom> m_PinchAndZoom;
        float m_ZoomSpeedModifierMin = 1.0f;
        float m_ZoomSpeedModifierMax = 3.0f;
        Engine::Vector2 m_targetPos;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnUpdate() override;

        // Throws the argument-out-of-range error for None (after storing it).
        void SetState(CameraState state);
        CameraState State() const { return m_CameraState; }
        bool MapVisible() const { return m_MapVisible; }
        Engine::Vector2 CameraPosition() const;
        void SetCameraPosition(Engine::Vector2 position);
        Engine::Render::Camera* MapCamera() const { return m_MapCamera.Get(); }
        static float GetScreenRatio();
        void ResetFreeLookPosition();
        void TestMove();
        void Reset();
        float CalculateZoomModifier() const;
        static float ScaleValueToNewRange(float pOldMin, float pOldMax, float pNewMin, float pNewMax, float pOldValue);
        static Engine::Vector2 GetNormalizedScreenPosition(Engine::Vector3 position);

    protected:
        void OnDestroy() override;

    private:
        void OnBeginDrag(Input::PointerData pointer);
        void OnDrag(Engine::Vector3 start, Engine::Vector3 current);
        void OnDragFinished(Input::PointerData pointer);
        void OnClick(Input::PointerData pointer);
        void OnRecenter();
        void OnVisibilityChanged(bool visible);
        void StopGlide();
        void SwitchCameras(bool follow);

        Input::IInputService* m_InputService = nullptr;
        bool m_MapVisible = false;
        Engine::ObjectRef<Engine::Render::Camera> m_MainCamera;
        bool m_Initialized = false;
        CameraState m_CameraState = CameraState::None;
        Engine::Vector2 m_OldMousePos;
    };
} // namespace Scripts::Runtime::Map
