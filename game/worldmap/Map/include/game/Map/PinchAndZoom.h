#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/input/Input.h"
#include "engine/render/VirtualCamera.h"

#include <span>
#include <vector>

namespace Scripts::Runtime::Map
{
    // The map's zoom: the orthographic size of its virtual cameras, changed by two-finger
    // pinches on touch screens or by the mouse wheel, within bounds, and only while the map
    // is visible.
    class PinchAndZoom : public Engine::Behaviour<PinchAndZoom>
    {
    public:
        float MouseZoomSpeed = 15.0f;
        float TouchZoomSpeed = 0.1f;
        float ZoomMinBound = 0.1f;
        float ZoomMaxBound = 179.9f;
        std::vector<Engine::ObjectRef<Engine::Render::VirtualCamera>> m_Targets;
        // The mouse wheel even on touch devices.
        bool ForceScroll = false;

        float ZoomMin() const { return ZoomMinBound; }
        float ZoomMax() const { return ZoomMaxBound; }
        float CurrentZoom() const { return m_CurrentZoom; }
        bool Active() const { return m_Active; }

        // Sets the zoom (the minimum when it is not a number) and applies it at once.
        void SetCurrentZoom(float zoom);
        // Changes the zoom within the bounds; applied at the next active frame.
        void Zoom(float delta, float speed);
        // Writes the current zoom into every target camera.
        void SetZoom(float zoom);
        void SetZoomActive(bool active) { m_Active = active; }

        // One frame's zoom input: the wheel without touch support or with ForceScroll,
        // otherwise exactly two touches pinch; then the zoom is bounded and applied.
        void ApplyInput(bool touchSupported, float scrollWheel, std::span<const Engine::Input::Touch> touches);

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void Update() override;

    private:
        void OnVisibilityChanged(bool visible) { m_Active = visible; }

        float m_CurrentZoom = 5.0f;
        bool m_Active = false;
    };
} // namespace Scripts::Runtime::Map
